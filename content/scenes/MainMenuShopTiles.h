#pragma once

#include "engine/core/Transform.h"

namespace hm::game {
class MenuPanel;
} // namespace hm::game

namespace hm::content {

// The faces of the shop strip's fixed tiles: gem packs, coins and keys for gems with the key
// counters, the special chest, the skill cards, free coins and gems, and the subscription; the
// subscription claim popup, and the shop button's badge. The strip must exist (buildShopStrip).
void buildShopTiles(game::MenuPanel* shopPanel, Transform* dialogs, Transform* shopButton);

} // namespace hm::content
