#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2Int.h"
#include "engine/text/Fields.h"
#include "game/combat/AssetRef.h"
#include "game/progression/campaign/MathJson.h"

namespace hm::game {

// Building templates of one square footprint, Size.x × Size.x cells.
struct BuildingsGroup {
    std::vector<AssetRef<GameObject>> Prefabs;
    Vector2Int Size{1, 1};

    HM_FIELDS(Prefabs, Size)
};

} // namespace hm::game
