/*
 * Runs the city map placers on small hand-built grids and checks which objects they add to the
 * scene and which cells they mark. A typical test paints cell types, headings and blocked flags,
 * hands over inactive templates as prefabs, calls PlaceTiles and then finds the copies by name
 * prefix. Expected positions rest on a pitch of 5 world units, with the centre of cell (x, y) at
 * world x = 5x and z = 5y. The road and building fixtures extend a shared base that holds the
 * generator object, the block grid, the settings and the prefab set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "game/citymap/CellTypes.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MapGeneratorBuildingsPlacer.h"
#include "game/citymap/MapGeneratorCarsPlacer.h"
#include "game/citymap/MapGeneratorPrefabs.h"
#include "game/citymap/MapGeneratorRoadDetailsPlacer.h"
#include "game/citymap/MapGeneratorSettings.h"
#include "game/citymap/MapGeneratorTrashPlacer.h"
#include "game/citymap/MapGeneratorWallsPlacer.h"
#include "game/citymap/PrefabBoundingBox.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

using Markers = std::map<std::string, std::vector<Vector2Int>>;

class CityDressing : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        generator = GameObject::create("Generator");
    }
    // A named template, inactive so that only its copies act.
    GameObject* tpl(const std::string& name, Vector3 box = Vector3::zero()) {
        GameObject* go = GameObject::create(name);
        go->setActive(false);
        // A zero box leaves the template without a PrefabBoundingBox, and the fitsAt test below
        // expects such a template to be refused everywhere.
        if (box != Vector3::zero()) go->addComponent<PrefabBoundingBox>()->Size = box;
        return go;
    }
    // Makes one block object per 5 × 5 cells, rounding up so that a partial block at the edge
    // still gets one: 40 cells give 8 blocks, 12 cells give 3. The blocks are children of the
    // generator, so placed() also finds what a placer hangs under them. Tests that pass merged to
    // a placer call this first, because the grid starts out empty.
    void blocksFor(int w, int h) {
        merged = Grid2D<Ref<GameObject>>((w + 4) / 5, (h + 4) / 5);
        for (int i = 0; i < merged.width(); ++i)
            for (int j = 0; j < merged.height(); ++j) merged(i, j) = GameObject::create("Block", generator->transform());
    }
    // Every placed object whose name starts with `prefix`, under the generator and the blocks.
    std::vector<Transform*> placed(const std::string& prefix) const {
        std::vector<Transform*> out;
        collect(generator->transform(), prefix, out);
        return out;
    }
    // Walks the tree depth first and goes on into matching objects too, so nested copies are
    // counted. Templates are created without a parent and so stay out of the result, although they
    // share the prefix of their copies.
    static void collect(Transform* t, const std::string& prefix, std::vector<Transform*>& out) {
        for (int i = 0; i < t->childCount(); ++i) {
            Transform* c = t->getChild(i);
            if (c->gameObject()->name().rfind(prefix, 0) == 0) out.push_back(c);
            collect(c, prefix, out);
        }
    }
    // Both corners are inclusive: fill(map, 8, 0, 9, 19, ...) paints two columns of twenty cells.
    static void fill(Grid2D<int>& grid, int x0, int y0, int x1, int y1, int value) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) grid(x, y) = value;
    }

    GameObject* generator = nullptr;
    Grid2D<Ref<GameObject>> merged;
    MapGeneratorSettings settings;
    MapGeneratorPrefabs set;
};

// ---- walls -----------------------------------------------------------------------------------

TEST_F(CityDressing, TheWallRingStandsFourCellsInWithBorderStripsAndGradients) {
    Grid2D<int> map(40, 40, CellTypes::Sidewalk);
    map(10, 35) = CellTypes::Water;  // on the upper ring
    Grid2D<bool> blocked(40, 40, false);
    blocksFor(40, 40);
    set.NavMeshModifierCollider.set(tpl("Strip"));
    set.NavMeshModifierCollider.get()->addComponent<BoxCollider>();
    set.MapEdgeGradientPrefab.set(tpl("Gradient"));
    MapGeneratorWallsPlacer walls;
    walls.PlaceTiles(settings, set, map, blocked, generator->transform(), merged);
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 40; ++y) {
            // The ring lies four cells in from each edge, and the last index is 39, so the far
            // side is at 39 - 4 = 35.
            const bool ring = (x >= 4 && x <= 35 && (y == 4 || y == 35)) || (y >= 4 && y <= 35 && (x == 4 || x == 35));
            // Water interrupts the ring: the cell is expected to be neither blocked nor recorded
            // as wall.
            const bool gap = x == 10 && y == 35;
            EXPECT_EQ(blocked(x, y), ring && !gap) << x << "," << y;
            EXPECT_EQ(walls.wallsData(x, y), ring && !gap ? CellTypes::Wall : 0) << x << "," << y;
        }
    }
    Transform* container = generator->transform()->find("WallsContainer");
    ASSERT_NE(container, nullptr);
    std::vector<Transform*> strips, gradients;
    // Whatever is not a strip lands in gradients, so the two size checks together also catch stray
    // objects in the container.
    for (int i = 0; i < container->childCount(); ++i)
        (container->getChild(i)->gameObject()->name().rfind("Strip", 0) == 0 ? strips : gradients).push_back(container->getChild(i));
    ASSERT_EQ(strips.size(), 4u);
    // A strip reaches from the map's outer edge to the centre line of the wall. On the left that
    // is from -2.5 to 4 × 5 = 20, which makes it 22.5 wide and centred at 8.75; on the right it
    // runs from 175 to 197.5, centred at 186.25. The length is 40 × 5 = 200, centred at 97.5.
    const Vector3 sizes[] = {{22.5f, 1, 200}, {22.5f, 1, 200}, {200, 1, 22.5f}, {200, 1, 22.5f}};
    const Vector3 places[] = {{8.75f, 0, 97.5f}, {186.25f, 0, 97.5f}, {97.5f, 0, 8.75f}, {97.5f, 0, 186.25f}};
    for (std::size_t k = 0; k < 4; ++k) {
        auto* box = strips[k]->gameObject()->getComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->size(), sizes[k]) << k;
        EXPECT_EQ(box->center(), Vector3(0, 0.5f, 0));
        EXPECT_EQ(strips[k]->position(), places[k]) << k;
    }
    ASSERT_EQ(gradients.size(), 2u);
    // The gradient stands on the outer face of wall column 35, at 35 × 5 + 2.5 = 177.5. Its height
    // of 10 puts the centre at y = 5. Only the right and upper walls get one.
    EXPECT_EQ(gradients[0]->position(), Vector3(177.5f, 5, 97.5f));
    EXPECT_EQ(gradients[0]->localScale(), Vector3(200, 10, 1));
    EXPECT_NEAR(gradients[0]->forward().x, 1.0f, 1e-4f) << "yaw 90 along the right-hand wall";
    EXPECT_EQ(gradients[1]->position(), Vector3(97.5f, 5, 177.5f));
}

// ---- road details ----------------------------------------------------------------------------

// Two two-lane roads crossing at the intersection whose lower-left cell is (8, 8).
class RoadDetails : public CityDressing {
protected:
    void SetUp() override {
        CityDressing::SetUp();
        map = Grid2D<int>(20, 20, CellTypes::Sidewalk);
        fill(map, 8, 0, 9, 19, CellTypes::Road);
        fill(map, 0, 8, 19, 9, CellTypes::Road);
        directions = Grid2D<int>(20, 20, -1);
        blocked = Grid2D<bool>(20, 20, false);
        replaced = Grid2D<bool>(20, 20, false);
        blocksFor(20, 20);
        set.PedestrianCrossingPrefab.set(tpl("Crossing"));
        set.TrafficLights.set(tpl("Lights"));
        markers["intersections"] = {{8, 8}};
        // One default entry has to exist before the next line can index it.
        set.RoadPrefabs.WeightedFrequencyPrefabs = {{}};
        set.RoadPrefabs.WeightedFrequencyPrefabs[0].Prefab.set(tpl("Road"));
        // Empty slots: the steps draw as they would, and place nothing.
        set.RoadDividerLinesPrefabs.WeightedFrequencyPrefabs = {{}};
        set.SidewalksDecorationPrefabs.WeightedFrequencyPrefabs = {{}};
        set.initialize();
    }
    void run() {
        placer.PlaceTiles(settings, set, map, directions, blocked, replaced, markers, 3, merged);
    }
    Grid2D<int> map;
    Grid2D<int> directions;
    Grid2D<bool> blocked;
    Grid2D<bool> replaced;
    Markers markers;
    MapGeneratorRoadDetailsPlacer placer;
};

TEST_F(RoadDetails, EveryTwoLaneSideOfAnIntersectionGetsCrossingsAndLights) {
    run();
    std::vector<Vector3> crossings;
    for (Transform* t : placed("Crossing")) crossings.push_back(t->position());
    // In cells these are (8, 7) and (9, 7) below the intersection, (7, 9) and (7, 8) to its left,
    // (10, 8) and (10, 9) to its right, and (9, 10) and (8, 10) above. The order of placement does
    // not matter, since each position is looked up on its own.
    const std::vector<Vector3> expected = {{40, 0.05f, 35}, {45, 0.05f, 35}, {35, 0.05f, 45}, {35, 0.05f, 40},
                                           {50, 0.05f, 40}, {50, 0.05f, 45}, {45, 0.05f, 50}, {40, 0.05f, 50}};
    ASSERT_EQ(crossings.size(), expected.size());
    for (const Vector3& e : expected) EXPECT_NE(std::find(crossings.begin(), crossings.end(), e), crossings.end()) << e.x << "," << e.z;
    EXPECT_EQ(placed("Lights").size(), 4u);
    // The occupied area is the 2 × 2 intersection grown by one cell on each side, corners
    // included: 4 × 4 cells from 7 to 10.
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y) EXPECT_EQ(placer.occupied()(x, y), x >= 7 && x <= 10 && y >= 7 && y <= 10) << x << "," << y;
}

TEST_F(RoadDetails, AWideOrBlockedSideGetsNoCrossingButTheBlockIsStillOccupied) {
    // The widening ends at row 6, while the crossing would stand in row 7, which is still two
    // lanes wide. The refusal therefore depends on the placer looking further down the road than
    // the crossing itself.
    fill(map, 10, 0, 10, 6, CellTypes::Road);  // the road leaving downward is three lanes wide
    blocked(7, 11) = true;                        // one of the six check cells of the road leaving upward
    run();
    EXPECT_EQ(placed("Crossing").size(), 4u) << "left and right sides only";
    EXPECT_EQ(placed("Lights").size(), 2u);
    EXPECT_TRUE(placer.occupied()(10, 10));
    EXPECT_TRUE(placer.occupied()(7, 7));
}

TEST_F(RoadDetails, StraightDividerWalksOfTwoFiveOrEightPointsGetPlanters) {
    // A two-lane road along x (lanes y = 2 and 3) walked rightward, ending on occupied cells.
    struct Case {
        int length;
        std::vector<int> planters;
    };
    // In these cases planters stand at every third point when the length leaves a remainder of 2
    // on division by 3, so that a point is left after the last one: 8 points give 0, 3 and 6. A
    // length of 4 leaves 1 and gets none.
    for (const Case& c : {Case{2, {0}}, Case{4, {}}, Case{5, {0, 3}}, Case{8, {0, 3, 6}}}) {
        Grid2D<int> road(20, 6, CellTypes::Sidewalk);
        // Nothing is occupied here, so the walk ends where the road gives way to sidewalk, at x =
        // c.length.
        Grid2D<bool> occupied(20, 6, false);
        fill(road, 0, 2, c.length - 1, 3, CellTypes::Road);
        const auto walk = MapGeneratorRoadDetailsPlacer::walkDivider(road, occupied, {0, 2}, Vector2Int::right());
        EXPECT_EQ(static_cast<int>(walk.points.size()), c.length);
        EXPECT_TRUE(walk.straight);
        EXPECT_EQ(MapGeneratorRoadDetailsPlacer::planterPoints(walk), c.planters) << c.length;
    }
    // A walk with a sideways shift: lines but no planters.
    Grid2D<int> road(20, 6, CellTypes::Sidewalk);
    // The lanes drop from rows 2 and 3 to rows 1 and 2 at x = 3, which forces the divider one cell
    // sideways. The six road columns then yield four points.
    fill(road, 0, 2, 2, 3, CellTypes::Road);
    fill(road, 3, 1, 5, 2, CellTypes::Road);
    const auto shifted = MapGeneratorRoadDetailsPlacer::walkDivider(road, Grid2D<bool>(20, 6, false), {0, 2}, Vector2Int::right());
    EXPECT_EQ(shifted.points.size(), 4u) << "the point before the shift is dropped";
    EXPECT_FALSE(shifted.straight);
    EXPECT_TRUE(MapGeneratorRoadDetailsPlacer::planterPoints(shifted).empty());
    // A walk stops at the first occupied cell.
    Grid2D<int> longRoad(20, 6, CellTypes::Sidewalk);
    Grid2D<bool> occupied(20, 6, false);
    fill(longRoad, 0, 2, 19, 3, CellTypes::Road);
    // Only the lane beside the walked row is occupied, and that is enough to end the walk. Points
    // 0 to 5 remain, which makes six.
    occupied(6, 3) = true;
    EXPECT_EQ(MapGeneratorRoadDetailsPlacer::walkDivider(longRoad, occupied, {0, 2}, Vector2Int::right()).points.size(), 6u);
}

TEST_F(RoadDetails, AParkingStripOfFiveGetsTwoLinesAndNarrowRoadEndsGetArrows) {
    markers["intersections"].clear();
    set.ParkingLinesPrefab.set(tpl("Parking"));
    set.ChangeDirectionArrowPrefab.set(tpl("Turn"));
    // The markers are read in pairs of first and last cell, both inclusive, so this strip covers x
    // = 2 to 6.
    markers["parkings"] = {{2, 15}, {6, 15}};
    // A narrow road's last cell heading 90 under a lane heading 0: a turn arrow, mirrored.
    map(3, 12) = CellTypes::Road;
    directions(3, 12) = 90;
    directions(3, 13) = 0;
    directions(14, 3) = 45;
    directions(14, 4) = 0;
    // Each pair is a road's last cell followed by the cell beyond it. The first pair differs by 90
    // degrees and qualifies, the second differs by 45. In the third, (0, 20) lies outside the
    // 20-cell grid, so it has to be caught before it is used as an index.
    markers["narrowRoadsEnds"] = {{3, 12}, {3, 13}, {14, 3}, {14, 4}, {0, 19}, {0, 20}};
    run();
    std::vector<Vector3> lines;
    for (Transform* t : placed("Parking")) lines.push_back(t->position());
    EXPECT_EQ(lines, (std::vector<Vector3>{{12.5f, 0.05f, 75}, {22.5f, 0.05f, 75}})) << "0.5 and 2.5 cells from the end";
    const std::vector<Transform*> arrows = placed("Turn");
    ASSERT_EQ(arrows.size(), 1u) << "a 45 degree difference and a pair off the map get none";
    // The arrow stands on the road's last cell, (3, 12), and not on the lane it points to.
    EXPECT_EQ(arrows[0]->position(), Vector3(15, 0.05f, 60));
    EXPECT_EQ(arrows[0]->localScale(), Vector3(-1, 1, 1)) << "a difference of 90 turns the other way";
    EXPECT_NEAR(arrows[0]->forward().z, 1.0f, 1e-4f) << "pointing to the cell beyond";
}

// ---- buildings -------------------------------------------------------------------------------

class Buildings : public CityDressing {
protected:
    void SetUp() override {
        CityDressing::SetUp();
        // Everything starts as road, so the sidewalk patches painted by the tests are the only
        // ground that can become a plaza.
        map = Grid2D<int>(30, 30, CellTypes::Road);
        blocked = Grid2D<bool>(30, 30, false);
        replaced = Grid2D<bool>(30, 30, false);
    }
    // The footprint is size × size cells. An empty template list gives a group that has a size but
    // nothing to place.
    BuildingsGroup group(int size, std::vector<GameObject*> templates) {
        BuildingsGroup g;
        g.Size = {size, size};
        for (GameObject* t : templates) {
            g.Prefabs.emplace_back();
            g.Prefabs.back().set(t);
        }
        return g;
    }
    Grid2D<int> map;
    Grid2D<bool> blocked;
    Grid2D<bool> replaced;
};

TEST_F(Buildings, BuildingsOfAPlazaKeepAOneCellGapAndBlockOnlyTheirFootprints) {
    // Open sidewalk x, y = 5..16 (plaza cells 6..15: those whose neighbours are all sidewalk).
    fill(map, 5, 5, 16, 16, CellTypes::Sidewalk);
    set.BuildingsGroups = {group(2, {tpl("House")})};
    MapGeneratorBuildingsPlacer placer;
    placer.PlaceTiles(set, map, blocked, replaced, 11, generator->transform());
    ASSERT_EQ(placer.plazas.size(), 1u);
    // The rectangle holds a corner and a size: cells 6 to 15 make a width and height of 10.
    EXPECT_EQ(placer.plazas[0].Bounds, RectInt(6, 6, 10, 10));
    const std::vector<Transform*> houses = placed("House");
    // The count depends on random draws, so only a lower bound is checked. A 2 × 2 house has 9 × 9
    // = 81 possible corners in this plaza, and one house with its gap rules out at most 5 × 5 = 25
    // of them. Three houses rule out at most 75, so a placer that goes on until nothing fits
    // reaches four.
    ASSERT_GE(houses.size(), 4u);
    std::vector<Vector2Int> corners;
    for (Transform* t : houses) {
        const Vector3 p = t->position();
        // Turns the centre of a footprint back into its lower-left cell: a house on cells 6 and 7
        // is centred at 32.5, and 32.5 / 5 - 0.5 = 6. Rounding absorbs float error that a plain
        // cast would truncate to the cell below.
        corners.emplace_back(static_cast<int>(std::lround(p.x / 5.0f - 0.5f)), static_cast<int>(std::lround(p.z / 5.0f - 0.5f)));
        EXPECT_EQ(std::fmod(p.x, 5.0f), 2.5f) << "a 2 × 2 footprint is centred between its cells";
    }
    int blockedCells = 0;
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 30; ++y) blockedCells += blocked(x, y) ? 1 : 0;
    // Four cells per house in total, together with the footprint check below, shows that the gaps
    // stay unblocked.
    EXPECT_EQ(blockedCells, 4 * static_cast<int>(houses.size()));
    for (std::size_t a = 0; a < corners.size(); ++a) {
        for (int dx = 0; dx < 2; ++dx)
            for (int dy = 0; dy < 2; ++dy) EXPECT_TRUE(blocked(corners[a].x + dx, corners[a].y + dy));
        for (std::size_t b = a + 1; b < corners.size(); ++b) {
            const int gapX = std::abs(corners[a].x - corners[b].x);
            const int gapY = std::abs(corners[a].y - corners[b].y);
            // Three is the two-cell footprint plus one free cell, and a gap along one axis is
            // enough. Corners (6, 6) and (8, 8) are 2 apart on both axes, so those houses would
            // touch diagonally and fail.
            EXPECT_TRUE(gapX >= 3 || gapY >= 3) << "no touching, not even at a corner";
        }
    }
}

TEST_F(Buildings, ThinPlazasAreDroppedAndMissingGroupsLeaveThePlazaOpen) {
    fill(map, 5, 5, 7, 13, CellTypes::Sidewalk);  // plaza cells only on column 6: 1 × 7
    // The inner cells run from 16 to 26 and from 6 to 19, which is 11 × 14. That is enough to be
    // kept as a plaza, and its left bound of 16 tells it from the strip, but the 20 × 20 Giant
    // below cannot fit.
    fill(map, 15, 5, 27, 20, CellTypes::Sidewalk);
    MapGeneratorBuildingsPlacer placer;
    placer.PlaceTiles(set, map, blocked, replaced, 4, generator->transform());  // no groups at all
    ASSERT_EQ(placer.plazas.size(), 1u) << "the 1 × 7 plaza is dropped";
    EXPECT_EQ(placer.plazas[0].Bounds.x, 16);
    EXPECT_TRUE(placed("House").empty());
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 30; ++y) EXPECT_FALSE(blocked(x, y));
    // A group without templates and a footprint that fits nowhere place nothing either.
    set.BuildingsGroups = {group(2, {}), group(20, {tpl("Giant")})};
    MapGeneratorBuildingsPlacer again;
    again.PlaceTiles(set, map, blocked, replaced, 4, generator->transform());
    EXPECT_TRUE(placed("Giant").empty());
}

// ---- cars and trash --------------------------------------------------------------------------

TEST_F(CityDressing, WithNoCarsWantedEveryLaneCellStillDrawsOnce) {
    Grid2D<int> map(12, 12, CellTypes::Sidewalk);
    Grid2D<int> directions(12, 12, -1);
    Grid2D<bool> blocked(12, 12, false);
    int lanes = 0;
    for (int x = 1; x <= 10; ++x) {
        directions(x, 4) = 90;
        directions(x, 5) = 270;
        lanes += 2;
    }
    blocked(3, 4) = true;
    --lanes;
    // This cell is left out of the lanes count, so a draw spent on it would shift the sequence
    // compared below.
    directions(0, 4) = 90;  // on the map's edge row: not tried
    settings.CarsAmount = 0.0f;
    set.CarsPrefabs.WeightedFrequencyPrefabs = {{}};
    set.CarsPrefabs.WeightedFrequencyPrefabs[0].Prefab.set(tpl("Sedan", {2, 1.5f, 4}));
    set.CarsPrefabs.Initialize();
    MapGeneratorCarsPlacer().PlaceTiles(settings, set, map, directions, blocked, {}, 21, generator->transform(), merged);
    // Takes the value that follows whatever the placer drew. Reseeding with the same 21 and
    // skipping 19 draws (2 × 10 lane cells less the blocked one) must lead to the same value. Any
    // other use of Random between the placer and this line would break the comparison.
    const float next = Random::value();
    Random::initState(21);
    for (int i = 0; i < lanes; ++i) Random::value();
    EXPECT_EQ(next, Random::value()) << "one draw per lane cell that is not blocked";
    EXPECT_TRUE(placed("Sedan").empty());
}

TEST_F(CityDressing, ParkedCarsUseTheSlotsOfWholeCellPairsAndNoBlockedPair) {
    Grid2D<int> map(20, 20, CellTypes::Sidewalk);
    Grid2D<int> directions(20, 20, -1);
    Grid2D<bool> blocked(20, 20, false);
    // With this amount at zero and no cell given a heading, the Sedans found below come from the
    // parking strips.
    settings.CarsAmount = 0.0f;
    set.CarsPrefabs.WeightedFrequencyPrefabs = {{}};
    set.CarsPrefabs.WeightedFrequencyPrefabs[0].Prefab.set(tpl("Sedan", {1.8f, 1.5f, 4.2f}));
    set.CarsPrefabs.Initialize();
    // Strips of 1 cell, of 5 (slots for four cells only) and of 2 with one cell blocked.
    Markers markers{{"parkings", {{2, 2}, {2, 2}, {2, 6}, {6, 6}, {2, 12}, {3, 12}}}};
    blocked(3, 12) = true;
    MapGeneratorCarsPlacer().PlaceTiles(settings, set, map, directions, blocked, markers, 8, generator->transform(), merged);
    const std::vector<Transform*> cars = placed("Sedan");
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(cars.empty());
    // The farthest a car moves from its slot: the offset and the placement jitter.
    const float reach = 0.4f + 5.0f / 3.0f + 0.01f;
    for (Transform* car : cars) {
        const Vector3 p = car->position();
        EXPECT_GT(std::abs(p.z - 10.0f), reach) << "a strip of one cell has no slot";
        EXPECT_GT(std::abs(p.z - 60.0f), reach) << "a pair with a blocked cell has no slot";
        // This is the last of six slots, spaced 2/3 of a cell apart from 1/6 of a cell before the
        // centre of cell 2, so three slots share each pair of cells. It lies at 5 × 5.167 = 25.83,
        // and with reach the limit is about 27.91, short of the fifth cell's centre at 30.
        EXPECT_LE(p.x, 5.0f * (2.0f - 1.0f / 6.0f + 5.0f * 2.0f / 3.0f) + reach) << "the fifth cell has no slot";
        EXPECT_EQ(p.y, 0.0f);
    }
}

TEST_F(CityDressing, APropIsLeftOutWhereItsBoxMeetsACollider) {
    GameObject* wall = GameObject::create("Wall");
    wall->transform()->setPosition(Vector3(10, 1, 10));
    wall->addComponent<BoxCollider>()->setSize({2, 2, 2});
    GameObject* bin = tpl("Bin", {1, 1, 1});
    // The wall covers x from 9 to 11. A bin one unit wide at 10.5 is inside it, while at 13 it
    // begins at 12.5 and is clear.
    EXPECT_FALSE(MapGeneratorCarsPlacer::fitsAt(bin, 10.5f, 10, Quaternion::identity()));
    EXPECT_TRUE(MapGeneratorCarsPlacer::fitsAt(bin, 13, 10, Quaternion::identity()));
    // No collider is near (30, 30), so the refusal can only come from the missing box.
    EXPECT_FALSE(MapGeneratorCarsPlacer::fitsAt(tpl("NoBox"), 30, 30, Quaternion::identity())) << "a template without a box";
    // The box stands 0.01 above the ground: a floor whose top is at 0 does not count.
    GameObject* floor = GameObject::create("Floor");
    floor->transform()->setPosition(Vector3(40, -25, 40));
    // With its centre at -25 and a height of 50, the floor's top is exactly at 0, right under the
    // bin.
    floor->addComponent<BoxCollider>()->setSize({20, 50, 20});
    EXPECT_TRUE(MapGeneratorCarsPlacer::fitsAt(bin, 40, 40, Quaternion::identity()));
}

TEST_F(CityDressing, TrashPointsFollowTheFixedNoiseWhateverTheSeed) {
    Grid2D<int> map(10, 10, CellTypes::Sidewalk);
    blocksFor(10, 10);
    set.TrashPrefabs.emplace_back();
    set.TrashPrefabs.back().set(tpl("Trash", {0.5f, 0.5f, 0.5f}));
    // Clears the props of the previous run before placing new ones. They must be gone at once,
    // since leftovers would be counted again and could stand in the way of the new props. Pointers
    // from an earlier call are therefore dead after the next one.
    const auto countFor = [&](int seed) {
        for (Transform* t : placed("Trash")) destroyImmediate(t->gameObject());
        Random::initState(seed);
        MapGeneratorTrashPlacer().PlaceTiles(set, map, merged);
        return placed("Trash");
    };
    const std::size_t a = countFor(1).size();
    EXPECT_GT(a, 0u);
    EXPECT_EQ(countFor(2).size(), a) << "nothing in the way: every candidate point gets its prop";
    for (Transform* t : countFor(3)) {
        const Vector3 p = t->position();
        // A block is 25 units wide and begins half a cell before its first cell centre, so block 1
        // starts at x = 22.5: a prop at 23 gives floor(25.5 / 25) = 1. The clamp assigns a prop
        // that lands past the map's edge to the nearest of the two blocks.
        const int i = std::clamp(static_cast<int>(std::floor((p.x + 2.5f) / 25.0f)), 0, 1);
        const int j = std::clamp(static_cast<int>(std::floor((p.z + 2.5f) / 25.0f)), 0, 1);
        EXPECT_EQ(t->parent(), merged(i, j)->transform()) << "each prop joins the block it lands in";
    }
}

} // namespace
} // namespace hm::game
