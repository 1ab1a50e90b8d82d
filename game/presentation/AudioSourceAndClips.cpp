#include "game/presentation/AudioSourceAndClips.h"

#include "engine/math/Random.h"

namespace hm::game {

void AudioSourceAndClips::PlaySound(AudioSourceAndClips& record, int& next, int& last) {
    AudioSource* source = record.source.get();
    if (!source || record.clips.empty()) return;
    const int count = static_cast<int>(record.clips.size());
    int index = 0;
    if (count >= 2) {
        index = Random::range(0, count);
        // A bounded redraw: with two clips or more some other index exists.
        for (int guard = 0; index == last && guard < 32; ++guard) index = Random::range(0, count);
        if (index == last) index = (last + 1) % count;
    }
    next = index;
    last = index;
    AudioClip* clip = record.clips[static_cast<std::size_t>(index)].get();
    if (!clip) return;
    source->setVolume(Random::range(record.volumeFrom, record.volumeTo));
    source->setPitch(Random::range(record.pitchFrom, record.pitchTo));
    source->playOneShot(clip);
}

} // namespace hm::game
