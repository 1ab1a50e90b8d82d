#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/presentation/AudioSourceAndClips.h"

namespace hm::game {

// A burning trash fire: it crackles while the hero is within 10 units. In rain the fire shows no
// flames and stays silent for the whole mission (the weather is read once, at start).
class BurningTrashFXAndSoundHandler : public Behaviour {
    HM_COMPONENT(BurningTrashFXAndSoundHandler)

public:
    static constexpr float kHearingDistanceSq = 100.0f;

    Ref<ParticleSystem> FireParticleSystem;
    AudioSourceAndClips FireAudioSourceAndClips;

    void Play();
    void Stop();

    bool isCrackling() const { return _enabled; }
    bool isRaining() const { return _raining; }

protected:
    void start() override;
    void update() override;

private:
    bool _enabled = false;
    int _randomClipIndex = 0;
    float _randomVolume = 1;
    float _randomPitch = 1;
    bool _raining = false;
};

} // namespace hm::game
