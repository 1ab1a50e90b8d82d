/*
 * Builds the city in one pass from awake: it picks a seed, settings and template set, lays out the
 * cell grids, then lets a chain of placers turn them into objects. The grids and markers are the
 * shared state; early steps write cell types, and later ones read them and fill in blocked and
 * replaced tiles. Most steps draw from one random sequence, so their order is part of the result:
 * moving, adding or dropping a draw changes the city that a seed gives. Navigation is baked last,
 * over the finished objects, and then the callback is raised.
 */
#include "game/citymap/MapGenerator.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/citymap/CellTypes.h"
#include "game/citymap/MapGeneratorBridgesPlacer.h"
#include "game/citymap/MapGeneratorBuildingsPlacer.h"
#include "game/citymap/MapGeneratorCarsPlacer.h"
#include "game/citymap/MapGeneratorCollidersPlacer.h"
#include "game/citymap/MapGeneratorObjectivesPlacer.h"
#include "game/citymap/MapGeneratorRoadDetailsPlacer.h"
#include "game/citymap/MapGeneratorTileBrushPlacer.h"
#include "game/citymap/MapGeneratorTrashPlacer.h"
#include "game/citymap/MapGeneratorWallsPlacer.h"
#include "game/citymap/MapGeneratorWaterPlacer.h"
#include "game/citymap/MeshCombine.h"
#include "game/core/GameData.h"
#include "game/objectives/Mission.h"

namespace hm::game {

namespace {

// A settings asset whose sizes would hang the sector pass (a zero step) or blow up the grid.
bool usable(const MapGeneratorSettings& s) {
    // Each maximum must reach its minimum so that the size draws have a range that is not empty.
    return s.MinMapSize >= 1 && s.MaxMapSize >= s.MinMapSize && s.MaxMapSize <= MapGenerator::kLargestMapSize &&
           s.MinSectorSize >= 1 && s.MaxSectorSize >= s.MinSectorSize && s.WallSize >= 0 &&
           s.ObjectivesSpawnPointsMapEdgeBounds >= 1;
}

MapGeneratorPrefabs& emptyPrefabs() {
    // A static object, so the prefabs reference can point to it for the whole build without owning
    // it.
    static MapGeneratorPrefabs set;
    return set;
}

} // namespace

// One shared instance that lives until the program ends; a change made through the returned
// reference is seen by every later user of the defaults.
MapGeneratorSettings& MapGenerator::defaultSettings() {
    static MapGeneratorSettings defaults;
    return defaults;
}

// The build runs to its end in here, so the paths, settings assets and navigationBuildThreads must
// have their values before this call.
void MapGenerator::awake() { generate(); }

Rect MapGenerator::GetMapRect() const {
    const MapGeneratorSettings* s = settings.get();
    if (!s) return {};
    const float wall = static_cast<float>(s->WallSize) * CellSize;
    // With a WallSize of 2 and 50 cells across, the rectangle starts at 10 and is (50 - 4 - 1) * 5
    // = 225 wide, so it ends at 235, the centre of cell 47.
    return {wall, wall, static_cast<float>(mapData.width() - 2 * s->WallSize - 1) * CellSize,
            static_cast<float>(mapData.height() - 2 * s->WallSize - 1) * CellSize};
}

bool MapGenerator::IsPlazaTile(const Grid2D<int>& mapData, const Grid2D<bool>& blockedTiles, int x, int y) {
    // The type is compared as a whole value, not as a bit, so a sidewalk cell that also carries
    // Bridge (1 + 8 = 9) is refused.
    if (!mapData.inside(x, y) || mapData(x, y) != CellTypes::Sidewalk || blockedTiles.get(x, y, false)) return false;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const int nx = x + dx;
            const int ny = y + dy;
            // Cells beyond the map edge do not count against the tile: the corner (0, 0) is judged
            // by its three neighbours alone.
            if (!mapData.inside(nx, ny)) continue;
            const int v = mapData(nx, ny);
            if ((v != CellTypes::Sidewalk && v != CellTypes::Water) || blockedTiles.get(nx, ny, false)) return false;
        }
    }
    return true;
}

