#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"

namespace hm {

struct Frustum;

// Renderers at or below this object that move as one body (a posed character's parts) are culled
// first by one box in this object's local space, which must hold them in every pose they take.
// When a camera does not see the box, none of them is looked at one by one: their world bounds,
// and so the world matrices of the joints they hang from, are left unasked while off screen. A
// camera that sees the box culls them one by one as usual. The nearest group above a renderer is
// the one it belongs to; a disabled group culls nothing.
class RendererGroup : public Behaviour {
  HM_COMPONENT(RendererGroup)

 public:
  RendererGroup() = default;
  RendererGroup(const RendererGroup& other) : Behaviour(other), localBounds(other.localBounds) {}

  bool usesFrameUpdates() const override { return false; }
  // Renderers already live below take this group as theirs (a group added after its parts).
  void onEnable() override;

  // The box around every part, in this object's local space.
  Bounds localBounds{Vector3(0, 0, 0), Vector3(1, 1, 1)};

  // Render-system side: whether the box lies wholly outside `frustum`, worked out once for each
  // culling pass (`pass` changes between passes).
  bool outside(unsigned pass, const Frustum& frustum) const;

 private:
  mutable unsigned pass_ = 0;
  mutable bool outside_ = false;
};

}  // namespace hm
