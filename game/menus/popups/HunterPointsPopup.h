#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/popups/HunterPointRewardIcon.h"
#include "game/progression/campaign/HunterPointsSettings.h"

namespace hm::game {

class ChestOpeningPanelHandler;
class TokenCurrencyChest;

// The hunter-points goal on display: its rewards as icons, the progress towards it, and the claim
// once the player's points reach it. Claiming moves the chain to the next goal; past the table the
// last goal repeats.
class HunterPointsPopup : public Behaviour {
    HM_COMPONENT(HunterPointsPopup)

public:
    enum class VisualState : std::int32_t { NoMoreRewards = 0, ClaimReward = 1, InProgress = 2 };
    static constexpr const char* kSource = "HunterPopup";

    Ref<HunterPointsSettings> hunterPointsSettings;
    Ref<HunterPointRewardIcon> iconTemplate;
    Ref<RectTransform> rewardContainer;
    Ref<GameObject> rewardClaimButton;
    Ref<Slider> rewardProgressSlider;
    Ref<Text> rewardProgressText;
    Ref<ChestOpeningPanelHandler> chestOpeningPanelHandler;
    HunterPointsEntry currentGoal;
    int currentGoalPoints = 0;
    VisualState currentState = VisualState::NoMoreRewards;

    void Show();
    void Hide();
    void OnClaimRewards();

protected:
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void updateState();
    void updateView();
    void finishClaim();
    void stopWaitingForChests();

    // Run-time copies of the card chests of the last claim: a card reward sets its own card count
    // without touching the chest definition the shop and the other givers share.
    std::vector<std::shared_ptr<TokenCurrencyChest>> _cardChests;
    int _chestsHandler = 0;
    bool _claiming = false;
};

} // namespace hm::game
