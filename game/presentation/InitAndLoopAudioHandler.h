#pragma once

#include "engine/core/Behaviour.h"
#include "engine/time/Coroutine.h"
#include "game/presentation/AudioSourceAndClips.h"

namespace hm::game {

// A start sound followed by a loop, optionally fading the loop in and, after a delay, out to a
// whisper. Starts whenever it is switched on, or only through ManualEnable (an enemy's toxic
// aura). The fades run on the mission coordinator so they go on while this object is off.
class InitAndLoopAudioHandler : public Behaviour {
    HM_COMPONENT(InitAndLoopAudioHandler)

public:
    bool AutoEnable = true;
    AudioSourceAndClips InitAudioSourceAndClips;
    AudioSourceAndClips LoopAudioSourceAndClips;
    bool LoopFadeIn = false;
    float LoopFadeInTime = 1;
    bool LoopFadeOut = false;
    float LoopFadeOutDelay = 0;
    float LoopFadeOutTime = 1;

    // For a handler that does not start on its own; ignored when AutoEnable is set.
    void ManualEnable();

    bool wasEnabled() const { return enabled; }
    // The class-wide last clips, back to none (for a new test world).
    static void resetSharedState();

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void startSounds();
    static Coroutine fadeIn(Ref<AudioSource> source, float target, float time);
    static Coroutine fadeOut(Ref<AudioSource> source, float delay, float time);

    int initSoundIndexToPlay = 0;
    int LoopSoundIndexToPlay = 0;
    float LoopFadeInVolume = 0;
    CoroutineHandle _fadeIn;
    CoroutineHandle _fadeOut;
    Ref<Behaviour> _fadeHost;
    bool enabled = false;
};

} // namespace hm::game
