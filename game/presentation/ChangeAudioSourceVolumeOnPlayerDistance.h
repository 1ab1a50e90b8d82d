#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hm::game {

// A source whose volume glides towards 1 - distance / VolumeRangeMax from the hero while the
// mission runs, and drops to 0 at once while sound effects are off.
class ChangeAudioSourceVolumeOnPlayerDistance : public Behaviour {
    HM_COMPONENT(ChangeAudioSourceVolumeOnPlayerDistance)

public:
    Ref<AudioSource> AudioSourceToAlterVolume;
    Ref<Transform> ParentTransform;
    float VolumeRangeMin = 0;
    float VolumeRangeMax = 10;

protected:
    void update() override;
};

} // namespace hm::game
