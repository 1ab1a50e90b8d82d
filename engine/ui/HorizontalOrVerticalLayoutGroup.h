#pragma once
#include "engine/ui/LayoutGroup.h"

namespace hm {

// Children in a row or a column: spacing between them; sizes controlled (from their min, preferred
// and flexible sizes) or left as they are; surplus space given to flexible children, or to all when
// forced to expand.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childScaleWidth = false;
  bool childScaleHeight = false;
  bool reverseArrangement = false;

 protected:
  void calcAlongAxis(int axis, bool isVertical);
  void setChildrenAlongAxis(int axis, bool isVertical);

 private:
  void getChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                     float& flexible) const;
};

}  // namespace hm
