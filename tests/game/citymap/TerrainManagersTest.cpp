/*
 * Moves a walker over a tiled plane by hand and checks which tiles two streaming managers hold,
 * where those tiles stand and which are shown. The fixture supplies an inactive tile template, a
 * reference object and the walker; a streaming test adds one manager, points it at these three and
 * steps frames so that it reacts to the walker's position. Results are read from the manager's own
 * state, so a check on a move is meaningful once a frame has followed it. The last two tests cover
 * the text form of piece connections and the collider limit of scaled decorations.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/citymap/Connections.h"
#include "game/citymap/DecoPiece.h"
#include "game/citymap/TerrainManager.h"
#include "game/citymap/TerrainManagerZarn.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

class TerrainStreaming : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tile = GameObject::create("Tile");
        // With an inactive template, a tile found active in the buffer cannot owe that to the
        // template.
        tile->setActive(false);
        reference = GameObject::create("Reference");
        walker = GameObject::create("Walker");
    }
    TerrainManager* manager() {
        // The three references are set after the component is added, so callers must step their
        // first frame after this returns, not before.
        auto* m = GameObject::create("Terrain")->addComponent<TerrainManager>();
        m->followedObject = walker;
        m->referenceTerrain = reference;
        m->PrefabDistibutor = tile;
        return m;
    }
    void walkTo(float x, float z) {
        walker->transform()->setPosition(Vector3(x, 0, z));
        // The manager needs a frame to notice the new position; without it the checks would still
        // see the old surroundings.
        stepFrames(1);
    }
    GameObject* tile = nullptr;
    GameObject* reference = nullptr;
    GameObject* walker = nullptr;
};

TEST_F(TerrainStreaming, StandingStillKeepsNineTilesAroundTheWalkerAndNeverReclaims) {
    TerrainManager* m = manager();
    stepFrames(3);
    EXPECT_EQ(m->currentTerrainID, Vector2Int(0, 0));
    EXPECT_EQ(TerrainManager::CountOnes(m->usedTiles), 9);
    EXPECT_EQ(TerrainManager::CountOnes(m->touchedTiles), 9);
    // slotOf gives an index into terrainBuffer, or -1 for a tile without a slot, so it is asserted
    // before it is used as an index. Tiles are 33 wide, which puts tile (1, -1) at (33, 0, -33).
    const int slot = m->slotOf(1, -1);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(m->terrainBuffer[static_cast<std::size_t>(slot)]->transform()->position(), Vector3(33, 0, -33));
    EXPECT_TRUE(m->terrainBuffer[static_cast<std::size_t>(slot)]->activeSelf());
}

TEST_F(TerrainStreaming, TileIndicesRoundToTheNearestAndHalvesToEven) {
    TerrainManager* m = manager();
    stepFrames(1);
    Vector2Int id;
    // 16.4 / 33 is just under a half and gives 0; -16.6 / 33 is just past minus a half and gives
    // -1.
    m->TerrainIDFromPosition(id, Vector3(16.4f, 0, -16.6f));
    EXPECT_EQ(id, Vector2Int(0, -1));
    // Both coordinates lie exactly halfway. Rounding halves up would also give 2 for z, so x is
    // the one that tells the rules apart.
    m->TerrainIDFromPosition(id, Vector3(16.5f, 0, 49.5f));
    EXPECT_EQ(id, Vector2Int(0, 2)) << "0.5 rounds to 0, 1.5 to 2";
}

TEST_F(TerrainStreaming, AReclaimedTileForgetsItsSlotAndComesBackInAFreeOne) {
    TerrainManager* m = manager();
    stepFrames(1);
    // One tile right, then another: the slots the left column gave up go to the column that
    // comes into view on the right.
    walkTo(33, 0);
    EXPECT_EQ(TerrainManager::CountOnes(m->usedTiles), 9);
    EXPECT_EQ(m->slotOf(-1, 0), -1) << "no stale entry for a tile that lost its slot";
    walkTo(66, 0);
    EXPECT_EQ(m->slotOf(0, 0), -1);
    walkTo(0, 0);
    // Before this walk columns 1 to 3 were in view, afterwards -1 to 1: columns 2 and 3 must have
    // given up their slots, while column 1 stays.
    for (int j = -1; j <= 1; ++j) {
        EXPECT_EQ(m->slotOf(2, j), -1);
        EXPECT_EQ(m->slotOf(3, j), -1) << "the right column's slots now show the left column";
    }
    // Back at the start, every tile shows in a slot of its own, at its own place.
    EXPECT_EQ(TerrainManager::CountOnes(m->usedTiles), 9);
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            const int slot = m->slotOf(i, j);
            ASSERT_GE(slot, 0) << i << "," << j;
            GameObject* shown = m->terrainBuffer[static_cast<std::size_t>(slot)].get();
            EXPECT_TRUE(shown->activeSelf());
            EXPECT_EQ(shown->transform()->position(), Vector3(33.0f * static_cast<float>(i), 0, 33.0f * static_cast<float>(j)));
            for (int k = -1; k <= 1; ++k)
                for (int l = -1; l <= 1; ++l)
                    if (k != i || l != j) {
                        EXPECT_NE(m->slotOf(k, l), slot) << "two tiles in one slot";
                    }
        }
    }
}

TEST_F(TerrainStreaming, AFullBufferLeavesTheNewTileOut) {
    TerrainManager* m = manager();
    m->spread = 4;  // 81 tiles wanted, 50 slots
    stepFrames(1);
    EXPECT_EQ(TerrainManager::CountOnes(m->usedTiles), TerrainManager::TERRAIN_BUFFER_COUNT);
    EXPECT_EQ(m->FindNextAvailableTerrainID(), -1);
    // 31 of the 81 tiles get no slot. The far corner is one of them and reports that, instead of
    // pointing at a slot that shows another tile.
    EXPECT_EQ(m->slotOf(4, 4), -1);
}

TEST_F(TerrainStreaming, TheOtherManagerRoundsDownAndHidesTheRingTwoAway) {
    auto* z = GameObject::create("Terrain")->addComponent<TerrainManagerZarn>();
    z->followedObject = walker;
    z->referenceTerrain = reference;
    z->PrefabDistibutor = tile;
    stepFrames(1);
    ASSERT_TRUE(z->terrainUsageData.ContainsKey(-1, 1));
    // The dot separates the two tile indices; it is not a decimal point.
    EXPECT_EQ(z->terrainUsageData(-1, 1)->name(), "Terrain [-1.1]");
    Vector2Int id;
    // Tiles are 100 wide here and the index is rounded down: 0.999 gives 0 and -0.001 gives -1.
    z->TerrainIDFromPosition(id, Vector3(99.9f, 0, -0.1f));
    EXPECT_EQ(id, Vector2Int(0, -1));
    walkTo(150, 0);  // tile (1, 0)
    EXPECT_EQ(z->currentTerrainID, Vector2Int(1, 0));
    // The tile is hidden but keeps its entry, as it can still be looked up by its index.
    EXPECT_FALSE(z->terrainUsageData(-1, 0)->activeSelf()) << "two tiles behind";
    EXPECT_TRUE(z->terrainUsageData(0, 0)->activeSelf());
    ASSERT_TRUE(z->terrainUsageData.ContainsKey(2, 1));
    EXPECT_EQ(z->terrainUsageData(2, 1)->transform()->position(), Vector3(200, 0, 100));
    EXPECT_EQ(z->terrainUsageData(2, 1)->name(), "Terrain [2.1]");
}

TEST(LevelPieces, ConnectionsReadAsTheirNames) {
    // The right side is left unset, which shows that NONE is the default.
    Connections c;
    c.top = PieceConnection::OPEN;
    c.left = PieceConnection::MIDDLE_LEFT;
    c.bottom = PieceConnection::CLOSED;
    EXPECT_EQ(c.ToString(), "Connections:[TOP:OPEN, RIGHT:NONE, LEFT:MIDDLE_LEFT, BOTTOM:CLOSED]");
}

TEST_F(TerrainStreaming, ADecorationScaledBelowItsLimitLosesItsColliders) {
    // The two scales lie below and exactly at the limit of 1. Only x is scaled, so one small axis
    // is enough to lose the colliders.
    for (const float scale : {0.5f, 1.0f}) {
        GameObject* deco = GameObject::create("Deco");
        deco->transform()->setLocalScale(Vector3(scale, 1, 1));
        auto* own = deco->addComponent<BoxCollider>();
        auto* child = GameObject::create("Part", deco->transform())->addComponent<BoxCollider>();
        // The limit is set after the component is added and still counts, so it is read later than
        // that, by the end of the next frame.
        deco->addComponent<DecoPiece>()->minColliderScale = 1.0f;
        stepFrames(1);
        EXPECT_EQ(own->enabled(), scale >= 1.0f) << scale;
        EXPECT_EQ(child->enabled(), scale >= 1.0f) << "equal to the limit keeps them";
    }
}

} // namespace
} // namespace hm::game
