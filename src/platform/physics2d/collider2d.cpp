/*
 * Places each collider's local offset and size in the world through its object's transform, and
 * adds it to or removes it from the scene's ContactWorld as it is enabled or disabled; both hooks
 * do nothing in a scene without that service.
 */
#include "platform/physics2d/collider2d.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/physics2d/contact_world.h"

namespace ruvi {

void Collider2D::OnEnable() {
    if (auto* world = GetScene().FindService<ContactWorld>()) world->Add(*this);
}

void Collider2D::OnDisable() {
    if (auto* world = GetScene().FindService<ContactWorld>()) world->Remove(*this);
}

Vec2 CircleCollider2D::WorldCentre() const { return GetTransform().WorldMatrix().Apply(offset); }

float CircleCollider2D::WorldRadius() const {
    const Vec3 s = GetTransform().LossyScale();
    // The shape has to stay round, so the larger axis scale counts: radius 0.5 under scale (2, -3)
    // gives 1.5.
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

ColliderShape CircleCollider2D::WorldShape() const { return ColliderShape::Circle(WorldCentre(), WorldRadius()); }

ColliderShape BoxCollider2D::WorldShape() const {
    const Transform& t = GetTransform();
    const Vec3 s = t.LossyScale();
    return ColliderShape::Box(t.WorldMatrix().Apply(offset), {size.x * s.x / 2, size.y * s.y / 2}, t.Rotation());
}

}  // namespace ruvi
