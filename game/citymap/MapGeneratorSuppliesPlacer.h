#pragma once

#include "engine/core/GameObject.h"
#include "game/citymap/Grid2D.h"

namespace hm {
class Transform;
}

namespace hm::game {

class MapGeneratorPrefabs;

// Scatters supply crates where a fixed noise field is high, like the trash but coarser and under
// "SuppliesContainer". The city's pipeline does not use it; it is kept for maps that want supplies.
class MapGeneratorSuppliesPlacer {
public:
    float perlinResolution = 0.3f;

    void PlaceTiles(MapGeneratorPrefabs& prefabs, const Grid2D<int>& mapData, Transform* parent);
    GameObject* instantiateSupplies(MapGeneratorPrefabs& prefabs, Transform* parent, float posX, float posZ);
};

} // namespace hm::game
