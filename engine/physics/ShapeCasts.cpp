/*
 * Casts rays and moving spheres against boxes, spheres and capsules. Boxes are centred on the
 * origin and aligned to the axes, so the ray must be given in the box's own frame. A sphere cast
 * becomes a ray for its centre against the target grown by the radius, after which the contact is
 * moved back to the real surface. Directions must have unit length, so that t is a distance. Casts
 * that start inside or overlapping report no hit, and hit is written only on success.
 */
#include "engine/physics/ShapeCasts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hm {

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();

// Where the ray (not the segment: t may be negative) enters and leaves a box; the entry axis
// and its face sign. False when the line misses the box or the box lies wholly behind.
bool slabs(Vector3 o, Vector3 d, Vector3 h, float& tEnter, float& tExit, int& axis, float& sign) {
  tEnter = -kInf;
  tExit = kInf;
  axis = -1;
  sign = 0;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of faces: dividing would give infinity or NaN, so the origin is either
    // between them throughout or the line misses.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < -h[i] || o[i] > h[i]) return false;
      continue;
    }
    const float inv = 1.0f / d[i];
    // With h = (1, 1, 1), o = (-3, 0, 0) and d = (1, 0, 0), the x axis gives 2 and 4, so the line
    // enters at 2 through the face with sign -1.
    float t1 = (-h[i] - o[i]) * inv, t2 = (h[i] - o[i]) * inv;
    const float faceSign = d[i] > 0 ? -1.0f : 1.0f;
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tEnter) {
      tEnter = t1;
      axis = i;
      sign = faceSign;
    }
    tExit = std::min(tExit, t2);
    // The line leaves one pair of faces before it enters another, so it is never inside all three.
    if (tEnter > tExit) return false;
  }
  return tExit >= 0;
}

// Bits 0, 1 and 2 choose the positive side on x, y and z: 5 gives (h.x, -h.y, h.z).
Vector3 corner(Vector3 h, int maxBits) {
  return {(maxBits & 1) ? h.x : -h.x, (maxBits & 2) ? h.y : -h.y, (maxBits & 4) ? h.z : -h.z};
}

int bitCount(int v) { return (v & 1) + ((v >> 1) & 1) + ((v >> 2) & 1); }

}  // namespace

Vector3 ShapeCasts::closestOnBox(Vector3 p, Vector3 h) {
  return {std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)};
}

