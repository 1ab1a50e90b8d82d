#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "game/citymap/Grid2D.h"

namespace hm {
class Transform;
}

namespace hm::game {

class MapGeneratorPrefabs;
class MapGeneratorSettings;

// Parks cars in the slots of the parking lots and puts cars on the road lanes (each road cell
// with probability CarsAmount), aligned with the lane's heading, under "CarsContainer". A car
// whose box would overlap a collider already there is left out.
class MapGeneratorCarsPlacer {
public:
    void PlaceTiles(const MapGeneratorSettings& settings, MapGeneratorPrefabs& prefabs, const Grid2D<int>& mapData,
                    const Grid2D<int>& roadDirectionMap, const Grid2D<bool>& blockedTiles,
                    const std::map<std::string, std::vector<Vector2Int>>& markers, int randomSeed, Transform* parent,
                    const Grid2D<Ref<GameObject>>& mergedCellsGrid);

    // Jitters the point by up to maxPosDeviation on both axes (two draws), then places the car
    // unless its box overlaps a collider. Returns the car or null.
    GameObject* instantiateCar(GameObject* car, float posX, float posZ, float rotation, Transform* parent, float maxPosDeviation);
    // No collider overlaps the box centred at `position` with half extents `size`.
    static bool canPrefabBeSpawned(Vector3 position, Vector3 size, Quaternion rotation);
    // The overlap test of every scatter placer: the template's box standing 0.01 above the ground
    // at (x, z), turned by `rotation`. A template without a box cannot be placed.
    static bool fitsAt(const GameObject* tpl, float x, float z, Quaternion rotation);

private:
    void placeParkingCars(const std::vector<Vector2Int>& parkings, const Grid2D<bool>& blockedTiles);
    void placeCarsOnRoads(const Grid2D<int>& roadDirectionMap, const Grid2D<bool>& blockedTiles);

    MapGeneratorPrefabs* prefabs = nullptr;
    const MapGeneratorSettings* settings = nullptr;
    Ref<GameObject> carsContainer;
};

} // namespace hm::game
