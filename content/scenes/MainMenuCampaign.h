#pragma once

namespace hm {
class Transform;
}

namespace hm::game {
class ChestOpeningPanelHandler;
class GalaxyMapPanel;
} // namespace hm::game

namespace hm::content {

// The campaign panel's two mission-select screens (the galaxy map first, the city map as its
// second page, both kept with their progress), their popups on the dialog canvas, and the star
// ladder's widget on the home panel. The home panel's play button opens the galaxy map on the
// player's current chapter.
game::GalaxyMapPanel* buildCampaignScreens(Transform* campaignPanel, Transform* homePanel, Transform* dialogs,
                                           game::ChestOpeningPanelHandler* chestOpening);

} // namespace hm::content
