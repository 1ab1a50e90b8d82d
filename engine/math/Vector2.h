/*
 * Small value type for float 2D maths, with simple operations inline and usable in constant
 * expressions where no square root is needed. Most operations return a new value; the compound
 * operators, set and normalize change the object in place. Division and indexing do no checking,
 * while normalising has its own guard for short vectors.
 */
#pragma once

#include <cmath>

namespace hm {

// A 2D point or direction in float. Equality is within the engine tolerance
// (squared distance below 1e-10, about 1e-5 apart) because game code compares
// computed positions with ==.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    // Index 0 is x and every other index gives y, with no range check.
    constexpr float operator[](int i) const { return i == 0 ? x : y; }
    constexpr float& operator[](int i) { return i == 0 ? x : y; }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Too short to have a direction: zero, so callers never divide by ~0.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : zero();
    }
    // A vector of length 1e-5 or less becomes exactly zero, so the result is not always unit
    // length.
    void normalize() { *this = normalized(); }
    constexpr void set(float nx, float ny) { x = nx; y = ny; }

    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vector2 a, Vector2 b) {
        float dx = a.x - b.x, dy = a.y - b.y;
        return std::sqrt(dx * dx + dy * dy);
    }
    static constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
    static constexpr Vector2 max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
    // A quarter turn counter-clockwise with the length kept: (1, 0) becomes (0, 1).
    static constexpr Vector2 perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // t outside [0, 1] extends the line past its ends: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 lerp(Vector2 a, Vector2 b, float t) {
        // A NaN t fails both comparisons and passes through to the result.
        return lerpUnclamped(a, b, t < 0 ? 0 : (t > 1 ? 1 : t));
    }
    // Lands exactly on the target once it is within reach; a negative delta moves away from it.
    static Vector2 moveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // A limit of zero, below zero or NaN gives the zero vector.
    static Vector2 clampMagnitude(Vector2 v, float maxLength);
    // The normal must be unit length, since its length is not divided out.
    static Vector2 reflect(Vector2 direction, Vector2 normal);
    // Unsigned, in degrees [0, 180].
    static float angle(Vector2 from, Vector2 to);
    // Degrees in [-180, 180], positive counter-clockwise.
    static float signedAngle(Vector2 from, Vector2 to);
    // The caller keeps currentVelocity between calls, as it is both read and updated. When
    // deltaTime is not positive, current is returned and the velocity is left alone.
    static Vector2 smoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
// Component-wise, as the familiar engines do for Vector2 (not for Vector3).
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
// Divides per component; a zero component in b gives an infinity or NaN on that axis.
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
// The tolerance makes this non-transitive: a can equal b and b equal c while a differs from c, so
// it does not suit hash keys. A vector with a NaN or infinite component does not even equal
// itself, because the difference is NaN.
constexpr bool operator==(Vector2 a, Vector2 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

} // namespace hm
