#include "game/citymap/MapGeneratorRoadDetailsPlacer.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "game/citymap/CellTypes.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MapGeneratorPrefabs.h"

namespace hm::game {

Transform* MapGeneratorRoadDetailsPlacer::containerOf(Vector2 gridPoint) const {
    const int i = static_cast<int>(gridPoint.x) / MapGenerator::MergedCellsAreaSize;
    const int j = static_cast<int>(gridPoint.y) / MapGenerator::MergedCellsAreaSize;
    if (!mergedCellsGrid || !mergedCellsGrid->inside(i, j)) return nullptr;
    GameObject* container = (*mergedCellsGrid)(i, j).get();
    return container ? container->transform() : nullptr;
}

void MapGeneratorRoadDetailsPlacer::PlaceTiles(const MapGeneratorSettings& /*settings*/, MapGeneratorPrefabs& prefabs_,
                                               const Grid2D<int>& mapData, const Grid2D<int>& /*roadDirectionMap*/,
                                               const Grid2D<bool>& /*blockedTiles*/, const Grid2D<bool>& replacedTiles,
                                               const std::map<std::string, std::vector<Vector2Int>>& markers, int randomSeed,
                                               const Grid2D<Ref<GameObject>>& mergedCellsGrid_) {
    Random::initState(randomSeed);
    prefabs = &prefabs_;
    mergedCellsGrid = &mergedCellsGrid_;
    placeRoadTiles(mapData, replacedTiles);
    if (auto it = markers.find("distortions"); it != markers.end()) placeSkewedRoads(it->second);
    prefabs = nullptr;
    mergedCellsGrid = nullptr;
}

void MapGeneratorRoadDetailsPlacer::placeRoadTiles(const Grid2D<int>& mapData, const Grid2D<bool>& replacedTiles) {
    const float cell = MapGenerator::CellSize;
    for (int x = 0; x < mapData.width(); ++x) {
        for (int y = 0; y < mapData.height(); ++y) {
            if ((mapData(x, y) & CellTypes::Road) == 0 || replacedTiles(x, y)) continue;
            GameObject* tile = prefabs->RoadPrefabs.GetRandomPrefab();
            const float yaw = 90.0f * static_cast<float>(Random::range(0, 4));
            if (!tile) continue;
            instantiate(tile, Vector3(cell * static_cast<float>(x), 0.0f, cell * static_cast<float>(y)), Quaternion::euler(0, yaw, 0),
                        containerOf(Vector2(static_cast<float>(x), static_cast<float>(y))));
        }
    }
}

void MapGeneratorRoadDetailsPlacer::placeSkewedRoads(const std::vector<Vector2Int>& distortions) {
    GameObject* piece = prefabs->DistortedRoadPrefab.get();
    if (!piece) return;
    const float cell = MapGenerator::CellSize;
    for (std::size_t k = 0; k + 1 < distortions.size(); k += 2) {
        const Vector2Int a = distortions[k];
        const Vector2Int b = distortions[k + 1];
        const Vector2 centre((static_cast<float>(a.x) + static_cast<float>(b.x)) * 0.5f, (static_cast<float>(a.y) + static_cast<float>(b.y)) * 0.5f);
        const int dx = b.x - a.x;
        const int q = dx * (b.y - a.y);
        const bool acrossX = dx == 1 || dx == -1;
        const float yaw = acrossX ? 90.0f : 0.0f;
        const bool mirrored = acrossX ? q > 0 : q < 0;
        GameObject* placed = instantiate(piece, Vector3(cell * centre.x, 0.0f, cell * centre.y), Quaternion::euler(0, yaw, 0),
                                         containerOf(centre));
        placed->transform()->setLocalScale(mirrored ? Vector3(-1, 1, 1) : Vector3(1, 1, 1));
    }
}

} // namespace hm::game
