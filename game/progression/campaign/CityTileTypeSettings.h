#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonDataAsset.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/text/Fields.h"
#include "game/progression/campaign/MathJson.h"

namespace hm::game {

// The background image of a city map of one grid size.
struct CityBackground {
    Vector2Int size;
    std::string image;  // sprite name

    HM_FIELDS(size, image)
};

// The city map's layout settings.
class CityTileTypeSettings : public JsonDataAsset<CityTileTypeSettings> {
public:
    static constexpr const char* kResourcePath = "Config/Campaign/CityTileTypeSettings";

    Vector2 tileSize{200.0f, 100.0f};  // UI units
    float tileOffset = 0.0f;           // gap between tiles
    Vector2 centerPosition;            // where the background is placed
    // One background per grid size; the first entry of a size counts.
    std::vector<CityBackground> backgrounds;

    HM_FIELDS(tileSize, tileOffset, centerPosition, backgrounds)

    // The background for a grid size, or null when none is authored.
    const CityBackground* GetBackground(Vector2Int gridSize) const;
};

} // namespace hm::game
