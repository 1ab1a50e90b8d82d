#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "game/citymap/DoubleKeyDictionary.h"

namespace hm::game {

// Keeps the 3 × 3 terrain tiles around a followed object shown, creating each tile the first time
// it is needed and hiding the ring of tiles two steps away; tiles are never destroyed.
class TerrainManagerZarn : public Behaviour {
    HM_COMPONENT(TerrainManagerZarn)

public:
    Ref<GameObject> followedObject;
    Ref<GameObject> referenceTerrain;
    Ref<GameObject> PrefabDistibutor;
    int TerrainSize = 100;
    Vector3 referencePosition;
    Vector2 referenceSize;
    Quaternion referenceRotation;
    Vector2Int currentTerrainID;
    // Tile index → its object.
    Utility::DoubleKeyDictionary<int, int, Ref<GameObject>> terrainUsageData;

    // The tile under `position`, rounded down.
    void TerrainIDFromPosition(Vector2Int& terrainId, Vector3 position) const;

protected:
    void start() override;
    void update() override;

private:
    GameObject* createTile(int i, int j);
};

} // namespace hm::game
