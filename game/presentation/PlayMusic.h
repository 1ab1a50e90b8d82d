#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"

namespace hm::game {

// Plays one music clip on a looping source of its own, through the sound service so that the
// music switch mutes it: once at start or on every switch-on, optionally after a real-time delay
// and with a fade-in, optionally fading out when switched off.
class PlayMusic : public Behaviour {
    HM_COMPONENT(PlayMusic)

public:
    static constexpr float kFadeInTime = 1.0f;
    static constexpr float kFadeOutTime = 0.5f;

    Ref<AudioClip> music;
    Ref<AudioMixerGroup> group;
    // Seconds of real time before playing; 0 or less plays at once.
    float delay = 0;
    bool fadeIn = false;
    bool playOnEnableInsteadOfStart = false;
    bool fadeOutOnDisable = false;

    void startPlaying();
    void playMusic();
    void volumeChanged(float volume);

    AudioSource* source() const { return _source.get(); }

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine delayedPlay();

    Ref<AudioSource> _source;
};

} // namespace hm::game
