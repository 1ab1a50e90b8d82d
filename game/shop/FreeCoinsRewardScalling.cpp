/*
 * Builds the free-coins table from remote settings and finds the step that applies to a player
 * level. Two parallel remote lists are zipped into rows by fromRemote, refreshFromRemote swaps the
 * result in only if something differs, and FreeCoinsRowCache spares repeated searches for an
 * unchanged level.
 */
#include "game/shop/FreeCoinsRewardScalling.h"

#include <cstddef>
#include <string>

#include "engine/app/Debug.h"
#include "game/services/SWRVE.h"

namespace hm::game {

std::vector<FreeCoinsRewardScalling> FreeCoinsRewardScalling::fromRemote(const std::vector<FreeCoinsRewardScalling>& current) {
    std::vector<int> levels, coins;
    for (const FreeCoinsRewardScalling& row : current) {
        levels.push_back(row.DrovanLevel);
        coins.push_back(row.CoinsAmount);
    }
    // The lists taken from the current table serve as defaults.
    levels = SWRVE::GetResourceAttributeArray<int>("FreeCoins", "DrovanLevel", levels);
    coins = SWRVE::GetResourceAttributeArray<int>("FreeCoins", "CoinsAmount", coins);
    if (levels.empty() || levels.size() != coins.size()) {
        Debug::logWarning("remote FreeCoins: " + std::to_string(levels.size()) + " levels and " +
                          std::to_string(coins.size()) + " amounts; the current table stays");
        return current;
    }
    std::vector<FreeCoinsRewardScalling> table(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        table[i].DrovanLevel = levels[i];
        table[i].CoinsAmount = coins[i];
    }
    return table;
}

// The scan stops at the first step above the level, so it relies on ascending order. With steps at
// 1, 5 and 10, level 7 gives row 1 and level 0 gives -1.
int FreeCoinsRewardScalling::rowFor(const std::vector<FreeCoinsRewardScalling>& table, int level) {
    int row = -1;
    for (std::size_t i = 0; i < table.size() && table[i].DrovanLevel <= level; ++i) row = static_cast<int>(i);
    return row;
}

int FreeCoinsRowCache::lookUp(const std::vector<FreeCoinsRewardScalling>& table, int level) {
    // A hit needs the same level and an index that still fits. The rows themselves are not
    // compared, so a table with new steps but enough rows still gets the remembered index.
    if (level == cachedPlayerLevel && cachedRewardScallingIndex >= 0 &&
        static_cast<std::size_t>(cachedRewardScallingIndex) < table.size())
        return cachedRewardScallingIndex;
    const int row = FreeCoinsRewardScalling::rowFor(table, level);
    // Only a row with a step above it can be remembered: past the last step a new table may
    // still add one.
    if (row >= 0 && static_cast<std::size_t>(row) + 1 < table.size()) {
        cachedPlayerLevel = level;
        cachedRewardScallingIndex = row;
    }
    return row;
}

bool FreeCoinsRewardScalling::refreshFromRemote(std::vector<FreeCoinsRewardScalling>& table) {
    std::vector<FreeCoinsRewardScalling> remote = fromRemote(table);
    bool same = remote.size() == table.size();
    for (std::size_t i = 0; same && i < remote.size(); ++i)
        same = remote[i].DrovanLevel == table[i].DrovanLevel && remote[i].CoinsAmount == table[i].CoinsAmount;
    // Returning before the move leaves the caller's table untouched when nothing changed.
    if (same) return false;
    table = std::move(remote);
    return true;
}

} // namespace hm::game
