#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace hm {

// Sizes its own rect to the content's min or preferred size (a label's text, a group's children).
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
  HM_COMPONENT(ContentSizeFitter)

 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  bool usesFrameUpdates() const override { return false; }
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void setLayoutHorizontal() override { fit(0); }
  void setLayoutVertical() override { fit(1); }

 private:
  void fit(int axis);
};

}  // namespace hm
