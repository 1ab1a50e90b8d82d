#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "game/enemies/AISoundSource.h"

namespace hm::game {

// A placed decoy: while it stands it makes a noise every second (in real time, so a slowed game
// still hears it) that draws the enemies in earshot to it, with a start sound and, after a delay,
// a looping one.
class Decoy : public Behaviour {
    HM_COMPONENT(Decoy)

public:
    static constexpr float kNoiseInterval = 1.0f;

    // ---- authored ----
    float attractDistance = 15.0f;
    Ref<AudioSource> StartAudioSourceRef;
    Ref<AudioSource> LoopAudioSourceRef;
    float LoopStartDelay = 0.0f;

    void PlaySounds();
    int noisesMade() const { return _noises; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine attractEnemies();
    Coroutine LoopSoundRoutine(float delay);

    Ref<AISoundSource> aiSoundSource;
    int _noises = 0;
};

} // namespace hm::game
