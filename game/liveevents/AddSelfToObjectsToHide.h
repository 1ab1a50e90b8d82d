#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// Marks a HUD object that the live-event end screens switch off while they show.
class AddSelfToObjectsToHide : public Behaviour {
    HM_COMPONENT(AddSelfToObjectsToHide)

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
