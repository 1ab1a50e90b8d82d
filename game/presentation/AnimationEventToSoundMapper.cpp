/*
 * Compares an event's text with the mapped names and passes each unmuted match to its own
 * AudioSource or to AudioManager.
 */
#include "game/presentation/AnimationEventToSoundMapper.h"

#include "game/presentation/AudioManager.h"

namespace hm::game {

void AnimationEventToSoundMapper::SoundAnimationEvent(const std::string& param) {
    for (const AnimationEventToSoundMappingElement& element : SoundEvents) {
        if (element.AnimationEventName.empty() || element.AnimationEventName != param || element.Mute) continue;
        // A wired source wins: when an element has both, its sound id is ignored.
        if (AudioSource* source = element.AudioSourceToPlay.get()) {
            if (element.StopInsteadOfPlaying) source->play();
            else source->stop();
        } else if (element.SoundIdToPlay != SoundIds::SOUND_NONE) {
            if (AudioManager* audio = AudioManager::Instance()) audio->playSound(element.SoundIdToPlay);
        }
    }
}

} // namespace hm::game
