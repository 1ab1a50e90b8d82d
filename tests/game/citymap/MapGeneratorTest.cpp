/*
 * Tests the city generator in two ways. Small tests prepare a bare generator and run a single step
 * through MapGeneratorTestAccess, with sizes and rectangles chosen so that the results can be
 * worked out by hand. Larger ones call build, which wakes a generator in the scene and lets it
 * make a whole city, then look at its grids, markers, merged blocks and walkable surface. For a
 * repeated build, hashOf folds the result into one number, so that two cities can be compared at
 * once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/templates/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/render/MeshRenderer.h"
#include "game/citymap/CellTypes.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MeshCombine.h"
#include "tests/game/citymap/MapGeneratorTestAccess.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {

namespace {

// A settings asset whose sector sizes are fixed draws: every size draw gives `size`.
MapGeneratorSettings fixedSectors(int size) {
    MapGeneratorSettings s;
    s.MinSectorSize = s.MaxSectorSize = size;
    return s;
}

class CityGenerator : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        content::registerTemplates();
        // The flag is static and keeps its value from one test to the next, so it is set here for
        // each of them.
        MeshCombine::MergingEnabled = true;
    }

    // A generator made in the scene the way the mission scene makes it: it builds when it wakes.
    MapGenerator* build(int seedState, const std::function<void(MapGenerator&)>& configure = {}) {
        GameObject* go = GameObject::create("MapGenerator");
        go->setActive(false);
        auto* g = go->addComponent<MapGenerator>();
        if (configure) configure(*g);
        // Seeded right before activation, after the component is added and configured, so that
        // random numbers drawn by those steps cannot change the city. Activation runs the build,
        // and g is finished on return.
        Random::initState(seedState);
        go->setActive(true);
        return g;
    }

    // One step in the manner of FNV-1a: xor, then multiply, wrapping in 64 bits. Because each step
    // builds on the last, the order in which values are mixed in matters.
    static std::uint64_t mix(std::uint64_t h, std::int64_t v) {
        h ^= static_cast<std::uint64_t>(v);
        return h * 1099511628211ull;
    }
    template <class T>
    static std::uint64_t hashGrid(std::uint64_t h, const Grid2D<T>& grid) {
        // The size goes in first, so a 2 × 3 and a 3 × 2 grid with the same run of cells differ.
        h = mix(h, grid.width());
        h = mix(h, grid.height());
        for (const auto& c : grid.cells()) h = mix(h, static_cast<std::int64_t>(c));
        return h;
    }
    // Everything a seed decides: the grids, the markers and where each dressing piece went.
    static std::uint64_t hashOf(const MapGenerator& g) {
        std::uint64_t h = 1469598103934665603ull;
        h = mix(h, g.randomSeed);
        h = hashGrid(h, g.mapData);
        h = hashGrid(h, g.roadDirectionMap);
        h = hashGrid(h, g.replacedTiles);
        h = hashGrid(h, g.blockedTiles);
        for (const auto& [name, cells] : g.markers) {
            for (char c : name) h = mix(h, c);
            for (const Vector2Int& c : cells) h = mix(mix(h, c.x), c.y);
        }
        for (int i = 0; i < g.mergedCellsGrid.width(); ++i) {
            for (int j = 0; j < g.mergedCellsGrid.height(); ++j) {
                const GameObject* block = g.mergedCellsGrid(i, j).get();
                if (!block) continue;
                for (const auto& piece : block->children()) {
                    const Vector3 p = piece->transform()->position();
                    const Vector3 f = piece->transform()->forward();
                    // Rounding to hundredths keeps tiny float differences out of the hash. Height
                    // is scaled by 1000 first, so small vertical offsets still count: 0.002
                    // becomes 2.0 and then 200, where it would otherwise round to 0.
                    for (float v : {p.x, p.y * 1000.0f, p.z, f.x, f.z}) h = mix(h, static_cast<std::int64_t>(std::lround(v * 100.0f)));
                    for (char c : piece->name()) h = mix(h, c);
                }
            }
        }
        // The dressing outside the merged blocks: water, bridges, walls' strips, buildings, cars.
        for (const char* name : {"WaterContainer", "BridgesContainer", "WallsContainer", "BuildingsContainer", "CarsContainer"}) {
            // The name is mixed in even when the container is missing, so a piece that moves to
            // another container changes the hash.
            for (char c : std::string(name)) h = mix(h, c);
            if (const Transform* container = g.transform()->find(name)) h = hashTree(h, container);
        }
        return h;
    }
    // Walks the children depth first and in their order, so swapping two different siblings
    // changes the hash. The merged blocks above go one level deep only.
    static std::uint64_t hashTree(std::uint64_t h, const Transform* t) {
        for (int i = 0; i < t->childCount(); ++i) {
            const Transform* c = t->getChild(i);
            const Vector3 p = c->position();
            const Vector3 f = c->forward();
            for (float v : {p.x, p.y * 1000.0f, p.z, f.x, f.z}) h = mix(h, static_cast<std::int64_t>(std::lround(v * 100.0f)));
            for (char ch : c->gameObject()->name()) h = mix(h, ch);
            h = hashTree(h, c);
        }
        return h;
    }
};

TEST_F(CityGenerator, SectorEdgesCentreTheInnerSectors) {
    MapGenerator g;
    MapGeneratorSettings tens = fixedSectors(10);
    MapGeneratorTestAccess::prepare(g, tens, 1, 40, 40);
    // The sums 10, 20 and 30 are below 39, while 40 is not. The offset is ((40 + 10 - 30) div 2) -
    // 10 = 0, so they stay where they are, after the leading 0.
    EXPECT_EQ(MapGeneratorTestAccess::sectorEdges(g, 40), (std::vector<int>{0, 10, 20, 30}));
    MapGeneratorSettings thirteen = fixedSectors(13);
    MapGeneratorTestAccess::prepare(g, thirteen, 1, 40, 40);
    // Sums 13, 26, 39: 39 is not below 39; offset ((40 + 13 - 26) div 2) - 13 = 0.
    EXPECT_EQ(MapGeneratorTestAccess::sectorEdges(g, 40), (std::vector<int>{0, 13, 26}));
    MapGeneratorSettings twelve = fixedSectors(12);
    MapGeneratorTestAccess::prepare(g, twelve, 1, 40, 40);
    // Sums 12, 24, 36: offset ((40 + 12 - 36) div 2) - 12 = -4.
    EXPECT_EQ(MapGeneratorTestAccess::sectorEdges(g, 40), (std::vector<int>{0, 8, 20, 32}));
}

TEST_F(CityGenerator, ThreeByThreeSectorsMakeOnlyTheMiddleARoadSector) {
    MapGenerator g;
    MapGeneratorSettings s;
    for (int seed : {1, 2, 3}) {
        MapGeneratorTestAccess::prepare(g, s, seed, 40, 40);
        const Grid2D<bool> sectors = MapGeneratorTestAccess::roadSectors(g, 3, 3);
        int count = 0;
        for (auto c : sectors.cells()) count += c;
        EXPECT_EQ(count, 1);
        EXPECT_TRUE(sectors(1, 1));
    }
    // Five by five: a target from 4 (4.5 rounds to 4) up to 6 (6.75 rounds to 7, excluded).
    for (int seed = 1; seed < 20; ++seed) {
        MapGeneratorTestAccess::prepare(g, s, seed, 40, 40);
        const Grid2D<bool> sectors = MapGeneratorTestAccess::roadSectors(g, 5, 5);
        int count = 0;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) {
                count += sectors(i, j);
                if (i == 0 || j == 0 || i == 4 || j == 4) {
                    EXPECT_FALSE(sectors(i, j));
                }
            }
        // Of the 25 sectors the inner 3 × 3 can carry roads. Half of those nine is 4.5 and three
        // quarters is 6.75, which is where the bounds come from.
        EXPECT_GE(count, 4);
        EXPECT_LE(count, 6);
    }
}

TEST_F(CityGenerator, ARingRoadKeepsToTheRight) {
    MapGenerator g;
    MapGeneratorSettings s;
    MapGeneratorTestAccess::prepare(g, s, 1, 40, 40);
    MapGeneratorTestAccess::markRoadSector(g, RectInt(10, 10, 12, 12));
    struct Case {
        Vector2Int cell;
        int heading;
    };
    // Headings are 0 up, 90 right, 180 down and 270 left, and -1 means none. The ring is two lanes
    // wide: along the bottom, row 10 runs right and row 11 left; on the left side, column 10 runs
    // down and column 11 up. In the lower left crossing (10, 10) and (11, 11) have no heading,
    // while the other two cells keep one.
    for (const Case& c : {Case{{11, 10}, 90}, Case{{12, 11}, 270}, Case{{10, 11}, 180}, Case{{11, 12}, 0}, Case{{23, 11}, 0},
                          Case{{22, 12}, 180}, Case{{10, 10}, -1}, Case{{11, 11}, -1}}) {
        EXPECT_EQ(g.roadDirectionMap(c.cell.x, c.cell.y), c.heading) << c.cell.x << "," << c.cell.y;
    }
    EXPECT_EQ(g.mapData(10, 10), CellTypes::Road);
    EXPECT_EQ(g.mapData(23, 23), CellTypes::Road);
    EXPECT_EQ(g.mapData(12, 12), CellTypes::Sidewalk) << "the block inside the ring";
    EXPECT_EQ(g.mapData(24, 12), CellTypes::Sidewalk);
    // The marker is the lower left cell of each 2 × 2 crossing; the far ones start at 10 + 12 =
    // 22.
    EXPECT_EQ(g.markers["intersections"], (std::vector<Vector2Int>{{10, 10}, {10, 22}, {22, 10}, {22, 22}}));
}

TEST_F(CityGenerator, ExitRoadsRunFromTheEdgeIntoTheRing) {
    MapGenerator g;
    MapGeneratorSettings s;
    MapGeneratorTestAccess::prepare(g, s, 5, 40, 40);
    const std::vector<int> edges{0, 13, 26};
    Grid2D<bool> sectors(3, 3, false);
    sectors(1, 1) = true;
    MapGeneratorTestAccess::markRoadSector(g, RectInt(13, 13, 13, 13));
    MapGeneratorTestAccess::exitRoads(g, sectors, edges, edges);
    const auto& exits = g.markers["exitRoads"];
    ASSERT_TRUE(exits.size() == 8u || exits.size() == 10u) << "4 or 5 of the 8 candidates";
    const std::vector<Vector2Int> firstLanes{{13, 0}, {26, 0}, {14, 39}, {27, 39}, {0, 14}, {0, 27}, {39, 13}, {39, 26}};
    // Exits are stored as pairs with this lane second, hence the odd indices. The eight candidates
    // are two on each side of the map.
    for (std::size_t k = 1; k < exits.size(); k += 2)
        EXPECT_NE(std::find(firstLanes.begin(), firstLanes.end(), exits[k]), firstLanes.end());
    for (std::size_t k = 0; k + 1 < exits.size(); k += 2) {
        // The draw may leave this exit out, and then nothing below is checked. If it is there,
        // column 13 leads down and out of the map and column 14 up into it, as far as row 12, just
        // below the ring.
        if (exits[k + 1] != Vector2Int(13, 0)) continue;
        EXPECT_EQ(exits[k], Vector2Int(14, 0));
        for (int y = 0; y <= 12; ++y) {
            EXPECT_EQ(g.mapData(13, y), CellTypes::Road);
            EXPECT_EQ(g.roadDirectionMap(13, y), 180);
            EXPECT_EQ(g.roadDirectionMap(14, y), 0);
        }
    }
}

TEST_F(CityGenerator, SmallSectorsGetNoDistortionsButTheMarkerListExists) {
    MapGenerator g;
    MapGeneratorSettings s = fixedSectors(7);
    MapGeneratorTestAccess::prepare(g, s, 5, 40, 40);
    Grid2D<bool> sectors(5, 5, false);
    sectors(2, 2) = true;
    MapGeneratorTestAccess::distortions(g, sectors, {0, 7, 14, 21, 28}, {0, 7, 14, 21, 28});
    // Asked before the operator[] below, which would create the missing entry itself and hide the
    // fault.
    ASSERT_TRUE(g.markers.count("distortions"));
    EXPECT_TRUE(g.markers["distortions"].empty());
    for (auto c : g.replacedTiles.cells()) EXPECT_FALSE(c);
}

TEST_F(CityGenerator, AJogLeavesPairsReplacedCellsAndAStretchWithoutHeadings) {
    // Over many seeds, every distortion pair is two cells diagonal across a one-cell jog, its four
    // replaced cells are set, and the stretch between the pair has no heading.
    int jogs = 0;
    for (int seed = 0; seed < 6; ++seed) {
        MapGenerator* g = build(seed);
        const auto& d = g->markers.at("distortions");
        ASSERT_EQ(d.size() % 2, 0u);
        for (std::size_t k = 0; k < d.size(); k += 2) {
            ++jogs;
            const Vector2Int a = d[k], b = d[k + 1];
            // For example (10, 20) and (11, 22): 1 + 2 = 3. The sum alone would also allow three
            // cells in a straight line.
            EXPECT_EQ(std::abs(a.x - b.x) + std::abs(a.y - b.y), 3) << "two along the road, one across";
            EXPECT_TRUE(g->replacedTiles.get(a.x, a.y, true));
            EXPECT_TRUE(g->replacedTiles.get(b.x, b.y, true));
            // Covers the whole rectangle between the two cells, 2 × 3 for a jog. Cells off the
            // grid read as -1 and pass.
            for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x)
                for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y) EXPECT_EQ(g->roadDirectionMap.get(x, y, -1), -1);
        }
        // Removes this city at once, so that the next seed builds in a scene without it.
        destroyImmediate(g->gameObject());
    }
    EXPECT_GT(jogs, 0);
}

TEST_F(CityGenerator, MapRectLiesBetweenTheWallCellCentres) {
    MapGenerator g;
    EXPECT_EQ(g.GetMapRect(), Rect()) << "no settings yet";
    MapGeneratorSettings s;
    MapGeneratorTestAccess::prepare(g, s, 1, 40, 50);
    // With cells of 5 units the rectangle starts at cell 4, 4 * 5 = 20. It spans 5 * (40 - 9) =
    // 155 by 5 * (50 - 9) = 205 units, so it ends at cells 35 and 45, four short of the last ones.
    EXPECT_EQ(g.GetMapRect(), Rect(20, 20, 155, 205));
}

TEST_F(CityGenerator, PlazaCellsAreOpenSidewalkAwayFromRoadsAndBridges) {
    Grid2D<int> map(5, 5, CellTypes::Sidewalk);
    Grid2D<bool> blocked(5, 5, false);
    EXPECT_TRUE(MapGenerator::IsPlazaTile(map, blocked, 0, 0)) << "cells outside the grid do not count";
    // A bridge cell still has its sidewalk bit, so that bit alone must not make a plaza. The
    // changes to the map add up from here on.
    map(2, 2) = CellTypes::Sidewalk | CellTypes::Bridge;
    EXPECT_FALSE(MapGenerator::IsPlazaTile(map, blocked, 2, 2));
    EXPECT_FALSE(MapGenerator::IsPlazaTile(map, blocked, 1, 1)) << "next to a bridge cell";
    map(2, 2) = CellTypes::Water;
    EXPECT_TRUE(MapGenerator::IsPlazaTile(map, blocked, 1, 1)) << "water beside a plaza is fine";
    map(4, 4) = CellTypes::Road;
    EXPECT_FALSE(MapGenerator::IsPlazaTile(map, blocked, 3, 3));
    blocked(0, 2) = true;
    EXPECT_FALSE(MapGenerator::IsPlazaTile(map, blocked, 0, 2));
    EXPECT_FALSE(MapGenerator::IsPlazaTile(map, blocked, 1, 3)) << "next to a blocked cell";
}

TEST_F(CityGenerator, TheSameSeedBuildsTheSameCity) {
    MapGenerator* first = build(4242);
    const std::uint64_t a = hashOf(*first);
    const int seed = first->randomSeed;
    destroyImmediate(first->gameObject());
    MapGenerator* second = build(4242);
    EXPECT_EQ(second->randomSeed, seed);
    EXPECT_EQ(hashOf(*second), a);
    // Pinned: a change here means every player's city for this seed changed (the passes, their
    // draws or the authored template set).
    EXPECT_EQ(a, 16323948437818546562u) << "hash " << a;
}

TEST_F(CityGenerator, SizesAreDrawnWidthFirstWithinTheSettingsAndMergedBlocksCoverTheGrid) {
    for (int seed = 0; seed < 6; ++seed) {
        MapGenerator* g = build(seed);
        EXPECT_GE(g->mapData.width(), 40);
        EXPECT_LE(g->mapData.width(), 50);
        EXPECT_GE(g->mapData.height(), 40);
        EXPECT_LE(g->mapData.height(), 50);
        // Adding 4 before dividing rounds up, so a partly filled block at the edge gets its own
        // entry: 40 cells give 8 blocks, 41 give 9.
        EXPECT_EQ(g->mergedCellsGrid.width(), (g->mapData.width() + 4) / 5);
        EXPECT_EQ(g->mergedCellsGrid.height(), (g->mapData.height() + 4) / 5);
        // Replays the draws from the generator's own seed. They match only if width and height are
        // its first two draws; the upper bound 51 is excluded.
        Random::initState(g->randomSeed);
        const int w = Random::range(40, 51);
        const int h = Random::range(40, 51);
        EXPECT_EQ(g->mapData.width(), w);
        EXPECT_EQ(g->mapData.height(), h);
        const GameObject* block = g->mergedCellsGrid(1, 2).get();
        ASSERT_NE(block, nullptr);
        // Block (1, 2) holds columns 5 to 9 and rows 10 to 14. Its middle cell is (7, 12), which
        // lies at 35 and 60.
        EXPECT_EQ(block->transform()->position(), Vector3(35, 0, 60));
        EXPECT_EQ(block->getComponent<MeshCombine>()->CombinedMeshContainerName, "Combined mesh [(1,2)]");
        for (const char* name : {"intersections", "exitRoads", "distortions"}) EXPECT_TRUE(g->markers.count(name)) << name;
        destroyImmediate(g->gameObject());
    }
}

// The surface is baked coarser than the street furniture: every street and sidewalk must still
// be walkable, and every street joined to the others, so enemies reach the hero anywhere.
TEST_F(CityGenerator, EveryStreetAndSidewalkIsWalkableAndTheStreetsAreJoined) {
    MapGenerator* g = build(31);
    const Rect inside = g->GetMapRect();  // within the wall ring
    std::vector<Vector3> roads;
    int sidewalks = 0;
    for (int x = 0; x < g->mapData.width(); ++x)
        for (int y = 0; y < g->mapData.height(); ++y) {
            const int cell = g->mapData(x, y);
            // Compares whole values, so sidewalk that also carries the bridge flag is skipped.
            if (cell != CellTypes::Road && cell != CellTypes::Sidewalk) continue;
            const Vector3 centre(MapGenerator::CellSize * static_cast<float>(x), 0, MapGenerator::CellSize * static_cast<float>(y));
            if (!inside.contains(Vector2(centre.x, centre.z))) continue;
            NavMeshHit hit;
            // Searching half a cell around the centre keeps the hit from coming from a cell
            // further away.
            ASSERT_TRUE(NavMesh::samplePosition(centre, hit, 0.5f * MapGenerator::CellSize, NavMesh::kAllAreas))
                << "cell (" << x << ", " << y << ") type " << cell;
            if (cell == CellTypes::Road)
                roads.push_back(hit.position);
            else
                ++sidewalks;
        }
    ASSERT_GT(roads.size(), 100u);
    ASSERT_GT(sidewalks, 100);
    // Every fifth street cell keeps the Debug run short; they spread over the whole map.
    for (size_t i = 5; i < roads.size(); i += 5) {
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::calculatePath(roads.front(), roads[i], NavMesh::kAllAreas, path));
        // The status is checked as well as the return value, because a path that stops short of
        // its goal can also be returned.
        EXPECT_EQ(path.status(), NavMeshPathStatus::Complete) << "to " << roads[i].x << ", " << roads[i].z;
    }
}

TEST_F(CityGenerator, TheCallbackComesOnceAfterTheSurfaceIsBakedAndTheTemplateSetIsReleased) {
    int calls = 0;
    bool surfaceThere = false;
    MapGenerator* g = build(77, [&](MapGenerator& gen) {
        // Added before activation, since the build runs inside it: calls is already 1 when build
        // returns, before a frame has passed. The surface is sampled inside the callback to show
        // that it is baked by then.
        gen.MapGeneratedCallback.add(TrackedCallback<>([&] {
            ++calls;
            NavMeshHit hit;
            surfaceThere = NavMesh::samplePosition(Vector3(100, 0, 100), hit, 2.0f, NavMesh::kAllAreas);
        }));
    });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(surfaceThere);
    EXPECT_FALSE(g->prefabs);
    GameObject* nav = g->transform()->find("NavMeshContainer")->gameObject();
    EXPECT_FLOAT_EQ(nav->transform()->position().y, -0.083333336f);
    stepFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(CityGenerator, BlocksMergeIntoAFewMeshesAndTheGroundStaysWalkable) {
    MapGenerator* g = build(99);
    // The merged meshes are looked for after two frames, not straight after the build.
    stepFrames(2);
    Transform* combined = g->transform()->find("CombinedMeshesContainer");
    ASSERT_NE(combined, nullptr);
    const int blocks = g->mergedCellsGrid.width() * g->mergedCellsGrid.height();
    // Open water is drawn by the water surface alone: only blocks with land in them get pieces.
    int landBlocks = 0;
    for (int i = 0; i < g->mergedCellsGrid.width(); ++i) {
        for (int j = 0; j < g->mergedCellsGrid.height(); ++j) {
            bool land = false;
            // The last blocks may reach past the grid, so inside is tested before the cell is
            // read.
            for (int x = 5 * i; x < 5 * i + 5; ++x)
                for (int y = 5 * j; y < 5 * j + 5; ++y) land = land || (g->mapData.inside(x, y) && g->mapData(x, y) != CellTypes::Water);
            landBlocks += land ? 1 : 0;
        }
    }
    EXPECT_GE(combined->childCount(), landBlocks) << "at least one merged mesh per block with land";
    EXPECT_LE(combined->childCount(), 3 * blocks);
    for (int i = 0; i < combined->childCount(); ++i)
        EXPECT_EQ(combined->getChild(i)->gameObject()->name().rfind("Combined mesh [(", 0), 0u) << combined->getChild(i)->gameObject()->name();
    NavMeshHit hit;
    const Rect r = g->GetMapRect();
    EXPECT_TRUE(NavMesh::samplePosition(Vector3(r.center().x, 0, r.center().y), hit, 1.0f, NavMesh::kAllAreas));
}

TEST_F(CityGenerator, MissingAssetsFallBackToDefaultsAndAnUndressedCity) {
    MapGenerator* g = build(5, [](MapGenerator& gen) {
        gen.CampaignPrefabsPath = "City/NoSuchSet";
        gen.CampaignMapSettings.setPath("City/NoSuchSettings");
    });
    EXPECT_TRUE(log->containsError("no settings asset"));
    EXPECT_TRUE(log->containsError("no template set"));
    EXPECT_GE(g->mapData.width(), 40);
    EXPECT_LE(g->mapData.width(), 50);
    // The blocks exist even without a template set, but stay empty. The check after this shows
    // that the walkable surface does not depend on the dressing pieces.
    for (int i = 0; i < g->mergedCellsGrid.width(); ++i)
        for (int j = 0; j < g->mergedCellsGrid.height(); ++j) EXPECT_EQ(g->mergedCellsGrid(i, j)->transform()->childCount(), 0);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::samplePosition(Vector3(100, 0, 100), hit, 2.0f, NavMesh::kAllAreas)) << "still walkable";
}

TEST_F(CityGenerator, UnusableSizesInTheSettingsAreRefused) {
    // Static, so the lambda can use it without a capture, and so its address stays valid while the
    // scene still holds the generator after this test body has ended.
    static MapGeneratorSettings broken;
    broken.MinSectorSize = 0;
    broken.MaxSectorSize = 0;
    MapGenerator* g = build(5, [](MapGenerator& gen) { gen.CampaignMapSettings.set(&broken); });
    EXPECT_TRUE(log->containsError("unusable sizes"));
    EXPECT_EQ(g->settings.get(), &MapGenerator::defaultSettings());
}

} // namespace
} // namespace hm::game
