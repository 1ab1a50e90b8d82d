#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/LightweightMaskTimer.h"

namespace hm::game {

// Shows the time left in the current live event on a mask timer, every frame; with no current
// event the timer's labels (and `hideWithoutEvent`, when set) are hidden.
class LiveEventEndTimer : public Behaviour {
    HM_COMPONENT(LiveEventEndTimer)

public:
    Ref<LightweightMaskTimer> timer;
    Ref<GameObject> hideWithoutEvent;

protected:
    void update() override;

private:
    bool _shown = true;
};

} // namespace hm::game
