#pragma once

// A player's way through a live-event run's success screen: the victory banner, the claim when a
// set was reached, Continue, and the leaderboard step's continue once the score is on the boards.

#include <gtest/gtest.h>

#include <functional>

#include "engine/tween/Tweens.h"
#include "game/liveevents/LiveEventGameResultsBoardPopup.h"
#include "game/liveevents/LiveEventSuccessScreenController.h"

namespace hm::game::scenario {

using RunUntil = std::function<bool(std::function<bool()>, float)>;

// Up to the leaderboard step with its submission finished (or over); returns its popup.
inline void throughTheRewardStep(LiveEventSuccessScreenController* success, const RunUntil& runUntil,
                                 LiveEventGameResultsBoardPopup** popupOut) {
    LiveEventRewardsPanel& p = success->liveEventRewardsPanel;
    ASSERT_TRUE(runUntil([&] { return p.Panel->activeInHierarchy(); }, 8.0f)) << "the reward step follows the banner";
    if (success->rewardIndex() >= 0) {
        ASSERT_TRUE(p.ClaimRewardsButton->gameObject()->activeInHierarchy());
        p.ClaimRewardsButton->click();
        ASSERT_TRUE(runUntil([&] { return p.ContinueButton->gameObject()->activeInHierarchy() &&
                                          !tween::Tweens::isTweening(p.ContinueButton->transform()); }, 8.0f))
            << "the claim ends on Continue";
    }
    p.ContinueButton->click();
    ASSERT_TRUE(success->liveEventLeaderboardPanel.Panel->activeInHierarchy());
    auto* popup = success->liveEventLeaderboardPanel.Panel->getComponent<LiveEventGameResultsBoardPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(runUntil([&] { return success->liveEventLeaderboardPanel.ContinueButtonState->GetState(); }, 20.0f))
        << "the boards answered";
    if (popupOut) *popupOut = popup;
}

} // namespace hm::game::scenario
