// The narrow-road and parking-lot passes of MapGenerator: one-lane, one-way roads run through the
// open ground farthest from any road or water, then parking lots are cut out beside straight
// road stretches.
#include <algorithm>
#include <cstdlib>

#include "engine/math/Random.h"
#include "game/citymap/CellTypes.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MathUtils.h"

namespace hm::game {

namespace {

// Random draws index into this list, so its order is part of what a seed produces.
const Vector2Int kDirections[] = {Vector2Int::down(), Vector2Int::left(), Vector2Int::up(), Vector2Int::right()};

Vector2Int turned(Vector2Int v, float angle) { return MathUtils::RotateVector2Int(v, angle); }
int headingOf(Vector2Int d) { return static_cast<int>(MathUtils::Vector2IntToRotation(d)); }

// Tests bits, so a cell that carries other flags as well still counts.
bool roadOrWater(int value) { return (value & (CellTypes::Road | CellTypes::Water)) != 0; }

} // namespace

// The distance is the shortest straight run along the four axis directions, not a path length.
// Each run is built from the neighbour's value in one sweep: an open row of five between the edges
// has left 1 2 3 4 5 and right 5 4 3 2 1, so the smaller is 1 2 3 2 1.
Grid2D<int> MapGenerator::calculateRoadDistanceMap() const {
    const int W = mapData.width();
    const int H = mapData.height();
    // Beyond the edge counts as a road one step away, so every distance is finite.
    Grid2D<int> left(W, H, 0), right(W, H, 0), down(W, H, 0), up(W, H, 0);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) left(x, y) = roadOrWater(mapData(x, y)) ? 0 : (x == 0 ? 1 : left(x - 1, y) + 1);
        for (int x = W - 1; x >= 0; --x) right(x, y) = roadOrWater(mapData(x, y)) ? 0 : (x == W - 1 ? 1 : right(x + 1, y) + 1);
    }
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < H; ++y) down(x, y) = roadOrWater(mapData(x, y)) ? 0 : (y == 0 ? 1 : down(x, y - 1) + 1);
        for (int y = H - 1; y >= 0; --y) up(x, y) = roadOrWater(mapData(x, y)) ? 0 : (y == H - 1 ? 1 : up(x, y + 1) + 1);
    }
    Grid2D<int> distances(W, H, 0);
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y) distances(x, y) = std::min({left(x, y), right(x, y), down(x, y), up(x, y)});
    return distances;
}

// Returns the largest distance and lists all cells that share it. A larger value empties the list,
// so after distances 3, 5, 5 only the two fives remain.
int MapGenerator::calculatePointsFarthestFromRoads(const Grid2D<int>& roadDistanceMap, std::vector<Vector2Int>& highestNumberCells,
                                                   const Grid2D<bool>& bannedRoadStartPoints) const {
    highestNumberCells.clear();
    int max = 0;
    const int W = roadDistanceMap.width();
    const int H = roadDistanceMap.height();
    for (int x = 2; x <= W - 3; ++x) {
        for (int y = 2; y <= H - 3; ++y) {
            bool open = true;
            // The diagonal cells one and two steps away must be open too, because the distances
            // look along the axes only. The two-cell margin of the loops keeps these reads inside
            // the grid.
            for (int r = 1; r <= 2 && open; ++r)
                for (int sx = -1; sx <= 1 && open; sx += 2)
                    for (int sy = -1; sy <= 1 && open; sy += 2) open = roadDistanceMap(x + sx * r, y + sy * r) > 0;
            if (!open || bannedRoadStartPoints(x, y)) continue;
            const int d = roadDistanceMap(x, y);
            if (d > max) {
                max = d;
                highestNumberCells.clear();
            }
            if (d == max) highestNumberCells.emplace_back(x, y);
        }
    }
    return max;
}

// Walks from the point until it meets a road or leaves the map, both of which are valid ends. Each
// cell before that needs three open cells inside the map on both sides, so a road running closer
// than that to another road, to water or to the map's edge is refused. Water ahead also refuses
// the direction.
bool MapGenerator::isNarrowRoadDirectionValid(Vector2Int currentRoadPoint, Vector2Int roadDirection) const {
    const Vector2Int a = turned(roadDirection, 90.0f);
    const Vector2Int b = turned(roadDirection, 270.0f);
    for (Vector2Int cur = currentRoadPoint + roadDirection;; cur += roadDirection) {
        if (!mapData.inside(cur.x, cur.y)) return true;
        const int value = mapData(cur.x, cur.y);
        if ((value & CellTypes::Road) != 0) return true;
        for (int s = 1; s <= 3; ++s) {
            for (const Vector2Int side : {cur + a * s, cur + b * s})
                if (!mapData.inside(side.x, side.y) || roadOrWater(mapData(side.x, side.y))) return false;
        }
        if ((value & CellTypes::Water) != 0) return false;
    }
}

