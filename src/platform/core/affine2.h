#pragma once

#include "platform/core/vec.h"

namespace ruvi {

// A 2D affine map (rotation, scale with mirroring, translation) in column form:
// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Translate * rotate (degrees, counter-clockwise) * scale.
    static Affine2 Trs(Vec2 position, float degrees, Vec2 scale);

    friend Affine2 operator*(const Affine2& m, const Affine2& n);
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // Split into a translation, a turn (degrees), positive scales and a mirroring of x.
    struct Parts {
        Vec2 translation;
        float degrees = 0;
        Vec2 scale{1, 1};
        bool mirrored = false;
    };
    Parts Decompose() const;
    // The inverse; a degenerate map (zero scale) gives the identity, which is the safe answer.
    Affine2 Inverse() const;
};

}  // namespace ruvi
