#pragma once

#include <array>

#include "engine/core/JsonDataAsset.h"
#include "game/citymap/TileRule.h"

namespace hm::game {

// The 3 × 3 neighbourhood a brush entry fits: entry 3i + j is the rule for offset (i − 1, j − 1),
// i along x and j along y.
class MapGeneratorBrushPattern : public JsonDataAsset<MapGeneratorBrushPattern> {
public:
    std::array<TileRule, 9> TileRules{};
    // Filled from TileRules each time the asset is loaded.
    TileRulesPattern TileRulesGrid{};

    HM_FIELDS(TileRules)

    void onLoaded() override { fillGrid(); }
    void fillGrid();
};

} // namespace hm::game
