#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/SoundIds.h"

namespace hm::game {

// The press sound of a button, played by the delayed button of the same object.
class ButtonSound : public Behaviour {
    HM_COMPONENT(ButtonSound)

public:
    SoundIds sound = SoundIds::SOUND_BUTTONS;

    // Flat, once, at full volume; nothing for SOUND_NONE or before the sound service exists.
    void playSound();

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
