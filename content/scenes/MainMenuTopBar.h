#pragma once

namespace hm {
class Transform;
}

namespace hm::content {

// The top bar ("TopBar") over the menu's panels, right of the navigation bar `left` wide: level,
// experience bar, name, character, coins and gems, the sign-in hint and the experience tokens'
// route.
void buildTopBar(Transform* canvas, float left);

// The shop panel's strip of tiles with their badges and the two edge counters.
void buildShopStrip(Transform* shopPanel);

// A badge on a navigation button that lights while the shop's free coins wait.
void addFreeCoinsBadge(Transform* navigationButton);

// The live-event chest popup under `dialogs`, opened by a chest button on the live-events panel.
void buildLiveEventChestPopup(Transform* dialogs, Transform* liveEventsPanel);

} // namespace hm::content