void MapGenerator::markNarrowRoadInDirection(Vector2Int currentRoadPoint, Vector2Int roadDirection, const Grid2D<int>& roadDistanceMap,
                                             bool forwardDirection) {
    // Both legs are painted outward from the start, but traffic enters by one and leaves by the
    // other, so the incoming leg gets the reversed heading.
    const int heading = headingOf(forwardDirection ? roadDirection : -roadDirection);
    Vector2Int cur = currentRoadPoint;
    // A leg stops on the first road or water cell of the distances it was chosen from, or at the
    // edge; it never paints over the road it joins.
    while (mapData.inside(cur.x, cur.y) && roadDistanceMap(cur.x, cur.y) != 0) {
        mapData(cur.x, cur.y) = CellTypes::Road;
        roadDirectionMap(cur.x, cur.y) = heading;
        cur += roadDirection;
    }
    if (forwardDirection) {
        // cur is now one step past the last painted cell. A leg painted from (5, 5) to (8, 5) that
        // meets a road at (9, 5) records both (8, 5) and (9, 5); the second may lie outside the
        // map.
        std::vector<Vector2Int>& ends = markers["narrowRoadsEnds"];
        ends.push_back(cur - roadDirection);
        ends.push_back(cur);
    } else {
        markers["narrowRoadsStarts"].push_back(cur - roadDirection);
    }
}

void MapGenerator::selectAndMarkNarrowRoads() {
    Random::initState(randomSeed);
    markers["narrowRoadsEnds"].clear();
    markers["narrowRoadsStarts"].clear();
    const int W = mapData.width();
    const int H = mapData.height();
    Grid2D<bool> banned(W, H, false);
    std::vector<Vector2Int> farthest;
    // Every road built or start banned takes ground away or marks it used, so the loop ends; the
    // bound only guards against a grid that somehow never changes.
    for (int guard = W * H + 1; guard > 0; --guard) {
        // Measured again on every pass, since each new road shortens the distances around it. The
        // legs below use this same map, taken before the start cell is painted.
        const Grid2D<int> distances = calculateRoadDistanceMap();
        const int max = calculatePointsFarthestFromRoads(distances, farthest, banned);
        if (farthest.empty()) return;
        const Vector2Int s = farthest[static_cast<std::size_t>(Random::range(0, static_cast<int>(farthest.size())))];
        std::vector<Vector2Int> directions(std::begin(kDirections), std::end(kDirections));
        // Runs backwards so that erasing an entry does not move those still to be checked.
        for (int i = static_cast<int>(directions.size()) - 1; i >= 0; --i)
            if (!isNarrowRoadDirectionValid(s, directions[static_cast<std::size_t>(i)])) directions.erase(directions.begin() + i);
        // A road needs two directions, one for each leg. The start cell is painted separately
        // because both legs begin one step away from it.
        if (directions.size() > 1) {
            mapData(s.x, s.y) = CellTypes::Road;
            const int i1 = Random::range(0, static_cast<int>(directions.size()));
            const Vector2Int e1 = directions[static_cast<std::size_t>(i1)];
            directions.erase(directions.begin() + i1);
            markNarrowRoadInDirection(s + e1, e1, distances, true);
            const int i2 = Random::range(0, static_cast<int>(directions.size()));
            const Vector2Int e2 = directions[static_cast<std::size_t>(i2)];
            directions.erase(directions.begin() + i2);
            markNarrowRoadInDirection(s + e2, e2, distances, false);
            roadDirectionMap(s.x, s.y) = narrowRoadStartHeading(e1, e2);
            // The maximum was measured before this road was added, so a road started at distance 4
            // is still built but is the last.
            if (max < 5) return;
        } else {
            // Bans the 5 × 5 block around the failed start, so the next pass has to look
            // elsewhere.
            for (int x = s.x - 2; x <= s.x + 2; ++x)
                for (int y = s.y - 2; y <= s.y + 2; ++y)
                    if (banned.inside(x, y)) banned(x, y) = true;
            if (max <= 4) return;
        }
    }
}

// The start cell gets the heading halfway between the incoming and the outgoing leg. A straight
// road keeps its heading, and 0 with 90 gives 45. For 0 with 270 the plain mean would be 135,
// facing away from both, so 315 is returned instead.
int MapGenerator::narrowRoadStartHeading(Vector2Int e1, Vector2Int e2) {
    const int h1 = headingOf(e1);
    const int h2 = headingOf(-e2);
    return std::abs(h1 - h2) == 270 ? 315 : (h1 + h2) / 2;
}

