#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/menus/widgets/HelpBoxHandler.h"

namespace hm::game {

// Bound to a button: opens the bubble that explains it.
class HelpBoxActivator : public Behaviour {
    HM_COMPONENT(HelpBoxActivator)

public:
    Ref<HelpBoxHandler> helpBoxHandler;

    void Activate();

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
