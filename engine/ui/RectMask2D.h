#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector4.h"

namespace hm {

// Clips the graphics below it to its rect (a scissor rectangle in screen space; drawing and hits
// outside it are cut). padding (left, bottom, right, top) shrinks the clip.
class RectMask2D : public Behaviour {
  HM_COMPONENT(RectMask2D)

 public:
  bool usesFrameUpdates() const override { return false; }
  Vector4 padding;
};

}  // namespace hm
