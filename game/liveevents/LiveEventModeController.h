#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// The "Game" scene's coordinator of a live-event run; its objectives (the event's game modes) are
// made as children of its object. So far only its place in the scene.
class LiveEventModeController : public Behaviour {
    HM_COMPONENT(LiveEventModeController)

public:
    // The scene's controller, found on first use; null when the scene has none.
    static LiveEventModeController* Instance();

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
