/*
 * Tests how cells are picked for the hero and the mission objectives on a small map. Each test
 * shapes the map, registers objectives and may author cells on the mission, then calls run once.
 * In the returned list index 0 is the hero, and the objectives follow in the order they were
 * added. The placer also marks the cells around its picks in the blocked grid.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/citymap/CellTypes.h"
#include "game/citymap/MapGeneratorObjectivesPlacer.h"
#include "game/citymap/MapGeneratorSettings.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MissionStage.h"

namespace hm::game {
namespace {

// An objective of several places, like the composite objectives.
class ThreePlaceObjective : public test::ScriptedObjective {
    HM_COMPONENT(ThreePlaceObjective)

public:
    // One such objective fills three consecutive entries of the result and uses up three authored
    // cells.
    int GetRequiredPlacesCount() const override { return 3; }
};

class KeyPoints : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Both grids must have the same size, because the placer indexes them with the same cells;
        // a test that replaces one replaces the other too.
        map = Grid2D<int>(40, 40, CellTypes::Sidewalk);
        blocked = Grid2D<bool>(40, 40, false);
    }
    template <class T = test::ScriptedObjective>
    T* objective(bool anywhere = false) {
        // Created inactive, so the component is configured and registered without the object being
        // live.
        GameObject* go = GameObject::create("Objective");
        go->setActive(false);
        auto* o = go->addComponent<T>();
        o->objectiveGeneralData.CanSpawnAnywhere = anywhere;
        stage.add(o);
        return o;
    }
    std::vector<Vector2Int> run() { return placer.findAndMarkMissionKeyPoints(map, blocked, *stage.mission); }
    // Random points keep the edge bound, stay off water and keep five cells from every point before.
    void expectSpreadOut(const std::vector<Vector2Int>& points) {
        // On a side of 40 the bounds 9 to 30 leave nine cells free at either edge. Five cells
        // apart on one axis is enough: (10, 10) and (15, 10) pass, (10, 10) and (14, 14) do not.
        for (std::size_t a = 0; a < points.size(); ++a) {
            EXPECT_GE(points[a].x, 9);
            EXPECT_LE(points[a].x, 30);
            EXPECT_GE(points[a].y, 9);
            EXPECT_LE(points[a].y, 30);
            for (std::size_t b = 0; b < a; ++b)
                EXPECT_TRUE(std::abs(points[a].x - points[b].x) >= 5 || std::abs(points[a].y - points[b].y) >= 5)
                    << a << " and " << b;
        }
    }
    Grid2D<int> map;
    Grid2D<bool> blocked;
    test::MissionStage stage;
    MapGeneratorObjectivesPlacer placer;
};

TEST_F(KeyPoints, AnAuthoredHeroCellIsUsedAndItsSurroundingsReserved) {
    stage.mission->PlayerGridSpawnPoint = {12, 20};
    const std::vector<Vector2Int> points = run();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0], Vector2Int(12, 20));
    // The window is one cell wider than the reserved 3 by 3 block, so it also proves that the ring
    // around the block stays free.
    for (int x = 10; x <= 14; ++x)
        for (int y = 18; y <= 22; ++y) EXPECT_EQ(blocked(x, y), x >= 11 && x <= 13 && y >= 19 && y <= 21) << x << "," << y;
}

TEST_F(KeyPoints, AuthoredObjectiveCellsAreTakenInOrder) {
    for (int i = 0; i < 3; ++i) objective();
    stage.mission->PlayerGridSpawnPoint = {30, 30};
    const std::vector<Vector2Int> authored = {{15, 15}, {25, 12}, {20, 28}};
    stage.mission->ObjectivesGridSpawnPoints = authored;
    const std::vector<Vector2Int> points = run();
    // Skips the hero at index 0 to compare objectives only.
    EXPECT_EQ(std::vector<Vector2Int>(points.begin() + 1, points.end()), authored);
}

TEST_F(KeyPoints, AuthoredCellsOfTheWrongCountGiveWayToRandomOnes) {
    for (int i = 0; i < 3; ++i) objective();
    // Two cells for three objectives. The result must still hold four points, the hero plus three,
    // and they must obey the rules for random picks.
    const std::vector<Vector2Int> authored = {{15, 15}, {25, 12}};
    stage.mission->ObjectivesGridSpawnPoints = authored;
    const std::vector<Vector2Int> points = run();
    ASSERT_EQ(points.size(), 4u);
    expectSpreadOut(points);
}

TEST_F(KeyPoints, RandomPointsKeepApartAndOffWaterAndTheHeroMayStandOnARoad) {
    // A road row and a water column cross the area where random picks may land, so both rules come
    // into play.
    for (int x = 0; x < 40; ++x) map(x, 20) = CellTypes::Road;
    for (int y = 0; y < 40; ++y) map(14, y) = CellTypes::Water;
    for (int i = 0; i < 4; ++i) objective();
    const std::vector<Vector2Int> points = run();
    ASSERT_EQ(points.size(), 5u);
    expectSpreadOut(points);
    for (std::size_t k = 0; k < points.size(); ++k) {
        // The whole 3 by 3 block is checked, not just the centre, so no objective may have y from
        // 19 to 21 or x from 13 to 15. The edge bound keeps these lookups on the map.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const int v = map(points[k].x + dx, points[k].y + dy);
                EXPECT_NE(v, CellTypes::Water);
                // Index 0 is the hero, who is exempt from the road rule but not from the water
                // rule.
                if (k > 0) {
                    EXPECT_NE(v, CellTypes::Road) << "objectives stay off the roads by default";
                }
            }
        }
    }
}

TEST_F(KeyPoints, ACompositeObjectiveTakesThreePlacesAndAnAnywhereObjectiveNone) {
    objective<ThreePlaceObjective>();
    objective(true);
    objective();
    // The anywhere objective counts in the total, so five cells are authored; its own is not read.
    stage.mission->PlayerGridSpawnPoint = {20, 20};
    // Three places, one anywhere and one plain objective make five. The anywhere objective does
    // not advance the read position, so the last objective gets the fourth cell, (10, 30), and
    // (30, 30) stays unused.
    stage.mission->ObjectivesGridSpawnPoints = {{10, 10}, {20, 10}, {30, 10}, {10, 30}, {30, 30}};
    const std::vector<Vector2Int> points = run();
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points[1], Vector2Int(10, 10));
    EXPECT_EQ(points[2], Vector2Int(20, 10));
    EXPECT_EQ(points[3], Vector2Int(30, 10));
    EXPECT_EQ(points[4], Vector2Int(0, 0)) << "anywhere: no cell, and no authored cell used";
    EXPECT_EQ(points[5], Vector2Int(10, 30));
}

TEST_F(KeyPoints, AnAuthoredCellInWaterFallsBackToAFreeCell) {
    objective();
    for (int x = 0; x < 40; ++x)
        for (int y = 30; y < 40; ++y) map(x, y) = CellTypes::Water;
    stage.mission->ObjectivesGridSpawnPoints = {{20, 32}};
    stage.mission->PlayerGridSpawnPoint = {45, 3};  // off the map
    const std::vector<Vector2Int> points = run();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NE(points[0], Vector2Int(45, 3));
    EXPECT_NE(points[1], Vector2Int(20, 32));
    expectSpreadOut(points);
    // The shared check allows y up to 30, which is already water. Looking one cell further limits
    // the objective to y = 28 at most.
    EXPECT_NE(map(points[1].x, points[1].y + 1), CellTypes::Water);
}

TEST_F(KeyPoints, WithNoCellFarEnoughFromTheEdgesEveryPlaceStillGetsACell) {
    // With nine cells kept free at either edge, a side of 14 would need x of at least 9 and at
    // most 4, so no cell qualifies. Spacing is therefore not checked, only that each pick is on
    // the map and reserved.
    map = Grid2D<int>(14, 14, CellTypes::Sidewalk);
    blocked = Grid2D<bool>(14, 14, false);
    for (int i = 0; i < 3; ++i) objective();
    const std::vector<Vector2Int> points = run();
    ASSERT_EQ(points.size(), 4u);
    for (const Vector2Int p : points) {
        EXPECT_TRUE(map.inside(p.x, p.y));
        EXPECT_TRUE(blocked(p.x, p.y));
    }
}

} // namespace
} // namespace hm::game
