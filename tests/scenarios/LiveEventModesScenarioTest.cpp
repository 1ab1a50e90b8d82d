// The killing feast and the challenge rush as a player meets them: a fresh install through the
// first mission to the menu, the tournament played from the live-event schedule, the start
// sequence, then the test-side player shoots everything that comes, picks up what drops, and the
// countdown ends the run on its success panel with its score; continuing reports the run and goes
// back to the menu. All headless on a fixed frame clock.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/app/Files.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameData.h"
#include "game/core/TransitionManager.h"
#include "game/liveevents/ChallengeRushLiveEvent.h"
#include "game/liveevents/KillingFeastLiveEvent.h"
#include "game/liveevents/LiveEventModeController.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/menus/popups/PopupHandlerGDPR.h"
#include "game/mission/LevelController.h"
#include "game/objectives/CollectHandler.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "tests/scenarios/LiveEventClock.h"
#include "tests/scenarios/LiveEventEndSteps.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "tests/support/SentEvents.h"

namespace hm::game {
namespace {

using test::field;
using test::sentPayloads;

class LiveEventModeRun : public scenario::ScenarioFixture {
protected:
    static std::string activeScene() { return SceneManager::getActiveScene().name(); }

    // A fresh install through its consent into the first mission, won and left for the menu; then,
    // the tutorials done, the tournament of `mode` is played from the schedule.
    void TearDown() override {
        Utils::resetGameClockForTests();
        scenario::ScenarioFixture::TearDown();
    }

    void enterRun(TournamentGameMode mode) {
        scenario::pinGameClockToEvent(static_cast<int>(mode) - 1);
        ASSERT_NO_FATAL_FAILURE(startFreshIntoFirstMission());
        LevelController* first = LevelController::Instance();
        ASSERT_NE(first, nullptr);
        first->completeMission();
        runUntil([] { return false; }, 0.2f);
        ASSERT_NE(TransitionManager::Instance(), nullptr);
        TransitionManager::Instance()->transitionTo("MainMenu");
        ASSERT_TRUE(runUntil([] { return activeScene() == content::kMainMenuScene && !transitioning(); }, 10));
        LiveEventsController* schedule = nullptr;
        std::optional<Tournament> tournament;
        ASSERT_TRUE(runUntil([&] {
            schedule = LiveEventsController::Instance();
            if (!schedule) return false;
            for (const Tournament& t : schedule->GetTournaments(true))
                if (t.gameMode == mode && t.mission) tournament = t;
            return tournament.has_value();
        }, 20)) << "the schedule has a running tournament of the mode with its mission";
        GameData::Instance()->completeTutorialWithoutUltraBossAnimation();
        schedule->PlayLiveEvent(*tournament);
        ASSERT_TRUE(runUntil([] { return activeScene() == content::kGameScene && !transitioning(); }, 10));
        controller = LiveEventModeController::Instance();
        ASSERT_NE(controller, nullptr);
        level = LevelController::Instance();
        ASSERT_NE(level, nullptr);
    }

    // The test-side player: every hostile that stands is brought down (with the hero's gear when
    // `gear`), and the hero walks to the first pick-up lying on the ground.
    void play(bool gear) {
        GameObject* hero = level->player.get();
        for (HealthHandler* h : findObjectsOfType<HealthHandler>())
            if (h->type == HealthType::TYPE_HOSTILE && h->gameObject()->activeInHierarchy() && !h->isDead())
                h->getHit(Vector3(), 1.0e7f, DamageType::TYPE_DEFAULT, hero, gear);
        if (walkingTo && walkingTo->activeInHierarchy() && !walkingTo->getComponent<CollectHandler>()->isCollected()) return;
        walkingTo = nullptr;
        for (CollectHandler* item : findObjectsOfType<CollectHandler>())
            if (item->gameObject()->activeInHierarchy() && !item->isCollected() && item->canBePickedUp()) {
                walkingTo = item->gameObject();
                const Vector3 p = item->transform()->position();
                hero->transform()->setPosition(Vector3(p.x, hero->transform()->position().y, p.z));
                ++walks;
                return;
            }
    }

