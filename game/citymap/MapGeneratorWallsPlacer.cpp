/*
 * Marks the wall ring in wallsData first, then lets the tile brush turn that grid into pieces, and
 * last adds the border strips and gradients under a container of their own. The ring pass reads
 * and writes the caller's blockedTiles, so cells taken before this call get no wall and ring cells
 * are taken afterwards. The strips and gradients share one origin, half a cell below and left of
 * cell (0, 0).
 */
#include "game/citymap/MapGeneratorWallsPlacer.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/citymap/CellTypes.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MapGeneratorPrefabs.h"
#include "game/citymap/MapGeneratorSettings.h"
#include "game/citymap/MapGeneratorTileBrushPlacer.h"

namespace hm::game {

// Each ring corner is visited by both loops of PlaceTiles; the second visit finds the cell already
// blocked and returns.
void MapGeneratorWallsPlacer::markWallTileIfValid(const Grid2D<int>& mapData, Grid2D<bool>& blockedTiles, Grid2D<int>& walls, int x,
                                                  int y) {
    // The bounds test has to come first, because the two grid reads after it use the same x and y.
    if (!mapData.inside(x, y) || mapData(x, y) == CellTypes::Water || blockedTiles(x, y)) return;
    walls(x, y) = CellTypes::Wall;
    blockedTiles(x, y) = true;
}

GameObject* MapGeneratorWallsPlacer::createMapEdgeCollider(MapGeneratorPrefabs& prefabs, Transform* parent, Vector3 origin,
                                                           Vector3 boxColliderSize, Vector3 position) {
    GameObject* tpl = prefabs.NavMeshModifierCollider.get();
    if (!tpl) return nullptr;
    GameObject* strip = instantiate(tpl, origin + position, Quaternion::identity(), parent);
    if (auto* box = strip->getComponent<BoxCollider>()) {
        box->setSize(boxColliderSize);
        // With a height of 1, a centre at 0.5 makes the box stand on the strip's ground point
        // instead of reaching half below it.
        box->setCenter(Vector3(0.0f, 0.5f, 0.0f));
    } else {
        Debug::logError("MapGeneratorWallsPlacer: the border-strip template has no box collider");
    }
    return strip;
}

void MapGeneratorWallsPlacer::PlaceTiles(const MapGeneratorSettings& settings, MapGeneratorPrefabs& prefabs, const Grid2D<int>& mapData,
                                         Grid2D<bool>& blockedTiles, Transform* parent, const Grid2D<Ref<GameObject>>& parentsGrid) {
    const int W = mapData.width();
    const int H = mapData.height();
    const int ws = settings.WallSize;
    wallsData = Grid2D<int>(W, H, 0);
    const Grid2D<bool> replaced(W, H, false);
    // Both ends are included: with W = 10 and WallSize = 2, x runs from 2 to 7, the same columns
    // the second loop fills.
    for (int x = ws; x <= W - ws - 1; ++x) {
        markWallTileIfValid(mapData, blockedTiles, wallsData, x, ws);
        markWallTileIfValid(mapData, blockedTiles, wallsData, x, H - 1 - ws);
    }
    for (int y = ws; y <= H - ws - 1; ++y) {
        markWallTileIfValid(mapData, blockedTiles, wallsData, ws, y);
        markWallTileIfValid(mapData, blockedTiles, wallsData, W - 1 - ws, y);
    }
    MapGeneratorTileBrushPlacer(CellTypes::Wall, CellTypes::Wall, prefabs.WallsBrush.get()).ApplyBrush(wallsData, replaced, parent, &parentsGrid);

    GameObject* container = GameObject::create("WallsContainer", parent);
    Transform* under = container->transform();
    const float cell = MapGenerator::CellSize;
    const float w = cell * static_cast<float>(W);
    const float h = cell * static_cast<float>(H);
    const Vector3 o(-cell * 0.5f, 0.0f, -cell * 0.5f);
    // Measured from the origin, the strip ends in the middle of the wall cells: with WallSize = 2
    // it is 2.5 cells wide, starts at -0.5 and ends at 2, the centre of column 2.
    const float b = (static_cast<float>(ws) + 0.5f) * cell;
    // The position is the middle of the strip, hence the halves. Both pairs run the full length of
    // the map, so they overlap at the corners.
    createMapEdgeCollider(prefabs, under, o, Vector3(b, 1.0f, h), Vector3(b * 0.5f, 0.0f, h * 0.5f));
    createMapEdgeCollider(prefabs, under, o, Vector3(b, 1.0f, h), Vector3(w - b * 0.5f, 0.0f, h * 0.5f));
    createMapEdgeCollider(prefabs, under, o, Vector3(w, 1.0f, b), Vector3(w * 0.5f, 0.0f, b * 0.5f));
    createMapEdgeCollider(prefabs, under, o, Vector3(w, 1.0f, b), Vector3(w * 0.5f, 0.0f, h - b * 0.5f));

    if (GameObject* gradient = prefabs.MapEdgeGradientPrefab.get()) {
        // Lies on the outer face of the right wall: with W = 10 and WallSize = 2, 8 cells from the
        // origin is 7.5, half a cell past the centre of column 7.
        GameObject* right = instantiate(gradient, o + Vector3(cell * static_cast<float>(W - ws), 5.0f, h * 0.5f),
                                        Quaternion::euler(0.0f, 90.0f, 0.0f), under);
        right->transform()->setLocalScale(Vector3(h, 10.0f, 1.0f));
        GameObject* top = instantiate(gradient, o + Vector3(w * 0.5f, 5.0f, cell * static_cast<float>(H - ws)), gradient->transform()->rotation(),
                                      under);
        top->transform()->setLocalScale(Vector3(w, 10.0f, 1.0f));
    }
}

} // namespace hm::game
