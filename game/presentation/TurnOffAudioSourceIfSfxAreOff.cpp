/*
 * Applies the sound setting to one audio source on enable and, with ConstantCheck, through a
 * polling routine that lasts until the component is disabled.
 */
#include "game/presentation/TurnOffAudioSourceIfSfxAreOff.h"

#include "game/core/GameData.h"

namespace hm::game {

void TurnOffAudioSourceIfSfxAreOff::onEnable() {
    SettingVolume();
    if (ConstantCheck) _check = startCoroutine(checkRoutine());
}

void TurnOffAudioSourceIfSfxAreOff::onDisable() {
    if (_check) stopCoroutine(_check);
    _check = {};
}

void TurnOffAudioSourceIfSfxAreOff::SettingVolume() {
    AudioSource* source = AudioSourceReference.get();
    if (!source) return;
    const GameData* data = GameData::Instance();
    // Without game data the source counts as allowed and is switched on.
    source->setEnabled(!data || data->isSoundEnabled());
}

Coroutine TurnOffAudioSourceIfSfxAreOff::checkRoutine() {
    while (ConstantCheck) {
        co_await waitForSecondsRealtime(1.0f);
        SettingVolume();
    }
}

} // namespace hm::game
