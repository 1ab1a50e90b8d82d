/*
 * Answers lookups in the goal ladder and picks a card chest by rarity. Each row stores only its
 * own step, so totals are added up on request. Both index lookups carry on past the table with its
 * last row, so the total and the goal data agree there.
 */
#include "game/progression/campaign/HunterPointsSettings.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/app/Debug.h"

namespace hm::game {

void HunterPointsSettings::onLoaded() {
    if (rewards.empty()) Debug::logError("Hunter points settings " + name() + " define no goals");
}

int HunterPointsSettings::GetPointsForIndex(int index) const {
    if (rewards.empty()) {
        Debug::logError("Hunter points settings define no goals");
        return 0;
    }
    const int count = static_cast<int>(rewards.size());
    std::int64_t sum = 0;
    // A negative index skips the loop and gives 0. With steps 10, 20 and 30, index 4 sums the
    // table to 60, then adds 30 * (4 - 3 + 1) for a total of 120.
    for (int i = 0; i <= std::min(index, count - 1); ++i) sum += rewards[static_cast<std::size_t>(i)].pointsNeeded;
    if (index >= count) sum += static_cast<std::int64_t>(rewards.back().pointsNeeded) * (index - count + 1);
    // The sum is held in 64 bits so that a large index ends at the int limit here instead of
    // overflowing.
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

const HunterPointsEntry& HunterPointsSettings::GetGoalData(int index) const {
    // Static, because the caller gets a reference that outlives this call.
    static const HunterPointsEntry kNoGoal;
    if (rewards.empty()) {
        Debug::logError("Hunter points settings define no goals");
        return kNoGoal;
    }
    if (index >= static_cast<int>(rewards.size())) {
        Debug::logWarning("Hunter points goal index exceeds defined rewards. Last reward repeated");
        return rewards.back();
    }
    if (index < 0) {
        Debug::logError("Hunter points goal index " + std::to_string(index) + " is negative; the first goal is used");
        return rewards.front();
    }
    return rewards[static_cast<std::size_t>(index)];
}

TokenCurrencyChest* HunterPointsSettings::GetCardChest(RarityIds rarity) const {
    switch (rarity) {
        case RarityIds::COMMON: return commonCardChest.get();
        case RarityIds::RARE: return rareCardChest.get();
        case RarityIds::EPIC: return epicCardChest.get();
        case RarityIds::GALACTIC: return galacticCardChest.get();
        default: return nullptr;
    }
}

} // namespace hm::game
