#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/progression/TokenCurrencyChest.h"

namespace hm::game {

// The live event's key chest on offer: the keys of each kind it costs (0 or less: not needed) and
// the chest it opens.
struct KeysRewardChest {
    std::int32_t KeysARequiredAmount = 0;
    std::int32_t KeysBRequiredAmount = 0;
    std::int32_t KeysCRequiredAmount = 0;
    Ref<TokenCurrencyChest> ChestConfig;
};

} // namespace hm::game
