/*
 * Implements the longer 3D vector operations: angles, turning, projection, damped following and
 * building perpendicular pairs. Spherical interpolation and limited rotation both split a vector
 * into direction and length, turn the direction through one shared helper, then scale it back.
 * Vectors too short to have a direction take separate paths, so no division by a near-zero length
 * occurs there. Nothing is stored between calls; the damped follower's velocity belongs to the
 * caller.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace hm {

namespace {

// Any unit vector perpendicular to n (n unit).
Vector3 anyPerpendicular(Vector3 n) {
    // The cross product vanishes when n is nearly parallel to up, so right serves as the second
    // reference; n cannot be parallel to both.
    Vector3 p = Vector3::cross(n, Vector3::up());
    if (p.sqrMagnitude() < 1e-6f) p = Vector3::cross(n, Vector3::right());
    return p.normalized();
}

// Turns unit vector `from` by `radians` in the plane it shares with unit vector `to`
// (toward `to` for positive angles). Opposite vectors turn about some perpendicular axis.
Vector3 turnToward(Vector3 from, Vector3 to, float radians) {
    // For unit inputs the length of this cross product is the sine of the angle, so it is near
    // zero both for aligned and for opposite vectors; the dot product tells them apart.
    Vector3 axis = Vector3::cross(from, to);
    if (axis.sqrMagnitude() < 1e-12f) {
        if (Vector3::dot(from, to) > 0) return from; // already aligned: no plane to turn in
        axis = anyPerpendicular(from);
    } else {
        axis.normalize();
    }
    // Unit vector at right angles to `from`, on the side of `to`. From right to up the axis is (0,
    // 0, 1) and side is (0, 1, 0), so a 90 degree turn ends on up.
    Vector3 side = Vector3::cross(axis, from);
    return (from * std::cos(radians) + side * std::sin(radians)).normalized();
}

} // namespace

float Vector3::angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < kEpsilonNormalSqrt) return 0.0f;
    float d = Mathf::clamp(dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(d) * Mathf::Rad2Deg;
}

float Vector3::signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float unsignedAngle = angle(from, to);
    // Only the sign comes from the axis; the size is the full angle between the vectors, not the
    // angle as seen along the axis.
    float s = Mathf::sign(dot(axis, cross(from, to)));
    return unsignedAngle * s;
}

Vector3 Vector3::slerpUnclamped(Vector3 a, Vector3 b, float t) {
    float la = a.magnitude(), lb = b.magnitude();
    // Without a direction at one end there is no angle to interpolate, so the blend is a straight
    // line.
    if (la < kEpsilon || lb < kEpsilon) return lerpUnclamped(a, b, t);
    Vector3 na = a / la, nb = b / lb;
    float theta = std::acos(Mathf::clamp(dot(na, nb), -1.0f, 1.0f));
    Vector3 dir = turnToward(na, nb, theta * t);
    // Direction and length advance separately: (2, 0, 0) to (0, 4, 0) at t = 0.5 turns 45 degrees
    // and has length 3, about (2.12, 2.12, 0).
    return dir * (la + (lb - la) * t);
}

Vector3 Vector3::slerp(Vector3 a, Vector3 b, float t) { return slerpUnclamped(a, b, Mathf::clamp01(t)); }

Vector3 Vector3::moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 d = target - current;
    float sq = d.sqrMagnitude();
    // Zero distance is caught first because the scaling below divides by it. A negative delta
    // skips the arrival test and moves away.
    if (sq == 0 || (maxDistanceDelta >= 0 && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + d * (maxDistanceDelta / std::sqrt(sq));
}

Vector3 Vector3::rotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    float lc = current.magnitude(), lt = target.magnitude();
    // A near-zero vector cannot be turned, so only the magnitude limit applies, along a straight
    // line.
    if (lc < kEpsilon || lt < kEpsilon) return moveTowards(current, target, maxMagnitudeDelta);
    Vector3 nc = current / lc, nt = target / lt;
    float theta = std::acos(Mathf::clamp(dot(nc, nt), -1.0f, 1.0f));
    // Never past the target, and turning away stops when pointing straight away.
    float step = Mathf::clamp(maxRadiansDelta, theta - Mathf::PI, theta);
    // A completed turn uses the target direction itself, avoiding rounding error from the
    // trigonometry. With 90 degrees between the vectors and a limit of 30, the turn is 30.
    Vector3 dir = step == theta ? nt : turnToward(nc, nt, step);
    return dir * Mathf::moveTowards(lc, lt, maxMagnitudeDelta);
}

Vector3 Vector3::project(Vector3 v, Vector3 onNormal) {
    float sq = dot(onNormal, onNormal);
    if (sq < 1e-30f) return zero();
    // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) onto (2, 0, 0)
    // gives 6 / 4 = 1.5 times it, or (3, 0, 0).
    return onNormal * (dot(v, onNormal) / sq);
}

// With a near-zero normal the projection is zero, so v comes back unchanged.
Vector3 Vector3::projectOnPlane(Vector3 v, Vector3 planeNormal) { return v - project(v, planeNormal); }

// Expects a unit normal: (1, -1, 0) off (0, 1, 0) gives (1, 1, 0).
Vector3 Vector3::reflect(Vector3 direction, Vector3 normal) { return direction - normal * (2.0f * dot(direction, normal)); }

Vector3 Vector3::clampMagnitude(Vector3 v, float maxLength) {
    if (!(maxLength > 0)) return zero();
    float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) return v * (maxLength / std::sqrt(sq));
    return v;
}

Vector3 Vector3::smoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0)) return current;
    // The floor keeps the division below finite when smoothTime is zero or negative.
    smoothTime = Mathf::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    float sq = change.sqrMagnitude();
    // Limits how far the spring sees, and so its speed. An infinite maxSpeed makes this test
    // false, leaving the change unlimited.
    if (sq > maxChange * maxChange) change = change * (maxChange / std::sqrt(sq));
    // The working target moves closer when the change was limited; originalTo keeps the real one
    // for the overshoot test.
    target = current - change;
    Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Overshot: stop exactly at the target.
    if (dot(originalTo - current, output - originalTo) > 0) {
        output = originalTo;
        currentVelocity = zero();
    }
    return output;
}

void Vector3::orthoNormalize(Vector3& normal, Vector3& tangent) {
    normal = normal.normalized();
    // The exact zero test works because normalized() returns exactly zero for short vectors.
    if (normal.sqrMagnitude() == 0) normal = forward();
    // Must follow the fixing of the normal, which the projection relies on. A tangent that is zero
    // or parallel to the normal leaves nothing here and is replaced by an arbitrary perpendicular.
    tangent = projectOnPlane(tangent, normal).normalized();
    if (tangent.sqrMagnitude() == 0) tangent = anyPerpendicular(normal);
}

} // namespace hm
