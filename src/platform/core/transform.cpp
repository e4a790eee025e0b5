/*
 * Works out world values from local ones on demand and turns world-space requests back into local
 * values. Reads go through World(), which climbs to the root and recomputes only where something
 * changed. Setters only clear this transform's own flag; transforms below notice at their next
 * read, when the version above differs from the one they stored.
 */
#include "platform/core/transform.h"

#include "platform/core/game_object.h"

namespace ruvi {

const Transform* Transform::ParentTransform() const {
    const GameObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Affine2 Transform::LocalMatrix() const {
    return Affine2::Trs(localPosition_.Xy(), localRotation_, {localScale_.x, localScale_.y});
}

const Transform::WorldValues& Transform::World() const {
    const Transform* parent = ParentTransform();
    if (!parent) {
        if (!worldCurrent_) {
            world_.matrix = LocalMatrix();
            world_.z = localPosition_.z;
            world_.rotation = localRotation_;
            world_.lossyScale = localScale_;
            ++world_.version;
            worldCurrent_ = true;
        }
        return world_;
    }
    // Asked first, so that every ancestor is up to date before its version is compared.
    const WorldValues& above = parent->World();
    // Versions are counted per transform, so two parents can hold equal numbers; a change of
    // parent must therefore clear worldCurrent_ too.
    if (worldCurrent_ && parentVersion_ == above.version) return world_;
    world_.matrix = above.matrix * LocalMatrix();
    // Depth scales but does not rotate: local z 3 under a parent at z 10 with z scale 2 gives 16.
    world_.z = above.z + localPosition_.z * above.lossyScale.z;
    world_.rotation = above.rotation + localRotation_;
    world_.lossyScale = {above.lossyScale.x * localScale_.x, above.lossyScale.y * localScale_.y,
                         above.lossyScale.z * localScale_.z};
    ++world_.version;
    parentVersion_ = above.version;
    worldCurrent_ = true;
    return world_;
}

Affine2 Transform::WorldMatrix() const { return World().matrix; }

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Vec2 p = WorldMatrix().Apply(local.Xy());
    return {p, Position().z + local.z * LossyScale().z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec2 p = WorldMatrix().Inverse().Apply(world.Xy());
    const float scaleZ = LossyScale().z;
    // A z scale of 0 flattens all depths into one, so there is no way back and local z becomes 0.
    return {p, scaleZ != 0 ? (world.z - Position().z) / scaleZ : 0.0f};
}

Vec3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    if (!parent) return localPosition_;
    // Through the parent's matrix, not this one's translation: the same sums as ever.
    return {parent->World().matrix.Apply(localPosition_.Xy()), World().z};
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = ParentTransform();
    if (!parent) {
        SetLocalPosition(world);
        return;
    }
    const WorldValues& above = parent->World();
    // The parent's matrix is inverted, not this one's, because localPosition_ is expressed in the
    // parent's space.
    const Vec2 p = above.matrix.Inverse().Apply(world.Xy());
    const float scaleZ = above.lossyScale.z;
    SetLocalPosition({p, scaleZ != 0 ? (world.z - above.z) / scaleZ : 0.0f});
}

float Transform::Rotation() const { return World().rotation; }

void Transform::SetRotation(float worldDegrees) {
    const Transform* parent = ParentTransform();
    // Undoes the sum made in World(): 90 degrees under a parent at 30 stores 60. Angles are not
    // wrapped.
    SetLocalRotation(parent ? worldDegrees - parent->Rotation() : worldDegrees);
}

Vec3 Transform::LossyScale() const { return World().lossyScale; }

}  // namespace ruvi
