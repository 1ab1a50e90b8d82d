#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"

namespace hm::game {

// Keeps a source switched off while the player has sound effects off; with ConstantCheck it looks
// again every second of real time, so a change in the options applies without a restart.
class TurnOffAudioSourceIfSfxAreOff : public Behaviour {
    HM_COMPONENT(TurnOffAudioSourceIfSfxAreOff)

public:
    Ref<AudioSource> AudioSourceReference;
    bool ConstantCheck = false;

    void SettingVolume();

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine checkRoutine();

    CoroutineHandle _check;
};

} // namespace hm::game
