/*
 * Checks the passes that lay water, bridges, narrow roads and parking lots on a 30 × 30 cell grid,
 * and the placers that turn bridge markers and wet cells into scene objects. The tests paint cells
 * by hand with fill, run a pass through Access, then read back the grids and the marker lists. The
 * grid is shared by these steps, so their order matters: a later fill overwrites an earlier one.
 * The parking lot tests try several seeds, because a seed may give no lot.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "content/templates/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/citymap/CellTypes.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MapGeneratorBridgesPlacer.h"
#include "game/citymap/MapGeneratorCollidersPlacer.h"
#include "game/citymap/MapGeneratorPrefabs.h"
#include "game/citymap/MapGeneratorWaterPlacer.h"
#include "tests/game/citymap/MapGeneratorTestAccess.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

using Access = MapGeneratorTestAccess;

class CityWater : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Access::prepare(g, settings, 5, 30, 30);
    }
    // Both corners are included, so fill(10, 0, 11, 29, v) paints two whole columns. Nothing is
    // clipped here: the corners must lie inside the grid.
    void fill(int x0, int y0, int x1, int y1, int value) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) g.mapData(x, y) = value;
    }
    MapGeneratorSettings settings;
    MapGenerator g;
};

TEST_F(CityWater, TheBorderRingRunsRoundTheSectorGridFromTheLowerLeft) {
    // The ring goes right along the bottom, up the right side, left along the top and down again.
    // Each corner appears once, which gives 2 * (4 + 3) - 4 = 10 sectors.
    EXPECT_EQ(Access::borderRing(4, 3), (std::vector<Vector2Int>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}));
    EXPECT_TRUE(Access::borderRing(0, 3).empty());
}

TEST_F(CityWater, WaterSectorsFloodARunOfBorderSectorsButNeverTouchARoad) {
    // 3 × 3 sectors of 10; a ring road round the middle sector's edges.
    Grid2D<RectInt> rects(3, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) rects(i, j) = RectInt(10 * i, 10 * j, 10, 10);
    fill(10, 0, 11, 29, CellTypes::Road);
    Access::waterSectors(g, rects);
    int wet = 0;
    for (int x = 0; x < 30; ++x) {
        for (int y = 0; y < 30; ++y) {
            if (g.mapData(x, y) != CellTypes::Water) continue;
            ++wet;
            EXPECT_FALSE(x >= 10 && x < 20 && y >= 10 && y < 20) << "the middle sector is not on the border";
            // Diagonal neighbours count too. Water on the map edge has neighbours off the grid,
            // and the default 0 makes those pass; the mask also finds a road bit combined with
            // other flags.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) EXPECT_EQ(g.mapData.get(x + dx, y + dy, 0) & CellTypes::Road, 0) << x << "," << y;
        }
    }
    EXPECT_GT(wet, 0);
    // The road's own columns and the sidewalk strip beside them stay dry, also at a corner touch.
    for (int y = 0; y < 30; ++y) {
        EXPECT_EQ(g.mapData(9, y), CellTypes::Sidewalk);
        EXPECT_EQ(g.mapData(12, y), CellTypes::Sidewalk);
    }
}

TEST_F(CityWater, NarrowWaterDriesUpWhereLandFlanksIt) {
    struct Case {
        const char* name;
        std::vector<Vector2Int> land;  // the sidewalk neighbours of the water cell at (10, 10)
        int expected;
    };
    // Land on two opposite sides dries the cell, and so does land on three sides, which always
    // include an opposite pair. Two neighbours that meet at a corner leave it wet.
    const Case cases[] = {
        {"left and right", {{9, 10}, {11, 10}}, CellTypes::Sidewalk},
        {"below and above", {{10, 9}, {10, 11}}, CellTypes::Sidewalk},
        {"three sides", {{9, 10}, {10, 9}, {10, 11}}, CellTypes::Sidewalk},
        {"below and left", {{9, 10}, {10, 9}}, CellTypes::Water},
        {"one side", {{11, 10}}, CellTypes::Water},
    };
    for (const Case& c : cases) {
        g.mapData.fill(CellTypes::Water);
        for (const Vector2Int p : c.land) g.mapData(p.x, p.y) = CellTypes::Sidewalk;
        Access::narrowWater(g);
        EXPECT_EQ(g.mapData(10, 10), c.expected) << c.name;
    }
    // The two outermost rows and columns are never changed.
    g.mapData.fill(CellTypes::Water);
    // Cell (1, 1) now has land left and right, which would dry it further inside the map. It stays
    // wet because it lies in the untouched margin.
    g.mapData(0, 1) = g.mapData(2, 1) = CellTypes::Sidewalk;
    Access::narrowWater(g);
    EXPECT_EQ(g.mapData(1, 1), CellTypes::Water);
}

// An exit road on columns 13 and 14 through water at the bottom edge: rows 0 to 6 read
// 2 1 4 4 1 2 on columns 11 to 16, row 7 does not.
class BridgeExample : public CityWater {
protected:
    // The order of the fills matters: the sidewalk across row 7 covers the two road cells there,
    // so the last fill puts them back. From row 8 up the road has water on both sides and no
    // sidewalk, so those rows do not match either.
    void SetUp() override {
        CityWater::SetUp();
        g.mapData.fill(CellTypes::Water);
        fill(12, 0, 12, 7, CellTypes::Sidewalk);
        fill(15, 0, 15, 7, CellTypes::Sidewalk);
        fill(13, 0, 14, 29, CellTypes::Road);
        fill(11, 7, 16, 7, CellTypes::Sidewalk);
        fill(13, 7, 14, 7, CellTypes::Road);
    }
};

TEST_F(BridgeExample, SixRowsBecomeBridgeAndThePairSpansThem) {
    Access::bridges(g);
    for (int y = 0; y < 30; ++y) {
        // Seven rows match, but the last of them gets no bridge flag: rows 0 to 5 become bridge, 6
        // and 7 stay plain sidewalk. The flag is added to the sidewalk value and does not replace
        // it.
        const int expected = y <= 5 ? CellTypes::Sidewalk | CellTypes::Bridge : (y <= 7 ? CellTypes::Sidewalk : CellTypes::Water);
        EXPECT_EQ(g.mapData(12, y), expected) << y;
        EXPECT_EQ(g.mapData(15, y), expected) << y;
    }
    EXPECT_EQ(g.markers.at("bridges"), (std::vector<Vector2Int>{{12, 0}, {12, 5}}));
}

TEST_F(BridgeExample, ThePiecesStandAlongTheBridgeWithPiersEveryThirdCell) {
    Access::bridges(g);
    GameObject* start = GameObject::create("Start");
    GameObject* edge = GameObject::create("Edge");
    GameObject* support = GameObject::create("Support");
    MapGeneratorPrefabs set;
    set.BridgeStartPrefab.set(start);
    set.BridgeEdgePrefab.set(edge);
    set.BridgeSupportPrefab.set(support);
    GameObject* parent = GameObject::create("Generator");
    MapGeneratorBridgesPlacer().PlaceTiles(set, g.markers.at("bridges"), parent->transform());
    Transform* container = parent->transform()->find("BridgesContainer");
    ASSERT_NE(container, nullptr);
    std::vector<Vector3> starts, edges, supports;
    std::vector<float> edgeYaws;
    for (int i = 0; i < container->childCount(); ++i) {
        Transform* t = container->getChild(i);
        const std::string name = t->gameObject()->name();
        // Compares the prefix, so a name with something after it still matches. Whatever is
        // neither a start nor an edge counts as a support, and a stray piece would upset that
        // count.
        if (name.rfind("Start", 0) == 0) {
            starts.push_back(t->position());
            EXPECT_NEAR(t->forward().z, 1.0f, 1e-4f);
        } else if (name.rfind("Edge", 0) == 0) {
            edges.push_back(t->position());
            edgeYaws.push_back(t->forward().z);
        } else {
            supports.push_back(t->position());
        }
    }
    ASSERT_EQ(starts.size(), 1u);
    // Cells are 5 units wide, so the sidewalks on columns 12 and 15 lie at x = 60 and 75, with
    // 67.5 halfway between. The start piece stands at the last bridge row, 5 * 5 = 25.
    EXPECT_EQ(starts[0], Vector3(67.5f, 0, 25));
    ASSERT_EQ(edges.size(), 12u);
    // The six bridge rows give two edge pieces each. The right side has the even index and the
    // left side the odd one after it, so the order of placing is checked too.
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(edges[static_cast<std::size_t>(2 * i)], Vector3(75, 0, 5.0f * static_cast<float>(i)));
        EXPECT_NEAR(edgeYaws[static_cast<std::size_t>(2 * i)], 1.0f, 1e-4f);
        EXPECT_EQ(edges[static_cast<std::size_t>(2 * i + 1)], Vector3(60, 0, 5.0f * static_cast<float>(i)));
        EXPECT_NEAR(edgeYaws[static_cast<std::size_t>(2 * i + 1)], -1.0f, 1e-4f) << "the second line faces back";
    }
    ASSERT_EQ(supports.size(), 2u);
    // The piers are 17.5 - 2.5 = 15 units apart, which is three cells, and are placed from the far
    // end towards row 0.
    EXPECT_EQ(supports[0], Vector3(67.5f, -3.35f, 17.5f));
    EXPECT_EQ(supports[1], Vector3(67.5f, -3.35f, 2.5f));
}

TEST_F(BridgeExample, WaterNextToABridgeGetsNoModifierAndASurfaceCoversEveryWetBlock) {
    Access::bridges(g);
    GameObject* modifier = GameObject::create("Modifier");
    GameObject* surface = GameObject::create("Surface");
    MapGeneratorPrefabs set;
    set.NavMeshModifierCollider.set(modifier);
    set.WaterSurfacePrefab.set(surface);
    EXPECT_FALSE(MapGeneratorCollidersPlacer::areNeighboursWater(11, 3, g.mapData)) << "beside the bridge cell (12, 3)";
    EXPECT_TRUE(MapGeneratorCollidersPlacer::areNeighboursWater(0, 0, g.mapData)) << "a map corner counts only its in-grid neighbours";

    GameObject* parent = GameObject::create("Generator");
    // Only the lower-left 6 × 6 block stays wet.
    g.mapData.fill(CellTypes::Sidewalk);
    // One wet cell is enough for its whole block to get a surface. Cells 0 to 5 have their centres
    // at 0 to 25, so the middle is 12.5.
    g.mapData(3, 4) = CellTypes::Water;
    MapGeneratorWaterPlacer().PlaceTiles(set, g.mapData, parent->transform());
    Transform* water = parent->transform()->find("WaterContainer");
    ASSERT_NE(water, nullptr);
    ASSERT_EQ(water->childCount(), 1);
    EXPECT_EQ(water->getChild(0)->position(), Vector3(12.5f, -4, 12.5f));
    // A dry map still gets its (empty) container.
    GameObject* dry = GameObject::create("Dry");
    g.mapData.fill(CellTypes::Sidewalk);
    MapGeneratorWaterPlacer().PlaceTiles(set, g.mapData, dry->transform());
    ASSERT_NE(dry->transform()->find("WaterContainer"), nullptr);
    EXPECT_EQ(dry->transform()->find("WaterContainer")->childCount(), 0);
}

TEST_F(CityWater, NarrowRoadStartsTurnOntoTheDiagonalBetweenTheirLegs) {
    struct Case {
        Vector2Int forward, backward;
        int heading;
    };
    // Headings are degrees clockwise from up, and the expected ones follow forward minus backward.
    // Right minus up is (1, -1), down and to the right, so 135; for opposite legs it is the
    // forward direction itself.
    const Case cases[] = {
        {Vector2Int::up(), Vector2Int::down(), 0},     {Vector2Int::down(), Vector2Int::up(), 180},
        {Vector2Int::right(), Vector2Int::up(), 135},  {Vector2Int::up(), Vector2Int::right(), 315},
        {Vector2Int::left(), Vector2Int::down(), 315}, {Vector2Int::right(), Vector2Int::left(), 90},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Access::startHeading(c.forward, c.backward), c.heading) << c.forward.x << "," << c.forward.y;
}

TEST_F(CityWater, RoadDistancesCountTheMapEdgeAsARoadOneStepOut) {
    g.mapData.fill(CellTypes::Sidewalk);
    fill(10, 0, 10, 29, CellTypes::Road);
    g.mapData(20, 15) = CellTypes::Water;
    // Road and water cells are at distance 0, and other cells take the nearest source. For (5, 15)
    // the road on column 10 is 5 steps away and the left edge 5 + 1 = 6, so the result is 5.
    const Grid2D<int> d = Access::roadDistances(g);
    EXPECT_EQ(d(10, 5), 0);
    EXPECT_EQ(d(20, 15), 0);
    EXPECT_EQ(d(11, 15), 1);
    EXPECT_EQ(d(0, 15), 1) << "on the edge";
    EXPECT_EQ(d(5, 15), 5);
    EXPECT_EQ(d(18, 15), 2) << "the water two cells right";
}

TEST_F(CityWater, NarrowRoadsCrossOpenGroundAndEndOnRoadsWithOneWayHeadings) {
    // A square of ring road round open ground, as the road passes leave a large sector.
    g.mapData.fill(CellTypes::Sidewalk);
    fill(0, 0, 29, 1, CellTypes::Road);
    fill(0, 28, 29, 29, CellTypes::Road);
    fill(0, 0, 1, 29, CellTypes::Road);
    fill(28, 0, 29, 29, CellTypes::Road);
    const Grid2D<int> before = g.mapData;
    Access::narrowRoads(g);
    const std::vector<Vector2Int>& ends = g.markers.at("narrowRoadsEnds");
    const std::vector<Vector2Int>& starts = g.markers.at("narrowRoadsStarts");
    ASSERT_FALSE(starts.empty()) << "open ground this wide gets at least one narrow road";
    // There are two cells in ends for each start: the last road cell of a leg and the one just
    // beyond it.
    EXPECT_EQ(ends.size(), 2 * starts.size());
    int newRoad = 0;
    for (int x = 0; x < 30; ++x) {
        for (int y = 0; y < 30; ++y) {
            if (before(x, y) == CellTypes::Road) continue;
            if (g.mapData(x, y) != CellTypes::Road) continue;
            ++newRoad;
            // Multiples of 45 are allowed because a start may turn diagonally between its legs. A
            // new road cell left at -1 fails.
            const int h = g.roadDirectionMap(x, y);
            EXPECT_TRUE(h >= 0 && h < 360 && h % 45 == 0) << x << "," << y << " heading " << h;
        }
    }
    EXPECT_GT(newRoad, 0);
    for (std::size_t k = 0; k + 1 < ends.size(); k += 2) {
        const Vector2Int last = ends[k];
        const Vector2Int beyond = ends[k + 1];
        EXPECT_EQ(g.mapData(last.x, last.y), CellTypes::Road);
        EXPECT_EQ(std::abs(last.x - beyond.x) + std::abs(last.y - beyond.y), 1);
        // The inside test comes first because beyond may lie off the grid, where before must not
        // be indexed. The last alternative lets a leg end on a narrow road from the same pass.
        EXPECT_TRUE(!g.mapData.inside(beyond.x, beyond.y) || before(beyond.x, beyond.y) == CellTypes::Road ||
                    g.mapData(beyond.x, beyond.y) == CellTypes::Road)
            << "a leg ends on a road or the edge";
    }
    // The same seed draws the same roads.
    MapGenerator again;
    Access::prepare(again, settings, 5, 30, 30);
    again.mapData = before;
    Access::narrowRoads(again);
    EXPECT_EQ(again.mapData, g.mapData);
    EXPECT_EQ(again.roadDirectionMap, g.roadDirectionMap);
}

TEST_F(CityWater, ALegIsValidOnlyWithThreeFreeCellsOnEachSideUpToARoad) {
    g.mapData.fill(CellTypes::Sidewalk);
    fill(0, 20, 29, 21, CellTypes::Road);
    EXPECT_TRUE(Access::narrowRoadDirectionValid(g, {15, 10}, Vector2Int::up()));
    EXPECT_TRUE(Access::narrowRoadDirectionValid(g, {15, 10}, Vector2Int::down())) << "the map edge ends a leg";
    g.mapData(18, 15) = CellTypes::Water;  // three to the right of the leg at row 15
    EXPECT_FALSE(Access::narrowRoadDirectionValid(g, {15, 10}, Vector2Int::up()));
    g.mapData(18, 15) = CellTypes::Sidewalk;
    g.mapData(15, 14) = CellTypes::Water;
    EXPECT_FALSE(Access::narrowRoadDirectionValid(g, {15, 10}, Vector2Int::up())) << "a leg never runs into water";
}

// A straight road stretch along y = 3 with open ground above it; only the upper side is deep
// enough for a lot.
class ParkingLots : public CityWater {
protected:
    // The lot cut out for `seed`, if any: the new road cells above the stretch.
    std::vector<Vector2Int> lotFor(int seed, int stretch) {
        Access::prepare(g, settings, seed, 30, 30);
        fill(5, 3, 5 + stretch - 1, 3, CellTypes::Road);
        const Grid2D<int> before = g.mapData;
        Access::parkingLots(g);
        std::vector<Vector2Int> lot;
        for (int x = 0; x < 30; ++x)
            for (int y = 0; y < 30; ++y)
                if (before(x, y) != g.mapData(x, y)) lot.emplace_back(x, y);
        return lot;
    }
};

TEST_F(ParkingLots, AStretchOfEightGivesALotOfFourTwoCellsInFromTheEnd) {
    int built = 0;
    for (int seed = 1; seed <= 12; ++seed) {
        const std::vector<Vector2Int> lot = lotFor(seed, 8);
        if (lot.empty()) continue;
        ++built;
        std::set<int> xs, ys;
        for (const Vector2Int c : lot) {
            xs.insert(c.x);
            ys.insert(c.y);
        }
        // The stretch covers columns 5 to 12. Leaving two cells free at either end gives columns 7
        // to 10.
        EXPECT_EQ(xs, (std::set<int>{7, 8, 9, 10})) << "f = 4: length 4, no slack";
        EXPECT_EQ(*ys.begin(), 4) << "right beside the road";
        const int rows = static_cast<int>(ys.size());
        EXPECT_TRUE(rows >= 1 && rows <= 3);
        EXPECT_EQ(g.markers.at("parkings"), (std::vector<Vector2Int>{{10, 3 + rows}, {7, 3 + rows}})) << "the row farthest from the road";
    }
    EXPECT_GT(built, 0);
}

TEST_F(ParkingLots, AStretchOfNineMayShiftTheLotByOneCell) {
    std::set<int> firstColumns;
    for (int seed = 1; seed <= 24; ++seed) {
        const std::vector<Vector2Int> lot = lotFor(seed, 9);
        if (lot.empty()) continue;
        std::set<int> xs;
        for (const Vector2Int c : lot) xs.insert(c.x);
        EXPECT_EQ(xs.size(), 4u) << "f = 5: l is 4 or 5, the length used 4";
        firstColumns.insert(*xs.begin());
    }
    // Columns 5 to 13 leave 7 to 11 for a lot of four, so it can start at 7 or 8. Both must turn
    // up among the 24 seeds, or the shift is not being drawn.
    EXPECT_EQ(firstColumns, (std::set<int>{7, 8}));
}

TEST_F(ParkingLots, AStretchTooShortOrTooShallowGetsNoLot) {
    for (int seed = 1; seed <= 6; ++seed) EXPECT_TRUE(lotFor(seed, 7).empty()) << "f = 3";
    Access::prepare(g, settings, 3, 30, 30);
    // Twelve cells are long enough, so it is the depth alone that rules out a lot here, on both
    // sides of the road.
    fill(5, 3, 16, 3, CellTypes::Road);
    fill(0, 7, 29, 7, CellTypes::Water);  // three free rows above, three below
    const Grid2D<int> before = g.mapData;
    Access::parkingLots(g);
    EXPECT_EQ(g.mapData, before);
    // The at call throws for a missing name, so the list must exist even when no lot was built.
    EXPECT_TRUE(g.markers.at("parkings").empty());
}

} // namespace
} // namespace hm::game
