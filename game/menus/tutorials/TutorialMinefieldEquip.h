#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// The lesson that shows a player how to put the minefield into a gear slot. Switched on from the
// gear panel (after buying the minefield there) it starts at the equip-button step; from the
// ranks screen it first leads to the gear panel. The lesson's steps come with the menu tutorials;
// what exists is its start and the step it starts at.
class TutorialMinefieldEquip : public Behaviour {
    HM_COMPONENT(TutorialMinefieldEquip)

public:
    enum class Step { OpenGearPanel, PressEquip };

    bool IsInsideGearsPanel = false;

    Step startStep() const { return _startStep; }
    int timesStarted() const { return _timesStarted; }

protected:
    void onEnable() override {
        _startStep = IsInsideGearsPanel ? Step::PressEquip : Step::OpenGearPanel;
        ++_timesStarted;
    }
    bool usesFrameUpdates() const override { return false; }

private:
    Step _startStep = Step::OpenGearPanel;
    int _timesStarted = 0;
};

} // namespace hm::game
