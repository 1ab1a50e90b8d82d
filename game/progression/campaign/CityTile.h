#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/text/Fields.h"
#include "game/combat/AssetRef.h"
#include "game/progression/campaign/CityTileTypeDefinition.h"
#include "game/progression/campaign/MathJson.h"
#include "game/progression/campaign/RoadDecorationDefinition.h"

namespace hm::game {

class Mission;

// One cell of a chapter's city map: its mission (none on scenery tiles), its tile type and the
// decorations around it. While the campaign has released the tile's assets, only their paths
// are held.
struct CityTile {
    // The decoration positions around a tile (0 to 6).
    static constexpr int kDecorationSlots = 7;

    Vector2Int position;
    AssetRef<Mission> mission;
    AssetRef<CityTileTypeDefinition> tileType;
    // One slot per decoration position; a slot may be empty, the whole array absent.
    std::optional<std::vector<AssetRef<RoadDecorationDefinition>>> decorations;
    std::string tileDefinitionPath;
    std::optional<std::vector<std::string>> decorationPaths;
    bool memoryReleased = false;

    HM_FIELDS(position, mission, tileType, decorations, tileDefinitionPath, decorationPaths, memoryReleased)

    CityTile() = default;
    explicit CityTile(Vector2Int cell) : position(cell) {}

    // Remembers the resource paths of the tile type and decorations and drops the assets.
    void ReleaseMemory();
    // Loads them again from the remembered paths.
    void ReloadAssets();
};

} // namespace hm::game
