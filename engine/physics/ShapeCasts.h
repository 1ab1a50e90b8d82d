#pragma once
#include "engine/math/Vector3.h"

namespace hm {

// Exact ray and moving-sphere tests against boxes, spheres and capsules, in the shape's own
// frame. Casts use these instead of Bullet's iterative convex casts, which are slower and only
// approximately right. A cast that starts inside (or, for spheres, touching) a shape does not
// hit it here; callers report such overlaps separately.
class ShapeCasts {
 public:
  ShapeCasts() = delete;

  struct Hit {
    float t = 0;          // distance along the unit direction
    Vector3 normal;       // surface normal at the hit, facing the caster
    Vector3 point;        // point on the shape's surface
  };

  // Box centred on the origin with half extents h.
  static bool rayBox(Vector3 origin, Vector3 dir, float maxT, Vector3 h, Hit& hit);
  static bool raySphere(Vector3 origin, Vector3 dir, float maxT, Vector3 center, float r, Hit& hit);
  // Capsule around the segment a-b.
  static bool rayCapsule(Vector3 origin, Vector3 dir, float maxT, Vector3 a, Vector3 b, float r, Hit& hit);

  // A sphere of radius `radius` moving from origin along dir.
  static bool sphereBox(Vector3 origin, Vector3 dir, float maxT, float radius, Vector3 h, Hit& hit);
  static bool sphereSphere(Vector3 origin, Vector3 dir, float maxT, float radius, Vector3 center, float r, Hit& hit);
  static bool sphereCapsule(Vector3 origin, Vector3 dir, float maxT, float radius, Vector3 a, Vector3 b, float r,
                            Hit& hit);

  // Nearest points, for overlap tests at the start of a sweep.
  static Vector3 closestOnBox(Vector3 p, Vector3 h);
  static Vector3 closestOnSegment(Vector3 p, Vector3 a, Vector3 b);
};

}  // namespace hm
