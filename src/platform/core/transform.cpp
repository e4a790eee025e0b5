/*
 * Works out world values by recursing through the parents up to the root, with nothing cached, so
 * a change to a parent shows in the next read. The x and y parts go through 2D matrices, while z,
 * rotation and scale are combined separately along the chain. The setters undo the parent's part
 * and store a local value.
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

Affine2 Transform::WorldMatrix() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Vec2 p = WorldMatrix().Apply(local.Xy());
    return {p, Position().z + local.z * LossyScale().z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec2 p = WorldMatrix().Inverse().Apply(world.Xy());
    const float scaleZ = LossyScale().z;
    // A zero z scale cannot be undone, so the local depth falls back to 0 instead of dividing by
    // it.
    return {p, scaleZ != 0 ? (world.z - Position().z) / scaleZ : 0.0f};
}

Vec3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    if (!parent) return localPosition_;
    const Vec2 p = parent->WorldMatrix().Apply(localPosition_.Xy());
    return {p, parent->Position().z + localPosition_.z * parent->LossyScale().z};
}

// The reverse of Position. With the parent at depth 5 and z scale 2, a world depth of 9 is stored
// as (9 - 5) / 2 = 2.
void Transform::SetPosition(Vec3 world) {
    const Transform* parent = ParentTransform();
    if (!parent) {
        localPosition_ = world;
        return;
    }
    const Vec2 p = parent->WorldMatrix().Inverse().Apply(world.Xy());
    const float scaleZ = parent->LossyScale().z;
    localPosition_ = {p, scaleZ != 0 ? (world.z - parent->Position().z) / scaleZ : 0.0f};
}

float Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    if (!parent) return localRotation_;
    return parent->Rotation() + localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* parent = ParentTransform();
    if (!parent) {
        localRotation_ = worldDegrees;
        return;
    }
    // With the parent turned by 30, a world angle of 90 is stored as 60.
    localRotation_ = worldDegrees - parent->Rotation();
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    if (!parent) return localScale_;
    const Vec3 p = parent->LossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

}  // namespace ruvi
