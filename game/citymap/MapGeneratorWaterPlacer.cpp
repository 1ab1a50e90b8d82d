/*
 * Scans the map block by block and places a surface piece at the middle of each block where a wet
 * cell turns up. Without a surface prefab the container is still created but stays empty.
 */
#include "game/citymap/MapGeneratorWaterPlacer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/citymap/CellTypes.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MapGeneratorPrefabs.h"

namespace hm::game {

void MapGeneratorWaterPlacer::PlaceTiles(MapGeneratorPrefabs& prefabs, const Grid2D<int>& mapData, Transform* parent) {
    GameObject* container = GameObject::create("WaterContainer", parent);
    GameObject* surface = prefabs.WaterSurfacePrefab.get();
    // Rounds up so that a partial block at the far edge counts: 13 cells give 3 blocks, the last
    // one holding only cell 12.
    const auto blocks = [](int cells) {
        return static_cast<int>(std::ceil(static_cast<float>(cells) / static_cast<float>(kBlockCells)));
    };
    const float blockSize = MapGenerator::CellSize * static_cast<float>(kBlockCells);
    // Cell 0 is centred on 0, so the middle of cells 0 to 5 is at 2.5 cells, not 3.
    const float centre = blockSize * 0.5f - MapGenerator::CellSize * 0.5f;
    for (int i = 0; i < blocks(mapData.width()); ++i) {
        for (int j = 0; j < blocks(mapData.height()); ++j) {
            bool wet = false;
            for (int x = i * kBlockCells; x < (i + 1) * kBlockCells && !wet; ++x)
                for (int y = j * kBlockCells; y < (j + 1) * kBlockCells && !wet; ++y)
                    wet = (mapData.get(x, y, 0) & CellTypes::Water) != 0;
            if (!wet || !surface) continue;
            instantiate(surface, Vector3(blockSize * static_cast<float>(i) + centre, -4.0f, blockSize * static_cast<float>(j) + centre),
                        Quaternion::identity(), container->transform());
        }
    }
}

} // namespace hm::game
