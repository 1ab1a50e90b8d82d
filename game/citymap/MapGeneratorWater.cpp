// The water passes of MapGenerator: a run of border sectors turned to water, water strips too
// narrow to read as water dried up, and the bridges where exit roads cross the water at the edge.
#include <array>

#include "engine/math/Random.h"
#include "game/citymap/CellTypes.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MathUtils.h"

namespace hm::game {

namespace {

// Read across a two-lane road: water, sidewalk, road, road, sidewalk, water.
constexpr std::array<int, 6> kBridgePattern{CellTypes::Water, CellTypes::Sidewalk, CellTypes::Road,
                                            CellTypes::Road,  CellTypes::Sidewalk, CellTypes::Water};

} // namespace

// Lists the border sectors as one counter-clockwise walk from (0, 0), so that neighbours in the
// list are neighbours on the map. A 3 by 3 grid gives (0,0) (1,0) (2,0) (2,1) (2,2) (1,2) (0,2)
// (0,1).
std::vector<Vector2Int> MapGenerator::borderSectorsRing(int nx, int ny) {
    std::vector<Vector2Int> ring;
    if (nx < 1 || ny < 1) return ring;
    for (int i = 0; i < nx; ++i) ring.emplace_back(i, 0);
    for (int j = 1; j < ny; ++j) ring.emplace_back(nx - 1, j);
    for (int i = nx - 2; i >= 0; --i) ring.emplace_back(i, ny - 1);
    for (int j = ny - 2; j >= 1; --j) ring.emplace_back(0, j);
    return ring;
}

void MapGenerator::selectAndMarkWaterSectors(const Grid2D<RectInt>& sectorsRects, const Grid2D<bool>& /*selectedRoadSectors*/) {
    // Seeding again here makes the two draws depend on randomSeed alone, not on how many numbers
    // earlier passes used.
    Random::initState(randomSeed);
    const int nx = sectorsRects.width();
    const int ny = sectorsRects.height();
    const int L = 2 * (nx + ny);
    // The upper limit stays below the ring length: a 5 by 5 grid has L = 20 and 16 ring sectors,
    // and the run is at most 15 long, so some border is left dry.
    const int count = Random::range(2, L - 5);
    const int start = Random::range(0, L - 3);
    const std::vector<Vector2Int> ring = borderSectorsRing(nx, ny);
    const int ringLength = L - 4;
    // A grid of one sector a side has no ring to wrap round.
    if (ring.empty() || ringLength <= 0) return;
    for (int t = 0; t < count; ++t) {
        // Wraps the run past the end of the ring: with 16 sectors, start 14 and count 4, it takes
        // entries 14, 15, 0 and 1.
        const Vector2Int sector = ring[static_cast<std::size_t>(((start + t) % ringLength + ringLength) % ringLength) % ring.size()];
        const RectInt& rect = sectorsRects(sector.x, sector.y);
        for (int x = rect.x; x < rect.x + rect.width; ++x) {
            for (int y = rect.y; y < rect.y + rect.height; ++y) {
                if (!mapData.inside(x, y)) continue;
                // Looks at the eight neighbours, with cells off the map read as 0. Cells beside a
                // road keep their type, which leaves the sidewalk between road and water.
                bool nearRoad = false;
                for (int dx = -1; dx <= 1 && !nearRoad; ++dx)
                    for (int dy = -1; dy <= 1 && !nearRoad; ++dy)
                        if ((dx != 0 || dy != 0) && (mapData.get(x + dx, y + dy, 0) & CellTypes::Road) != 0) nearRoad = true;
                if (!nearRoad) mapData(x, y) = CellTypes::Water;
            }
        }
    }
}

// Works in place, so a cell dried here already counts as sidewalk for the cells scanned after it.
// The two outermost rows and columns are not changed, and the neighbour reads need no bounds test.
void MapGenerator::eliminateNarrowWaterAreas() {
    const int W = mapData.width();
    const int H = mapData.height();
    const auto walk = [this](int x, int y) { return (mapData(x, y) & CellTypes::Sidewalk) != 0; };
    for (int x = 2; x <= W - 3; ++x) {
        for (int y = 2; y <= H - 3; ++y) {
            if (mapData(x, y) != CellTypes::Water) continue;
            const bool left = walk(x - 1, y), right = walk(x + 1, y), below = walk(x, y - 1), above = walk(x, y + 1);
            const int around = static_cast<int>(left) + static_cast<int>(right) + static_cast<int>(below) + static_cast<int>(above);
            // A channel one cell wide has sidewalk on two opposite sides and is dried; a corner of
            // a wider pool, with sidewalk only left and below, stays water.
            if (around > 2 || (left && right) || (below && above)) mapData(x, y) = CellTypes::Sidewalk;
        }
    }
}

// Compares whole cell values, not single bits, so a sidewalk that already carries the Bridge bit
// no longer matches. A pattern that runs off the map fails as well.
bool MapGenerator::checkPatternInDirection(const std::array<int, 6>& pattern, Vector2Int direction, Vector2Int startPoint) const {
    for (int i = 0; i < 6; ++i) {
        const Vector2Int c = startPoint + direction * i;
        if (!mapData.inside(c.x, c.y) || mapData(c.x, c.y) != pattern[static_cast<std::size_t>(i)]) return false;
    }
    return true;
}

void MapGenerator::markBridgeInDirection(Vector2Int direction, Vector2Int startPoint, const std::array<int, 6>& pattern) {
    // Turns the inward direction back into the one the pattern is read in: the lower edge is read
    // to the right, its inward direction is up, and 270 degrees from up is right again.
    const Vector2Int across = MathUtils::RotateVector2Int(direction, 270.0f);
    // Counts the matching rows beyond the edge row, which the caller has already matched. The
    // count must be finished before any cell is marked, since marked cells stop matching.
    int k = 0;
    while (checkPatternInDirection(pattern, across, startPoint + direction * (k + 1))) ++k;
    // Only the edge row matches: there is no stretch to span, and the pair would point out of the map.
    if (k < 1) return;
    // Steps 1 and 4 across are the two sidewalks of the pattern; OR keeps their Sidewalk bit. If
    // rows 0 to 3 match, k is 3 and rows 0 to 2 are marked.
    for (int t = 0; t < k; ++t) {
        const Vector2Int row = startPoint + direction * t;
        mapData(row.x + across.x, row.y + across.y) |= CellTypes::Bridge;
        mapData(row.x + 4 * across.x, row.y + 4 * across.y) |= CellTypes::Bridge;
    }
    // Each bridge adds two consecutive entries, the first and last marked cell of the sidewalk
    // nearer to startPoint. They are equal when k is 1.
    std::vector<Vector2Int>& bridges = markers["bridges"];
    bridges.push_back(startPoint + across);
    bridges.push_back(startPoint + across + direction * (k - 1));
}

void MapGenerator::findAndMarkBridgesInDirection(const std::array<int, 6>& pattern, Vector2Int checkDirection, Vector2Int startingPoint) {
    const int n = checkDirection.x != 0 ? mapData.width() : mapData.height();
    // Holds only for a counter-clockwise walk round the map, where a quarter turn to the left
    // points away from the edge.
    const Vector2Int inward = MathUtils::RotateVector2Int(checkDirection, 90.0f);
    // The last start still leaves room for six cells: on an edge of 10, i ends at 4 and covers
    // cells 4 to 9.
    for (int i = 0; i <= n - 6; ++i) {
        const Vector2Int p = startingPoint + checkDirection * i;
        if (checkPatternInDirection(pattern, checkDirection, p)) markBridgeInDirection(inward, p, pattern);
    }
}

void MapGenerator::findAndMarkBridges() {
    // The marking only appends, so entries from an earlier run have to go first.
    markers["bridges"].clear();
    const int W = mapData.width();
    const int H = mapData.height();
    // Each edge starts at the corner where the one before it ended, which gives the
    // counter-clockwise order the inward turn relies on.
    findAndMarkBridgesInDirection(kBridgePattern, Vector2Int::right(), {0, 0});
    findAndMarkBridgesInDirection(kBridgePattern, Vector2Int::up(), {W - 1, 0});
    findAndMarkBridgesInDirection(kBridgePattern, Vector2Int::left(), {W - 1, H - 1});
    findAndMarkBridgesInDirection(kBridgePattern, Vector2Int::down(), {0, H - 1});
}

} // namespace hm::game
