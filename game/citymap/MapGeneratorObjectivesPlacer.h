#pragma once

#include <vector>

#include "engine/math/Vector2Int.h"
#include "game/citymap/Grid2D.h"

namespace hm::game {

class MapGeneratorSettings;
class Mission;

// Chooses the mission's key cells on the finished grid, before any dressing: the hero's start
// cell, then one cell per place of every objective (the mission's authored cells or free random
// ones). It reserves the cells around them so that no later dressing lands there, makes the
// mission's objective objects and moves them and the hero onto their cells.
class MapGeneratorObjectivesPlacer {
public:
    void PlaceTiles(const MapGeneratorSettings& settings, const Grid2D<int>& mapData, Grid2D<bool>& blockedTiles, int randomSeed);

    // The hero's cell first, then one per objective place in mission order; (0, 0) for a place of
    // an objective that may spawn anywhere. Uses the settings kept by PlaceTiles (the defaults
    // when called on its own).
    std::vector<Vector2Int> findAndMarkMissionKeyPoints(const Grid2D<int>& mapData, Grid2D<bool>& blockedTiles, const Mission& mission);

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

private:
    // An authored cell when it is usable (inside the map, no water or reserved cell in its 3 × 3),
    // else a random one, with the reason logged.
    Vector2Int authoredOrRandom(const Grid2D<int>& mapData, const Grid2D<bool>& blockedTiles, const Grid2D<bool>& blockedObjectiveTiles,
                                Vector2Int authored, bool onlyPlazaTile, const char* what) const;

    bool spawnOnPlazasOnly = true;
    int edgeBounds = 9;
};

} // namespace hm::game