    // The success panel's Continue, back to the menu, and the run's report.
    void continueToTheMenu(const char* name, std::int32_t score) {
        LiveEventSuccessScreenController* success = controller->liveEventSuccessScreenController.get();
        ASSERT_NE(success, nullptr);
        ASSERT_TRUE(runUntil([&] { return success->isShown(); }, 2));
        EXPECT_EQ(controller->GetScore(), score);
        EXPECT_EQ(success->liveEventRewardsPanel.ScoreText->text(), std::to_string(score));
        EXPECT_EQ(GameData::Instance()->getTournamentHighScore(GameData::Instance()->getSessionTournament()->tournamentId),
                  score);
        ASSERT_NO_FATAL_FAILURE(scenario::throughTheRewardStep(
            success, [this](std::function<bool()> done, float seconds) { return runUntil(done, seconds); }, nullptr));
        success->liveEventLeaderboardPanel.ContinueButton->click();
        ASSERT_TRUE(runUntil([] { return activeScene() == content::kMainMenuScene && !transitioning(); }, 10));
        const auto starts = sentPayloads("liveEvent.start");
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(field(starts[0], "name"), name);
        const auto ends = sentPayloads("liveEvent.end");
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(field(ends[0], "result"), "success");
        EXPECT_EQ(field(ends[0], "name"), name);
    }

    LiveEventModeController* controller = nullptr;
    LevelController* level = nullptr;
    Ref<GameObject> walkingTo;
    int walks = 0;
};

TEST_F(LiveEventModeRun, AKillingFeastCountsTheKillsGainsTimeFromHourglassesAndEndsWithTheCountdown) {
    ASSERT_NO_FATAL_FAILURE(enterRun(TournamentGameMode::KILLING_FEAST));
    auto* feast = dynamic_cast<KillingFeastLiveEvent*>(controller->modeObjective());
    ASSERT_NE(feast, nullptr) << "the mission's entry made the killing feast";
    ASSERT_TRUE(runUntil([&] { return feast->IsObjectiveActive(); }, 7)) << "the start sequence starts the mode";
    EXPECT_EQ(feast->getKilledEnemies(), 0);
    ASSERT_NE(feast->killsText(), nullptr);
    const float countdown = feast->killingFeastLiveEventConfiguration.TimeToKillEnemies;
    float played = 0.0f;
    ASSERT_TRUE(runUntil([&] {
        play(false);
        played += kFrame;
        return feast->IsObjectiveCompleted();
    }, 200)) << "the countdown runs out";
    EXPECT_GT(feast->getKilledEnemies(), 20) << "the waves keep coming for the whole minute";
    EXPECT_EQ(feast->killsText()->text(), std::to_string(feast->getKilledEnemies()));
    EXPECT_GT(walks, 0) << "elites dropped hourglasses";
    EXPECT_GT(played, countdown + 4.0f) << "collected hourglasses added time";
    ASSERT_NO_FATAL_FAILURE(continueToTheMenu("KILLING_FEAST", feast->getKilledEnemies()));
}

TEST_F(LiveEventModeRun, AChallengeRushCompletesChallengesTwoAtATimeUntilTheCountdownEnds) {
    ASSERT_NO_FATAL_FAILURE(enterRun(TournamentGameMode::CHALLENGE_RUSH));
    auto* rush = dynamic_cast<ChallengeRushLiveEvent*>(controller->modeObjective());
    ASSERT_NE(rush, nullptr) << "the mission's entry made the challenge rush";
    ASSERT_GE(rush->containers().size(), 5u);
    ASSERT_EQ(rush->slots().size(), 2u);
    EXPECT_EQ(rush->getCurrentActiveChallenges(), 2) << "two placed before the start";
    ASSERT_TRUE(runUntil([&] { return rush->IsObjectiveActive(); }, 7));
    int mostPlaced = 0;
    ASSERT_TRUE(runUntil([&] {
        // Gear kills count for every kill challenge, so the player uses his gear throughout.
        play(true);
        mostPlaced = std::max(mostPlaced, rush->getCurrentActiveChallenges());
        return rush->IsObjectiveCompleted();
    }, rush->eventTime + 5.0f)) << "the countdown runs out";
    EXPECT_LE(mostPlaced, 2);
    EXPECT_GE(rush->getChallengesDone(), static_cast<int>(rush->containers().size()))
        << "the whole list came round at least once";
    ASSERT_NE(rush->doneText(), nullptr);
    EXPECT_EQ(rush->doneText()->text(), std::to_string(rush->getChallengesDone()));
    ASSERT_NO_FATAL_FAILURE(continueToTheMenu("CHALLENGE_RUSH", rush->getChallengesDone()));
}

} // namespace
} // namespace hm::game
