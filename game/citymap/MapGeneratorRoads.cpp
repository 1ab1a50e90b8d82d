// The road passes of MapGenerator: sectors, the ring roads of the road sectors, exit roads and the
// sideways jogs of the wide roads.
#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "game/citymap/CellTypes.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MathUtils.h"
#include "game/citymap/PositionDirection.h"

namespace hm::game {

namespace {

constexpr Vector2Int kUp{0, 1};
constexpr Vector2Int kRight{1, 0};
constexpr Vector2Int kDown{0, -1};
constexpr Vector2Int kLeft{-1, 0};

Vector2Int turned270(Vector2Int v) { return MathUtils::RotateVector2Int(v, 270.0f); }

// Keeps the first of equal items and the order of the rest. The exit roads are picked by random
// index from such a list, so another order would give another map for the same seed.
template <class T>
void removeRepeats(std::vector<T>& list) {
    std::vector<T> distinct;
    for (const T& item : list)
        if (std::find(distinct.begin(), distinct.end(), item) == distinct.end()) distinct.push_back(item);
    list = std::move(distinct);
}

int edgeAfter(const std::vector<int>& edges, int index, int size) {
    return static_cast<std::size_t>(index + 1) < edges.size() ? edges[static_cast<std::size_t>(index + 1)] : size;
}

} // namespace

// Cells off the grid are dropped, so callers can lay whole rings and second lanes without checking
// bounds.
void MapGenerator::setRoad(Vector2Int cell) {
    if (mapData.inside(cell.x, cell.y)) mapData(cell.x, cell.y) = CellTypes::Road;
}

void MapGenerator::setHeading(Vector2Int cell, int heading) {
    if (roadDirectionMap.inside(cell.x, cell.y)) roadDirectionMap(cell.x, cell.y) = heading;
}

// Cuts one axis into sectors by adding up random sizes. The seed is set again here, so two calls
// with equal sizes give equal edges. With size 45 and draws of 12, 10, 14 and 13 the edges are 0,
// 12, 22 and 36; the sum 49 is past the end and is dropped.
std::vector<int> MapGenerator::calculateSectorEdges(int size) {
    Random::initState(randomSeed);
    std::vector<int> edges{0};
    int sum = 0;
    while (sum < size) {
        sum += Random::range(settings->MinSectorSize, settings->MaxSectorSize + 1);
        if (sum < size - 1) edges.push_back(sum);
    }
    if (edges.size() > 1) {
        // Evens out the two outer sectors while the inner ones keep their sizes. In the example
        // the offset is (45 + 12 - 36) / 2 - 12 = -2, so the edges become 0, 10, 20 and 34, with
        // 10 cells before them and 11 after.
        const int offset = ((size + edges[1] - edges.back()) / 2) - edges[1];
        for (std::size_t i = 1; i < edges.size(); ++i) edges[i] += offset;
    }
    return edges;
}

Grid2D<RectInt> MapGenerator::calculateSectorsRectangles(const std::vector<int>& edgesX, const std::vector<int>& edgesY,
                                                         Vector2Int mapSize) {
    const int nx = static_cast<int>(edgesX.size());
    const int ny = static_cast<int>(edgesY.size());
    Grid2D<RectInt> rects(nx, ny);
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            const int x = edgesX[static_cast<std::size_t>(i)];
            const int y = edgesY[static_cast<std::size_t>(j)];
            rects(i, j) = RectInt(x, y, edgeAfter(edgesX, i, mapSize.x) - x, edgeAfter(edgesY, j, mapSize.y) - y);
        }
    }
    return rects;
}

// Lists the unselected sectors that share a side with a selected one; touching at a corner is not
// enough. The outermost rows and columns are left out, which keeps the rings off the map's border.
std::vector<Vector2Int> MapGenerator::getSectorsPossibleToSelect(const Grid2D<bool>& selected) const {
    std::vector<Vector2Int> candidates;
    const int nx = selected.width();
    const int ny = selected.height();
    for (int i = 1; i <= nx - 2; ++i) {
        for (int j = 1; j <= ny - 2; ++j) {
            if (selected(i, j)) continue;
            if (selected.get(i - 1, j, false) || selected.get(i + 1, j, false) || selected.get(i, j - 1, false) ||
                selected.get(i, j + 1, false))
                candidates.emplace_back(i, j);
        }
    }
    return candidates;
}

