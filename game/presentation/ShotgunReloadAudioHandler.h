#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hm::game {

// The two sounds of the shotgun's reload, called by its animation events; each overlaps what the
// source already plays.
class ShotgunReloadAudioHandler : public Behaviour {
    HM_COMPONENT(ShotgunReloadAudioHandler)

public:
    Ref<AudioSource> AudioSourceRef;
    Ref<AudioClip> ReloadClipA;
    Ref<AudioClip> ReloadClipB;

    void PlayReloadA();
    void PlayReloadB();

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
