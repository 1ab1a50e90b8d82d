/*
 * Runs a decoy's noise and sounds from enabling to disabling, with one coroutine for the repeated
 * noise and one for the delayed loop sound.
 */
#include "game/combat/Decoy.h"

#include "engine/core/Transform.h"

namespace hm::game {

void Decoy::awake() { aiSoundSource = getComponent<AISoundSource>(); }

void Decoy::onEnable() {
    startCoroutine(attractEnemies());
    PlaySounds();
}

void Decoy::PlaySounds() {
    if (AudioSource* start = StartAudioSourceRef.get()) start->play();
    startCoroutine(LoopSoundRoutine(LoopStartDelay));
}

void Decoy::onDisable() {
    if (AudioSource* loop = LoopAudioSourceRef.get()) loop->stop();
    // Also cancels a loop sound still waiting for its delay, which would otherwise start after the
    // decoy is disabled.
    stopAllCoroutines();
}

Coroutine Decoy::attractEnemies() {
    while (true) {
        // The noise comes before the wait, so the first one is made as soon as the coroutine runs.
        if (AISoundSource* noise = aiSoundSource.get()) noise->GenerateAISoundSource(transform()->position());
        ++_noises;
        co_await waitForSecondsRealtime(kNoiseInterval);
    }
}

Coroutine Decoy::LoopSoundRoutine(float delay) {
    if (delay > 0.0f) co_await waitForSeconds(delay);
    if (AudioSource* loop = LoopAudioSourceRef.get()) loop->play();
}

} // namespace hm::game
