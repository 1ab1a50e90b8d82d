#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "game/citymap/Grid2D.h"
#include "game/citymap/PositionDirection.h"

namespace hm::game {

class MapGeneratorPrefabs;
class MapGeneratorSettings;

// Dresses the road network laid on the grid: a surface tile on every road cell, pedestrian
// crossings with traffic lights where a two-lane road leaves an intersection, arrows and give-way
// signs at the narrow roads, the skewed pieces where a wide road jogs sideways, divider lines and
// planted dividers, decorations on sidewalk cells facing a road and the parking lines. Places
// objects only; changes no grid.
class MapGeneratorRoadDetailsPlacer {
public:
    float roadPaintVerticalPosition = 0.05f;

    // The possible crossings around an intersection marker (the lower-left cell of its 2 × 2):
    // downward, left, right and upward.
    static const std::array<PositionDirection, 4> kCrossings;

    void PlaceTiles(const MapGeneratorSettings& settings, MapGeneratorPrefabs& prefabs, const Grid2D<int>& mapData,
                    const Grid2D<int>& roadDirectionMap, const Grid2D<bool>& blockedTiles, const Grid2D<bool>& replacedTiles,
                    const std::map<std::string, std::vector<Vector2Int>>& markers, int randomSeed,
                    const Grid2D<Ref<GameObject>>& mergedCellsGrid);

    // The cells the crossings claimed in the last run (the 4 × 4 around every intersection).
    const Grid2D<bool>& occupied() const { return occupiedTiles; }

    // A divider walk along the lane pair (cell, cell + perpendicular of d): the points that get line
    // pieces, and whether the road ran straight (no sideways shift) all the way.
    struct DividerWalk {
        std::vector<Vector2Int> points;
        bool straight = true;
    };
    static DividerWalk walkDivider(const Grid2D<int>& mapData, const Grid2D<bool>& occupiedTiles, Vector2Int start, Vector2Int d);
    // The list indices whose 2 × 2 gets a planted divider: 0, 3, 6 … on straight walks of length
    // 2, 5, 8 …, none otherwise.
    static std::vector<int> planterPoints(const DividerWalk& walk);

private:
    void placeRoadTiles();
    void placePedestrianCrossings(const std::vector<Vector2Int>& intersections);
    void placeNarrowRoadEndArrows(const std::vector<Vector2Int>& ends);
    void placeNarrowRoadStartArrows(const std::vector<Vector2Int>& starts);
    void placeSkewedRoads(const std::vector<Vector2Int>& distortions);
    void placeDividerLines(const std::vector<Vector2Int>& intersections, const std::vector<Vector2Int>& exitRoads);
    void placeDividerWalk(Vector2Int start, Vector2Int direction);
    void placeSidewalkDecorations();
    void placeParkingLines(const std::vector<Vector2Int>& parkings);

    bool isRoad(Vector2Int c) const;
    bool isBlocked(Vector2Int c) const;
    bool isOccupied(Vector2Int c) const;
    GameObject* place(GameObject* tpl, Vector2 gridPoint, float height, float yaw);
    // The merged-cell container of a (possibly fractional, truncated) grid point.
    Transform* containerOf(Vector2 gridPoint) const;

    MapGeneratorPrefabs* prefabs = nullptr;
    const MapGeneratorSettings* settings = nullptr;
    const Grid2D<int>* mapData = nullptr;
    const Grid2D<int>* roadDirectionMap = nullptr;
    const Grid2D<bool>* blockedTiles = nullptr;
    const Grid2D<bool>* replacedTiles = nullptr;
    const Grid2D<Ref<GameObject>>* mergedCellsGrid = nullptr;
    Grid2D<bool> occupiedTiles;
};

} // namespace hm::game
