#pragma once
#include <functional>

#include "engine/ui/LayoutInterfaces.h"

namespace hm {
class GameObject;
class RectTransform;

// What layout sees of an element: per value, the enabled ILayoutElement with the highest priority
// that has an opinion (>= 0) decides; equal priorities take the largest.
class LayoutUtility {
 public:
  LayoutUtility() = delete;
  static float getMinSize(const RectTransform* rect, int axis);
  static float getPreferredSize(const RectTransform* rect, int axis);
  static float getFlexibleSize(const RectTransform* rect, int axis);
  static float getMinWidth(const RectTransform* rect) { return getMinSize(rect, 0); }
  static float getPreferredWidth(const RectTransform* rect) { return getPreferredSize(rect, 0); }
  static float getFlexibleWidth(const RectTransform* rect) { return getFlexibleSize(rect, 0); }
  static float getMinHeight(const RectTransform* rect) { return getMinSize(rect, 1); }
  static float getPreferredHeight(const RectTransform* rect) { return getPreferredSize(rect, 1); }
  static float getFlexibleHeight(const RectTransform* rect) { return getFlexibleSize(rect, 1); }
  static float getLayoutProperty(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& property,
                                 float defaultValue);
  // True when an enabled component of the object asks its parent's layout to leave it alone.
  static bool ignoresLayout(const GameObject* go);
};

}  // namespace hm