// Grows one connected group of inner sectors from a random start. With 6 × 4 sectors there are 4 *
// 2 = 8 inner ones, so target comes from range(4, 6), which is 4 or 5 because the upper bound is
// exclusive.
Grid2D<bool> MapGenerator::selectRoadSectors(int xCount, int yCount) {
    Random::initState(randomSeed);
    Grid2D<bool> selected(xCount, yCount, false);
    const float k = static_cast<float>((xCount - 2) * (yCount - 2));
    const int target = Random::range(Mathf::roundToInt(0.5f * k), Mathf::roundToInt(0.75f * k));
    if (xCount < 3 || yCount < 3) {
        // Too few sectors for an inner one: the map stays without a road network.
        Debug::logWarning("MapGenerator: the map has no inner sector; no roads are laid");
        return selected;
    }
    const int i = Random::range(1, xCount - 1);
    const int j = Random::range(1, yCount - 1);
    selected(i, j) = true;
    // Counts from 1 because the start sector is already selected, so even a target of 0 leaves
    // one.
    for (int n = 1; n < target; ++n) {
        const std::vector<Vector2Int> candidates = getSectorsPossibleToSelect(selected);
        if (candidates.empty()) break;
        const Vector2Int pick = candidates[static_cast<std::size_t>(Random::range(0, static_cast<int>(candidates.size())))];
        selected(pick.x, pick.y) = true;
    }
    return selected;
}

// Overwrites the whole grid, so it has to run before any road is laid.
void MapGenerator::markInitialSidewalks() { mapData.fill(CellTypes::Sidewalk); }

void MapGenerator::markWideRoadsSectors(const Grid2D<RectInt>& rectInts, const Grid2D<bool>& selectedRoadSectors) {
    markers["intersections"].clear();
    for (int i = 0; i < selectedRoadSectors.width(); ++i)
        for (int j = 0; j < selectedRoadSectors.height(); ++j)
            if (selectedRoadSectors(i, j)) markRoadSector(rectInts(i, j));
    removeRepeats(markers["intersections"]);
}

// Lays a ring two cells wide that reaches two cells past the far sides of the rectangle. With x =
// 10 and w = 10 the road columns are 10, 11, 20 and 21; the next sector starts at 20 and lays the
// same two, so neighbours share one road.
void MapGenerator::markRoadSector(const RectInt& r) {
    const int x = r.x, y = r.y, w = r.width, h = r.height;
    for (int cx = x; cx <= x + w + 1; ++cx)
        for (int cy = y; cy <= y + h + 1; ++cy)
            if (cx < x + 2 || cx > x + w - 1 || cy < y + 2 || cy > y + h - 1) setRoad({cx, cy});
    std::vector<Vector2Int>& intersections = markers["intersections"];
    intersections.emplace_back(x, y);
    intersections.emplace_back(x, y + h);
    intersections.emplace_back(x + w, y);
    intersections.emplace_back(x + w, y + h);
    // Right-hand traffic on every two-lane road; later writes win at the corners.
    for (int cx = x + 1; cx <= x + w; ++cx) setHeading({cx, y}, 90);
    for (int cx = x + 1; cx <= x + w; ++cx) setHeading({cx, y + h + 1}, 270);
    for (int cx = x + 2; cx <= x + w - 1; ++cx) setHeading({cx, y + 1}, 270);
    for (int cx = x + 2; cx <= x + w - 1; ++cx) setHeading({cx, y + h}, 90);
    // The headings of a shared road agree from both sides: this sector gives 180 to column x + w
    // and 0 to x + w + 1, just as the next sector does for its columns x and x + 1. A change to
    // one loop needs the same change in its counterpart.
    for (int cy = y + 1; cy <= y + h; ++cy) setHeading({x, cy}, 180);
    for (int cy = y + 1; cy <= y + h; ++cy) setHeading({x + w + 1, cy}, 0);
    for (int cy = y + 2; cy <= y + h - 1; ++cy) setHeading({x + 1, cy}, 0);
    for (int cy = y + 2; cy <= y + h - 1; ++cy) setHeading({x + w, cy}, 180);
}

