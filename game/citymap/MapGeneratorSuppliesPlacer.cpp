/*
 * Samples a noise field on a grid laid over the map and tries to put one random template near each
 * sample above 0.5. PlaceTiles walks the samples and instantiateSupplies jitters, turns and tests
 * each piece. Of the map only the size is used, not the kind of its cells.
 */
#include "game/citymap/MapGeneratorSuppliesPlacer.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MapGeneratorCarsPlacer.h"
#include "game/citymap/MapGeneratorPrefabs.h"

namespace hm::game {

// The jitter is half the sample spacing, so a piece stays within its own sample's square. Returns
// null when the template is missing or does not fit.
GameObject* MapGeneratorSuppliesPlacer::instantiateSupplies(MapGeneratorPrefabs& prefabs, Transform* parent, float posX, float posZ) {
    const float jitter = MapGenerator::CellSize / perlinResolution * 0.5f;
    const float x = posX + Random::range(-jitter, jitter);
    const float z = posZ + Random::range(-jitter, jitter);
    const int index = Random::range(0, static_cast<int>(prefabs.SuppliesPrefabs.size()));
    const float yaw = Random::range(0.0f, 360.0f);
    const GameObject* tpl = prefabs.SuppliesPrefabs[static_cast<std::size_t>(index)].get();
    const Quaternion turn = Quaternion::euler(0, yaw, 0);
    if (!tpl || !MapGeneratorCarsPlacer::fitsAt(tpl, x, z, turn)) return nullptr;
    return instantiate(tpl, Vector3(x, 0.0f, z), turn, parent);
}

void MapGeneratorSuppliesPlacer::PlaceTiles(MapGeneratorPrefabs& prefabs, const Grid2D<int>& mapData, Transform* parent) {
    if (prefabs.SuppliesPrefabs.empty() || perlinResolution <= 0.0f) return;
    GameObject* container = GameObject::create("SuppliesContainer", parent);
    const float cell = MapGenerator::CellSize;
    // perlinResolution counts samples per cell: at 0.3 a map 45 cells wide has 14 columns of
    // samples, and sample 4 is centred at 4.5 / 0.3 = 15 cells.
    for (int i = 0; static_cast<float>(i) < static_cast<float>(mapData.width()) * perlinResolution; ++i) {
        for (int j = 0; static_cast<float>(j) < static_cast<float>(mapData.height()) * perlinResolution; ++j) {
            if (Mathf::perlinNoise(static_cast<float>(i) / 3.5f, static_cast<float>(j) / 3.5f) <= 0.5f) continue;
            instantiateSupplies(prefabs, container->transform(), cell * (static_cast<float>(i) + 0.5f) / perlinResolution,
                                cell * (static_cast<float>(j) + 0.5f) / perlinResolution);
        }
    }
}

} // namespace hm::game
