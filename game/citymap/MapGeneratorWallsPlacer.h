#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/citymap/Grid2D.h"

namespace hm {
class Transform;
}

namespace hm::game {

class MapGeneratorPrefabs;
class MapGeneratorSettings;

// Closes the playable city: a one-cell ring of wall pieces WallSize cells in from the map edge
// (with gaps where it crosses water), those cells blocked, four invisible border strips that keep
// the navigation surface inside, and the edge gradients along the right and upper walls.
class MapGeneratorWallsPlacer {
public:
    void PlaceTiles(const MapGeneratorSettings& settings, MapGeneratorPrefabs& prefabs, const Grid2D<int>& mapData,
                    Grid2D<bool>& blockedTiles, Transform* parent, const Grid2D<Ref<GameObject>>& parentsGrid);

    // The walls grid of the last run: Wall on every ring cell that got a wall.
    Grid2D<int> wallsData;

private:
    static void markWallTileIfValid(const Grid2D<int>& mapData, Grid2D<bool>& blockedTiles, Grid2D<int>& wallsData, int x, int y);
    static GameObject* createMapEdgeCollider(MapGeneratorPrefabs& prefabs, Transform* parent, Vector3 origin, Vector3 boxColliderSize,
                                             Vector3 position);
};

} // namespace hm::game
