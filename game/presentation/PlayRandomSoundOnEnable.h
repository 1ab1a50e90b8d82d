#pragma once

#include "engine/core/Behaviour.h"
#include "engine/time/Coroutine.h"
#include "game/presentation/AudioSourceAndClips.h"

namespace hm::game {

// A random clip (never the previous one) after StartDelay of game time, each time the object is
// switched on, or once when it is created with AwakeOnly.
class PlayRandomSoundOnEnable : public Behaviour {
    HM_COMPONENT(PlayRandomSoundOnEnable)

public:
    AudioSourceAndClips AudioSourceAndClipsToPlayOnEnable;
    bool AwakeOnly = false;
    float StartDelay = 0;

    // On demand, after StartDelay.
    void PlaySound();

    int lastSoundId() const { return _lastSoundId; }

protected:
    void awake() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine playRoutine();

    // Both start at 0, so with two or more clips the first play is never clip 0.
    int _lastSoundId = 0;
    int _nextSoundId = 0;
};

} // namespace hm::game
