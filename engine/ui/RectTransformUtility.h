#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace hm {
class Camera;
class RectTransform;

// Conversions between screen points (pixels, origin bottom-left) and rect transforms. A null
// camera means a screen-space overlay canvas, whose world space is screen pixels.
class RectTransformUtility {
 public:
  RectTransformUtility() = delete;

  // The point on the rect's plane under the screen point, in the rect's local space. False when the
  // camera looks along the plane or the rect is behind it.
  static bool screenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
  static bool screenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector3& worldPoint);
  static bool rectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera = nullptr);
  static Vector2 worldToScreenPoint(const Camera* camera, Vector3 worldPoint);
  // The rect's screen-space bounding box.
  static Rect screenRect(const RectTransform* rect, const Camera* camera);
};

}  // namespace hm
