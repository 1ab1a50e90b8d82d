/*
 * Fixed 32-bit ids that key the rows of the gear grouping, with their names listed alongside.
 */
#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

enum class SkillGroupIds : std::int32_t {
    GROUP_GRENADES = 0,
    GROUP_WEAPONS = 1,
    GROUP_TURRETS = 2,
    GROUP_SUPERS = 3,
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::SkillGroupIds, GROUP_GRENADES, GROUP_WEAPONS, GROUP_TURRETS, GROUP_SUPERS)
