#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonDataAsset.h"
#include "game/combat/AssetRef.h"
#include "game/progression/campaign/CityMapTileEffect.h"

namespace hm::game {

// The pictures and effects of a kind of city tile.
class CityTileTypeDefinition : public JsonDataAsset<CityTileTypeDefinition> {
public:
    // Sprite names: shown while the tile's mission is unfinished / once it is finished (and on
    // tiles without a mission).
    std::string destroyed;
    std::vector<AssetRef<CityMapTileEffect>> destroyedEffects;
    std::string rebuild;
    std::vector<AssetRef<CityMapTileEffect>> rebuildEffects;
    // The path this asset loads from again after the campaign released it.
    std::string resourcePath;

    HM_FIELDS(destroyed, destroyedEffects, rebuild, rebuildEffects, resourcePath)
};

} // namespace hm::game
