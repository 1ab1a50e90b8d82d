#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/GameCurrency.h"
#include "game/core/RewardType.h"

namespace hm::game {

// One reward written as a designer writes it in a reward text: "25 COINS", "3 KEYS", a skill id
// ("SKILL_...") or a chest name. The name keeps the upper-cased, trimmed text. Upper-casing and
// the amount are read the ASCII way whatever the device's language, so a remote list means the
// same on every phone.
struct CustomReward {
    RewardType rewardType = RewardType::REWARD_NONE;
    std::int32_t amount = 0;
    std::string rewardName;

    CustomReward() = default;
    CustomReward(RewardType type, std::int32_t rewardAmount) : rewardType(type), amount(rewardAmount) {}
    // Gems for GEMS, coins for every other currency.
    CustomReward(GameCurrency currency, std::int32_t rewardAmount)
        : rewardType(currency == GameCurrency::GEMS ? RewardType::REWARD_GEMS : RewardType::REWARD_COINS),
          amount(rewardAmount) {}
    explicit CustomReward(const std::string& text);

    // "Config/TokenCurrencyChests/" + the name for a chest, else empty.
    std::string getChestFilename() const;

    // One reward per ","-separated piece, in order; empty pieces give REWARD_NONE entries.
    static std::vector<CustomReward> ConvertToCustomRewards(const std::string& text);
};

} // namespace hm::game
