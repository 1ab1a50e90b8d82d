/*
 * Starts a one-time sound and a loop from two clip sets and can fade the loop's volume in and out.
 * onEnable and ManualEnable both lead to startSounds, and AutoEnable decides which of them acts.
 * The fades are coroutines on a host behaviour, which onDisable needs again to cancel them when it
 * stops the loop.
 */
#include "game/presentation/InitAndLoopAudioHandler.h"

#include "engine/time/Time.h"
#include "game/mission/LevelController.h"

namespace hm::game {

namespace {
// Shared by all handlers, not kept per object.
int LastInitSoundClipIndex = -1;
int LastLoopSoundClipIndex = -1;
} // namespace

void InitAndLoopAudioHandler::resetSharedState() {
    LastInitSoundClipIndex = -1;
    LastLoopSoundClipIndex = -1;
}

void InitAndLoopAudioHandler::onEnable() {
    if (AutoEnable) startSounds();
}

void InitAndLoopAudioHandler::ManualEnable() {
    if (!AutoEnable) startSounds();
}

void InitAndLoopAudioHandler::startSounds() {
    // onDisable leaves this set, so wasEnabled tells whether the sounds were ever started.
    enabled = true;
    if (InitAudioSourceAndClips.hasClips())
        AudioSourceAndClips::PlaySound(InitAudioSourceAndClips, initSoundIndexToPlay, LastInitSoundClipIndex);
    if (!LoopAudioSourceAndClips.hasClips()) return;
    AudioSourceAndClips::PlaySoundLoop(LoopAudioSourceAndClips, LoopSoundIndexToPlay, LastLoopSoundClipIndex);
    AudioSource* loop = LoopAudioSourceAndClips.AudioSourceRef.get();
    if (!loop) return;
    // The coordinator hosts the fades; outside a mission they run here and stop with the object.
    Behaviour* host = LevelController::Instance();
    if (!host) host = this;
    // Remembered because the fades must be stopped on the behaviour that started them.
    _fadeHost = host;
    if (LoopFadeIn) {
        // The source's own volume is the target of the fade, so it is read before the source is
        // muted.
        LoopFadeInVolume = loop->volume();
        loop->setVolume(0);
        _fadeIn = host->startCoroutine(fadeIn(loop, LoopFadeInVolume, LoopFadeInTime));
    }
    if (LoopFadeOut) _fadeOut = host->startCoroutine(fadeOut(loop, LoopFadeOutDelay, LoopFadeOutTime));
}

Coroutine InitAndLoopAudioHandler::fadeIn(Ref<AudioSource> source, float target, float time) {
    float t = 0;
    // Ends without a last step, just short of the target, as the loop was always heard.
    while (t < time) {
        // The source can be destroyed between two frames, so it is looked up anew after each wait.
        AudioSource* s = source.get();
        if (!s) co_return;
        // With a target of 0.8 over 2 s, the volume is 0.2 after 0.5 s.
        s->setVolume(target * t / time);
        t += Time::deltaTime();
        co_await waitForEndOfFrame();
    }
}

Coroutine InitAndLoopAudioHandler::fadeOut(Ref<AudioSource> source, float delay, float time) {
    co_await waitForSeconds(delay);
    AudioSource* s = source.get();
    if (!s) co_return;
    // Read after the delay, so the fade starts from the volume the loop has by then. From 0.8 over
    // 4 s it is down to 0.2 after 3 s.
    const float startVolume = s->volume();
    float t = 0;
    // The loop is left playing at the last small volume.
    while (t < time) {
        s = source.get();
        if (!s) co_return;
        s->setVolume(startVolume * (1 - t / time));
        t += Time::deltaTime();
        co_await waitForEndOfFrame();
    }
}

void InitAndLoopAudioHandler::onDisable() {
    if (!enabled) return;
    if (AudioSource* loop = LoopAudioSourceAndClips.AudioSourceRef.get()) loop->stop();
    if (Behaviour* host = _fadeHost.get()) {
        if (_fadeIn) host->stopCoroutine(_fadeIn);
        if (_fadeOut) host->stopCoroutine(_fadeOut);
    }
    _fadeIn = {};
    _fadeOut = {};
}

} // namespace hm::game
