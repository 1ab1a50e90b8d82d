/*
 * Turns each pair of bridge cells into instantiated pieces under one new container. The direction
 * from the first cell to the second fixes everything else: the sideways vector, the yaw and the
 * length. One pass over the cells then lays railings and piers together, and a null template
 * simply leaves its pieces out.
 */
#include "game/citymap/MapGeneratorBridgesPlacer.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MapGeneratorPrefabs.h"
#include "game/citymap/MathUtils.h"

namespace hm::game {

void MapGeneratorBridgesPlacer::PlaceTiles(MapGeneratorPrefabs& prefabs, const std::vector<Vector2Int>& bridges, Transform* parent) {
    GameObject* container = GameObject::create("BridgesContainer", parent);
    Transform* under = container->transform();
    const float cell = MapGenerator::CellSize;
    const auto yawOf = [](Vector2Int d) { return Quaternion::euler(0.0f, MathUtils::Vector2IntToRotation(d), 0.0f); };
    const auto place = [&](GameObject* tpl, Vector3 at, Quaternion rotation) {
        if (tpl) instantiate(tpl, at, rotation, under);
    };
    // Cells are read two at a time, so an odd last one is ignored.
    for (std::size_t k = 0; k + 1 < bridges.size(); k += 2) {
        const Vector2Int a = bridges[k];
        const Vector2Int b = bridges[k + 1];
        const Vector2Int c = MathUtils::NormalizeDirection(b - a);
        const Vector2Int side = MathUtils::RotateVector2Int(c, 270.0f);
        // The point 1.5 cells sideways from b is midway between the two railing lines, which are 3
        // cells apart.
        const Vector2 s(cell * (static_cast<float>(b.x) + 1.5f * static_cast<float>(side.x)),
                        cell * (static_cast<float>(b.y) + 1.5f * static_cast<float>(side.y)));
        place(prefabs.BridgeStartPrefab.get(), Vector3(s.x, 0.0f, s.y), yawOf(c));
        const int length = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
        for (int i = 0; i <= length; ++i) {
            const Vector2Int first = a + c * i;
            const Vector2Int second = first + side * 3;
            place(prefabs.BridgeEdgePrefab.get(), Vector3(cell * static_cast<float>(second.x), 0.0f, cell * static_cast<float>(second.y)),
                  yawOf(c));
            place(prefabs.BridgeEdgePrefab.get(), Vector3(cell * static_cast<float>(first.x), 0.0f, cell * static_cast<float>(first.y)),
                  yawOf(-c));
            if (i % 3 == 0) {
                // Piers count back from b while the railings count on from a. For a = (0, 5) and b
                // = (6, 5), i runs from 0 to 6 and piers stand at x = 4.5, 1.5 and -1.5 cells.
                const float back = cell * (1.5f + static_cast<float>(i));
                place(prefabs.BridgeSupportPrefab.get(),
                      Vector3(s.x - back * static_cast<float>(c.x), -3.35f, s.y - back * static_cast<float>(c.y)), yawOf(c));
            }
        }
    }
}

} // namespace hm::game
