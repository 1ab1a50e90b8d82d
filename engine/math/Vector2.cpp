/*
 * Holds the longer float 2D operations: stepping, length limiting, angles and damped following.
 * They keep no state of their own; the damped follower carries its velocity in the caller's
 * variable from call to call. Lengths are compared squared, and a square root is taken only when a
 * vector has to be scaled.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace hm {

Vector2 Vector2::moveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 d = target - current;
    float sq = d.sqrMagnitude();
    // The sign test is needed because squaring would hide a negative delta, which moves away from
    // the target. From (0, 0) to (3, 4) with delta 2, the factor is 2 / 5, giving (1.2, 1.6).
    if (sq == 0 || (maxDistanceDelta >= 0 && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + d * (maxDistanceDelta / std::sqrt(sq));
}

Vector2 Vector2::clampMagnitude(Vector2 v, float maxLength) {
    if (!(maxLength > 0)) return zero();
    float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) return v * (maxLength / std::sqrt(sq));
    return v;
}

Vector2 Vector2::reflect(Vector2 direction, Vector2 normal) { return direction - normal * (2.0f * dot(direction, normal)); }

float Vector2::angle(Vector2 from, Vector2 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp.
    return std::acos(Mathf::clamp(dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::signedAngle(Vector2 from, Vector2 to) {
    float s = Mathf::sign(from.x * to.y - from.y * to.x);
    return angle(from, to) * s;
}

Vector2 Vector2::smoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0)) return current;
    smoothTime = Mathf::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: x = 1 gives about 0.3683 against 0.3679.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector2 change = current - target;
    Vector2 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    float sq = change.sqrMagnitude();
    if (sq > maxChange * maxChange) change = change * (maxChange / std::sqrt(sq));
    target = current - change;
    Vector2 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector2 output = target + (change + temp) * decay;
    // A positive dot means the output has passed the real target, so it lands there and drops its
    // velocity.
    if (dot(originalTo - current, output - originalTo) > 0) {
        output = originalTo;
        currentVelocity = zero();
    }
    return output;
}

} // namespace hm
