/*
 * Intersects a ray through a screen point with a rect's plane, and projects world points back to
 * the screen. The hit test uses the local conversion, which uses the world one, so a failure at
 * the bottom comes back as false through all three.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace hm {

bool RectTransformUtility::screenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 sp,
                                                              const Camera* camera, Vector3& world) {
  if (!rect) return false;
  const Matrix4x4& m = rect->localToWorldMatrix();
  const Vector3 origin = m.multiplyPoint3x4(Vector3::zero());
  Vector3 normal = m.multiplyVector(Vector3::forward());
  // A matrix that collapses the z axis leaves no normal, hence no plane to intersect.
  if (normal.sqrMagnitude() < 1e-20f) return false;
  normal = normal.normalized();
  Vector3 rayOrigin, rayDir;
  if (camera) {
    Ray r = camera->screenPointToRay(Vector3(sp.x, sp.y, 0));
    rayOrigin = r.origin;
    rayDir = r.direction;
  } else {
    // Without a camera the ray runs straight along z from far away, and a negative distance is
    // accepted; only a camera rejects hits behind its ray's origin.
    rayOrigin = Vector3(sp.x, sp.y, -1e6f);
    rayDir = Vector3::forward();
  }
  const float denom = Vector3::dot(rayDir, normal);
  // A ray nearly parallel to the plane would divide by almost zero.
  if (std::fabs(denom) < 1e-8f) return false;
  const float t = Vector3::dot(origin - rayOrigin, normal) / denom;
  if (camera && t < 0) return false;
  world = rayOrigin + rayDir * t;
  return true;
}

bool RectTransformUtility::screenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 sp,
                                                              const Camera* camera, Vector2& local) {
  Vector3 world;
  if (!screenPointToWorldPointInRectangle(rect, sp, camera, world)) {
    // On failure the local point is zeroed, whereas the world function leaves its output
    // untouched.
    local = Vector2::zero();
    return false;
  }
  const Vector3 l = rect->inverseTransformPoint(world);
  local = Vector2(l.x, l.y);
  return true;
}

bool RectTransformUtility::rectangleContainsScreenPoint(const RectTransform* rect, Vector2 sp, const Camera* camera) {
  Vector2 local;
  if (!screenPointToLocalPointInRectangle(rect, sp, camera, local)) return false;
  const Rect r = rect->rect();
  // Both edges inclusive: a point on the border of a button still hits it.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::worldToScreenPoint(const Camera* camera, Vector3 world) {
  if (!camera) return Vector2(world.x, world.y);
  const Vector3 s = camera->worldToScreenPoint(world);
  return Vector2(s.x, s.y);
}

Rect RectTransformUtility::screenRect(const RectTransform* rect, const Camera* camera) {
  if (!rect) return Rect();
  Vector3 c[4];
  rect->getWorldCorners(c);
  // A rotated rect can have any corner as its extreme, so all four are projected and the minimum
  // and maximum kept.
  Vector2 mn = worldToScreenPoint(camera, c[0]);
  Vector2 mx = mn;
  for (int i = 1; i < 4; ++i) {
    const Vector2 p = worldToScreenPoint(camera, c[i]);
    mn = Vector2::min(mn, p);
    mx = Vector2::max(mx, p);
  }
  return Rect::minMaxRect(mn.x, mn.y, mx.x, mx.y);
}

}  // namespace hm
