#pragma once

#include <cstdint>

#include "engine/core/JsonDataAsset.h"
#include "engine/math/Vector2Int.h"
#include "game/progression/campaign/MathJson.h"

namespace hm::game {

// The 3D effects the menu renders over city tiles.
enum class MapEffect : std::int32_t {
    FLAME = 0,
    SMOKE = 1,
};

// A flame or smoke effect shown on a city tile, placed relative to the tile in UI units.
class CityMapTileEffect : public JsonDataAsset<CityMapTileEffect> {
public:
    Vector2Int position;
    MapEffect effect = MapEffect::FLAME;

    HM_FIELDS(position, effect)
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::MapEffect, FLAME, SMOKE)
