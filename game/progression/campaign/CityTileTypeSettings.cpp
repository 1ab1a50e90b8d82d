/*
 * Finds a city map's background by exact grid size; the returned pointer refers to an entry of the
 * settings' own list.
 */
#include "game/progression/campaign/CityTileTypeSettings.h"

namespace hm::game {

const CityBackground* CityTileTypeSettings::GetBackground(Vector2Int gridSize) const {
    for (const CityBackground& b : backgrounds)
        if (b.size == gridSize) return &b;
    return nullptr;
}

} // namespace hm::game
