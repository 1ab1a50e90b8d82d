/*
 * Does the measuring and placing for both rows and columns; isVertical and the axis together tell
 * whether a pass runs along the line of children or across it. calcAlongAxis stores the group's
 * total min, preferred and flexible sizes, and setChildrenAlongAxis reads those totals back to
 * share out the real size. The calculation for an axis therefore has to come before its placement,
 * with the same children and settings. Both get their child sizes from getChildSizes, which keeps
 * the two passes in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace hm {

void HorizontalOrVerticalLayoutGroup::getChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
  if (!controlSize) {
    min = child->sizeDelta()[axis];
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::getMinSize(child, axis);
    preferred = LayoutUtility::getPreferredSize(child, axis);
    flexible = LayoutUtility::getFlexibleSize(child, axis);
  }
  // Applies to uncontrolled children too: they keep their size but get a wider slot, in which they
  // are then aligned.
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True across the line of children: axis 1 of a row or axis 0 of a column.
  const bool alongOtherAxis = isVertical != (axis == 1);
  for (RectTransform* child : rectChildren_) {
    float min, preferred, flexible;
    getChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (useScale) {
      const float s = child->localScale()[axis];
      min *= s;
      preferred *= s;
      flexible *= s;
    }
    if (alongOtherAxis) {
      // Across the line the largest child decides; along it, sizes add up.
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  if (!alongOtherAxis && !rectChildren_.empty()) {
    // The loop added one spacing per child, but n children have n - 1 gaps. Three children of 50
    // with spacing 10 and padding 20 give 20 + 180 - 10 = 190.
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  setLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis, bool isVertical) {
  const float size = rectTransform()->rect().size()[axis];
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const float alignment = getAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical != (axis == 1);
  const float padTotal = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const size_t n = rectChildren_.size();

  if (alongOtherAxis) {
    const float innerSize = size - padTotal;
    for (size_t i = 0; i < n; ++i) {
      RectTransform* child = rectChildren_[i];
      float min, preferred, flexible;
      getChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      const float scale = useScale ? child->localScale()[axis] : 1.0f;
      // A flexible child may grow to fill the inner size, others stop at their preferred size.
      // With innerSize 80, min 20 and preferred 50, the result is 50, or 80 if flexible.
      const float required = Mathf::clamp(innerSize, min, flexible > 0 ? size : preferred);
      const float start = getStartOffset(axis, required * scale);
      if (controlSize) {
        setChildAlongAxis(child, axis, start, required);
      } else {
        // The child keeps its own size and is shifted within its slot: slot 80, child 50,
        // alignment 0.5 gives 15.
        const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
        setChildAlongAxis(child, axis, start + offsetInCell);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float itemFlexibleMultiplier = 0;
  const float surplus = size - totalPreferredSize(axis);
  if (surplus > 0) {
    // Surplus goes one of two ways. With nothing flexible, the whole block is moved by the
    // alignment; otherwise it is split by flexible weight, so a surplus of 60 over weights 1 and 2
    // gives 20 and 40.
    if (totalFlexibleSize(axis) == 0)
      pos = getStartOffset(axis, totalPreferredSize(axis) - padTotal);
    else
      itemFlexibleMultiplier = surplus / totalFlexibleSize(axis);
  }
  float minMaxLerp = 0;
  // Between the total min and preferred sizes every child shrinks by the same fraction: totals 100
  // and 200 in a size of 150 give 0.5. The test avoids dividing by zero when the totals are equal.
  if (totalMinSize(axis) != totalPreferredSize(axis))
    minMaxLerp = Mathf::clamp01((size - totalMinSize(axis)) / (totalPreferredSize(axis) - totalMinSize(axis)));
  for (size_t k = 0; k < n; ++k) {
    RectTransform* child = rectChildren_[reverseArrangement ? n - 1 - k : k];
    float min, preferred, flexible;
    getChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    const float scale = useScale ? child->localScale()[axis] : 1.0f;
    float childSize = Mathf::lerp(min, preferred, minMaxLerp);
    childSize += flexible * itemFlexibleMultiplier;
    if (controlSize) {
      setChildAlongAxis(child, axis, pos, childSize);
    } else {
      const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
      setChildAlongAxis(child, axis, pos + offsetInCell);
    }
    // Advances by the scaled size, matching the totals, which were scaled the same way.
    pos += childSize * scale + spacing;
  }
}

}  // namespace hm
