/*
 * Scatters random templates where a noise field sampled several times per cell is above 0.5.
 * PlaceTiles walks the samples, and instantiateTrash jitters each spot, tests the fit and hangs
 * the piece under the merged-cell container that getMergedCellsGridParent finds for the final
 * position.
 */
#include "game/citymap/MapGeneratorTrashPlacer.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MapGeneratorCarsPlacer.h"
#include "game/citymap/MapGeneratorPrefabs.h"

namespace hm::game {

// Spots pushed past the border by the jitter are clamped to the nearest outer block. The empty
// grid is handled first because the clamp needs at least one block.
GameObject* MapGeneratorTrashPlacer::getMergedCellsGridParent(const Grid2D<Ref<GameObject>>& mergedCellsGrid, float posX, float posZ) {
    if (mergedCellsGrid.empty()) return nullptr;
    const float block = MapGenerator::CellSize * static_cast<float>(MapGenerator::MergedCellsAreaSize);
    const int i = std::clamp(static_cast<int>(std::floor((posX + 2.5f) / block)), 0, mergedCellsGrid.width() - 1);
    const int j = std::clamp(static_cast<int>(std::floor((posZ + 2.5f) / block)), 0, mergedCellsGrid.height() - 1);
    return mergedCellsGrid(i, j).get();
}

GameObject* MapGeneratorTrashPlacer::instantiateTrash(MapGeneratorPrefabs& prefabs, const Grid2D<Ref<GameObject>>& mergedCellsGrid,
                                                      float posX, float posZ, float /*noise*/) {
    // Half the sample spacing: with 2 samples per cell a piece moves at most a quarter of a cell
    // either way.
    const float jitter = MapGenerator::CellSize / static_cast<float>(perlinResolution) * 0.5f;
    const float x = posX + Random::range(-jitter, jitter);
    const float z = posZ + Random::range(-jitter, jitter);
    const int index = Random::range(0, static_cast<int>(prefabs.TrashPrefabs.size()));
    const float yaw = Random::range(0.0f, 360.0f);
    // The tests follow the four draws, so a rejected spot uses up as many of them as a filled one.
    if (prefabs.TrashPrefabs.empty()) return nullptr;
    const GameObject* tpl = prefabs.TrashPrefabs[static_cast<std::size_t>(index)].get();
    const Quaternion turn = Quaternion::euler(0, yaw, 0);
    if (!tpl || !MapGeneratorCarsPlacer::fitsAt(tpl, x, z, turn)) return nullptr;
    GameObject* container = getMergedCellsGridParent(mergedCellsGrid, x, z);
    Transform* parent = container ? container->transform() : nullptr;
    GameObject* placed = instantiate(tpl, parent);
    // The spot is in map coordinates but the piece is placed in its container's, so the
    // container's offset is taken off. This holds as long as the container is neither turned nor
    // scaled.
    const Vector3 origin = parent ? parent->localPosition() : Vector3::zero();
    placed->transform()->setLocalPosition(Vector3(x, 0.0f, z) - origin);
    placed->transform()->setLocalRotation(turn);
    return placed;
}

void MapGeneratorTrashPlacer::PlaceTiles(MapGeneratorPrefabs& prefabs, const Grid2D<int>& mapData,
                                         const Grid2D<Ref<GameObject>>& mergedCellsGrid) {
    if (prefabs.TrashPrefabs.empty()) {
        Debug::logError("MapGeneratorTrashPlacer: the template set has no trash; none is scattered");
        return;
    }
    // At least one sample per cell, which also keeps the divisions below from dividing by zero.
    // With 2 per cell, sample 3 is centred at 3.5 / 2 = 1.75 cells.
    const int r = std::max(1, perlinResolution);
    const float cell = MapGenerator::CellSize;
    for (int i = 0; i < mapData.width() * r; ++i) {
        for (int j = 0; j < mapData.height() * r; ++j) {
            const float noise = Mathf::perlinNoise(static_cast<float>(i) / 5.0f, static_cast<float>(j) / 5.0f);
            if (noise <= 0.5f) continue;
            instantiateTrash(prefabs, mergedCellsGrid, cell * (static_cast<float>(i) + 0.5f) / static_cast<float>(r),
                             cell * (static_cast<float>(j) + 0.5f) / static_cast<float>(r), noise);
        }
    }
}

} // namespace hm::game
