#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/handle.h"
#include "platform/physics2d/collider_shape.h"

namespace ruvi {

class Collider2D;
class Scene;

// The trigger contacts of one scene: keeps the enabled colliders, finds overlaps once per frame
// (the scene's physics step) and sends contact-begin for pairs that were not touching in the
// previous pass. Must outlive the scene it is attached to.
class ContactWorld {
public:
    // Becomes the scene's ContactWorld service and its physics step.
    void Attach(Scene& scene);

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    // One contact pass; the scene calls it in its physics step.
    void Step();

    // Enabled colliders touched by a circle of `radius` moved from `from` to `to`, nearest to
    // `from` first; `ignore` (e.g. the mover's own collider) is left out.
    std::vector<Collider2D*> SweepCircle(Vec2 from, Vec2 to, float radius, const Collider2D* ignore = nullptr) const;
    // Enabled colliders that contain the world point.
    std::vector<Collider2D*> OverlapPoint(Vec2 point) const;
    std::size_t ColliderCount() const { return colliders_.size(); }
    std::size_t TouchingPairCount() const { return touching_.size(); }

private:
    struct Entry {
        Collider2D* collider;
        ColliderShape shape;
        Vec2 min, max;
    };
    ColliderShape ShapeFor(Collider2D& collider);

    std::vector<Collider2D*> colliders_;
    std::unordered_map<std::uint64_t, Vec2> lastCentres_;
    // Pairs touching after the last pass, sorted (lower id first in each pair).
    std::vector<std::pair<std::uint64_t, std::uint64_t>> touching_;
    std::uint64_t nextId_ = 1;
};

}  // namespace ruvi
