/*
 * Blends an object's position and rotation towards its source on each update.
 */
#include "scene/parent_constraint.h"

#include "platform/core/game_object.h"

namespace ruvi {

void ParentConstraint::Update(float) {
    GameObject* followed = source.Get();
    if (!constraintActive || followed == nullptr) return;
    Transform& t = GetTransform();
    const Transform& s = followed->GetTransform();
    const Vec3 here = t.Position();
    const Vec3 there = s.Position();
    // z stays the object's own, so following the source never changes its drawing depth.
    t.SetPosition({Lerp(here.x, there.x, weight), Lerp(here.y, there.y, weight), here.z});
    t.SetRotation(Lerp(t.Rotation(), s.Rotation() + rotationOffset, weight));
}

}  // namespace ruvi
