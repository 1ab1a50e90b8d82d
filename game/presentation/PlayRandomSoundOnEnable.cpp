/*
 * Starts a coroutine, on awake or on each enable depending on AwakeOnly, that waits StartDelay and
 * then plays from the record if it has a source and clips.
 */
#include "game/presentation/PlayRandomSoundOnEnable.h"

namespace hm::game {

void PlayRandomSoundOnEnable::awake() {
    if (AwakeOnly) PlaySound();
}

void PlayRandomSoundOnEnable::onEnable() {
    if (!AwakeOnly) PlaySound();
}

void PlayRandomSoundOnEnable::PlaySound() {
    if (isActiveAndEnabled()) startCoroutine(playRoutine());
}

Coroutine PlayRandomSoundOnEnable::playRoutine() {
    co_await waitForSeconds(StartDelay);
    const AudioSourceAndClips& record = AudioSourceAndClipsToPlayOnEnable;
    if (record.AudioSourceRef && record.hasClips()) AudioSourceAndClips::PlaySound(record, _nextSoundId, _lastSoundId);
}

} // namespace hm::game
