#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// A two-state switch that shows one of two objects.
class OnOffToggleHandler : public Behaviour {
    HM_COMPONENT(OnOffToggleHandler)

public:
    Ref<GameObject> ToggleOn;
    Ref<GameObject> ToggleOff;

    void SetToggle(bool value);
    void Toggle() { SetToggle(!currentState); }
    bool GetState() const { return currentState; }

    bool usesFrameUpdates() const override { return false; }

private:
    bool currentState = false;
};

} // namespace hm::game
