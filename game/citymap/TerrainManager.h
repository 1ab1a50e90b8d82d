#pragma once

#include <bitset>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "game/citymap/DoubleKeyDictionary.h"
#include "game/citymap/TerrainData.h"

namespace hm::game {

// Streams terrain tiles around a followed object from a fixed buffer of copies of one tile
// template: every frame the (2 spread + 1)² tiles around the object's tile are shown, each in a
// buffer slot of its own, and slots of tiles left behind are reclaimed once the buffer holds more
// than that.
class TerrainManager : public Behaviour {
    HM_COMPONENT(TerrainManager)

public:
    static constexpr int TERRAIN_BUFFER_COUNT = 50;
    using Bits = std::bitset<TERRAIN_BUFFER_COUNT>;

    Ref<GameObject> followedObject;
    // Places tile (0, 0).
    Ref<GameObject> referenceTerrain;
    Ref<GameObject> PrefabDistibutor;
    int spread = 1;
    int TerrainSize = 33;

    Vector2Int currentTerrainID;
    std::vector<Ref<GameObject>> terrainBuffer;
    Bits usedTiles;
    Bits touchedTiles;
    // Tile index → buffer slot (-1: none).
    Utility::DoubleKeyDictionary<int, int, int> terrainUsage;
    Utility::DoubleKeyDictionary<int, int, TerrainData> terrainUsageData;
    Vector3 referencePosition;
    Quaternion referenceRotation;
    Vector2 referenceSize;

    // The tile under `position`, rounded to the nearest index (halves to even).
    void TerrainIDFromPosition(Vector2Int& terrainId, Vector3 position) const;
    void DropTerrainAt(int i, int j);
    void ActivateUsedTile(int i, int j);
    void ReclaimTiles();
    void ResetTouch();
    // The first free slot, or -1 when every slot is in use.
    int FindNextAvailableTerrainID() const;
    static int CountOnes(const Bits& bits);
    TerrainData CreateNewTerrainData() const;
    static void CopyTerrainDataFromTo(const TerrainData& from, TerrainData& to);

    // The buffer slot showing tile (i, j), or -1.
    int slotOf(int i, int j) const;

protected:
    void start() override;
    void update() override;

private:
    // The tile each slot shows, so that a reclaimed slot's tile forgets it.
    std::vector<Vector2Int> slotTiles;
};

} // namespace hm::game
