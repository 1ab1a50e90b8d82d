/*
 * Forwards test calls to the passes of a MapGenerator, so a test can run one pass on a grid it has
 * laid out by hand. The prepare call puts the generator into a known blank state; the passes then
 * work on that shared state and leave their results in it or return them. Passes that take the map
 * size here read it from mapData, so they depend on prepare having run.
 */
#pragma once

#include <vector>

#include "engine/math/RectInt.h"
#include "engine/math/Vector2Int.h"
#include "game/citymap/CellTypes.h"
#include "game/citymap/MapGenerator.h"

namespace hm::game {

// Reaches the generator's passes one by one, as the pipeline calls them.
class MapGeneratorTestAccess {
public:
    // Gives the four grids the same width and height, so a cell that is valid in one is valid in
    // the others. Calling it again discards what earlier passes wrote, markers included.
    static void prepare(MapGenerator& g, MapGeneratorSettings& settings, int seed, int width, int height) {
        // Only the address is kept, so the settings object must outlive the passes called on g
        // afterwards.
        g.settings = &settings;
        g.randomSeed = seed;
        g.mapData = Grid2D<int>(width, height, CellTypes::Sidewalk);
        g.roadDirectionMap = Grid2D<int>(width, height, -1);
        g.replacedTiles = Grid2D<bool>(width, height, false);
        g.blockedTiles = Grid2D<bool>(width, height, false);
        g.markers.clear();
    }
    static std::vector<int> sectorEdges(MapGenerator& g, int size) { return g.calculateSectorEdges(size); }
    static Grid2D<bool> roadSectors(MapGenerator& g, int nx, int ny) { return g.selectRoadSectors(nx, ny); }
    static void markRoadSector(MapGenerator& g, RectInt r) { g.markRoadSector(r); }
    static void exitRoads(MapGenerator& g, const Grid2D<bool>& sectors, const std::vector<int>& x, const std::vector<int>& y) {
        g.selectAndMarkExitRoads(sectors, x, y, {g.mapData.width(), g.mapData.height()});
    }
    static void distortions(MapGenerator& g, const Grid2D<bool>& sectors, const std::vector<int>& x, const std::vector<int>& y) {
        // The rectangles are rebuilt from x and y, so these edges must describe the same layout as
        // sectors.
        g.applyWideRoadDistortions(sectors, g.calculateSectorsRectangles(x, y, {g.mapData.width(), g.mapData.height()}));
    }
    static std::vector<Vector2Int> borderRing(int nx, int ny) { return MapGenerator::borderSectorsRing(nx, ny); }
    static void waterSectors(MapGenerator& g, const Grid2D<RectInt>& rects) { g.selectAndMarkWaterSectors(rects, Grid2D<bool>()); }
    static void narrowWater(MapGenerator& g) { g.eliminateNarrowWaterAreas(); }
    static void bridges(MapGenerator& g) { g.findAndMarkBridges(); }
    static void narrowRoads(MapGenerator& g) { g.selectAndMarkNarrowRoads(); }
    static Grid2D<int> roadDistances(const MapGenerator& g) { return g.calculateRoadDistanceMap(); }
    static bool narrowRoadDirectionValid(const MapGenerator& g, Vector2Int s, Vector2Int d) { return g.isNarrowRoadDirectionValid(s, d); }
    static int startHeading(Vector2Int e1, Vector2Int e2) { return MapGenerator::narrowRoadStartHeading(e1, e2); }
    static void parkingLots(MapGenerator& g) { g.selectAndMarkParkingLots(); }
};

} // namespace hm::game
