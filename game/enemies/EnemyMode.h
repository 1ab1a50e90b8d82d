#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

// How a placed enemy starts. Authored in horde waves by value.
enum class EnemyMode : std::int32_t {
    Normal = 0,
    // Carries EliteEnemyHandler from its placement on.
    Elite = 1,
    // Starts with the hero noticed and set as its chase target.
    Chase = 2,
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::EnemyMode, Normal, Elite, Chase)
