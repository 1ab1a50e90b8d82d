#pragma once

#include <array>
#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

// One rule of a brush pattern about a neighbouring cell.
enum class TileRule : std::int32_t {
    DontCare = 0,
    Match = 1,
    DontMatch = 2,
};

// A 3 × 3 pattern indexed [i][j]: the rule for the cell at offset (i − 1, j − 1).
using TileRulesPattern = std::array<std::array<TileRule, 3>, 3>;

} // namespace hm::game

HM_ENUM_NAMES(hm::game::TileRule, DontCare, Match, DontMatch)
