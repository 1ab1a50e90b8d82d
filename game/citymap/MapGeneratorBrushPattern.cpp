/*
 * Unpacks the flat rule list into the 3 × 3 grid, so TileRules[5] lands in TileRulesGrid[1][2].
 */
#include "game/citymap/MapGeneratorBrushPattern.h"

namespace hm::game {

void MapGeneratorBrushPattern::fillGrid() {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) TileRulesGrid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = TileRules[static_cast<std::size_t>(3 * i + j)];
}

} // namespace hm::game
