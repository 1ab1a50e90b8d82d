#pragma once

#include <vector>

#include "engine/math/Vector2Int.h"
#include "game/citymap/Grid2D.h"

namespace hm::game {

class MapGeneratorSettings;

// Chooses the mission's key cells on the finished grid and reserves the cells around them for the
// dressing passes: today the hero's start cell, on which the hero is put and shown. The mission's
// objective objects join with their placement.
class MapGeneratorObjectivesPlacer {
public:
    void PlaceTiles(const MapGeneratorSettings& settings, const Grid2D<int>& mapData, Grid2D<bool>& blockedTiles, int randomSeed);

    // A free cell at least `edgeBounds` cells from every edge whose 3 × 3 (size 1) holds no
    // blocked, objective-blocked or water cell, nor a road one when onlyPlazaTile; one draw. When
    // no cell qualifies the bound is relaxed step by step, and the map's centre is the last resort.
    Vector2Int findRandomSpawnPoint(const Grid2D<int>& mapData, const Grid2D<bool>& blockedTiles,
                                    const Grid2D<bool>& blockedObjectiveTiles, bool onlyPlazaTile, int size, int edgeBounds) const;
    static bool isValidSpawnPoint(const Grid2D<int>& mapData, const Grid2D<bool>& blockedTiles,
                                  const Grid2D<bool>& blockedObjectiveTiles, int x, int y, bool onlyPlazaTile, int size);
    static void markSpawnPoint(const Grid2D<int>& mapData, Grid2D<bool>& blockedTiles, Grid2D<bool>& blockedObjectiveTiles,
                               Vector2Int spawnPoint);
    static void markBlockedTilesAroundSpawnPoint(const Grid2D<int>& mapData, Grid2D<bool>& tiles, int x, int y, int width);

    // The key cells of the last run: the hero's first.
    std::vector<Vector2Int> keyPoints;
};

} // namespace hm::game
