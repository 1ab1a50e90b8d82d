#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/JsonDataAsset.h"
#include "engine/text/Fields.h"
#include "game/combat/AssetRef.h"
#include "game/core/RarityIds.h"
#include "game/progression/TokenCurrencyChest.h"

namespace hm::game {

enum class HunterPointsRewardType : std::int32_t {
    Unset = 0,
    Coins = 1,
    Gems = 2,
    Chest = 3,
    Card = 4,
};

struct HunterPointsReward {
    HunterPointsRewardType type = HunterPointsRewardType::Unset;
    // The chest of a Chest reward.
    AssetRef<TokenCurrencyChest> chest;
    // The card rarity of a Card reward.
    RarityIds rarity = RarityIds::COMMON;
    std::int32_t quantity = 0;

    HM_FIELDS(type, chest, rarity, quantity)
};

struct HunterPointsEntry {
    // The points this goal adds on top of the goals before it.
    std::int32_t pointsNeeded = 0;
    std::vector<HunterPointsReward> rewards;

    HM_FIELDS(pointsNeeded, rewards)
};

// The hunter-point goals, in order, and one card chest per rarity.
class HunterPointsSettings : public JsonDataAsset<HunterPointsSettings> {
public:
    static constexpr const char* kResourcePath = "Config/Campaign/HunterPointsSettings";

    std::vector<HunterPointsEntry> rewards;
    AssetRef<TokenCurrencyChest> commonCardChest;
    AssetRef<TokenCurrencyChest> rareCardChest;
    AssetRef<TokenCurrencyChest> epicCardChest;
    AssetRef<TokenCurrencyChest> galacticCardChest;

    HM_FIELDS(rewards, commonCardChest, rareCardChest, epicCardChest, galacticCardChest)

    // The points needed to reach goal `index` (from 0): the sum of the goals up to it, goals past
    // the table repeating the last step. 0 (logged) without goals; capped at the largest int.
    int GetPointsForIndex(int index) const;
    // Goal `index`; past the table the last goal, with a warning. Without goals an empty goal (logged).
    const HunterPointsEntry& GetGoalData(int index) const;
    // The card chest of COMMON, RARE, EPIC or GALACTIC; null for anything else.
    TokenCurrencyChest* GetCardChest(RarityIds rarity) const;

    void onLoaded() override;
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::HunterPointsRewardType, Unset, Coins, Gems, Chest, Card)
