/*
 * Places cars in two passes that share the templates, the container and one seeded random
 * sequence: first the parking lots, then the road lanes. Both passes pick a spot and a yaw and
 * hand them to instantiateCar, which shifts the spot, tests the template's box against the physics
 * world and creates the car only if nothing is hit. The template and settings pointers are set
 * only while PlaceTiles runs, so the two passes cannot be called outside it.
 */
#include "game/citymap/MapGeneratorCarsPlacer.h"

#include <algorithm>
#include <cstdlib>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Physics.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MapGeneratorPrefabs.h"
#include "game/citymap/MapGeneratorSettings.h"
#include "game/citymap/MathUtils.h"
#include "game/citymap/PrefabBoundingBox.h"

namespace hm::game {

// The size is passed on as half extents; a caller with full dimensions must halve them first, as
// fitsAt does.
bool MapGeneratorCarsPlacer::canPrefabBeSpawned(Vector3 position, Vector3 size, Quaternion rotation) {
    return !Physics::checkBox(position, size, rotation);
}

bool MapGeneratorCarsPlacer::fitsAt(const GameObject* tpl, float x, float z, Quaternion rotation) {
    const PrefabBoundingBox* box = tpl ? tpl->getComponent<PrefabBoundingBox>() : nullptr;
    if (!box) {
        Debug::logError("MapGenerator: the template '" + (tpl ? tpl->name() : std::string("(none)")) + "' has no bounding box; it is not placed");
        return false;
    }
    const Vector3 size = box->Size;
    // The box is centred at half its height plus 0.01, so its underside clears the ground. A box
    // 1.5 high is centred at 0.76 and spans 0.01 to 1.51; without the gap it would touch a floor
    // whose top is at 0.
    return canPrefabBeSpawned(Vector3(x, size.y * 0.5f + 0.01f, z), size * 0.5f, rotation);
}

GameObject* MapGeneratorCarsPlacer::instantiateCar(GameObject* car, float posX, float posZ, float rotation, Transform* parent,
                                                   float maxPosDeviation) {
    // Both shifts are drawn before the null and overlap tests, so a rejected car uses as many
    // draws here as a placed one. The test uses the shifted point, the same one the car is then
    // put at.
    const float dx = Random::range(-maxPosDeviation, maxPosDeviation);
    const float dz = Random::range(-maxPosDeviation, maxPosDeviation);
    const Quaternion turn = Quaternion::euler(0, rotation, 0);
    if (!car || !fitsAt(car, posX + dx, posZ + dz, turn)) return nullptr;
    GameObject* placed = instantiate(car, parent);
    placed->transform()->setPosition(Vector3(posX + dx, 0.0f, posZ + dz));
    placed->transform()->setRotation(turn);
    return placed;
}

void MapGeneratorCarsPlacer::placeParkingCars(const std::vector<Vector2Int>& parkings, const Grid2D<bool>& blockedTiles) {
    const float cell = MapGenerator::CellSize;
    for (std::size_t k = 0; k + 1 < parkings.size(); k += 2) {
        const Vector2Int a = parkings[k];
        const Vector2Int b = parkings[k + 1];
        // Counts both end cells. Slots are laid per two cells, so a row of 5 gets two pairs and
        // its last cell stays empty.
        const int length = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) + 1;
        const Vector2Int d = MathUtils::NormalizeDirection(b - a);
        const float e = MathUtils::Vector2IntToRotation(d);
        const Vector2 df(static_cast<float>(d.x), static_cast<float>(d.y));
        // Three slots share two cells, each 2/3 of a cell wide. The pair reaches from -0.5 to 1.5
        // cells around a, so the slot centres lie at -1/6, 1/2 and 7/6; the next pair starts at
        // 11/6.
        const Vector2 slot0 = Vector2(static_cast<float>(a.x), static_cast<float>(a.y)) - df / 6.0f;
        for (int i = 0; i < length / 2; ++i) {
            const Vector2Int c1 = a + d * (2 * i);
            const Vector2Int c2 = c1 + d;
            // One blocked cell drops all three slots, since the middle slot lies across both
            // cells.
            if (blockedTiles.get(c1.x, c1.y, false) || blockedTiles.get(c2.x, c2.y, false)) continue;
            for (int j = 0; j < 3; ++j) {
                // A slot is filled with a chance of about 0.4.
                if (Random::value() <= 0.6f) continue;
                // Cars stand across the row, three in four facing one way and the rest the
                // opposite way.
                float yaw = Random::value() < 0.75f ? e + 90.0f : e + 270.0f;
                yaw += Random::range(-15.0f, 15.0f);
                const float ox = Random::range(-0.4f, 0.4f);
                const float oz = Random::range(-0.4f, 0.4f);
                GameObject* car = prefabs->CarsPrefabs.GetRandomPrefab();
                const Vector2 slot = slot0 + df * (static_cast<float>(3 * i + j) * (2.0f / 3.0f));
                // The shift inside instantiateCar adds to ox and oz, so a car can end up about
                // 2.07 units from its slot on each axis.
                instantiateCar(car, cell * slot.x + ox, cell * slot.y + oz, yaw, carsContainer->transform(), 5.0f / 3.0f);
            }
        }
    }
}