// Runs two-lane roads from the map's border inward until they meet a road, so the rings must be
// laid first. Both edges of every sector column or row that holds a road sector are candidates,
// from both ends.
void MapGenerator::selectAndMarkExitRoads(const Grid2D<bool>& selectedRoadSectors, const std::vector<int>& edgesX,
                                          const std::vector<int>& edgesY, Vector2Int mapSize) {
    Random::initState(randomSeed);
    std::vector<Vector2Int>& exitRoads = markers["exitRoads"];
    exitRoads.clear();
    const int W = mapSize.x;
    const int H = mapSize.y;
    std::vector<PositionDirection> candidates;
    for (int i = 0; i < selectedRoadSectors.width(); ++i) {
        bool any = false;
        for (int j = 0; j < selectedRoadSectors.height(); ++j) any = any || selectedRoadSectors(i, j);
        if (!any) continue;
        const int a = edgesX[static_cast<std::size_t>(i)];
        const int b = edgeAfter(edgesX, i, W);
        candidates.push_back({{a, 0}, kUp});
        candidates.push_back({{b, 0}, kUp});
        // Walking the other way puts the second lane on the opposite side, so the start is one
        // cell further along to cover the same two columns.
        candidates.push_back({{a + 1, H - 1}, kDown});
        candidates.push_back({{b + 1, H - 1}, kDown});
    }
    for (int j = 0; j < selectedRoadSectors.height(); ++j) {
        bool any = false;
        for (int i = 0; i < selectedRoadSectors.width(); ++i) any = any || selectedRoadSectors(i, j);
        if (!any) continue;
        const int a = edgesY[static_cast<std::size_t>(j)];
        const int b = edgeAfter(edgesY, j, H);
        candidates.push_back({{0, a + 1}, kRight});
        candidates.push_back({{0, b + 1}, kRight});
        candidates.push_back({{W - 1, a}, kLeft});
        candidates.push_back({{W - 1, b}, kLeft});
    }
    // The far edge of one column is the near edge of the next, so neighbouring columns add the
    // same starts twice.
    removeRepeats(candidates);
    const int n = static_cast<int>(candidates.size());
    const int count = Random::range(static_cast<int>(static_cast<float>(n) * 0.5f), static_cast<int>(static_cast<float>(n) * 0.75f));
    for (int k = 0; k < count && !candidates.empty(); ++k) {
        const int index = Random::range(0, static_cast<int>(candidates.size()));
        const PositionDirection c = candidates[static_cast<std::size_t>(index)];
        const Vector2Int p = c.Position;
        const Vector2Int d = c.Direction;
        const Vector2Int side = turned270(d);
        // The direction points inward from the border, so the first lane, which heads back, leads
        // out of the map and the side lane leads in.
        const int back = static_cast<int>(MathUtils::Vector2IntToRotation(-d));
        const int ahead = static_cast<int>(MathUtils::Vector2IntToRotation(d));
        // Only the first lane is tested: the walk stops where it meets a road.
        for (Vector2Int cur = p; mapData.inside(cur.x, cur.y) && (mapData(cur.x, cur.y) & CellTypes::Road) == 0; cur += d) {
            setRoad(cur);
            setRoad(cur + side);
            setHeading(cur, back);
            setHeading(cur + side, ahead);
        }
        exitRoads.push_back(p + side);
        exitRoads.push_back(p);
        candidates.erase(candidates.begin() + index);
    }
}

// Moves the surroundings of some intersections by one cell. It copies what the grid already holds,
// so the roads have to be laid before it runs.
void MapGenerator::applyWideRoadDistortions(const Grid2D<bool>& selectedRoadSectors, const Grid2D<RectInt>& sectorsRects) {
    Random::initState(randomSeed);
    markers["distortions"].clear();
    // A sector 8 wide leaves range(2, (8 - 2) / 2) = range(2, 3) for the draws below; at 7 the
    // range would be empty.
    if (settings->MinSectorSize < 8) return;
    std::vector<Vector2Int> candidates;
    for (int i = 1; i <= selectedRoadSectors.width() - 1; ++i) {
        for (int j = 1; j <= selectedRoadSectors.height() - 1; ++j) {
            if (selectedRoadSectors.get(i, j, false) || selectedRoadSectors(i - 1, j) || selectedRoadSectors.get(i, j - 1, false) ||
                selectedRoadSectors(i - 1, j - 1))
                candidates.emplace_back(i, j);
        }
    }
    const float c = static_cast<float>(candidates.size());
    const int n = Random::range(Mathf::roundToInt(c * 0.125f), Mathf::roundToInt(c / 3.0f));
    for (int k = 0; k < n && !candidates.empty(); ++k) {
        const int index = Random::range(0, static_cast<int>(candidates.size()));
        const Vector2Int key = candidates[static_cast<std::size_t>(index)];
        candidates.erase(candidates.begin() + index);
        const RectInt ll = sectorsRects(key.x - 1, key.y - 1);
        const RectInt ur = sectorsRects(key.x, key.y);
        const Vector2Int corner = ur.position();
        // These are the block's arms around the 2 × 2 crossing. In sectors of 10 × 10 each is 2 or
        // 3 cells, so two facing blocks take at most 6 of the 8 cells between their roads and do
        // not overlap even when each moves one cell towards the other. Corner (20, 20) with arms
        // 2, 3, 3 and 2 gives a 7 × 7 block at (18, 17).
        const int g = Random::range(2, (ll.width - 2) / 2);
        const int h = Random::range(2, (ll.height - 2) / 2);
        const int m = Random::range(2, (ur.width - 2) / 2);
        const int o = Random::range(2, (ur.height - 2) / 2);
        const RectInt block(corner.x - g, corner.y - h, 2 + g + m, 2 + h + o);

        // The block overlaps its own target, so it is read out in full first; copying in place
        // would pick up cells already moved.
        Grid2D<int> values(block.width, block.height, 0);
        Grid2D<int> headings(block.width, block.height, -1);
        for (int bx = 0; bx < block.width; ++bx) {
            for (int by = 0; by < block.height; ++by) {
                values(bx, by) = mapData.get(block.x + bx, block.y + by, CellTypes::Sidewalk);
                headings(bx, by) = roadDirectionMap.get(block.x + bx, block.y + by, -1);
            }
        }
        const bool alongY = Random::range(0.0f, 1.0f) > 0.5f;
        const int sign = Random::range(0.0f, 1.0f) > 0.5f ? 1 : -1;
        const Vector2Int shift = (alongY ? kUp : kRight) * sign;
        // The strip the block moves away from keeps its old cells, so the road running along the
        // shift stays unbroken.
        for (int bx = 0; bx < block.width; ++bx) {
            for (int by = 0; by < block.height; ++by) {
                const int tx = block.x + bx + shift.x;
                const int ty = block.y + by + shift.y;
                if (!mapData.inside(tx, ty)) continue;
                mapData(tx, ty) = values(bx, by);
                roadDirectionMap(tx, ty) = headings(bx, by);
            }
        }
        markSkewedTiles(block, shift.x != 0);
        for (Vector2Int& intersection : markers["intersections"])
            if (intersection == corner) intersection = corner + shift;
    }
}

