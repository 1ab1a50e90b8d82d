#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// The device back key in a mission: it runs the back action a screen bound on the profile hub
// (the failure screen's decline, a popup's close) or, when none is bound, toggles the pause
// screen of the mission coordinator.
class BackButtonHandler : public Behaviour {
    HM_COMPONENT(BackButtonHandler)

protected:
    void start() override;
    void update() override;
};

} // namespace hm::game
