/*
 * Collects the free plaza cells of the map, groups them into connected plazas by an area fill and
 * then builds on each plaza in turn. plazaTiles holds the cells still available and shrinks as
 * freestanding buildings go up, while plazaMembers is rebuilt to mark the cells of the plaza in
 * hand. Both must be set before the placing methods run, as must the template and blocked-cell
 * pointers, which are valid only during PlaceTiles. All choices come from the one seeded random
 * sequence, so an added or moved draw changes everything placed after it.
 */
#include "game/citymap/MapGeneratorBuildingsPlacer.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/citymap/BuildingsGroup.h"
#include "game/citymap/CellTypes.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MapGeneratorPrefabs.h"
#include "game/citymap/MapGeneratorTileBrushPlacer.h"
#include "game/mission/AlphaFadeTrigger.h"

namespace hm::game {

namespace {

// The steps of the area fill: up, right, down, left.
const Vector2Int kDirections[] = {Vector2Int::up(), Vector2Int::right(), Vector2Int::down(), Vector2Int::left()};

} // namespace

// The far corner is inclusive, hence the + 1: points (2, 3) and (4, 3) give a rectangle at (2, 3)
// of 3 × 1. No points give a default rectangle.
RectInt MapGeneratorBuildingsPlacer::calculatePlazaBounds(const std::vector<Vector2Int>& points) {
    if (points.empty()) return {};
    Vector2Int lo = points.front();
    Vector2Int hi = points.front();
    for (const Vector2Int p : points) {
        lo = Vector2Int::min(lo, p);
        hi = Vector2Int::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x + 1, hi.y - lo.y + 1};
}

// A cell is cleared in `available` when it is pushed, not when it is popped; otherwise two
// neighbours could both push it and it would be listed twice. Cells beyond the grid read as
// unavailable, which stops the fill at the edge.
MapSidewalkPlaza MapGeneratorBuildingsPlacer::getPlazaFromPoint(Vector2Int start, Grid2D<bool>& available) {
    MapSidewalkPlaza plaza;
    std::vector<Vector2Int> open{start};
    available(start.x, start.y) = false;
    while (!open.empty()) {
        const Vector2Int c = open.back();
        open.pop_back();
        plaza.TilePoints.push_back(c);
        for (const Vector2Int d : kDirections) {
            const Vector2Int n = c + d;
            if (!available.get(n.x, n.y, false)) continue;
            available(n.x, n.y) = false;
            open.push_back(n);
        }
    }
    plaza.Bounds = calculatePlazaBounds(plaza.TilePoints);
    return plaza;
}

std::vector<MapSidewalkPlaza> MapGeneratorBuildingsPlacer::getAllPlazas(const Grid2D<bool>& plazaTiles_, const std::vector<Vector2Int>& plazaCells) {
    // The fill consumes its grid, so it works on a copy and the caller's cells stay available for
    // building.
    Grid2D<bool> available = plazaTiles_;
    std::vector<MapSidewalkPlaza> result;
    for (const Vector2Int c : plazaCells) {
        if (!available(c.x, c.y)) continue;  // already collected into an earlier plaza
        result.push_back(getPlazaFromPoint(c, available));
    }
    return result;
}

// The test is on the bounding box: a 1 × 7 strip goes, but an L of three cells has a 2 × 2 box and
// stays.
void MapGeneratorBuildingsPlacer::filterOutSmallPlazas(std::vector<MapSidewalkPlaza>& list) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const MapSidewalkPlaza& p) { return p.Bounds.width == 1 || p.Bounds.height == 1; }),
               list.end());
}

bool MapGeneratorBuildingsPlacer::isPossibleBuildingSpawnPoint(const Grid2D<bool>& tiles, Vector2Int point, int size) {
    for (int x = point.x; x < point.x + size; ++x)
        for (int y = point.y; y < point.y + size; ++y)
            if (!tiles.get(x, y, false)) return false;
    return true;
}

