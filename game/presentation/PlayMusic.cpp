/*
 * Creates a holder object with an audio source for the clip, then plays it at once or after a
 * wait, with optional volume tweens at either end. start and onEnable test the same flag in
 * opposite senses, so one setting never triggers both.
 */
#include "game/presentation/PlayMusic.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/Utils.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

void PlayMusic::start() {
    if (!playOnEnableInsteadOfStart) startPlaying();
}

void PlayMusic::onEnable() {
    if (playOnEnableInsteadOfStart) startPlaying();
}

void PlayMusic::startPlaying() {
    if (!music) return;
    GameObject* holder = GameObject::create("PlayMusic " + music->name());
    _source = Utils::add2DAudioSource(holder, group.get(), music.get(), true);
    if (delay <= 0) playMusic();
    else startCoroutine(delayedPlay());
}

Coroutine PlayMusic::delayedPlay() {
    co_await waitForSecondsRealtime(delay);
    playMusic();
}

void PlayMusic::playMusic() {
    AudioSource* s = _source.get();
    if (!s) return;
    if (fadeIn) {
        // Silenced before playback begins below, so that no full-volume sound slips out ahead of
        // the first tween step.
        s->setVolume(0);
        Ref<PlayMusic> self(this);
        // Real time: music fades in on paused screens as well.
        tween::Tweens::to<float>([self](const float& v) {
                                      if (self) self->volumeChanged(v);
                                  },
                                  0.0f, 1.0f, kFadeInTime)
            ->SetEase(tween::Ease::Linear)
            ->SetUpdate(true)
            ->SetTarget(s);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->playMusic(s);
    else s->play();
}

void PlayMusic::volumeChanged(float volume) {
    if (AudioSource* s = _source.get()) s->setVolume(volume);
}

void PlayMusic::onDisable() {
    AudioSource* s = _source.get();
    if (!fadeOutOnDisable || !s) return;
    // Both fades name the source as their target, so this stops a running fade-in that would fight
    // the fade-out.
    tween::Tweens::kill(s);
    // The fade holds the source rather than this component, and it starts from the current volume:
    // a fade-in interrupted at 0.4 falls from 0.4.
    Ref<AudioSource> source(s);
    tween::Tweens::to<float>([source](const float& v) {
                                  if (AudioSource* a = source.get()) a->setVolume(v);
                              },
                              s->volume(), 0.0f, kFadeOutTime)
        ->SetEase(tween::Ease::Linear)
        ->SetUpdate(true)
        ->SetTarget(s);
}

} // namespace hm::game