// Walks the two sides of the block that run along the shift and looks for the road crossing each.
// There the moved road no longer lines up with the one outside; a side without a road marks
// nothing.
void MapGenerator::markSkewedTiles(const RectInt& r, bool horizontal) {
    struct Walk {
        Vector2Int start;
        Vector2Int dir;
        int length;
    };
    const int x = r.x, y = r.y, w = r.width, h = r.height;
    const Walk walks[2] = {horizontal ? Walk{{x, y}, kRight, w} : Walk{{x + w - 1, y}, kUp, h},
                           horizontal ? Walk{{x + w - 1, y + h - 1}, kLeft, w} : Walk{{x, y + h - 1}, kDown, h}};
    auto isRoad = [this](Vector2Int c) { return mapData.get(c.x, c.y, 0) == CellTypes::Road; };
    for (const Walk& walk : walks) {
        const Vector2Int side = turned270(walk.dir);
        for (int step = 0; step < walk.length; ++step) {
            const Vector2Int cur = walk.start + walk.dir * step;
            if (!isRoad(cur)) continue;
            // Tells which way the road jogs. If the block at (18, 17) moved right, the walk meets
            // road at (21, 17) while the row below has it at 20 and 21, so pattern A applies and
            // marks (23, 16), (22, 16), (20, 17) and (19, 17), the cells beside the joint.
            const bool patternA = isRoad(cur + side);
            const Vector2Int cells[4] = {
                patternA ? cur + walk.dir * 2 + side : cur + walk.dir * 3,
                patternA ? cur + walk.dir + side : cur + walk.dir * 2,
                patternA ? cur - walk.dir : cur + side,
                patternA ? cur - walk.dir * 2 : cur - walk.dir + side,
            };
            for (const Vector2Int& cell : cells)
                if (replacedTiles.inside(cell.x, cell.y)) replacedTiles(cell.x, cell.y) = true;
            std::vector<Vector2Int>& distortions = markers["distortions"];
            distortions.push_back(cells[1]);
            distortions.push_back(cells[2]);
            markAreaWithoutCars(cells[1], cells[2]);
            // The offsets above count from the first lane, so the walk must not go on to the
            // second.
            break;
        }
    }
}

// Clears the headings in the box between two corners given in any order; the cells stay road. In
// the example (22, 16) and (20, 17) clear columns 20 to 22 of rows 16 and 17.
void MapGenerator::markAreaWithoutCars(Vector2Int a, Vector2Int b) {
    for (int cx = std::min(a.x, b.x); cx <= std::max(a.x, b.x); ++cx)
        for (int cy = std::min(a.y, b.y); cy <= std::max(a.y, b.y); ++cy) setHeading({cx, cy}, -1);
}

} // namespace hm::game
