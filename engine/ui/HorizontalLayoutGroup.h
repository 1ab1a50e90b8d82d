/*
 * Runs the shared row-or-column code with isVertical false, which makes axis 0 the one children
 * follow and axis 1 the one across; the base class's horizontal input pass goes first.
 */
#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace hm {

// Children side by side, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  HM_COMPONENT(HorizontalLayoutGroup)

 public:
  void calculateLayoutInputHorizontal() override {
    LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(0, false);
  }
  void calculateLayoutInputVertical() override { calcAlongAxis(1, false); }
  void setLayoutHorizontal() override { setChildrenAlongAxis(0, false); }
  void setLayoutVertical() override { setChildrenAlongAxis(1, false); }
};

}  // namespace hm
