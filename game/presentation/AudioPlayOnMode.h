#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

// On which targets a projectile plays its hit sound.
enum class AudioPlayOnMode : std::int32_t {
    ALL_OBJECTS = 0,
    NON_ALIVE = 1,  // objects without a health component
    PLAYER = 2,     // the three below: objects with a health component
    NPC = 3,
    ALL_CHARACTERS = 4,
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::AudioPlayOnMode, ALL_OBJECTS, NON_ALIVE, PLAYER, NPC, ALL_CHARACTERS)