Vector3 ShapeCasts::closestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
  const Vector3 ab = b - a;
  const float len2 = ab.sqrMagnitude();
  if (len2 < 1e-12f) return a;
  const float t = std::clamp(Vector3::dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

bool ShapeCasts::rayBox(Vector3 o, Vector3 d, float maxT, Vector3 h, Hit& hit) {
  float tEnter, tExit, sign;
  int axis;
  // The axis stays -1 when the direction is zero on every axis, and then there is no face to
  // report.
  if (!slabs(o, d, h, tEnter, tExit, axis, sign) || axis < 0) return false;
  if (tEnter < 0 || tEnter > maxT) return false;  // inside, or too far
  hit.t = tEnter;
  hit.normal = Vector3::zero();
  hit.normal[axis] = sign;
  hit.point = o + d * tEnter;
  // Puts the point exactly on the face, free of rounding from o + d * tEnter.
  hit.point[axis] = sign * h[axis];
  return true;
}

// Solves t² + 2bt + c = 0, which holds only for a unit d. From 5 away, straight at a sphere of
// radius 1: b = -5, c = 24, disc = 1, so t = 5 - 1 = 4.
bool ShapeCasts::raySphere(Vector3 o, Vector3 d, float maxT, Vector3 center, float r, Hit& hit) {
  const Vector3 m = o - center;
  const float b = Vector3::dot(m, d);
  const float c = m.sqrMagnitude() - r * r;
  if (c <= 0) return false;  // starts inside or on it
  if (b > 0) return false;   // outside and moving away
  const float disc = b * b - c;
  if (disc < 0) return false;
  const float t = -b - std::sqrt(disc);
  if (t < 0 || t > maxT) return false;
  hit.t = t;
  hit.point = o + d * t;
  hit.normal = (hit.point - center).normalized();
  return true;
}

bool ShapeCasts::rayCapsule(Vector3 o, Vector3 d, float maxT, Vector3 a, Vector3 b, float r, Hit& hit) {
  if ((o - closestOnSegment(o, a, b)).sqrMagnitude() <= r * r) return false;
  bool found = false;
  Hit best;
  best.t = kInf;
  const Vector3 ab = b - a;
  const float len = ab.magnitude();
  // A capsule with next to no length has no usable axis and is tested through its caps alone.
  if (len > 1e-6f) {
    const Vector3 axis = ab / len;
    const Vector3 m = o - a;
    const float md = Vector3::dot(m, axis), dd = Vector3::dot(d, axis);
    // Removing the parts along the axis turns the cylinder into a circle, and the rest is a
    // quadratic in t.
    const Vector3 mp = m - axis * md, dp = d - axis * dd;
    const float A = dp.sqrMagnitude(), B = Vector3::dot(mp, dp), C = mp.sqrMagnitude() - r * r;
    // A ray parallel to the axis cannot enter through the side, only through a cap.
    if (A > 1e-12f) {
      const float disc = B * B - A * C;
      if (disc >= 0) {
        const float t = (-B - std::sqrt(disc)) / A;
        // Distance along the axis at the hit. Outside 0 to len the infinite cylinder was hit
        // beyond the capsule's side, and the caps decide.
        const float s = md + t * dd;
        if (t >= 0 && t <= maxT && s >= 0 && s <= len) {
          best.t = t;
          best.point = o + d * t;
          best.normal = (mp + dp * t).normalized();
          found = true;
        }
      }
    }
  }
  for (Vector3 cap : {a, b}) {
    Hit h;
    if (raySphere(o, d, maxT, cap, r, h) && h.t < best.t) {
      best = h;
      found = true;
    }
  }
  if (found) hit = best;
  return found;
}

bool ShapeCasts::sphereSphere(Vector3 o, Vector3 d, float maxT, float radius, Vector3 center, float r, Hit& hit) {
  Hit h;
  if (!raySphere(o, d, maxT, center, radius + r, h)) return false;
  hit.t = h.t;
  hit.normal = h.normal;
  // The contact lies on the target's surface, not at the moving sphere's centre: radius 0.5
  // against r = 1 from 5 away stops at t = 3.5 with the point 1 from the target's centre.
  hit.point = center + h.normal * r;
  return true;
}

bool ShapeCasts::sphereCapsule(Vector3 o, Vector3 d, float maxT, float radius, Vector3 a, Vector3 b, float r,
                               Hit& hit) {
  Hit h;
  if (!rayCapsule(o, d, maxT, a, b, radius + r, h)) return false;
  // The grown capsule's hit is where the moving centre stops; the nearest axis point then gives
  // the normal and the real contact.
  const Vector3 c = o + d * h.t;
  const Vector3 axisPoint = closestOnSegment(c, a, b);
  hit.t = h.t;
  hit.normal = (c - axisPoint).normalized();
  hit.point = axisPoint + hit.normal * r;
  return true;
}

bool ShapeCasts::sphereBox(Vector3 o, Vector3 d, float maxT, float radius, Vector3 h, Hit& hit) {
  // The swept sphere's centre against the box grown by the radius with rounded edges and
  // corners. Where the centre enters the grown box decides which of those it meets.
  if ((o - closestOnBox(o, h)).sqrMagnitude() <= radius * radius) return false;  // overlapping at the start
  const Vector3 e = h + Vector3::one() * radius;
  float tEnter, tExit, sign;
  int axis;
  if (!slabs(o, d, e, tEnter, tExit, axis, sign)) return false;
  // A start in the gap between the square corner of the grown box and its rounded one has a
  // negative entry, so its region is judged at the start itself.
  const float t = std::max(tEnter, 0.0f);
  if (t > maxT) return false;
  const Vector3 p = o + d * t;
  // One bit per axis on which the entry point lies past the real box: one axis or none means a
  // face, two an edge, three a corner.
  int below = 0, above = 0;
  for (int i = 0; i < 3; ++i) {
    if (p[i] < -h[i]) below |= 1 << i;
    if (p[i] > h[i]) above |= 1 << i;
  }
  const int outside = below | above;
  Hit best;
  best.t = kInf;
  bool found = false;
  if (bitCount(outside) <= 1 && tEnter >= 0 && axis >= 0) {
    // A face.
    best.t = tEnter;
    best.normal = Vector3::zero();
    best.normal[axis] = sign;
    found = true;
  } else if (bitCount(outside) == 2) {
    Hit c;
    // The two corners differ only on the axis that is not outside, which makes them the ends of
    // the edge. For h = (1, 1, 1) and p = (1.2, 1.3, 0), above is 3, giving (1, 1, 1) and (1, 1,
    // -1).
    if (rayCapsule(o, d, maxT, corner(h, (~below) & 7), corner(h, above), radius, c)) {
      best = c;
      found = true;
    }
  } else if (bitCount(outside) == 3) {
    const Vector3 v = corner(h, above);
    for (int bit : {1, 2, 4}) {
      Hit c;
      // Flipping one bit gives the far end of one of the three edges that meet at the corner; the
      // earliest hit wins.
      if (rayCapsule(o, d, maxT, v, corner(h, above ^ bit), radius, c) && c.t < best.t) {
        best = c;
        found = true;
      }
    }
  }
  if (!found || best.t > maxT) return false;
  const Vector3 center = o + d * best.t;
  hit.t = best.t;
  hit.point = closestOnBox(center, h);
  hit.normal = (center - hit.point).normalized();
  // With a radius of 0 the centre lies on the box itself, so the difference has no direction and
  // the normal found earlier is used.
  if (hit.normal == Vector3::zero()) hit.normal = best.normal;
  return true;
}

}  // namespace hm
