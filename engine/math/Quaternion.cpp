/*
 * Creates rotations from angles, axes and directions, converts them back, and blends between them.
 * The constructors work with half angles, since a unit quaternion stores the sine and cosine of
 * half its turn. lookRotation builds an orthonormal basis and hands it to fromBasis, or falls back
 * to fromToRotation when up gives no usable side axis. The clamped blends forward to the unclamped
 * ones, and rotateTowards turns a step in degrees into a slerp fraction using angle.
 */
#include "engine/math/Quaternion.h"

#include "engine/app/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/UnitQuaternion.h"

#include <cmath>

namespace hm {

namespace {

// Keeps an angle in [0, 360): fmod alone leaves negatives, and adding 360 to a
// tiny negative rounds up to exactly 360.
float wrapDegrees(float a) {
    float r = std::fmod(a, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r == 0.0f ? 0.0f : r; // no -0
}

// Rotation from an orthonormal basis given as columns (right, up, forward).
Quaternion fromBasis(Vector3 r, Vector3 u, Vector3 f) {
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times a component that is large enough to divide by. A positive
    // trace means |w| > 0.5; otherwise the largest diagonal entry picks x, y or z. A 180 degree
    // yaw has trace -1 and takes the m11 branch: s = 4, y = 1, w = 0.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::normalize(q);
}

} // namespace

Quaternion Quaternion::euler(float xDeg, float yDeg, float zDeg) {
    float hx = xDeg * Mathf::Deg2Rad * 0.5f;
    float hy = yDeg * Mathf::Deg2Rad * 0.5f;
    float hz = zDeg * Mathf::Deg2Rad * 0.5f;
    Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts first, so this order is what makes the turn Z, then X, then Y.
    // eulerAngles undoes exactly this product, so the two must change together.
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    // The rotation matrix entries needed to undo R = Ry * Rx * Rz.
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    // This is the sine of the pitch. Rounding can push it just past 1, where asin would return
    // NaN.
    float sx = Mathf::clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        float m02 = 2.0f * (q.x * q.z + q.w * q.y);
        float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        float m10 = 2.0f * (q.x * q.y + q.w * q.z);
        float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        // asin yields only -90 to 90 degrees, so a steeper pitch comes back as an equivalent
        // triple: euler(120, 0, 0) reads as (60, 180, 180).
        ex = std::asin(sx);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: yaw and roll turn about the same axis; put it all in yaw.
        float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        // Reached within about 0.26 degrees of straight up or down, where the pitch snaps to the
        // pole. euler(90, 30, 10) reads back as (90, 20, 0), the same orientation.
        ex = sx > 0 ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    return {wrapDegrees(ex * Mathf::Rad2Deg), wrapDegrees(ey * Mathf::Rad2Deg), wrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    float len = axis.magnitude();
    if (len < 1e-6f) return identity();
    Vector3 n = axis / len;
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

void Quaternion::toAngleAxis(float& degrees, Vector3& axis) const {
    Quaternion q = normalized();
    float w = Mathf::clamp(q.w, -1.0f, 1.0f);
    // The result runs from 0 to 360, not 180: w = -0.5 gives 240 degrees.
    degrees = 2.0f * std::acos(w) * Mathf::Rad2Deg;
    float s = std::sqrt(1.0f - w * w);
    // With almost no turn, or almost a full one, the axis is undefined and dividing by s would
    // blow up, so a fixed axis is reported.
    if (s < 1e-6f) {
        axis = Vector3::right();
    } else {
        axis = Vector3{q.x / s, q.y / s, q.z / s};
    }
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0) {
        Debug::logError("Quaternion::lookRotation: the forward vector is zero; using identity");
        return identity();
    }
    Vector3 r = Vector3::cross(up, f);
    // Catches a zero up as well as a parallel one. Since up is not normalised, its length affects
    // this cutoff.
    if (r.sqrMagnitude() < 1e-12f) {
        return fromToRotation(Vector3::forward(), f);
    }
    r.normalize();
    // f and r are perpendicular unit vectors, so u is already unit length.
    Vector3 u = Vector3::cross(f, r);
    return fromBasis(r, u, f);
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0 || b.sqrMagnitude() == 0) return identity();
    float d = Vector3::dot(a, b);
    if (d < -0.999999f) {
        // Opposite: half turn about any axis perpendicular to a.
        Vector3 axis = Vector3::cross(Vector3::right(), a);
        // If a lies along the X axis the first cross product vanishes, so Y is used instead.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::cross(Vector3::up(), a);
        axis.normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    Vector3 c = Vector3::cross(a, b);
    // The cross product has length sin and the last part is 1 + cos, whose ratio is the tangent of
    // the half angle. For 90 degrees that is 1 and 1, normalised to 0.7071 each.
    return normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::slerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = dot(a, b);
    // b and -b are the same rotation; flipping the sign selects the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) {
        // Nearly the same: the linear blend is exact enough and avoids dividing by sin(~0).
        return normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t});
    }
    float theta = std::acos(Mathf::clamp(d, -1.0f, 1.0f));
    float s = std::sin(theta);
    // The weights keep the turning speed constant. For rotations 90 degrees apart theta is 45
    // degrees, and at t = 0.5 both weights are 0.5412.
    float wa = std::sin((1.0f - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) { return slerpUnclamped(a, b, Mathf::clamp01(t)); }

// Blends along the straight chord and renormalises, so unlike slerp the turning speed varies with
// t.
Quaternion Quaternion::lerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) { return lerpUnclamped(a, b, Mathf::clamp01(t)); }

float Quaternion::angle(Quaternion a, Quaternion b) {
    a = normalize(a);
    b = normalize(b);
    float d = std::fabs(dot(a, b));
    // Differences below about 0.16 degrees count as none, the same tolerance operator== uses.
    if (d > 1.0f - 1e-6f) return 0.0f;
    return 2.0f * std::acos(Mathf::min(d, 1.0f)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::rotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float total = angle(from, to);
    // Lands exactly on the target and avoids dividing by zero below. Otherwise 30 degrees of a 90
    // degree gap gives t = 1/3, and -30 gives -1/3.
    if (total == 0.0f) return normalize(to);
    return slerpUnclamped(from, to, Mathf::min(1.0f, maxDegreesDelta / total));
}

Quaternion Quaternion::inverse(Quaternion q) {
    float n = dot(q, q);
    if (n < 1e-20f) return identity();
    // Dividing by the squared norm keeps this correct for non-unit input: w = 2 alone gives w =
    // 0.5.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::normalize(Quaternion q) { return detail::unitQuaternion(q); }

} // namespace hm
