/*
 * Creates one object per tile on first need, remembers it in terrainUsageData, and from then on
 * only switches it on and off. Each frame update hides the border of the 5 × 5 square around the
 * followed object's tile, then shows or creates the inner 3 × 3. start must run first, because it
 * sets the reference position, rotation and size used for both placing tiles and finding the
 * current index.
 */
#include "game/citymap/TerrainManagerZarn.h"

#include <cstdlib>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace hm::game {

GameObject* TerrainManagerZarn::createTile(int i, int j) {
    GameObject* tpl = PrefabDistibutor.get();
    if (!tpl) return nullptr;
    GameObject* tile = instantiate(tpl,
                                   Vector3(referencePosition.x + referenceSize.x * static_cast<float>(i), referencePosition.y,
                                           referencePosition.z + referenceSize.y * static_cast<float>(j)),
                                   referenceRotation);
    tile->setName("Terrain [" + std::to_string(i) + "." + std::to_string(j) + "]");
    tile->setActive(true);
    // Registering the tile here is what lets update find it again instead of creating a second one
    // at the same index.
    terrainUsageData.Add(i, j, tile);
    return tile;
}

void TerrainManagerZarn::start() {
    if (GameObject* reference = referenceTerrain.get()) {
        referencePosition = reference->transform()->position();
        referenceRotation = reference->transform()->rotation();
    }
    referenceSize = Vector2(static_cast<float>(TerrainSize), static_cast<float>(TerrainSize));
    if (!PrefabDistibutor) {
        Debug::logError("TerrainManagerZarn: no tile template; no terrain is shown");
        return;
    }
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) createTile(i, j);
}

void TerrainManagerZarn::TerrainIDFromPosition(Vector2Int& terrainId, Vector3 position) const {
    // Rounding down makes a tile reach from its position towards larger coordinates: with size 100
    // and the reference at 0, x = 150 is tile 1 and x = -1 is tile -1.
    terrainId.x = Mathf::floorToInt((position.x - referencePosition.x) / referenceSize.x);
    terrainId.y = Mathf::floorToInt((position.z - referencePosition.z) / referenceSize.y);
}

void TerrainManagerZarn::update() {
    GameObject* followed = followedObject.get();
    if (!followed || !PrefabDistibutor) return;
    TerrainIDFromPosition(currentTerrainID, followed->transform()->position());
    for (int i = -2; i <= 2; ++i) {
        for (int j = -2; j <= 2; ++j) {
            // Only the border is hidden, which is enough for moves of one tile per frame: going
            // from tile 0 to tile 1 puts the old column -1 at offset -2.
            if (std::abs(i) != 2 && std::abs(j) != 2) continue;
            const int ti = currentTerrainID.x + i;
            const int tj = currentTerrainID.y + j;
            if (!terrainUsageData.ContainsKey(ti, tj)) continue;
            if (GameObject* tile = terrainUsageData(ti, tj).get()) tile->setActive(false);
        }
    }
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            const int ti = currentTerrainID.x + i;
            const int tj = currentTerrainID.y + j;
            // An entry whose object is gone counts as missing, so the tile is created anew.
            GameObject* tile = terrainUsageData.ContainsKey(ti, tj) ? terrainUsageData(ti, tj).get() : nullptr;
            if (tile)
                tile->setActive(true);
            else
                createTile(ti, tj);
        }
    }
}

} // namespace hm::game
