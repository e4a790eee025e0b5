/*
 * Builds, combines, splits and inverts 2D maps whose linear part has the columns (a, b) and (c,
 * d).
 */
#include "platform/core/affine2.h"

#include <cmath>

namespace ruvi {

Affine2 Affine2::Trs(Vec2 position, float degrees, Vec2 scale) {
    const float cs = std::cos(degrees * DEG_TO_RAD);
    const float sn = std::sin(degrees * DEG_TO_RAD);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

// The product applies n first, then m.
Affine2 operator*(const Affine2& m, const Affine2& n) {
    return {m.a * n.a + m.c * n.b,         m.b * n.a + m.d * n.b,         m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d,         m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
}

Affine2::Parts Affine2::Decompose() const {
    Parts p;
    p.translation = {tx, ty};
    p.mirrored = Determinant() < 0;
    Vec2 xAxis{a, b};
    // Undoing the mirroring first keeps it out of the angle: a scale of (-2, 3) without a turn
    // gives 0 degrees, scale (2, 3) and mirrored.
    if (p.mirrored) xAxis = xAxis * -1.0f;
    p.degrees = std::atan2(xAxis.y, xAxis.x) / DEG_TO_RAD;
    p.scale = {xAxis.Length(), Vec2{c, d}.Length()};
    return p;
}

Affine2 Affine2::Inverse() const {
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f) return {};
    const float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // The offset must go through the inverted linear part to cancel the original one.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

}  // namespace ruvi
