#pragma once

#include <cstdint>

#include "engine/text/Fields.h"
#include "game/combat/AssetRef.h"
#include "game/progression/TokenCurrencyChest.h"

namespace hm::game {

// One step of the campaign's star rewards: the total stars needed to claim it and its chest.
struct StarsRewardChest {
    std::int32_t StarsAmount = 0;
    AssetRef<TokenCurrencyChest> ChestReward;

    HM_FIELDS(StarsAmount, ChestReward)
};

} // namespace hm::game
