/*
 * Small float vectors passed by value, with the arithmetic, distance and interpolation helpers
 * that the tweens and pointer scripts build on. The operators work per component and return new
 * values; only the compound assignments change their operand.
 */
#pragma once

#include <cmath>

namespace ruvi {

// A point or direction in the plane: world units, canvas units or screen pixels by context.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
    // Compares floats exactly, so values that went through different arithmetic may differ in the
    // last bits.
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float Dot(Vec2 o) const { return x * o.x + y * o.y; }
};

// A position, scale or velocity in the scene; z orders drawing (larger z is farther away).
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 converts by itself where a Vec3 is expected, landing at z 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}

    constexpr Vec2 Xy() const { return {x, y}; }
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// t is not clamped, so an ease that overshoots carries through: from 10 to 20, a t of 1.1 gives
// 21.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
// z counts here, so objects at the same x and y but different depths are apart. Use Xy() on both
// for the distance in the plane.
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

inline constexpr float DEG_TO_RAD = 3.14159265358979323846f / 180.0f;

}  // namespace ruvi
