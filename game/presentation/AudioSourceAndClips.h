#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace hm::game {

// An audio source with the clips it may play and the ranges its volume and pitch are drawn from.
struct AudioSourceAndClips {
    Ref<AudioSource> source;
    std::vector<Ref<AudioClip>> clips;
    float volumeFrom = 1.0f;
    float volumeTo = 1.0f;
    float pitchFrom = 1.0f;
    float pitchTo = 1.0f;

    bool usable() const { return source && !clips.empty(); }

    // Plays one clip once: an index drawn at random (0 with fewer than two clips), drawn again
    // while it equals `last`; it is stored in `next` and `last`. Volume and pitch are drawn from
    // the record's ranges. Nothing without a source or clips.
    static void PlaySound(AudioSourceAndClips& record, int& next, int& last);
};

} // namespace hm::game
