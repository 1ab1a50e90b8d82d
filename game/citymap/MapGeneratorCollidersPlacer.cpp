/*
 * Builds the floor as a single box sized from the grid, then scans the cells for open water and
 * puts a modifier there. The floor is made even when the modifier template is null.
 */
#include "game/citymap/MapGeneratorCollidersPlacer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/citymap/CellTypes.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MapGeneratorPrefabs.h"

namespace hm::game {

// Looks at the eight surrounding cells but not at the cell itself, which the caller checks.
// Neighbours off the map are ignored, so a water cell in a corner needs only its three neighbours
// to be water.
bool MapGeneratorCollidersPlacer::areNeighboursWater(int x, int y, const Grid2D<int>& mapData) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if ((dx != 0 || dy != 0) && mapData.inside(x + dx, y + dy) && mapData(x + dx, y + dy) != CellTypes::Water) return false;
    return true;
}

void MapGeneratorCollidersPlacer::PlaceTiles(MapGeneratorPrefabs& prefabs, const Grid2D<int>& mapData, Transform* parent) {
    GameObject* container = GameObject::create("MainCollidersContainer", parent);
    const float cell = MapGenerator::CellSize;
    const float w = static_cast<float>(mapData.width());
    const float h = static_cast<float>(mapData.height());
    GameObject* floor = GameObject::create("FloorCollider", container->transform());
    floor->setTag("Floor");
    // A negative index means the layer is not defined; the floor then keeps its default layer.
    if (const int terrain = LayerMask::nameToLayer("TerrainPlane"); terrain >= 0) floor->setLayer(terrain);
    // Cells are centred on multiples of the cell size, so the map starts half a cell before 0. Ten
    // cells span -0.5 to 9.5 and have their middle at 4.5. A height of 50 centred at -25 puts the
    // top at 0.
    floor->transform()->setPosition(Vector3(0.5f * cell * w - 0.5f * cell, -25.0f, 0.5f * cell * h - 0.5f * cell));
    floor->addComponent<BoxCollider>()->setSize(Vector3(cell * w, 50.0f, cell * h));

    GameObject* modifier = prefabs.NavMeshModifierCollider.get();
    for (int x = 0; x < mapData.width(); ++x) {
        for (int y = 0; y < mapData.height(); ++y) {
            if (mapData(x, y) != CellTypes::Water || !areNeighboursWater(x, y, mapData)) continue;
            if (!modifier) continue;
            instantiate(modifier, Vector3(cell * static_cast<float>(x), 0.0f, cell * static_cast<float>(y)), Quaternion::identity(),
                        container->transform());
        }
    }
}

} // namespace hm::game
