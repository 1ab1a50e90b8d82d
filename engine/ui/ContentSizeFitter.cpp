/*
 * Resizes the component's own rect, one axis per call, to the size LayoutUtility measures for it;
 * an Unconstrained axis returns before anything is looked up or changed.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace hm {

void ContentSizeFitter::fit(int axis) {
  const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained) return;
  RectTransform* rt = RectTransform::require(gameObject());
  if (!rt) return;
  const float size = mode == FitMode::MinSize ? LayoutUtility::getMinSize(rt, axis) : LayoutUtility::getPreferredSize(rt, axis);
  rt->setSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace hm
