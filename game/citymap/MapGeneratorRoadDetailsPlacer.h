#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "game/citymap/Grid2D.h"

namespace hm::game {

class MapGeneratorPrefabs;
class MapGeneratorSettings;

// Dresses the road network laid on the grid: a surface tile on every road cell and the skewed
// pieces where a wide road jogs sideways. Crossings, arrows, dividers, sidewalk decorations and
// parking lines join with their own steps. Places objects only; changes no grid.
class MapGeneratorRoadDetailsPlacer {
public:
    float roadPaintVerticalPosition = 0.05f;

    void PlaceTiles(const MapGeneratorSettings& settings, MapGeneratorPrefabs& prefabs, const Grid2D<int>& mapData,
                    const Grid2D<int>& roadDirectionMap, const Grid2D<bool>& blockedTiles, const Grid2D<bool>& replacedTiles,
                    const std::map<std::string, std::vector<Vector2Int>>& markers, int randomSeed,
                    const Grid2D<Ref<GameObject>>& mergedCellsGrid);

private:
    void placeRoadTiles(const Grid2D<int>& mapData, const Grid2D<bool>& replacedTiles);
    void placeSkewedRoads(const std::vector<Vector2Int>& distortions);
    // The merged-cell container of a (possibly fractional, truncated) grid point.
    Transform* containerOf(Vector2 gridPoint) const;

    MapGeneratorPrefabs* prefabs = nullptr;
    const Grid2D<Ref<GameObject>>* mergedCellsGrid = nullptr;
};

} // namespace hm::game
