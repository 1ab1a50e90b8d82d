#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/SoundIds.h"

namespace hm::game {

// One mapping from a sound animation event's text to a sound id, or to a source of the model.
struct AnimationEventToSoundMappingElement {
    bool Mute = false;
    std::string AnimationEventName;
    SoundIds SoundIdToPlay = SoundIds::SOUND_NONE;
    Ref<AudioSource> AudioSourceToPlay;
    // With a source: set starts it, clear stops it (the flag reads the other way round, and the
    // authored models rely on it as it works).
    bool StopInsteadOfPlaying = false;
};

// The target of a model's sound animation events: every element whose name matches the event's
// text exactly acts, in order.
class AnimationEventToSoundMapper : public Behaviour {
    HM_COMPONENT(AnimationEventToSoundMapper)

public:
    std::vector<AnimationEventToSoundMappingElement> SoundEvents;
    Ref<GameObject> Player;
    bool ReportUnmappedEvents = false;

    void SoundAnimationEvent(const std::string& param);

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
