#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hm::game {

// The parachute's sounds, fired by events of its animation: the canopy opening and the landing.
class ParachuteLandingAnimationAudioHandler : public Behaviour {
    HM_COMPONENT(ParachuteLandingAnimationAudioHandler)

public:
    Ref<AudioSource> MainAudioSource;
    Ref<AudioClip> ParachuteOpenAudioClip;
    Ref<AudioClip> ParachuteLandAudioClip;

    void ParachuteOpenSound();
    void ParachuteLandSound();

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
