/*
 * Plays one of two clips when the animation sends the matching message, which awake() registers by
 * name. Both handlers share MainAudioSource, and a missing source or clip makes the call do
 * nothing, so either sound can stay unassigned.
 */
#include "game/mission/ParachuteLandingAnimationAudioHandler.h"

namespace hm::game {

void ParachuteLandingAnimationAudioHandler::awake() {
    registerMessage("ParachuteOpenSound", [this](const std::string&) { ParachuteOpenSound(); });
    registerMessage("ParachuteLandSound", [this](const std::string&) { ParachuteLandSound(); });
}

void ParachuteLandingAnimationAudioHandler::ParachuteOpenSound() {
    AudioSource* source = MainAudioSource.get();
    if (AudioClip* clip = ParachuteOpenAudioClip.get(); source && clip) source->playOneShot(clip);
}

void ParachuteLandingAnimationAudioHandler::ParachuteLandSound() {
    AudioSource* source = MainAudioSource.get();
    if (AudioClip* clip = ParachuteLandAudioClip.get(); source && clip) source->playOneShot(clip);
}

} // namespace hm::game
