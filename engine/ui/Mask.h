#pragma once
#include "engine/core/Behaviour.h"

namespace hm {

// Clips the graphics below it to its rect, like RectMask2D (the clip is the rect's screen bounds,
// not the mask graphic's shape). showMaskGraphic off hides the graphic on the mask's own object.
class Mask : public Behaviour {
  HM_COMPONENT(Mask)

 public:
  bool usesFrameUpdates() const override { return false; }
  bool showMaskGraphic = true;
};

}  // namespace hm