void MapGeneratorCarsPlacer::placeCarsOnRoads(const Grid2D<int>& roadDirectionMap, const Grid2D<bool>& blockedTiles) {
    // A working copy: cells are set to -1 once used, so no cell serves two cars, and the caller's
    // map stays as it was.
    Grid2D<int> directions = roadDirectionMap;
    const float amount = settings->CarsAmount;
    const Vector2Int around[4] = {Vector2Int::up(), Vector2Int::right(), Vector2Int::down(), Vector2Int::left()};
    // The outermost cells are left out so that all four neighbours can be read without a bounds
    // check.
    for (int x = 1; x <= directions.width() - 2; ++x) {
        for (int y = 1; y <= directions.height() - 2; ++y) {
            const int heading = directions(x, y);
            if (heading == -1 || blockedTiles(x, y)) continue;
            // An amount of 0 places nothing, as the random value does not exceed 1.
            if (Random::value() <= 1.0f - amount) continue;
            std::vector<Vector2Int> candidates;
            for (const Vector2Int d : around) {
                const Vector2Int n(x + d.x, y + d.y);
                const int v = directions(n.x, n.y);
                if (v != -1 && v == heading && !blockedTiles(n.x, n.y)) candidates.push_back(n);
            }
            // With no free neighbour of the same heading the cell is skipped but not used up.
            if (candidates.empty()) continue;
            const Vector2Int n = candidates[static_cast<std::size_t>(Random::range(0, static_cast<int>(candidates.size())))];
            // The car stands between the two cell centres, t being the weight of the first: with x
            // = 4, n.x = 5 and t = 0.25 it is at 4.75 cells.
            const float t = Random::range(0.05f, 0.95f);
            const float yaw = static_cast<float>(heading) + Random::range(-10.0f, 10.0f);
            GameObject* car = prefabs->CarsPrefabs.GetRandomPrefab();
            const float cell = MapGenerator::CellSize;
            const float px = cell * (t * static_cast<float>(x) + (1.0f - t) * static_cast<float>(n.x));
            const float pz = cell * (t * static_cast<float>(y) + (1.0f - t) * static_cast<float>(n.y));
            instantiateCar(car, px, pz, yaw, carsContainer->transform(), 5.0f);
            // Both cells are used up even if the car did not fit, so a crowded spot is not tried
            // again from its neighbour.
            directions(n.x, n.y) = -1;
            directions(x, y) = -1;
        }
    }
}

void MapGeneratorCarsPlacer::PlaceTiles(const MapGeneratorSettings& settings_, MapGeneratorPrefabs& prefabs_, const Grid2D<int>& /*mapData*/,
                                        const Grid2D<int>& roadDirectionMap, const Grid2D<bool>& blockedTiles,
                                        const std::map<std::string, std::vector<Vector2Int>>& markers, int randomSeed, Transform* parent,
                                        const Grid2D<Ref<GameObject>>& /*mergedCellsGrid*/) {
    Random::initState(randomSeed);
    carsContainer = GameObject::create("CarsContainer", parent);
    prefabs = &prefabs_;
    settings = &settings_;
    // Without a "parkings" entry the lots are skipped. Swapping the two passes would change the
    // random draws each one gets.
    if (const auto it = markers.find("parkings"); it != markers.end()) placeParkingCars(it->second, blockedTiles);
    placeCarsOnRoads(roadDirectionMap, blockedTiles);
    prefabs = nullptr;
    settings = nullptr;
}

} // namespace hm::game
