#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace hm {

LayoutGroup::LayoutGroup(const LayoutGroup& o) : Behaviour(o), padding(o.padding), childAlignment(o.childAlignment) {}

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::require(gameObject()); }

void LayoutGroup::calculateLayoutInputHorizontal() {
  rectChildren_.clear();
  GameObject* go = gameObject();
  if (!go) return;
  for (auto& ch : go->children()) {
    if (!ch->activeInHierarchy() || ch->isDestroyRequested()) continue;
    auto* rt = dynamic_cast<RectTransform*>(ch->transform());
    if (!rt || LayoutUtility::ignoresLayout(ch.get())) continue;
    rectChildren_.push_back(rt);
  }
}

void LayoutGroup::setLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::getAlignmentOnAxis(int axis) const {
  return axis == 0 ? horizontalFraction(childAlignment) : verticalFraction(childAlignment);
}

float LayoutGroup::getStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const float available = rectTransform()->rect().size()[axis];
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * getAlignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform* rect, int axis, float pos) const {
  if (!rect) return;
  setChildAlongAxis(rect, axis, pos, rect->sizeDelta()[axis]);
}

void LayoutGroup::setChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const {
  if (!rect) return;
  rect->setInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace hm
