#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"
#include "engine/math/Vector2Int.h"
#include "game/citymap/Grid2D.h"
#include "game/citymap/MapGeneratorPrefabs.h"
#include "game/citymap/MapGeneratorSettings.h"
#include "game/combat/AssetRef.h"
#include "game/combat/TrackedEvent.h"

namespace hm::game {

// The city builder of the mission scene. When it is created it builds the whole map in that one
// frame from the run's seed: grid, sectors and roads, dressing pieces in merged 5 × 5-cell blocks,
// the navigation surface; then it raises MapGeneratedCallback once. Cell (x, y) lies at world
// (5x, 0, 5y).
class MapGenerator : public Behaviour {
    HM_COMPONENT(MapGenerator)

public:
    static constexpr float CellSize = 5.0f;
    static constexpr int MergedCellsAreaSize = 5;
    // Keeps a corrupt settings asset from asking for a grid of millions of cells.
    static constexpr int kLargestMapSize = 200;

    std::string CampaignPrefabsPath = "City/CampaignMapPrefabs";
    std::string EventPrefabsPath = "City/EventMapPrefabs";
    AssetRef<MapGeneratorSettings> CampaignMapSettings{"City/CampaignMapSettings"};
    AssetRef<MapGeneratorSettings> EventMapSettings{"City/EventMapSettings"};

    // Worker threads of the navigation bake (0: one per hardware thread). The surface is the same
    // whatever the count; phones and benchmarks set it to their core count.
    int navigationBuildThreads = 0;

    // Once, when the map is complete; subscribers that attach later get nothing.
    TrackedEvent<> MapGeneratedCallback;

    // The playable world rectangle (x, z) between the centres of the wall cells; zero without
    // settings.
    Rect GetMapRect() const;
    // Exactly Sidewalk and not blocked, with every in-grid neighbour exactly Sidewalk or Water and
    // not blocked.
    static bool IsPlazaTile(const Grid2D<int>& mapData, const Grid2D<bool>& blockedTiles, int x, int y);

    // The map as built. The passes get these as arguments; outside the generator they are read only.
    Ref<MapGeneratorSettings> settings;
    Ref<MapGeneratorPrefabs> prefabs;
    std::map<std::string, std::vector<Vector2Int>> markers;
    Grid2D<int> mapData;
    Grid2D<int> roadDirectionMap;
    Grid2D<bool> replacedTiles;
    Grid2D<bool> blockedTiles;
    Grid2D<Ref<GameObject>> mergedCellsGrid;
    int randomSeed = 0;
    // The sector layout of the road passes (kept for the later passes and for tools).
    std::vector<int> sectorEdgesX;
    std::vector<int> sectorEdgesY;
    Grid2D<bool> roadSectors;

    // The settings asset used when the chosen one is missing or unusable.
    static MapGeneratorSettings& defaultSettings();

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    friend class MapGeneratorTestAccess;

    void generate();
    void chooseSeedAndSettings();
    void createMergedCells();

    // The road network.
    std::vector<int> calculateSectorEdges(int size);
    Grid2D<RectInt> calculateSectorsRectangles(const std::vector<int>& edgesX, const std::vector<int>& edgesY, Vector2Int mapSize);
    Grid2D<bool> selectRoadSectors(int xCount, int yCount);
    std::vector<Vector2Int> getSectorsPossibleToSelect(const Grid2D<bool>& sectorsSelectedSoFar) const;
    void markInitialSidewalks();
    void markWideRoadsSectors(const Grid2D<RectInt>& rectInts, const Grid2D<bool>& selectedRoadSectors);
    void markRoadSector(const RectInt& sectorRect);
    void selectAndMarkExitRoads(const Grid2D<bool>& selectedRoadSectors, const std::vector<int>& edgesX,
                                const std::vector<int>& edgesY, Vector2Int mapSize);
    void applyWideRoadDistortions(const Grid2D<bool>& selectedRoadSectors, const Grid2D<RectInt>& sectorsRects);
    void markSkewedTiles(const RectInt& rect, bool horizontal);
    void markAreaWithoutCars(Vector2Int pointA, Vector2Int pointB);

    // Water and bridges.
    static std::vector<Vector2Int> borderSectorsRing(int nx, int ny);
    void selectAndMarkWaterSectors(const Grid2D<RectInt>& sectorsRects, const Grid2D<bool>& selectedRoadSectors);
    void eliminateNarrowWaterAreas();
    void findAndMarkBridges();
    void findAndMarkBridgesInDirection(const std::array<int, 6>& pattern, Vector2Int checkDirection, Vector2Int startingPoint);
    bool checkPatternInDirection(const std::array<int, 6>& pattern, Vector2Int direction, Vector2Int startPoint) const;
    void markBridgeInDirection(Vector2Int direction, Vector2Int startPoint, const std::array<int, 6>& pattern);

    // Narrow roads and parking lots.
    void selectAndMarkNarrowRoads();
    Grid2D<int> calculateRoadDistanceMap() const;
    int calculatePointsFarthestFromRoads(const Grid2D<int>& roadDistanceMap, std::vector<Vector2Int>& highestNumberCells,
                                         const Grid2D<bool>& bannedRoadStartPoints) const;
    bool isNarrowRoadDirectionValid(Vector2Int currentRoadPoint, Vector2Int roadDirection) const;
    void markNarrowRoadInDirection(Vector2Int currentRoadPoint, Vector2Int roadDirection, const Grid2D<int>& roadDistanceMap,
                                   bool forwardDirection);
    // The heading of a narrow road's start cell from its forward leg e1 and backward leg e2:
    // straight roads keep their heading, turns take the diagonal between the two.
    static int narrowRoadStartHeading(Vector2Int e1, Vector2Int e2);
    void selectAndMarkParkingLots();
    int getPointDistanceToRoadOrWater(Vector2Int point, Vector2Int direction) const;

    void setRoad(Vector2Int cell);
    void setHeading(Vector2Int cell, int heading);
    void bakeNavigationSurface();

};

} // namespace hm::game
