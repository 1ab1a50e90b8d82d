/*
 * Borrows one audio source for a looping sound and drives it with two delayed routines. Call take
 * before the routines and release when done. The routines read _loop after their wait, so this
 * object must outlive them.
 */
#include "game/presentation/ExpCountingSound.h"

#include "game/core/SoundConfig.h"
#include "game/core/SoundIds.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

void ExpCountingSound::take() {
    AudioSource* source = nullptr;
    // If the row is missing or has no clips, _loop becomes null and the loop is simply not heard.
    if (SoundSpecs* specs = SoundConfig::getSpecs(SoundIds::SOUND_EXP_LOOP); specs && !specs->sounds.empty())
        source = specs->getSource(specs->sounds.front().get());
    if (source) source->loop = true;
    _loop = source;
}

void ExpCountingSound::release() {
    if (AudioSource* loop = _loop.get()) {
        loop->stop();
        loop->loop = false;
    }
}

Coroutine ExpCountingSound::startCountingSound(float delay) {
    co_await waitForSecondsRealtime(delay);
    // The source is looked up after the wait, because it may have gone in the meantime.
    AudioSource* loop = _loop.get();
    AudioManager* audio = AudioManager::Instance();
    if (!loop || !audio) co_return;
    loop->stop();
    audio->playSound(loop, 1.0f, 1.0f, 1.0f, nullptr, false);
}

Coroutine ExpCountingSound::endCountingSound(float delay, bool stopLoopingSound) {
    co_await waitForSecondsRealtime(delay);
    // The closing sound plays whether or not the loop is stopped; with false the loop runs on
    // beneath it.
    if (stopLoopingSound)
        if (AudioSource* loop = _loop.get()) loop->stop();
    if (AudioManager* audio = AudioManager::Instance()) audio->playSound(SoundIds::SOUND_EXP_LOOP_END);
}

} // namespace hm::game
