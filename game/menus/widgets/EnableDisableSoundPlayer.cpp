/*
 * Asks the audio manager for one configured sound on enable and another on disable; without a
 * config, a sound id or an audio manager nothing is played.
 */
#include "game/menus/widgets/EnableDisableSoundPlayer.h"

#include "game/presentation/AudioManager.h"

namespace hm::game {

namespace {

void play(SoundIds id) {
    if (id == SoundIds::SOUND_NONE) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->playSound(id);
}

} // namespace

void EnableDisableSoundPlayer::onEnable() {
    if (auto* config = EnableDisableSoundConfig.get()) play(config->EnableSoundId);
}

void EnableDisableSoundPlayer::onDisable() {
    if (auto* config = EnableDisableSoundConfig.get()) play(config->DisableSoundId);
}

} // namespace hm::game
