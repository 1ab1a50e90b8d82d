#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace hm {

// Overrides the sizes an element offers to layout (-1 leaves a value to the element itself), or
// takes it out of its parent's layout altogether.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
  HM_COMPONENT(LayoutElement)

 public:
  bool usesFrameUpdates() const override { return false; }

  bool ignoreLayout() const override { return ignoreLayout_; }
  void setIgnoreLayout(bool v) { ignoreLayout_ = v; }
  float minWidth() const override { return minWidth_; }
  void setMinWidth(float v) { minWidth_ = v; }
  float minHeight() const override { return minHeight_; }
  void setMinHeight(float v) { minHeight_ = v; }
  float preferredWidth() const override { return preferredWidth_; }
  void setPreferredWidth(float v) { preferredWidth_ = v; }
  float preferredHeight() const override { return preferredHeight_; }
  void setPreferredHeight(float v) { preferredHeight_ = v; }
  float flexibleWidth() const override { return flexibleWidth_; }
  void setFlexibleWidth(float v) { flexibleWidth_ = v; }
  float flexibleHeight() const override { return flexibleHeight_; }
  void setFlexibleHeight(float v) { flexibleHeight_ = v; }
  int layoutPriority() const override { return layoutPriority_; }
  void setLayoutPriority(int p) { layoutPriority_ = p; }

 private:
  bool ignoreLayout_ = false;
  float minWidth_ = -1, minHeight_ = -1;
  float preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
  int layoutPriority_ = 1;
};

}  // namespace hm
