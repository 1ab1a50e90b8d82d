/*
 * Draws a random clip of a record and plays it, once or looped, at a random volume and pitch. Each
 * play draws the index first, then sets the levels, then hands the clip to the source. Nothing is
 * remembered here, so a caller has to pass the same last each time for repeats to be avoided.
 */
#include "game/presentation/AudioSourceAndClips.h"

#include "engine/math/Random.h"

namespace hm::game {

namespace {

AudioClip* clipAt(const AudioSourceAndClips& record, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= record.AudioClipsRef.size()) return nullptr;
    return record.AudioClipsRef[static_cast<std::size_t>(index)].get();
}

void randomizeLevels(AudioSource* source, const AudioSourceAndClips& record) {
    source->setVolume(Random::range(record.MinVolumeRange, record.MaxVolumeRange));
    source->setPitch(Random::range(record.MinPitchRange, record.MaxPitchRange));
}

} // namespace

void AudioSourceAndClips::RandomizeNextSound(const AudioSourceAndClips& record, int& next, int& last) {
    const int count = static_cast<int>(record.AudioClipsRef.size());
    // A single clip must not enter the loop below: with last at 0 it would redraw 0 for ever.
    if (count < 2) {
        next = 0;
    } else {
        // With three clips and last at 1, a drawn 1 is thrown away and 0 or 2 is kept.
        do next = Random::range(0, count);
        while (next == last);
    }
    last = next;
}

void AudioSourceAndClips::PlaySound(AudioSource* source, const AudioSourceAndClips& record, int& next, int& last) {
    // Callers check for clips; a record without any must not reach a source.
    if (!source || !record.hasClips()) return;
    RandomizeNextSound(record, next, last);
    randomizeLevels(source, record);
    if (AudioClip* clip = clipAt(record, next)) source->playOneShot(clip);
}

void AudioSourceAndClips::PlaySound(const AudioSourceAndClips& record, int& next, int& last) {
    PlaySound(record.AudioSourceRef.get(), record, next, last);
}

void AudioSourceAndClips::PlaySoundLoop(const AudioSourceAndClips& record, int& next, int& last) {
    AudioSource* source = record.AudioSourceRef.get();
    if (!source || !record.hasClips()) return;
    RandomizeNextSound(record, next, last);
    randomizeLevels(source, record);
    source->setClip(clipAt(record, next));
    source->loop = true;
    source->play();
}

} // namespace hm::game