// Counts the open cells strictly beyond the point, which may itself be a road. The map's edge ends
// the count just as a road or water does.
int MapGenerator::getPointDistanceToRoadOrWater(Vector2Int point, Vector2Int direction) const {
    int depth = 0;
    for (Vector2Int c = point + direction; mapData.inside(c.x, c.y) && !roadOrWater(mapData(c.x, c.y)); c += direction) ++depth;
    return depth;
}

// Tries up to 50 road cells and aims for 4 to 8 lots, so a crowded map may get fewer. Each drawn
// cell leaves the list and is not tried twice. Cells painted as a lot are not added to the list,
// but later attempts see them as road in mapData.
void MapGenerator::selectAndMarkParkingLots() {
    Random::initState(randomSeed);
    std::vector<Vector2Int>& parkings = markers["parkings"];
    parkings.clear();
    const int W = mapData.width();
    const int H = mapData.height();
    std::vector<Vector2Int> roads;
    for (int x = 2; x <= W - 3; ++x)
        for (int y = 2; y <= H - 3; ++y)
            if ((mapData(x, y) & CellTypes::Road) != 0) roads.emplace_back(x, y);

    int remaining = Random::range(4, 9);
    for (int attempt = 0; attempt < 50 && remaining > 0 && !roads.empty(); ++attempt) {
        const int pick = Random::range(0, static_cast<int>(roads.size()));
        const Vector2Int r = roads[static_cast<std::size_t>(pick)];
        roads.erase(roads.begin() + pick);

        std::vector<Vector2Int> directions(std::begin(kDirections), std::end(kDirections));
        for (int i = static_cast<int>(directions.size()) - 1; i >= 0; --i) {
            const Vector2Int n = r + directions[static_cast<std::size_t>(i)];
            // Keeps the sides that do not face another road cell. Water can pass here, but it has
            // depth 0 and fails the depth test below.
            if (!mapData.inside(n.x, n.y) || (mapData(n.x, n.y) & CellTypes::Road) != 0) directions.erase(directions.begin() + i);
        }
        if (directions.empty()) continue;
        const Vector2Int o = directions[static_cast<std::size_t>(Random::range(0, static_cast<int>(directions.size())))];
        const int e = getPointDistanceToRoadOrWater(r, o);
        if (e < 4) continue;

        const Vector2Int u = turned(o, 90.0f);
        const Vector2Int v = turned(o, 270.0f);
        // Counts the road cells beyond r that have the same open depth beside them. Equal depth
        // all along means that the ground next to the stretch is a full rectangle e cells deep.
        const auto stretch = [&](Vector2Int along) {
            int k = 0;
            for (Vector2Int c = r + along; mapData.inside(c.x, c.y) && (mapData(c.x, c.y) & CellTypes::Road) != 0 &&
                                           getPointDistanceToRoadOrWater(c, o) == e;
                 c += along)
                ++k;
            return k;
        };
        const int k1 = stretch(u);
        const int k2 = stretch(v);
        // The stretch has k1 + k2 + 1 cells, and two are kept free at each end. With k1 = 5 and k2
        // = 4 that is 10 cells, of which 6 can be used.
        const int f = k1 + k2 - 3;
        if (f < 4) continue;

        const int l = Random::range(4, f + 1);
        const float q1 = Random::value();
        const bool deep = e >= 6;
        const float q2 = deep ? Random::value() : 0.0f;
        // Rounded down to an even number, since the cars are later parked by pairs of cells: 7
        // becomes 6.
        const int length = l - l % 2;
        // One or two rows, and a third is possible only from depth 6 on, so at least half of the
        // open depth stays behind the lot.
        const int rows = (q1 > 0.25f ? 2 : 1) + (deep && q2 > 0.5f ? 1 : 0);

        // Starts beside the road, two cells in from the stretch's u end. With 6 usable cells and a
        // length of 4 the slack is 2, so the lot moves 0 to 2 cells along v and still leaves two
        // cells free at the other end.
        Vector2Int p0 = r + u * k1 + o + v * 2;
        const int slack = f - length;
        if (slack >= 1) p0 += v * Random::range(0, slack + 1);
        const Vector2Int p1 = p0 + o * (rows - 1) + v * (length - 1);
        // The corners can lie in either order, depending on o and v. Only mapData changes here;
        // roadDirectionMap gets no heading for these cells.
        for (int x = std::min(p0.x, p1.x); x <= std::max(p0.x, p1.x); ++x)
            for (int y = std::min(p0.y, p1.y); y <= std::max(p0.y, p1.y); ++y)
                if (mapData.inside(x, y)) mapData(x, y) = CellTypes::Road;
        // The pair marks the two ends of the row farthest from the road, so that row is the one
        // the cars are parked in.
        parkings.push_back(p1);
        parkings.push_back(p1 + u * (length - 1));
        --remaining;
    }
}

} // namespace hm::game