// Has to run before every other step: it sets settings and prefabs, which generate dereferences
// unchecked, seeds the random sequence and sizes all the grids.
void MapGenerator::chooseSeedAndSettings() {
    std::string prefabsPath = CampaignPrefabsPath;
    AssetRef<MapGeneratorSettings>* chosen = &CampaignMapSettings;
    if (GameData* gd = GameData::Instance()) {
        randomSeed = gd->getSessionLevelSeed();
        const Mission* mission = gd->GetCurrentMission();
        // Without a current mission the campaign paths stay in force.
        if (mission && mission->MissionType != MissionType::Campaign) {
            prefabsPath = EventPrefabsPath;
            chosen = &EventMapSettings;
        }
    } else {
        randomSeed = Random::range(0, 0x7fff);
    }
    MapGeneratorSettings* s = chosen->get();
    if (!s) {
        Debug::logError("MapGenerator: no settings asset; the default settings are used");
        s = &defaultSettings();
    } else if (!usable(*s)) {
        Debug::logError("MapGenerator: the settings asset has unusable sizes; the default settings are used");
        s = &defaultSettings();
    }
    settings = s;

    MapGeneratorPrefabs* set = Resources::load<MapGeneratorPrefabs>(prefabsPath);
    if (!set) {
        Debug::logError("MapGenerator: no template set at '" + prefabsPath + "'; the city gets no dressing");
        set = &emptyPrefabs();
    }
    prefabs = set;
    // Seeding comes before the size draws, so the map's dimensions depend on the seed too.
    Random::initState(randomSeed);
    markers.clear();

    // Width first, then height.
    const int width = Random::range(s->MinMapSize, s->MaxMapSize + 1);
    const int height = Random::range(s->MinMapSize, s->MaxMapSize + 1);
    mapData = Grid2D<int>(width, height, 0);
    // Here -1 stands for no heading yet, since 0 could not be told from a real one; in mapData 0
    // means that no cell type is set.
    roadDirectionMap = Grid2D<int>(width, height, -1);
    replacedTiles = Grid2D<bool>(width, height, false);
    blockedTiles = Grid2D<bool>(width, height, false);
    const auto blocks = [](int cells) {
        // Rounds up so that the cells left over at the far edge get a block as well: 52 cells give
        // 10.4 and so 11 blocks, the last one covering two cells.
        return static_cast<int>(std::ceil(static_cast<float>(cells) / static_cast<float>(MergedCellsAreaSize)));
    };
    mergedCellsGrid = Grid2D<Ref<GameObject>>(blocks(width), blocks(height));
}

// Fills mergedCellsGrid with one object per block; the placers that take the grid rely on its
// entries being there.
void MapGenerator::createMergedCells() {
    GameObject* container = GameObject::create("CombinedMeshesContainer", transform());
    container->transform()->setPosition(Vector3::zero());
    const int terrain = LayerMask::nameToLayer("TerrainPlane");
    const float block = CellSize * static_cast<float>(MergedCellsAreaSize);
    for (int i = 0; i < mergedCellsGrid.width(); ++i) {
        for (int j = 0; j < mergedCellsGrid.height(); ++j) {
            GameObject* cell = GameObject::create("", container->transform());
            // When the project has no such layer the block keeps the layer it was created with.
            if (terrain >= 0) cell->setLayer(terrain);
            // Cells are centred on multiples of CellSize, so a block starts half a cell before its
            // first centre. Block 0 holds the centres 0 to 20 and lies at 0.5 * 25 - 2.5 = 10, the
            // centre of its middle cell.
            cell->transform()->setPosition(Vector3((static_cast<float>(i) + 0.5f) * block - CellSize * 0.5f, 0.0f,
                                                   (static_cast<float>(j) + 0.5f) * block - CellSize * 0.5f));
            mergedCellsGrid(i, j) = cell;
            auto* combine = cell->addComponent<MeshCombine>();
            combine->CombinedMeshContainerName = "Combined mesh [(" + std::to_string(i) + "," + std::to_string(j) + ")]";
        }
    }
}

