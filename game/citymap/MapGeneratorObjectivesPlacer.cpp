#include "game/citymap/MapGeneratorObjectivesPlacer.h"

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/citymap/CellTypes.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MapGeneratorSettings.h"
#include "game/core/GameData.h"
#include "game/mission/LevelController.h"

namespace hm::game {

bool MapGeneratorObjectivesPlacer::isValidSpawnPoint(const Grid2D<int>& mapData, const Grid2D<bool>& blockedTiles,
                                                     const Grid2D<bool>& blockedObjectiveTiles, int x, int y, bool onlyPlazaTile,
                                                     int size) {
    for (int cx = x - 1; cx <= x + size; ++cx) {
        for (int cy = y - 1; cy <= y + size; ++cy) {
            if (!mapData.inside(cx, cy)) return false;
            if (blockedTiles(cx, cy) || blockedObjectiveTiles(cx, cy)) return false;
            const int v = mapData(cx, cy);
            if (v == CellTypes::Water) return false;
            if (onlyPlazaTile && v == CellTypes::Road) return false;
        }
    }
    return true;
}

void MapGeneratorObjectivesPlacer::markBlockedTilesAroundSpawnPoint(const Grid2D<int>& mapData, Grid2D<bool>& tiles, int x, int y,
                                                                    int width) {
    for (int cx = x - width; cx <= x + width; ++cx)
        for (int cy = y - width; cy <= y + width; ++cy)
            if (mapData.inside(cx, cy)) tiles(cx, cy) = true;
}

void MapGeneratorObjectivesPlacer::markSpawnPoint(const Grid2D<int>& mapData, Grid2D<bool>& blockedTiles,
                                                  Grid2D<bool>& blockedObjectiveTiles, Vector2Int p) {
    markBlockedTilesAroundSpawnPoint(mapData, blockedTiles, p.x, p.y, 1);
    markBlockedTilesAroundSpawnPoint(mapData, blockedObjectiveTiles, p.x, p.y, 3);
}

Vector2Int MapGeneratorObjectivesPlacer::findRandomSpawnPoint(const Grid2D<int>& mapData, const Grid2D<bool>& blockedTiles,
                                                              const Grid2D<bool>& blockedObjectiveTiles, bool onlyPlazaTile, int size,
                                                              int edgeBounds) const {
    const int W = mapData.width();
    const int H = mapData.height();
    for (int bound = edgeBounds; bound >= 1; --bound) {
        std::vector<Vector2Int> candidates;
        for (int x = bound; x <= W - bound - 1; ++x)
            for (int y = bound; y <= H - bound - 1; ++y)
                if (isValidSpawnPoint(mapData, blockedTiles, blockedObjectiveTiles, x, y, onlyPlazaTile, size)) candidates.emplace_back(x, y);
        if (!candidates.empty())
            return candidates[static_cast<std::size_t>(Random::range(0, static_cast<int>(candidates.size())))];
        Debug::logWarning("MapGeneratorObjectivesPlacer: no free cell " + std::to_string(bound) + " cells from the edges");
    }
    return {W / 2, H / 2};
}

void MapGeneratorObjectivesPlacer::PlaceTiles(const MapGeneratorSettings& settings, const Grid2D<int>& mapData,
                                              Grid2D<bool>& blockedTiles, int randomSeed) {
    keyPoints.clear();
    if (!GameData::Instance()) return;
    Random::initState(randomSeed);
    Grid2D<bool> blockedObjectiveTiles(mapData.width(), mapData.height(), false);
    const Vector2Int hero = findRandomSpawnPoint(mapData, blockedTiles, blockedObjectiveTiles, false, 1,
                                                 settings.ObjectivesSpawnPointsMapEdgeBounds);
    markSpawnPoint(mapData, blockedTiles, blockedObjectiveTiles, hero);
    keyPoints.push_back(hero);

    LevelController* level = LevelController::Instance();
    GameObject* player = level ? level->player.get() : nullptr;
    if (!player) {
        Debug::logWarning("MapGeneratorObjectivesPlacer: no hero to place");
        return;
    }
    player->transform()->setPosition(
        Vector3(MapGenerator::CellSize * static_cast<float>(hero.x), 0.0f, MapGenerator::CellSize * static_cast<float>(hero.y)));
    player->setActive(true);
}

} // namespace hm::game
