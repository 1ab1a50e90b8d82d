#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/citymap/Grid2D.h"

namespace hm::game {

class MapGeneratorPrefabs;

// Scatters trash over the whole map where a fixed noise field is high (the same points on every
// map of a size; the seed decides jitter, choice and yaw). Each prop joins the merged block it
// lands in, unless its box overlaps a collider.
class MapGeneratorTrashPlacer {
public:
    int perlinResolution = 2;

    void PlaceTiles(MapGeneratorPrefabs& prefabs, const Grid2D<int>& mapData, const Grid2D<Ref<GameObject>>& mergedCellsGrid);
    GameObject* instantiateTrash(MapGeneratorPrefabs& prefabs, const Grid2D<Ref<GameObject>>& mergedCellsGrid, float posX, float posZ,
                                 float noise);
    static GameObject* getMergedCellsGridParent(const Grid2D<Ref<GameObject>>& mergedCellsGrid, float posX, float posZ);
};

} // namespace hm::game