// Testing membership of the corner cell alone is enough. A footprint of available cells is
// connected edge to edge, so all of it belongs to the same plaza as its corner. The test is needed
// because the bounds of one plaza can cover cells of another. A size larger than the bounds yields
// no spots.
std::vector<Vector2Int> MapGeneratorBuildingsPlacer::getPossibleSpawnPoints(const MapSidewalkPlaza& plaza, const Grid2D<bool>& tiles,
                                                                            const Grid2D<bool>& members, int size) {
    std::vector<Vector2Int> points;
    for (int i = 0; i <= plaza.Bounds.width - size; ++i) {
        for (int j = 0; j <= plaza.Bounds.height - size; ++j) {
            const Vector2Int p(plaza.Bounds.x + i, plaza.Bounds.y + j);
            if (isPossibleBuildingSpawnPoint(tiles, p, size) && members.get(p.x, p.y, false)) points.push_back(p);
        }
    }
    return points;
}

// The cleared area is one cell wider on every side than the blocked one. For size 2 at (5, 5),
// cells 5 to 6 are blocked but 4 to 7 stop being available, so the next building along x starts at
// 8 at the earliest and a free cell stays between them.
void MapGeneratorBuildingsPlacer::markOccupiedTiles(Vector2Int point, int size) {
    for (int x = point.x - 1; x <= point.x + size; ++x)
        for (int y = point.y - 1; y <= point.y + size; ++y)
            if (plazaTiles.inside(x, y)) plazaTiles(x, y) = false;
    for (int x = point.x; x < point.x + size; ++x)
        for (int y = point.y; y < point.y + size; ++y)
            if (blockedTiles->inside(x, y)) (*blockedTiles)(x, y) = true;
}

void MapGeneratorBuildingsPlacer::placeBuildingsOfSize(const MapSidewalkPlaza& plaza, const BuildingsGroup& group) {
    // Footprints are square; only the x size is read.
    const int s = group.Size.x;
    if (s < 1) {
        Debug::logError("MapGeneratorBuildingsPlacer: a building group has a footprint below one cell; it is skipped");
        return;
    }
    if (group.Prefabs.empty()) {
        Debug::logError("MapGeneratorBuildingsPlacer: a building group of footprint " + std::to_string(s) + " has no templates; it is skipped");
        return;
    }
    // The spots are searched again after each building because it uses up cells. Each pass makes
    // at least its own footprint unavailable, even when the drawn template is null, so the loop
    // ends.
    for (std::vector<Vector2Int> spots = getPossibleSpawnPoints(plaza, plazaTiles, plazaMembers, s); !spots.empty();
         spots = getPossibleSpawnPoints(plaza, plazaTiles, plazaMembers, s)) {
        const Vector2Int point = spots[static_cast<std::size_t>(Random::range(0, static_cast<int>(spots.size())))];
        const GameObject* tpl = group.Prefabs[static_cast<std::size_t>(Random::range(0, static_cast<int>(group.Prefabs.size())))].get();
        // Moves from the corner cell's centre to the footprint's centre: 0.5 cells for size 2, 1
        // cell for size 3.
        const float half = static_cast<float>(s - 1) * 0.5f;
        const Vector3 at(MapGenerator::CellSize * (static_cast<float>(point.x) + half), 0.0f,
                         MapGenerator::CellSize * (static_cast<float>(point.y) + half));
        // Quarter turns keep a square footprint on the same cells.
        const float yaw = 90.0f * static_cast<float>(Random::range(0, 4));
        if (tpl) instantiate(tpl, at, Quaternion::euler(0, yaw, 0), buildingsContainer->transform());
        markOccupiedTiles(point, s);
    }
}

void MapGeneratorBuildingsPlacer::placeBuildings(const MapSidewalkPlaza& plaza) {
    const std::vector<BuildingsGroup>& groups = prefabs->BuildingsGroups;
    if (groups.empty()) {
        Debug::logError("MapGeneratorBuildingsPlacer: the template set has no building groups; the plaza stays open");
        return;
    }
    const int g = Random::range(0, static_cast<int>(groups.size()));
    // Each group fills what the groups before it left free. A draw of 2 runs groups 2, 1 and 0; a
    // draw of 0 runs only the first.
    for (int i = g; i >= 0; --i) placeBuildingsOfSize(plaza, groups[static_cast<std::size_t>(i)]);
}

