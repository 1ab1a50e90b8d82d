#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"
#include "game/citymap/Grid2D.h"
#include "game/citymap/MapSidewalkPlaza.h"

namespace hm {
class Transform;
}

namespace hm::game {

class MapGeneratorPrefabs;
struct BuildingsGroup;

// Fills the plazas between the roads: each plaza gets freestanding buildings of square footprints
// (the building groups from a drawn one down to the first, each building at a random free spot,
// a one-cell gap between buildings) or an apartment block laid by a tile brush. Footprints of
// freestanding buildings are blocked for the later placers.
class MapGeneratorBuildingsPlacer {
public:
    void PlaceTiles(MapGeneratorPrefabs& prefabs, const Grid2D<int>& mapData, Grid2D<bool>& blockedTiles, const Grid2D<bool>& replacedTiles,
                    int randomSeed, Transform* parent);

    // The plazas of the last run, in the order they were filled.
    std::vector<MapSidewalkPlaza> plazas;

    static std::vector<MapSidewalkPlaza> getAllPlazas(const Grid2D<bool>& plazaTiles, const std::vector<Vector2Int>& plazaCells);
    static void filterOutSmallPlazas(std::vector<MapSidewalkPlaza>& plazas);
    // The spots where an s × s footprint fits on still-available cells of the plaza, i outer.
    static std::vector<Vector2Int> getPossibleSpawnPoints(const MapSidewalkPlaza& plaza, const Grid2D<bool>& plazaTiles,
                                                          const Grid2D<bool>& plazaMembers, int size);

private:
    static MapSidewalkPlaza getPlazaFromPoint(Vector2Int start, Grid2D<bool>& available);
    static RectInt calculatePlazaBounds(const std::vector<Vector2Int>& points);
    static bool isPossibleBuildingSpawnPoint(const Grid2D<bool>& plazaTiles, Vector2Int point, int size);
    void placeBuildings(const MapSidewalkPlaza& plaza);
    void placeBuildingsOfSize(const MapSidewalkPlaza& plaza, const BuildingsGroup& group);
    void markOccupiedTiles(Vector2Int point, int size);
    void placeApartments(const MapSidewalkPlaza& plaza);

    MapGeneratorPrefabs* prefabs = nullptr;
    Grid2D<bool>* blockedTiles = nullptr;
    Grid2D<bool> plazaTiles;
    Grid2D<bool> plazaMembers;
    Ref<GameObject> buildingsContainer;
};

} // namespace hm::game
