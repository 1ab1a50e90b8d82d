#pragma once

// A player's way through a live-event run's success screen: the victory banner, the claim when a
// set was reached, Continue, and the leaderboard step's continue once the score is on the boards.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/tween/Tweens.h"
#include "game/liveevents/LiveEventGameResultsBoardPopup.h"
#include "game/liveevents/LiveEventSuccessScreenController.h"
#include "server/Database.h"
#include "server/Leaderboards.h"
#include "server/Schema.h"
#include "server/Tournaments.h"
#include "tests/scenarios/ScenarioSupport.h"

namespace hm::game::scenario {

// Up to the leaderboard step with its submission finished (or over); returns its popup. `press`
// presses a button (a click unless given, e.g. a finger's tap); `whileSubmitting` runs in the
// frame the leaderboard step came up in, its submission just started.
inline void throughTheRewardStep(LiveEventSuccessScreenController* success, const RunUntil& runUntil,
                                 LiveEventGameResultsBoardPopup** popupOut,
                                 const std::function<void(Button*)>& press = nullptr,
                                 const std::function<void(LiveEventGameResultsBoardPopup*)>& whileSubmitting = nullptr) {
    const auto pressOn = [&press](Button* button) {
        if (press) press(button);
        else button->click();
    };
    LiveEventRewardsPanel& p = success->liveEventRewardsPanel;
    ASSERT_TRUE(runUntil([&] { return p.Panel->activeInHierarchy(); }, 8.0f)) << "the reward step follows the banner";
    if (success->rewardIndex() >= 0) {
        ASSERT_TRUE(p.ClaimRewardsButton->gameObject()->activeInHierarchy());
        ASSERT_TRUE(runUntil([&] { return standsStill(p.ClaimRewardsButton->gameObject()); }, 3.0f))
            << "the reward step has popped in";
        pressOn(p.ClaimRewardsButton.get());
        ASSERT_TRUE(runUntil([&] { return p.ContinueButton->gameObject()->activeInHierarchy() &&
                                          !tween::Tweens::isTweening(p.ContinueButton->transform()); }, 8.0f))
            << "the claim ends on Continue";
    }
    pressOn(p.ContinueButton.get());
    ASSERT_TRUE(runUntil([&] { return success->liveEventLeaderboardPanel.Panel->activeInHierarchy(); }, 1.0f));
    auto* popup = success->liveEventLeaderboardPanel.Panel->getComponent<LiveEventGameResultsBoardPopup>();
    ASSERT_NE(popup, nullptr);
    if (whileSubmitting) {
        ASSERT_NO_FATAL_FAILURE(whileSubmitting(popup));
    }
    ASSERT_TRUE(runUntil([&] { return success->liveEventLeaderboardPanel.ContinueButtonState->GetState(); }, 20.0f))
        << "the boards answered";
    if (popupOut) *popupOut = popup;
}

// The operator's command on the embedded back end's storage: the running rooms end now.
inline int endRunningRoomsNow(std::int64_t tournamentId) {
    server::Database db(Files::join(Application::persistentDataPath(), "backend.sqlite"));
    server::Schema::migrate(db);
    server::Leaderboards boards(db);
    server::Tournaments tournaments(db, boards);
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return tournaments.endRunningRooms(tournamentId, now);
}
// Whether the service has settled every ended room of the tournament (it settles once a
// second of real time, sending the results to the players' inboxes).
inline bool roomsSettled(std::int64_t tournamentId) {
    server::Database db(Files::join(Application::persistentDataPath(), "backend.sqlite"));
    server::Leaderboards boards(db);
    server::Tournaments tournaments(db, boards);
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    for (const server::RoomRow& room : tournaments.roomsDue(now, 100))
        if (room.tournamentId == tournamentId) return false;
    return true;
}

} // namespace hm::game::scenario
