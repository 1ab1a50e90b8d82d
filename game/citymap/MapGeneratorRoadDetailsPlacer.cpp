/*
 * Dresses the roads of a finished grid with surface tiles, crossings, traffic lights, arrows,
 * divider lines, planters, parking lines and sidewalk objects. PlaceTiles seeds the random source,
 * keeps pointers to the caller's data for the length of the call and runs the passes in a fixed
 * order. Marker lists name the cells each pass works on, mostly as consecutive pairs. The crossing
 * pass fills occupiedTiles around each intersection, and the divider and sidewalk passes read it,
 * so crossings must come first. All passes share one random sequence, so reordering them also
 * changes the layout a seed gives.
 */
#include "game/citymap/MapGeneratorRoadDetailsPlacer.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "game/citymap/CellTypes.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MapGeneratorPrefabs.h"
#include "game/citymap/MathUtils.h"

namespace hm::game {

namespace {

float angle(Vector2Int d) { return MathUtils::Vector2IntToRotation(d); }
// d turned by 90 degrees.
Vector2Int perpendicular(Vector2Int d) { return {-d.y, d.x}; }
// d turned by -90 degrees.
Vector2Int turnedBack(Vector2Int d) { return {d.y, -d.x}; }
Vector2 toFloat(Vector2Int v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

// A missing marker name yields a shared empty list, so the pass that asked for it simply does
// nothing. The list is static because a reference to it is returned.
const std::vector<Vector2Int>& markerList(const std::map<std::string, std::vector<Vector2Int>>& markers, const char* name) {
    static const std::vector<Vector2Int> none;
    const auto it = markers.find(name);
    return it == markers.end() ? none : it->second;
}

} // namespace

// The four arms of a 2 × 2 intersection whose low corner is the marker. Position is the arm's
// first road cell, and Direction leads across the arm to its second; turnedBack(Direction) points
// away from the intersection. The order matters: placeDividerLines uses the first two entries, the
// arms towards lower y and lower x.
const std::array<PositionDirection, 4> MapGeneratorRoadDetailsPlacer::kCrossings{{
    {{0, -1}, {1, 0}},
    {{-1, 1}, {0, -1}},
    {{2, 0}, {0, 1}},
    {{1, 2}, {-1, 0}},
}};

bool MapGeneratorRoadDetailsPlacer::isRoad(Vector2Int c) const { return mapData->get(c.x, c.y, 0) == CellTypes::Road; }
bool MapGeneratorRoadDetailsPlacer::isBlocked(Vector2Int c) const { return blockedTiles->get(c.x, c.y, false); }
bool MapGeneratorRoadDetailsPlacer::isOccupied(Vector2Int c) const { return occupiedTiles.get(c.x, c.y, false); }

Transform* MapGeneratorRoadDetailsPlacer::containerOf(Vector2 gridPoint) const {
    const int i = static_cast<int>(gridPoint.x) / MapGenerator::MergedCellsAreaSize;
    const int j = static_cast<int>(gridPoint.y) / MapGenerator::MergedCellsAreaSize;
    if (!mergedCellsGrid || !mergedCellsGrid->inside(i, j)) return nullptr;
    GameObject* container = (*mergedCellsGrid)(i, j).get();
    return container ? container->transform() : nullptr;
}

// A null template gives null instead of an object, so callers may pass an unassigned prefab and
// need to check the result only when they go on to change it.
GameObject* MapGeneratorRoadDetailsPlacer::place(GameObject* tpl, Vector2 gridPoint, float height, float yaw) {
    if (!tpl) return nullptr;
    const float cell = MapGenerator::CellSize;
    return instantiate(tpl, Vector3(cell * gridPoint.x, height, cell * gridPoint.y), Quaternion::euler(0, yaw, 0), containerOf(gridPoint));
}

void MapGeneratorRoadDetailsPlacer::PlaceTiles(const MapGeneratorSettings& settings_, MapGeneratorPrefabs& prefabs_,
                                               const Grid2D<int>& mapData_, const Grid2D<int>& roadDirectionMap_,
                                               const Grid2D<bool>& blockedTiles_, const Grid2D<bool>& replacedTiles_,
                                               const std::map<std::string, std::vector<Vector2Int>>& markers, int randomSeed,
                                               const Grid2D<Ref<GameObject>>& mergedCellsGrid_) {
    Random::initState(randomSeed);
    prefabs = &prefabs_;
    settings = &settings_;
    mapData = &mapData_;
    roadDirectionMap = &roadDirectionMap_;
    blockedTiles = &blockedTiles_;
    replacedTiles = &replacedTiles_;
    mergedCellsGrid = &mergedCellsGrid_;
    // Starts afresh on each run, so reservations from an earlier map cannot block this one.
    occupiedTiles = Grid2D<bool>(mapData_.width(), mapData_.height(), false);

    const std::vector<Vector2Int>& intersections = markerList(markers, "intersections");
    placeRoadTiles();
    placePedestrianCrossings(intersections);
    placeNarrowRoadEndArrows(markerList(markers, "narrowRoadsEnds"));
    placeNarrowRoadStartArrows(markerList(markers, "narrowRoadsStarts"));
    placeSkewedRoads(markerList(markers, "distortions"));
    placeDividerLines(intersections, markerList(markers, "exitRoads"));
    placeSidewalkDecorations();
    placeParkingLines(markerList(markers, "parkings"));

    // The pointers refer to the caller's objects, which may not outlive this call, so none is
    // kept. The pass methods therefore work only from within PlaceTiles.
    prefabs = nullptr;
    settings = nullptr;
    mapData = nullptr;
    roadDirectionMap = nullptr;
    blockedTiles = nullptr;
    replacedTiles = nullptr;
    mergedCellsGrid = nullptr;
}

void MapGeneratorRoadDetailsPlacer::placeRoadTiles() {
    for (int x = 0; x < mapData->width(); ++x) {
        for (int y = 0; y < mapData->height(); ++y) {
            // This is a bit test, unlike the equality in isRoad, so a cell value that combines the
            // road bit with others also gets a surface tile. Replaced cells are skipped before any
            // draw.
            if (((*mapData)(x, y) & CellTypes::Road) == 0 || (*replacedTiles)(x, y)) continue;
            GameObject* tile = prefabs->RoadPrefabs.GetRandomPrefab();
            // Gives a quarter turn of 0, 90, 180 or 270 degrees to vary the surface.
            const float yaw = 90.0f * static_cast<float>(Random::range(0, 4));
            place(tile, Vector2(static_cast<float>(x), static_cast<float>(y)), 0.0f, yaw);
        }
    }
}

void MapGeneratorRoadDetailsPlacer::placePedestrianCrossings(const std::vector<Vector2Int>& intersections) {
    for (const Vector2Int m : intersections) {
        for (const PositionDirection& entry : kCrossings) {
            const Vector2Int p = entry.Position;
            const Vector2Int s = entry.Direction;
            const Vector2Int n = turnedBack(s);
            // For a marker at (10, 10) and the first entry, these are (9, 9), (10, 9), (11, 9),
            // (12, 9), then (9, 8) and (12, 8) one step further out. The second and third are the
            // road to cross; the other four flank it.
            const Vector2Int c[6] = {m + p - s, m + p, m + p + s, m + p + s * 2, m + p - s + n, m + p + s * 2 + n};
            if (std::any_of(std::begin(c), std::end(c), [this](Vector2Int cell) { return isBlocked(cell); })) continue;
            // Accepts only an arm exactly two cells wide, with no road beside it here or one step
            // out. A missing arm or a wider road gets neither crossing nor lights.
            if (isRoad(c[0]) || !isRoad(c[1]) || !isRoad(c[2]) || isRoad(c[3]) || isRoad(c[4]) || isRoad(c[5])) continue;
            GameObject* crossing = prefabs->PedestrianCrossingPrefab.get();
            if (crossing) {
                instantiate(crossing, Vector3(5.0f * static_cast<float>(c[1].x), roadPaintVerticalPosition, 5.0f * static_cast<float>(c[1].y)),
                            Quaternion::euler(0, angle(s), 0), containerOf(toFloat(c[1])));
                instantiate(crossing, Vector3(5.0f * static_cast<float>(c[2].x), roadPaintVerticalPosition, 5.0f * static_cast<float>(c[2].y)),
                            Quaternion::euler(0, angle(s), 0), containerOf(toFloat(c[2])));
            }
            if (GameObject* lights = prefabs->TrafficLights.get()) {
                // With crossing cells (10, 9) and (11, 9) the midpoint is (10.5, 9), which puts
                // the lights at x 52.5 and z 45 in the world.
                const Vector2 mid = (toFloat(c[1]) + toFloat(c[2])) * 0.5f;
                instantiate(lights, Vector3(5.0f * mid.x, 0.0f, 5.0f * mid.y), Quaternion::euler(0, angle(perpendicular(s)), 0),
                            containerOf(toFloat(c[1])));
            }
        }
        // Reserves the 4 × 4 block of the intersection and the ring around it, even when no
        // crossing was placed. For a marker at (10, 10) that is 9 to 12 on both axes.
        for (int x = m.x - 1; x <= m.x + 2; ++x)
            for (int y = m.y - 1; y <= m.y + 2; ++y)
                if (occupiedTiles.inside(x, y)) occupiedTiles(x, y) = true;
    }
}

void MapGeneratorRoadDetailsPlacer::placeNarrowRoadEndArrows(const std::vector<Vector2Int>& ends) {
    // Markers come in pairs; a last one without a partner is ignored. The same holds for the other
    // paired lists in this file.
    for (std::size_t k = 0; k + 1 < ends.size(); k += 2) {
        const Vector2Int a = ends[k];
        const Vector2Int b = ends[k + 1];
        if (!mapData->inside(b.x, b.y) || !mapData->inside(a.x, a.y)) continue;
        // The difference of the two road directions in degrees tells the turn. 90 and -270 are the
        // same turn across the wrap at 360, as with 90 - 0 and 0 - 270, so both mirror the arrow.
        // A difference that is no multiple of 90 gets neither arrow nor sign.
        const int d = (*roadDirectionMap)(a.x, a.y) - (*roadDirectionMap)(b.x, b.y);
        if (d % 90 != 0) continue;
        const float yaw = angle(b - a);
        if (GameObject* arrow = place(prefabs->ChangeDirectionArrowPrefab.get(), toFloat(a), roadPaintVerticalPosition, yaw)) {
            if (d == 90 || d == -270) arrow->transform()->setLocalScale(Vector3(-1, 1, 1));
        }
        // About nine in ten ends get a sign, whether or not the arrow could be made.
        if (Random::value() > 0.1f) place(prefabs->GiveWaySignPrefab.get(), toFloat(a), 0.0f, yaw);
    }
}

void MapGeneratorRoadDetailsPlacer::placeNarrowRoadStartArrows(const std::vector<Vector2Int>& starts) {
    for (const Vector2Int m : starts) {
        if (!mapData->inside(m.x, m.y)) continue;
        // The direction map holds degrees, so its value serves directly as the yaw.
        place(prefabs->ForwardDirectionArrowPrefab.get(), toFloat(m), roadPaintVerticalPosition,
              static_cast<float>((*roadDirectionMap)(m.x, m.y)));
    }
}

void MapGeneratorRoadDetailsPlacer::placeSkewedRoads(const std::vector<Vector2Int>& distortions) {
    for (std::size_t k = 0; k + 1 < distortions.size(); k += 2) {
        const Vector2Int a = distortions[k];
        const Vector2Int b = distortions[k + 1];
        const Vector2 centre = (toFloat(a) + toFloat(b)) * 0.5f;
        const int dx = b.x - a.x;
        // The sign of q tells which diagonal the pair lies on and stays the same if a and b are
        // swapped. From (10, 10) to (11, 13), dx is 1 and q is 3, so the piece is turned by 90
        // degrees and mirrored, with its centre at (10.5, 11.5). From (10, 10) to (13, 11), q is
        // also 3, but the piece is neither turned nor mirrored.
        const int q = dx * (b.y - a.y);
        const bool acrossX = dx == 1 || dx == -1;
        const bool mirrored = acrossX ? q > 0 : q < 0;
        if (GameObject* piece = place(prefabs->DistortedRoadPrefab.get(), centre, 0.0f, acrossX ? 90.0f : 0.0f))
            piece->transform()->setLocalScale(mirrored ? Vector3(-1, 1, 1) : Vector3(1, 1, 1));
    }
}

void MapGeneratorRoadDetailsPlacer::placeDividerLines(const std::vector<Vector2Int>& intersections, const std::vector<Vector2Int>& exitRoads) {
    for (const Vector2Int m : intersections) {
        // Walking only towards lower x and lower y keeps a road between two intersections from
        // being lined from both ends.
        for (int e = 0; e < 2; ++e) {
            const PositionDirection& entry = kCrossings[static_cast<std::size_t>(e)];
            const Vector2Int n = turnedBack(entry.Direction);
            if (Random::value() > 0.2f) placeDividerWalk(m + entry.Position + n, n);
        }
    }
    const int W = mapData->width();
    const int H = mapData->height();
    for (std::size_t k = 0; k + 1 < exitRoads.size(); k += 2) {
        const Vector2Int a = exitRoads[k];
        const Vector2Int b = exitRoads[k + 1];
        // Only exits on the far edges start a walk, as the walks from intersections head the other
        // way.
        if (a.x != W - 1 && a.y != H - 1) continue;
        // The pair's order sets the direction. On a map 100 wide, a = (99, 20) and b = (99, 19)
        // give (-1, 0), which leads inwards, and the walk's second lane then starts at b.
        if (Random::value() > 0.1f) placeDividerWalk(a, perpendicular(a - b));
    }
}

// Follows a two-cell-wide road from start in steps of d, where cp is one lane and cp + e the
// other, and records cp wherever both are free road. It reads only its arguments and places
// nothing. A start off the map, or without road in both lanes, gives no points.
MapGeneratorRoadDetailsPlacer::DividerWalk MapGeneratorRoadDetailsPlacer::walkDivider(const Grid2D<int>& mapData,
                                                                                      const Grid2D<bool>& occupiedTiles, Vector2Int start,
                                                                                      Vector2Int d) {
    DividerWalk walk;
    const Vector2Int e = perpendicular(d);
    const auto road = [&mapData](Vector2Int c) { return mapData.get(c.x, c.y, 0) == CellTypes::Road; };
    if (!mapData.inside(start.x, start.y) || !mapData.inside(start.x + e.x, start.y + e.y)) return walk;
    if (!road(start) || !road(start + e)) return walk;
    const auto occupied = [&occupiedTiles](Vector2Int c) { return occupiedTiles.get(c.x, c.y, false); };
    const auto freeCell = [&](Vector2Int c) { return road(c) && !occupied(c); };
    std::vector<Vector2Int>& points = walk.points;
    Vector2Int cp = start;
    while (!occupied(cp)) {
        const bool v = freeCell(cp), B = freeCell(cp + e), E = freeCell(cp + e * 2), I = freeCell(cp - e);
        // If the road shifts sideways by one cell, the walk shifts with it and drops the last
        // point, leaving a gap in the line at the bend. With d = (1, 0), lanes at y 5 and 6 up to
        // x = 7 and at y 4 and 5 from x = 8, the walk removes (7, 5), records nothing at x = 8 and
        // goes on from (9, 4).
        if (v && B) {
            points.push_back(cp);
        } else if (v && I && !B) {
            cp -= e;
            if (!points.empty()) points.pop_back();
            walk.straight = false;
        } else if (B && E && !v) {
            cp += e;
            if (!points.empty()) points.pop_back();
            walk.straight = false;
        } else {
            break;
        }
        cp += d;
        if (!mapData.inside(cp.x, cp.y)) break;
    }
    return walk;
}

// A planter covers two points and is followed by one free point, so the row ends flush only for
// lengths 2, 5, 8 and so on. Length 8 gives 0, 3 and 6, which cover 0-1, 3-4 and 6-7. Other
// lengths and bent walks get none.
std::vector<int> MapGeneratorRoadDetailsPlacer::planterPoints(const DividerWalk& walk) {
    std::vector<int> indices;
    const int length = static_cast<int>(walk.points.size());
    if (!walk.straight || length < 2 || (length - 2) % 3 != 0) return indices;
    for (int i = 0; i < length - 1; i += 3) indices.push_back(i);
    return indices;
}

void MapGeneratorRoadDetailsPlacer::placeDividerWalk(Vector2Int start, Vector2Int d) {
    const Vector2Int e = perpendicular(d);
    const DividerWalk walk = walkDivider(*mapData, occupiedTiles, start, d);
    for (const Vector2Int t : walk.points) {
        // Both pieces are drawn before either is tested for null, so an empty pick does not change
        // the number of picks made.
        GameObject* first = prefabs->RoadDividerLinesPrefabs.GetRandomPrefab();
        GameObject* second = prefabs->RoadDividerLinesPrefabs.GetRandomPrefab();
        const float yaw = angle(d);
        Transform* parent = containerOf(toFloat(t));
        if (first)
            instantiate(first, Vector3(5.0f * static_cast<float>(t.x), roadPaintVerticalPosition, 5.0f * static_cast<float>(t.y)),
                        Quaternion::euler(0, yaw, 0), parent);
        if (second)
            instantiate(second,
                        Vector3(5.0f * static_cast<float>(t.x + e.x), roadPaintVerticalPosition, 5.0f * static_cast<float>(t.y + e.y)),
                        Quaternion::euler(0, yaw + 180.0f, 0), parent);
    }
    for (const int i : planterPoints(walk)) {
        const Vector2Int t = walk.points[static_cast<std::size_t>(i)];
        if (isBlocked(t) || isBlocked(t + e + d)) continue;
        // Half of e + d moves from the cell's centre to the middle of the 2 × 2 block: (5, 5) with
        // e = (0, 1) and d = (1, 0) gives (5.5, 5.5).
        const Vector2 centre = toFloat(t) + toFloat(e + d) * 0.5f;
        place(prefabs->RoadTreesDividerPrefab.get(), centre, 0.0f, angle(d));
    }
}

void MapGeneratorRoadDetailsPlacer::placeSidewalkDecorations() {
    const Vector2Int around[4] = {Vector2Int::down(), Vector2Int::left(), Vector2Int::up(), Vector2Int::right()};
    // The outermost cells are left out, so all four neighbours lie on the map.
    for (int x = 1; x <= mapData->width() - 2; ++x) {
        for (int y = 1; y <= mapData->height() - 2; ++y) {
            // The roll is taken for every cell before the other tests, so cells that fail them
            // still use one draw. About one cell in five passes it.
            const float roll = Random::value();
            const Vector2Int c(x, y);
            if (roll <= 0.8f || (*mapData)(x, y) != CellTypes::Sidewalk || isBlocked(c) || isOccupied(c)) continue;
            int roads = 0;
            Vector2Int facing;
            for (const Vector2Int d : around) {
                const Vector2Int n = c + d;
                if (isRoad(n) && !isBlocked(n) && !isOccupied(n)) {
                    ++roads;
                    facing = d;
                }
            }
            // Exactly one free road neighbour gives the object a clear side to face; corners with
            // two and cells away from the road stay bare.
            if (roads != 1) continue;
            place(prefabs->SidewalksDecorationPrefabs.GetRandomPrefab(), toFloat(c), 0.0f, angle(facing));
        }
    }
}

void MapGeneratorRoadDetailsPlacer::placeParkingLines(const std::vector<Vector2Int>& parkings) {
    for (std::size_t k = 0; k + 1 < parkings.size(); k += 2) {
        const Vector2Int a = parkings[k];
        const Vector2Int b = parkings[k + 1];
        // Both end cells count, and each piece serves two cells. From (4, 7) to (9, 7) the length
        // is 6, giving pieces at x 4.5, 6.5 and 8.5. With an odd length the last cell gets no
        // piece, and a pair with equal cells gets none at all.
        const int length = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) + 1;
        const Vector2Int d = MathUtils::NormalizeDirection(b - a);
        const float yaw = angle(d) + 90.0f;
        for (int i = 0; i < length / 2; ++i) {
            const Vector2 g = toFloat(a + d * (2 * i)) + toFloat(d) * 0.5f;
            place(prefabs->ParkingLinesPrefab.get(), g, roadPaintVerticalPosition, yaw);
        }
    }
}

} // namespace hm::game
