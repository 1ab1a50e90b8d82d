/*
 * Each frame turns the followed object's position into a tile index, gives every tile in the
 * square around it a buffer slot, then hides the slots that square did not touch. usedTiles marks
 * slots showing a tile and touchedTiles those placed this frame. terrainUsage maps a tile to its
 * slot and slotTiles maps the slot back, so both must change together. start fills the buffer and
 * sets the reference values, and update does nothing while the buffer is empty.
 */
#include "game/citymap/TerrainManager.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace hm::game {

void TerrainManager::start() {
    terrainBuffer.assign(TERRAIN_BUFFER_COUNT, Ref<GameObject>());
    slotTiles.assign(TERRAIN_BUFFER_COUNT, Vector2Int::zero());
    terrainUsage = {};
    terrainUsageData = {};
    usedTiles.reset();
    touchedTiles.reset();
    if (GameObject* reference = referenceTerrain.get()) {
        referencePosition = reference->transform()->position();
        referenceRotation = reference->transform()->rotation();
    }
    // Index computation divides by this size, so TerrainSize must not be 0.
    referenceSize = Vector2(static_cast<float>(TerrainSize), static_cast<float>(TerrainSize));
    GameObject* tpl = PrefabDistibutor.get();
    if (!tpl) {
        Debug::logError("TerrainManager: no tile template; no terrain is streamed");
        return;
    }
    for (int slot = 0; slot < TERRAIN_BUFFER_COUNT; ++slot) {
        GameObject* tile = instantiate(tpl, Vector3::zero(), Quaternion::identity());
        tile->setActive(false);
        terrainBuffer[static_cast<std::size_t>(slot)] = tile;
    }
}

void TerrainManager::TerrainIDFromPosition(Vector2Int& terrainId, Vector3 position) const {
    // Rounding centres a tile's area on its position: with size 33 and the reference at 0, x = 16
    // gives 0.48 and tile 0, while x = 20 gives 0.61 and tile 1.
    terrainId.x = Mathf::roundToInt((position.x - referencePosition.x) / referenceSize.x);
    terrainId.y = Mathf::roundToInt((position.z - referencePosition.z) / referenceSize.y);
}

void TerrainManager::update() {
    GameObject* followed = followedObject.get();
    if (!followed || terrainBuffer.empty()) return;
    // Marks left from the last frame would make abandoned tiles look current, and ReclaimTiles
    // would never free them.
    ResetTouch();
    TerrainIDFromPosition(currentTerrainID, followed->transform()->position());
    for (int i = -spread; i <= spread; ++i)
        for (int j = -spread; j <= spread; ++j) DropTerrainAt(currentTerrainID.x + i, currentTerrainID.y + j);
    ReclaimTiles();
}

// A tile that never had a slot and one whose slot was reclaimed (stored as -1) give the same
// answer.
int TerrainManager::slotOf(int i, int j) const { return terrainUsage.ContainsKey(i, j) ? terrainUsage(i, j) : -1; }

void TerrainManager::DropTerrainAt(int i, int j) {
    if (slotOf(i, j) == -1) {
        // Last frame's tiles still hold their slots here, so a jump to an entirely new square
        // needs twice its tile count: 18 slots for spread 1, and all 50 for spread 2.
        const int slot = FindNextAvailableTerrainID();
        if (slot == -1) {
            Debug::logError("No more tiles, failing...");
            return;
        }
        // After a reclaim the key is already present with -1, so this relies on Add replacing the
        // stored value.
        terrainUsage.Add(i, j, slot);
        slotTiles[static_cast<std::size_t>(slot)] = Vector2Int(i, j);
    }
    // The record outlives the tile's slot, so a tile that comes back finds its earlier one.
    if (!terrainUsageData.ContainsKey(i, j)) terrainUsageData.Add(i, j, CreateNewTerrainData());
    ActivateUsedTile(i, j);
}

void TerrainManager::ActivateUsedTile(int i, int j) {
    const int slot = slotOf(i, j);
    if (slot < 0 || slot >= TERRAIN_BUFFER_COUNT) return;
    if (GameObject* tile = terrainBuffer[static_cast<std::size_t>(slot)].get()) {
        tile->transform()->setPosition(Vector3(referencePosition.x + referenceSize.x * static_cast<float>(i), referencePosition.y,
                                               referencePosition.z + referenceSize.y * static_cast<float>(j)));
        tile->transform()->setRotation(referenceRotation);
        tile->setActive(true);
    }
    usedTiles.set(static_cast<std::size_t>(slot));
    touchedTiles.set(static_cast<std::size_t>(slot));
}

void TerrainManager::ReclaimTiles() {
    // With spread 1 this is 9. Once every tile of the square has a slot, a higher count means that
    // some used slots belong to tiles left behind.
    const int kept = (2 * spread + 1) * (2 * spread + 1);
    if (CountOnes(usedTiles) <= kept) return;
    for (int slot = 0; slot < TERRAIN_BUFFER_COUNT; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        if (!usedTiles.test(s) || touchedTiles.test(s)) continue;
        usedTiles.reset(s);
        if (GameObject* tile = terrainBuffer[s].get()) tile->setActive(false);
        // The tile that showed here has no slot any more: coming back, it takes a free one
        // instead of the slot another tile may have by then.
        const Vector2Int owner = slotTiles[s];
        // The mapping is cleared only while it still names this slot, so a tile that has moved to
        // another slot keeps its entry.
        if (slotOf(owner.x, owner.y) == slot) terrainUsage.Add(owner.x, owner.y, -1);
    }
}

void TerrainManager::ResetTouch() { touchedTiles.reset(); }

int TerrainManager::FindNextAvailableTerrainID() const {
    for (int slot = 0; slot < TERRAIN_BUFFER_COUNT; ++slot)
        if (!usedTiles.test(static_cast<std::size_t>(slot))) return slot;
    return -1;
}

int TerrainManager::CountOnes(const Bits& bits) { return static_cast<int>(bits.count()); }

TerrainData TerrainManager::CreateNewTerrainData() const {
    TerrainData data;
    data.size = Vector3(static_cast<float>(TerrainSize), 0.0f, static_cast<float>(TerrainSize));
    return data;
}

void TerrainManager::CopyTerrainDataFromTo(const TerrainData& from, TerrainData& to) {
    to.detailResolution = from.detailResolution;
    // Set to 8 whatever the source holds; the other fields are copied.
    to.detailResolutionPerPatch = 8;
    to.heightmapResolution = from.heightmapResolution;
    to.alphamapResolution = from.alphamapResolution;
    to.baseMapResolution = from.baseMapResolution;
    to.size = from.size;
    to.splatTextures = from.splatTextures;
}

} // namespace hm::game
