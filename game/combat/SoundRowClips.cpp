/*
 * Plays clips from sound-table rows on an audio source handed in by the caller. Both play
 * functions find the row, set volume, pitch and mixer group through applyLevels, then start a
 * clip, either as a one-shot or as the source's own clip.
 */
#include "game/combat/SoundRowClips.h"

#include "engine/math/Random.h"
#include "game/core/SoundConfig.h"

namespace hm::game {

namespace {

const SoundSpecs* rowOf(SoundIds id) {
    // A null row covers both no sound and no table, and callers take it as nothing to play.
    if (id == SoundIds::SOUND_NONE || !SoundConfig::hasInstance()) return nullptr;
    return SoundConfig::getSpecs(id);
}

void applyLevels(AudioSource* source, const SoundSpecs& row, float volume, float pitch) {
    source->setVolume(volume == -1.0f ? Random::range(0.7f, 1.0f) : volume);
    source->setPitch(pitch == -1.0f ? row.Pitch * Random::range(row.PitchShiftRangeFrom, row.PitchShiftRangeTo) : pitch);
    // A row without a group leaves the source on the group it already has.
    if (AudioMixerGroup* group = row.audioMixerGroup.get()) source->setOutputAudioMixerGroup(group);
}

} // namespace

float randomRowPitch(SoundIds id) {
    const SoundSpecs* row = rowOf(id);
    return row ? row->Pitch * Random::range(row->PitchShiftRangeFrom, row->PitchShiftRangeTo) : 1.0f;
}

bool playRandomSoundRowClip(AudioSource* source, SoundIds id, float volume, float pitch, int& lastIndex) {
    const SoundSpecs* row = rowOf(id);
    if (!source || !row || row->sounds.empty()) return false;
    applyLevels(source, *row, volume, pitch);
    const int n = static_cast<int>(row->sounds.size());
    int index = 0;
    if (n > 1) {
        // A draw among the others, so the loop always ends after one draw.
        index = Random::range(0, n - 1);
        // Indices from the last one up move by one to skip it: with three clips and 1 played last,
        // the draw is 0 or 1, and 1 becomes 2.
        if (lastIndex >= 0 && lastIndex < n && index >= lastIndex) ++index;
    }
    // Stored even if the clip proves missing, so the next draw moves on to another index.
    lastIndex = index;
    AudioClip* clip = row->sounds[static_cast<std::size_t>(index)].get();
    if (!clip) return false;
    source->playOneShot(clip);
    return true;
}

bool playSoundRowClip(AudioSource* source, SoundIds id, float volume, float pitch, bool loop) {
    const SoundSpecs* row = rowOf(id);
    if (!source || !row || row->sounds.empty() || !row->sounds.front()) return false;
    applyLevels(source, *row, volume, pitch);
    source->setClip(row->sounds.front().get());
    source->loop = loop;
    source->play();
    return true;
}

} // namespace hm::game
