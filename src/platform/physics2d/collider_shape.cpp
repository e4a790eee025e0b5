/*
 * Builds world-space shapes and tells whether two of them overlap, whether a point lies in one,
 * and what its axis-aligned bounds are. Overlap sorts pairs into cases: two round shapes compare
 * the distance between their segments with the sum of their radii, two boxes are tested for a
 * separating axis, and a round shape against a box uses the point-to-box distance, once for a
 * circle and at sampled points for a capsule. Treating a circle as a segment with equal ends lets
 * the round cases share one path.
 */
#include "platform/physics2d/collider_shape.h"

#include <algorithm>
#include <cmath>

namespace ruvi {

namespace {

Vec2 ClosestOnSegment(Vec2 a, Vec2 b, Vec2 p) {
    const Vec2 ab = b - a;
    const float len2 = ab.Dot(ab);
    // A circle arrives here as a segment without length; dividing by len2 below would then give
    // NaN, so its single point is the answer.
    if (len2 <= 0) return a;
    // The clamp keeps the result on the segment: for (0,0) to (4,0) and a point at x = 6, the
    // projection 1.5 becomes 1, the end (4,0).
    return a + ab * std::clamp((p - a).Dot(ab) / len2, 0.0f, 1.0f);
}

float SegmentDistance(Vec2 p1, Vec2 q1, Vec2 p2, Vec2 q2) {
    // Two segments are either crossing (distance 0) or closest at an end point of one of them.
    auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const Vec2 d1 = q1 - p1;
    const Vec2 d2 = q2 - p2;
    const float denom = cross(d1, d2);
    // Parallel and zero-length segments make this cross product about 0 and have no single
    // crossing point; the end point distances below settle them.
    if (std::fabs(denom) > 1e-12f) {
        const float s = cross(p2 - p1, d2) / denom;
        const float t = cross(p2 - p1, d1) / denom;
        // s and t are the fractions along the first and second segment where their lines cross;
        // both must lie in 0 to 1 for the segments themselves to cross.
        if (s >= 0 && s <= 1 && t >= 0 && t <= 1) return 0;
    }
    return std::min({Distance(p1, ClosestOnSegment(p2, q2, p1)), Distance(q1, ClosestOnSegment(p2, q2, q1)),
                     Distance(p2, ClosestOnSegment(p1, q1, p2)), Distance(q2, ClosestOnSegment(p1, q1, q2))});
}

// Distance from a point to an oriented box (0 inside).
float BoxDistance(const ColliderShape& box, Vec2 p) {
    const Vec2 d = p - box.a;
    const float lx = d.Dot(box.axisX);
    const float ly = d.Dot(box.axisY);
    // Only what sticks out beyond the half size counts: local (3, 1) against half size (2, 2)
    // leaves (1, 0), so the distance is 1.
    const float ex = std::max(std::fabs(lx) - box.halfSize.x, 0.0f);
    const float ey = std::max(std::fabs(ly) - box.halfSize.y, 0.0f);
    return std::sqrt(ex * ex + ey * ey);
}

bool CapsuleBox(const ColliderShape& capsule, const ColliderShape& box) {
    // Walk the segment in steps of half the radius: close enough for a catcher's sweep, exact at
    // both ends.
    const float length = Distance(capsule.a, capsule.b);
    // The floor keeps a zero radius from dividing by zero, and the cap of 256 bounds the work. A
    // length of 10 with radius 0.5 gives steps of 0.25, so 41 samples.
    const float step = std::max(capsule.radius * 0.5f, 1e-3f);
    const int steps = std::min(256, static_cast<int>(std::ceil(length / step)));
    for (int i = 0; i <= steps; ++i) {
        const float t = steps == 0 ? 0.0f : static_cast<float>(i) / static_cast<float>(steps);
        if (BoxDistance(box, Lerp(capsule.a, capsule.b, t)) <= capsule.radius) return true;
    }
    return false;
}

bool BoxBox(const ColliderShape& p, const ColliderShape& q) {
    // Two boxes are apart exactly when their projections leave a gap along one of these edge
    // directions, so one gap is enough to stop and four axes without a gap mean overlap.
    const Vec2 axes[] = {p.axisX, p.axisY, q.axisX, q.axisY};
    const Vec2 d = q.a - p.a;
    for (Vec2 axis : axes) {
        const float rp = p.halfSize.x * std::fabs(p.axisX.Dot(axis)) + p.halfSize.y * std::fabs(p.axisY.Dot(axis));
        const float rq = q.halfSize.x * std::fabs(q.axisX.Dot(axis)) + q.halfSize.y * std::fabs(q.axisY.Dot(axis));
        if (std::fabs(d.Dot(axis)) > rp + rq) return false;
    }
    return true;
}

// Circles are capsules of zero length.
Vec2 End(const ColliderShape& s) { return s.kind == ColliderShape::Kind::Capsule ? s.b : s.a; }

}  // namespace

ColliderShape ColliderShape::Circle(Vec2 centre, float radius) {
    ColliderShape s;
    s.kind = Kind::Circle;
    s.a = centre;
    s.b = centre;
    s.radius = radius;
    return s;
}

ColliderShape ColliderShape::Capsule(Vec2 from, Vec2 to, float radius) {
    ColliderShape s;
    s.kind = Kind::Capsule;
    s.a = from;
    s.b = to;
    s.radius = radius;
    return s;
}

ColliderShape ColliderShape::Box(Vec2 centre, Vec2 halfSize, float degrees) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.a = centre;
    // A mirrored object has a negative scale and so a negative half size, which would make the
    // extents in the tests and bounds too small.
    s.halfSize = {std::fabs(halfSize.x), std::fabs(halfSize.y)};
    const float cs = std::cos(degrees * DEG_TO_RAD);
    const float sn = std::sin(degrees * DEG_TO_RAD);
    s.axisX = {cs, sn};
    s.axisY = {-sn, cs};
    return s;
}

void ColliderShape::Bounds(Vec2& min, Vec2& max) const {
    if (kind == Kind::Box) {
        // Each half axis adds its reach along world x: half size (2, 1) turned by 90 degrees gives
        // ex = 1 and ey = 2.
        const float ex = halfSize.x * std::fabs(axisX.x) + halfSize.y * std::fabs(axisY.x);
        const float ey = halfSize.x * std::fabs(axisX.y) + halfSize.y * std::fabs(axisY.y);
        min = {a.x - ex, a.y - ey};
        max = {a.x + ex, a.y + ey};
        return;
    }
    const Vec2 e = End(*this);
    min = {std::min(a.x, e.x) - radius, std::min(a.y, e.y) - radius};
    max = {std::max(a.x, e.x) + radius, std::max(a.y, e.y) + radius};
}

bool ColliderShape::Contains(Vec2 point) const {
    if (kind == Kind::Box) return BoxDistance(*this, point) <= 0;
    return Distance(point, ClosestOnSegment(a, End(*this), point)) <= radius;
}

bool Overlap(const ColliderShape& p, const ColliderShape& q) {
    using Kind = ColliderShape::Kind;
    const bool pRound = p.kind != Kind::Box;
    const bool qRound = q.kind != Kind::Box;
    if (pRound && qRound) return SegmentDistance(p.a, End(p), q.a, End(q)) <= p.radius + q.radius;
    if (!pRound && !qRound) return BoxBox(p, q);
    const ColliderShape& round = pRound ? p : q;
    const ColliderShape& box = pRound ? q : p;
    if (round.kind == Kind::Circle) return BoxDistance(box, round.a) <= round.radius;
    return CapsuleBox(round, box);
}

}  // namespace ruvi
