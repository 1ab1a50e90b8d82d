#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"

namespace hm {
class RectTransform;

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

// Base of the layout groups: positions and sizes the active children of its rect that do not
// ignore layout, and offers the space they need to its own parent's layout.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
 public:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup& o);
  bool usesFrameUpdates() const override { return false; }

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void calculateLayoutInputHorizontal() override;
  float minWidth() const override { return totalMin_.x; }
  float preferredWidth() const override { return totalPreferred_.x; }
  float flexibleWidth() const override { return totalFlexible_.x; }
  float minHeight() const override { return totalMin_.y; }
  float preferredHeight() const override { return totalPreferred_.y; }
  float flexibleHeight() const override { return totalFlexible_.y; }

  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

 protected:
  RectTransform* rectTransform() const;
  void setLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float totalMinSize(int axis) const { return totalMin_[axis]; }
  float totalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float totalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
  // Where content of this size starts along the axis, honouring padding and alignment.
  float getStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float getAlignmentOnAxis(int axis) const;
  // Anchors the child to the top-left of this rect and places it `pos` from that edge (with `size`).
  void setChildAlongAxis(RectTransform* rect, int axis, float pos) const;
  void setChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const;

  std::vector<RectTransform*> rectChildren_;

 private:
  Vector2 totalMin_, totalPreferred_, totalFlexible_;
};

}  // namespace hm
