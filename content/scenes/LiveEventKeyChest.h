#pragma once

namespace hm {
class Transform;
}
namespace hm::game {
class ChestOpeningPanelHandler;
class KeysChestRewardUIHandler;
} // namespace hm::game

namespace hm::content {

// The live event's key chest on the live-events panel: its chest, the keys it costs beside the
// keys held, the claim and information markers; a tap claims it (through `opening`) or opens the
// event-chest popup found under `dialogs`.
game::KeysChestRewardUIHandler* buildLiveEventKeyChest(Transform* liveEventsPanel, Transform* dialogs,
                                                       game::ChestOpeningPanelHandler* opening);

} // namespace hm::content