void MapGeneratorBuildingsPlacer::placeApartments(const MapSidewalkPlaza& plaza) {
    const int W = plazaTiles.width();
    const int H = plazaTiles.height();
    Grid2D<int> apartments(W, H, 0);
    // The block covers the union of all free 2 × 2 squares, so parts of the plaza only one cell
    // wide get no wall cells. Squares may overlap here, since nothing is marked as occupied
    // between them.
    for (const Vector2Int p : getPossibleSpawnPoints(plaza, plazaTiles, plazaMembers, 2))
        for (int x = p.x; x < p.x + 2; ++x)
            for (int y = p.y; y < p.y + 2; ++y)
                if (apartments.inside(x, y)) apartments(x, y) = CellTypes::Wall;
    GameObject* container = GameObject::create("ApartmentContainer", buildingsContainer->transform());
    MapGeneratorBrush* brush = Random::value() > 0.5f ? prefabs->ApartmentsBrush.get() : prefabs->TallApartmentsBrush.get();
    const Grid2D<Ref<GameObject>> pieces =
        MapGeneratorTileBrushPlacer(CellTypes::Wall, 0, brush).ApplyBrush(apartments, *blockedTiles, container->transform(), nullptr);
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < H; ++y) {
            GameObject* piece = pieces(x, y).get();
            // Only pieces with another piece at both x + 1 and y + 1 get the changed fade size.
            // Those on the outer x or y side of the block, or in the grid's last column or row,
            // keep their own.
            if (!piece || !pieces.inside(x + 1, y) || !pieces.inside(x, y + 1)) continue;
            if (!pieces(x + 1, y) || !pieces(x, y + 1)) continue;
            if (auto* fade = piece->getComponentInChildren<AlphaFadeTrigger>(true)) fade->overSizeModificator = -0.1f;
        }
    }
}

void MapGeneratorBuildingsPlacer::PlaceTiles(MapGeneratorPrefabs& prefabs_, const Grid2D<int>& mapData, Grid2D<bool>& blockedTiles_,
                                             const Grid2D<bool>& replacedTiles, int randomSeed, Transform* parent) {
    // Seeding here makes the result independent of how many draws were made before this call.
    Random::initState(randomSeed);
    prefabs = &prefabs_;
    blockedTiles = &blockedTiles_;
    buildingsContainer = GameObject::create("BuildingsContainer", parent);
    const int W = mapData.width();
    const int H = mapData.height();
    plazaTiles = Grid2D<bool>(W, H, false);
    std::vector<Vector2Int> cells;
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < H; ++y) {
            // The whole map is scanned before anything is built, so footprints blocked below
            // cannot affect which cells count as plaza.
            if (!MapGenerator::IsPlazaTile(mapData, blockedTiles_, x, y) || replacedTiles.get(x, y, false)) continue;
            plazaTiles(x, y) = true;
            cells.emplace_back(x, y);
        }
    }
    plazas = getAllPlazas(plazaTiles, cells);
    filterOutSmallPlazas(plazas);
    for (const MapSidewalkPlaza& plaza : plazas) {
        plazaMembers = Grid2D<bool>(W, H, false);
        for (const Vector2Int c : plaza.TilePoints) plazaMembers(c.x, c.y) = true;
        // A plaza of 9 × 3 is large and gets buildings without the second test, so no random value
        // is drawn for it; one of 8 × 8 draws.
        const bool large = plaza.Bounds.width > 8 || plaza.Bounds.height > 8;
        if (large || Random::value() > 0.5f)
            placeBuildings(plaza);
        else
            placeApartments(plaza);
    }
    prefabs = nullptr;
    blockedTiles = nullptr;
}

} // namespace hm::game
