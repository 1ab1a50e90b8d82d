#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/Fields.h"

namespace hm::game {

// One step of a free-coins reward scale: from which player level the coins apply. A table is a
// list of steps in ascending DrovanLevel.
struct FreeCoinsRewardScalling {
    std::int32_t DrovanLevel = 0;
    std::int32_t CoinsAmount = 0;

    HM_FIELDS(DrovanLevel, CoinsAmount)

    // The table remote "FreeCoins" sends ("DrovanLevel" and "CoinsAmount" lists), or `current`
    // when it sends no levels or the two lists differ in length (logged).
    static std::vector<FreeCoinsRewardScalling> fromRemote(const std::vector<FreeCoinsRewardScalling>& current);
    // Takes the remote table into `table`; false when it is the same as before.
    static bool refreshFromRemote(std::vector<FreeCoinsRewardScalling>& table);
    // The last step whose level is at most `level`; -1 when there is none.
    static int rowFor(const std::vector<FreeCoinsRewardScalling>& table, int level);
};

// The step of the player's level, remembered while the player stays below the next step.
struct FreeCoinsRowCache {
    int cachedPlayerLevel = 0;
    int cachedRewardScallingIndex = 0;

    int lookUp(const std::vector<FreeCoinsRewardScalling>& table, int level);
    void clear() { cachedPlayerLevel = cachedRewardScallingIndex = 0; }
};

} // namespace hm::game
