#pragma once

#include "engine/math/Vector3.h"

namespace hm {

// A rotation in the engine's left-handed, Y-up, Z-forward frame. A positive angle
// turns clockwise as seen from the tip of its axis: euler(0, 90, 0) turns forward
// into right, euler(90, 0, 0) turns forward into down. Euler angles are degrees,
// applied Z first, then X, then Y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr void set(float nx, float ny, float nz, float nw) { x = nx; y = ny; z = nz; w = nw; }

    // Degrees; Z, then X, then Y.
    static Quaternion euler(float xDeg, float yDeg, float zDeg);
    static Quaternion euler(Vector3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }
    // Each component in [0, 360). At the poles (pitch of +-90) the roll is folded into yaw.
    Vector3 eulerAngles() const;
    void setEulerAngles(Vector3 degrees) { *this = euler(degrees); }

    // A zero axis gives identity.
    static Quaternion angleAxis(float degrees, Vector3 axis);
    void toAngleAxis(float& degrees, Vector3& axis) const;
    // Rotation whose forward (+Z) looks along `forward` with its up as close to
    // `up` as possible. A zero forward logs an error and gives identity; an up
    // parallel to forward gives the shortest turn from +Z onto forward.
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // Shortest rotation turning direction `from` onto `to` (a half turn about some
    // perpendicular axis when they point opposite ways).
    static Quaternion fromToRotation(Vector3 from, Vector3 to);
    void setFromToRotation(Vector3 from, Vector3 to) { *this = fromToRotation(from, to); }
    void setLookRotation(Vector3 forward, Vector3 up = Vector3::up()) { *this = lookRotation(forward, up); }

    // Interpolations take the short way round and return unit quaternions.
    static Quaternion slerp(Quaternion a, Quaternion b, float t);
    static Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion lerp(Quaternion a, Quaternion b, float t);
    static Quaternion lerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns `from` toward `to` by at most maxDegreesDelta (negative turns away).
    static Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // Angle in degrees [0, 180] between two orientations.
    static float angle(Quaternion a, Quaternion b);
    static constexpr float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Conjugate over squared norm; a zero quaternion gives identity.
    static Quaternion inverse(Quaternion q);
    // A (near) zero quaternion gives identity.
    static Quaternion normalize(Quaternion q);
    Quaternion normalized() const { return normalize(*this); }
    void normalize() { *this = normalize(*this); }
};

// a * b applies b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates the point/direction v.
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    // v + 2w(u x v) + 2u x (u x v), u = (x, y, z); assumes a unit quaternion.
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = Vector3::cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::cross(u, t);
}

// Same orientation within about 0.16 degrees. q and -q are the same rotation and compare equal.
constexpr bool operator==(Quaternion a, Quaternion b) {
    float d = Quaternion::dot(a, b);
    return (d < 0 ? -d : d) > 1.0f - 1e-6f;
}
constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

} // namespace hm
