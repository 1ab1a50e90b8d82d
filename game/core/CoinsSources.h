#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

// Where the coins of a pick-up come from; kept on the pick-up and booked per source in the run.
enum class CoinsSources : std::int32_t {
    SOURCE_MANDATORY_OBJECTIVE = 0,
    SOURCE_BONUS_OBJECTIVE = 1,
    SOURCE_ENEMY = 2,
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::CoinsSources, SOURCE_MANDATORY_OBJECTIVE, SOURCE_BONUS_OBJECTIVE, SOURCE_ENEMY)
