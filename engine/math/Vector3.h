#pragma once

#include "engine/math/Vector2.h"

#include <cmath>

namespace hm {

// A 3D point or direction in float, in the engine's left-handed frame: +X right,
// +Y up, +Z forward. Equality is within the engine tolerance (squared distance
// below 1e-10, about 1e-5 apart): game code compares agent destinations with
// positions using ==.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0) {}
    // Both ways implicit, as game code moves freely between the two (z dropped or 0).
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 positiveInfinity() { return {HUGE_VALF, HUGE_VALF, HUGE_VALF}; }
    static constexpr Vector3 negativeInfinity() { return {-HUGE_VALF, -HUGE_VALF, -HUGE_VALF}; }

    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Too short to have a direction: zero, so callers never divide by ~0.
    Vector3 normalized() const {
        float m = magnitude();
        return m > kEpsilon ? Vector3{x / m, y / m, z / m} : zero();
    }
    void normalize() { *this = normalized(); }
    constexpr void set(float nx, float ny, float nz) { x = nx; y = ny; z = nz; }

    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

    static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float distance(Vector3 a, Vector3 b) {
        float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    static constexpr Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 lerp(Vector3 a, Vector3 b, float t) {
        return lerpUnclamped(a, b, t < 0 ? 0 : (t > 1 ? 1 : t));
    }

    // Unsigned angle in degrees [0, 180]; 0 when either vector is ~zero.
    static float angle(Vector3 from, Vector3 to);
    // Angle in degrees [-180, 180]; the sign says which way round `axis` (left-handed:
    // clockwise seen from the tip of the axis is positive, so forward to right about up is +90).
    static float signedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // Spherical interpolation of direction and linear interpolation of length.
    static Vector3 slerp(Vector3 a, Vector3 b, float t);
    static Vector3 slerpUnclamped(Vector3 a, Vector3 b, float t);
    static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // Turns `current` toward `target` by at most maxRadiansDelta and changes its length
    // by at most maxMagnitudeDelta. Negative deltas turn/grow away.
    static Vector3 rotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta);
    static Vector3 project(Vector3 v, Vector3 onNormal);
    static Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal);
    static Vector3 reflect(Vector3 direction, Vector3 normal);
    static Vector3 clampMagnitude(Vector3 v, float maxLength);
    // Critically damped spring toward target. deltaTime <= 0 leaves current and
    // velocity as they are (a paused game must not produce NaN velocities).
    static Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    static Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float deltaTime) {
        return smoothDamp(current, target, currentVelocity, smoothTime, HUGE_VALF, deltaTime);
    }
    // Makes `normal` unit length and `tangent` unit and perpendicular to it.
    static void orthoNormalize(Vector3& normal, Vector3& tangent);
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
constexpr bool operator==(Vector3 a, Vector3 b) {
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < 1e-10f;
}
constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

} // namespace hm
