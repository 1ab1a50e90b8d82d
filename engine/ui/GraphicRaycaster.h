#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEventData.h"

namespace hm {
class Canvas;

// The input receiver of a canvas: finds its graphics under a pointer. Graphics count when they
// are raycast targets, their canvas groups block raycasts, the point lies in their rect and inside
// any mask above them, and their own hit test agrees. Switching it off makes its canvas ignore input.
// A nested canvas with a raycaster of its own (enabled or not) is left to that one.
class GraphicRaycaster : public Behaviour {
  HM_COMPONENT(GraphicRaycaster)

 public:
  enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

  bool usesFrameUpdates() const override { return false; }
  void onEnable() override;
  void onDisable() override;

  bool ignoreReversedGraphics = true;
  // Kept for authored data; UI is never blocked by world objects here.
  BlockingObjects blockingObjects = BlockingObjects::None;

  Canvas* canvas() const;
  Camera* eventCamera() const;
  // Adds what lies under the pointer (any order; the event system sorts).
  void raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);
};

}  // namespace hm
