#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

// One step of a free-coins reward scale: from which player level the coins apply.
struct FreeCoinsRewardScalling {
    std::int32_t DrovanLevel = 0;
    std::int32_t CoinsAmount = 0;

    HM_FIELDS(DrovanLevel, CoinsAmount)
};

} // namespace hm::game
