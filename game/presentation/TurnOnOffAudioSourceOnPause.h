#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hm::game {

// Settings for quieting a source on pause, kept on the objects that carry them. It does nothing:
// a pause already fades the whole mix through the mixer's global volume and freezes game time,
// so a second, per-source fade would only fight it.
class TurnOnOffAudioSourceOnPause : public Behaviour {
    HM_COMPONENT(TurnOnOffAudioSourceOnPause)

public:
    Ref<AudioSource> AudioSourceReference;
    float TargetVolume = 0;
    bool DoNotChangeVolumeOnResume = false;

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
