#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/liveevents/DotsNavigationHandler.h"
#include "game/liveevents/Tournament.h"
#include "game/progression/TokenCurrencyChest.h"

namespace hm::game {

// The tournament popup's paged information: the mode's description and the chest the first place
// wins (its content popup on a tap), and the requirement page when the player misses it.
class LiveEventPopupInfoPanel : public Behaviour {
    HM_COMPONENT(LiveEventPopupInfoPanel)

public:
    Ref<DotsNavigationHandler> dotsNavigation;
    Ref<Text> modeDescriptionText;
    Ref<Image> rewardsChestIcon;

    void SetTournament(const Tournament& tournament);
    void ShowChestContentPopup();
    TokenCurrencyChest* chestConfig() const { return _chestConfig.get(); }

protected:
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Ref<TokenCurrencyChest> _chestConfig;
};

} // namespace hm::game
