#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/text/Json.h"
#include "game/core/IListItem.h"
#include "game/core/SoundIds.h"

namespace hm::game {

// A sound: its clips, and a fixed set of audio sources (its pool) used in turn.
struct SoundSpecs : IListItem<SoundIds> {
    std::vector<Ref<AudioClip>> sounds;
    // Filled when the sound table is created, one per pooled object, in pool order.
    std::vector<Ref<AudioSource>> sources;
    Ref<AudioMixerGroup> audioMixerGroup;
    // The sound service plays at Pitch times a random factor between the two range values.
    float Pitch = 1.0f;
    float PitchShiftRangeFrom = 1.0f;
    float PitchShiftRangeTo = 1.0f;
    std::int32_t _currentIndex = 0;
    // The mixer group's name as authored; resolved against the table's mixer.
    std::string audioMixerGroupName;

    HM_FIELDS(HM_LIST_ITEM_FIELDS, Pitch, PitchShiftRangeFrom, PitchShiftRangeTo)

    // "sounds": clip resource paths; "audioMixerGroup": the group's name in the table's mixer.
    void readResources(const JsonValue& row, const std::string& where);

    // The next source in turn (wrapping), loaded with the clip; none when the row has no sources.
    AudioSource* getSource(AudioClip* clip);
};

} // namespace hm::game