void MapGenerator::generate() {
    chooseSeedAndSettings();
    MapGeneratorSettings& s = *settings;
    MapGeneratorPrefabs& set = *prefabs;
    const Vector2Int mapSize(mapData.width(), mapData.height());

    // 1-9: merged cells, sectors and the road network.
    createMergedCells();
    sectorEdgesX = calculateSectorEdges(mapSize.x);
    sectorEdgesY = calculateSectorEdges(mapSize.y);
    const Grid2D<RectInt> rects = calculateSectorsRectangles(sectorEdgesX, sectorEdgesY, mapSize);
    roadSectors = selectRoadSectors(static_cast<int>(sectorEdgesX.size()), static_cast<int>(sectorEdgesY.size()));
    markInitialSidewalks();
    markWideRoadsSectors(rects, roadSectors);
    selectAndMarkExitRoads(roadSectors, sectorEdgesX, sectorEdgesY, mapSize);
    applyWideRoadDistortions(roadSectors, rects);

    // 10-14: water, narrow roads, parking lots and bridges.
    selectAndMarkWaterSectors(rects, roadSectors);
    eliminateNarrowWaterAreas();
    selectAndMarkNarrowRoads();
    selectAndMarkParkingLots();
    findAndMarkBridges();

    // 15: the hero and the mission's objectives on free cells.
    MapGeneratorObjectivesPlacer().PlaceTiles(s, mapData, blockedTiles, randomSeed);

    // 16-19: water surface, floor and water colliders, bridges, the wall ring (its brush draws
    // continue the sequence of step 15).
    MapGeneratorWaterPlacer().PlaceTiles(set, mapData, transform());
    MapGeneratorCollidersPlacer().PlaceTiles(set, mapData, transform());
    // Indexing the map makes an empty list when no bridge was marked, so the placer gets a valid
    // argument either way.
    MapGeneratorBridgesPlacer().PlaceTiles(set, markers["bridges"], transform());
    MapGeneratorWallsPlacer().PlaceTiles(s, set, mapData, blockedTiles, transform(), mergedCellsGrid);

    // 20: road details.
    MapGeneratorRoadDetailsPlacer roadDetails;
    roadDetails.roadPaintVerticalPosition = 0.05f;
    roadDetails.PlaceTiles(s, set, mapData, roadDirectionMap, blockedTiles, replacedTiles, markers, randomSeed, mergedCellsGrid);

    // 21: buildings and apartment blocks on the plazas.
    MapGeneratorBuildingsPlacer().PlaceTiles(set, mapData, blockedTiles, replacedTiles, randomSeed, transform());

    // 22-23: sidewalk and water-edge pieces, continuing the sequence.
    MapGeneratorTileBrushPlacer(CellTypes::Sidewalk, CellTypes::Road, set.SidewalkBrush.get())
        .ApplyBrush(mapData, replacedTiles, transform(), &mergedCellsGrid);
    MapGeneratorTileBrushPlacer(CellTypes::Water, CellTypes::Sidewalk, set.WaterEdgesBrush.get())
        .ApplyBrush(mapData, replacedTiles, transform(), &mergedCellsGrid);

    // 24-25: cars, then trash continuing the cars' sequence.
    MapGeneratorCarsPlacer().PlaceTiles(s, set, mapData, roadDirectionMap, blockedTiles, markers, randomSeed, transform(), mergedCellsGrid);
    MapGeneratorTrashPlacer().PlaceTiles(set, mapData, mergedCellsGrid);

    // 26-27.
    bakeNavigationSurface();
    // Raised while prefabs is still set; once the subscribers return it is cleared, whereas
    // settings stays because GetMapRect reads it later.
    MapGeneratedCallback.invoke();
    prefabs = nullptr;
    Resources::collectGarbage();
}

// Collects from the whole scene, so it must follow every placer whose objects should shape the
// walkable surface.
void MapGenerator::bakeNavigationSurface() {
    GameObject* container = GameObject::create("NavMeshContainer", transform());
    auto* surface = container->addComponent<NavMeshSurface>();
    int mask = LayerMask::kAllLayers;
    // Takes the player's layer out of the bake; for layer 8 this clears the bit worth 256. A
    // negative index means there is no such layer, and shifting by it would be undefined.
    if (const int player = LayerMask::nameToLayer("Player"); player >= 0) mask &= ~(1 << player);
    surface->layerMask = mask;
    surface->collectObjects = CollectObjects::All;
    surface->settings.buildThreads = navigationBuildThreads;
    // One agent radius per voxel: the erosion around obstacles stays exact (one voxel) and a
    // mission-sized city bakes in about a third of the time of the half-radius grid; the streets,
    // sidewalks and plazas are metres wide, so every route stays. The voxel height stays at a
    // quarter radius so the climbable step (curbs) and the head room are what they were.
    surface->settings.voxelSize = surface->settings.agentRadius;
    // An agent radius of 0.5 gives voxels 0.5 wide and 0.125 high.
    surface->settings.voxelHeight = surface->settings.agentRadius * 0.25f;
    surface->buildNavMesh();
    // Moved only after the bake, which therefore runs with the container where it was created.
    container->transform()->setPosition(Vector3(0.0f, -1.0f / 12.0f, 0.0f));
}

} // namespace hm::game
