#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/liveevents/CenterInfoHandler.h"

namespace hm {
class Transform;
}

namespace hm::game {

class LiveEventMode;

// The run controller's centre-text presenter. The start sequence it prepares is what activates the
// mode: 2.5 s of nothing, the start description pops in, stays 2 s and fades; at 5.3 s the mode
// starts. Later texts play on sequences of their callers.
struct CenterInfo {
    // The template until InitializeCenterCounter, then the instance made from it.
    Ref<CenterInfoHandler> centerInfoHandlerTemplate;
    tween::SequencePtr centerInfoSequence;

    void InitializeCenterCounter(Transform* parent);
    void PrepareStartSequence(LiveEventMode* objective);
    void Start();
    tween::SequencePtr ShowText(const std::string& text, tween::SequencePtr sequence);
};

} // namespace hm::game
