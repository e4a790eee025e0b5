#pragma once

#include "platform/core/vec.h"

namespace ruvi {

// A collider's outline in world units for one contact pass: a circle, a capsule (a circle swept
// along a segment from `a` to `b`) or an oriented box.
struct ColliderShape {
    enum class Kind { Circle, Capsule, Box };
    Kind kind = Kind::Circle;
    Vec2 a;             // circle centre, capsule start, box centre
    Vec2 b;             // capsule end
    float radius = 0;   // circle and capsule
    Vec2 halfSize;      // box
    Vec2 axisX{1, 0};   // box: unit axes in the world
    Vec2 axisY{0, 1};

    static ColliderShape Circle(Vec2 centre, float radius);
    static ColliderShape Capsule(Vec2 from, Vec2 to, float radius);
    static ColliderShape Box(Vec2 centre, Vec2 halfSize, float degrees);

    // The axis-aligned bounds: min and max corners.
    void Bounds(Vec2& min, Vec2& max) const;
    bool Contains(Vec2 point) const;
    // Touching counts: shapes that meet at a point overlap.
    friend bool Overlap(const ColliderShape& p, const ColliderShape& q);
};

}  // namespace ruvi
