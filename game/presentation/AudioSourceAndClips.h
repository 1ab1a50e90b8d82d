#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace hm::game {

// A source of its own with candidate clips and random volume and pitch ranges. The operations pick
// a random clip other than the caller's last one; next and last are the caller's (the last often a
// class-wide static starting at -1, so no two plays of any instance of a kind repeat a clip).
struct AudioSourceAndClips {
    Ref<AudioSource> AudioSourceRef;
    std::vector<Ref<AudioClip>> AudioClipsRef;
    float MinVolumeRange = 1.0f;
    float MaxVolumeRange = 1.0f;
    float MinPitchRange = 1.0f;
    float MaxPitchRange = 1.0f;

    bool hasClips() const { return !AudioClipsRef.empty(); }
    bool usable() const { return AudioSourceRef && hasClips(); }

    // Fewer than 2 clips: 0; otherwise a random index other than `last`. Then last = next.
    static void RandomizeNextSound(const AudioSourceAndClips& record, int& next, int& last);
    // A one-shot of the next clip on `source`, at a random volume and pitch.
    static void PlaySound(AudioSource* source, const AudioSourceAndClips& record, int& next, int& last);
    static void PlaySound(const AudioSourceAndClips& record, int& next, int& last);
    // The next clip becomes the source's looping clip, at a random volume and pitch.
    static void PlaySoundLoop(const AudioSourceAndClips& record, int& next, int& last);
};

} // namespace hm::game
