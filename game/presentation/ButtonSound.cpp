/*
 * Checks that the sound table exists before looking up the row, then hands that row to the audio
 * service if there is one.
 */
#include "game/presentation/ButtonSound.h"

#include "game/core/SoundConfig.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

void ButtonSound::playSound() {
    if (sound == SoundIds::SOUND_NONE || !SoundConfig::hasInstance()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->playSound(SoundConfig::getSpecs(sound), false, 1.0f);
}

} // namespace hm::game
