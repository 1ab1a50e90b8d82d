#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// Expands the {id} placeholders of the text label on its object once, when the object wakes.
class LocalizeMultiple : public Behaviour {
    HM_COMPONENT(LocalizeMultiple)

public:
    bool HasBeenLocalized() const { return _hasBeenLocalized; }

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    bool _hasBeenLocalized = false;
};

} // namespace hm::game
