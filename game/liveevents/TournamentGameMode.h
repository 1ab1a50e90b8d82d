#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

// Its value names also key the profile's league per mode ("HORDE", ...).
enum class TournamentGameMode : std::int32_t {
    NONE = 0,
    HORDE = 1,
    KILLING_FEAST = 2,
    CHALLENGE_RUSH = 3,
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::TournamentGameMode, NONE, HORDE, KILLING_FEAST, CHALLENGE_RUSH)
