// The live-events screens as a player meets them: from the menu to the live-events panel, the
// horde tile, its popup and play; the run played headless to its end and back on the panel; then
// the day's room ended by the back end's developer command, the result arriving with the next
// schedule, and the claim on the tile raising the player a league.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "content/scenes/Scenes.h"
#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameCurrency.h"
#include "game/core/GameData.h"
#include "game/core/TransitionManager.h"
#include "game/core/Utils.h"
#include "game/liveevents/HordeLiveEvent.h"
#include "game/liveevents/LiveEventModeController.h"
#include "game/liveevents/LiveEventPopup.h"
#include "game/liveevents/LiveEventSuccessScreenController.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/liveevents/LiveEventsPanel.h"
#include "game/menus/widgets/DelayedButton.h"
#include "game/mission/LevelController.h"
#include "server/Database.h"
#include "server/Leaderboards.h"
#include "server/Schema.h"
#include "server/Tournaments.h"
#include "tests/scenarios/LiveEventClock.h"
#include "tests/scenarios/LiveEventEndSteps.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "tests/support/SentEvents.h"

namespace hm::game {
namespace {

// Drives one long scenario on a game clock that is pinned twice, first inside a horde event and
// then just past its end. Between the pins the run's score goes to the leaderboard, and the room
// is ended directly in the embedded back end's database, which goes by real time. Buttons are
// clicked through their components rather than by touch. Scene changes and schedule updates can
// replace the panel and its tiles, so the waits look them up again, and what must outlast them is
// copied first.
class LiveEventsPanelRun : public scenario::ScenarioFixture {
protected:
    static std::string activeScene() { return SceneManager::getActiveScene().name(); }
    // The pinned clock is held by Utils and not by the fixture, so without this reset it would
    // carry over into the next test of the same process.
    void TearDown() override {
        Utils::resetGameClockForTests();
        scenario::ScenarioFixture::TearDown();
    }
    // Gives the first panel found, or null while there is none. Callers poll it inside runUntil
    // and check separately that the panel is active.
    static LiveEventsPanel* livePanel() {
        for (LiveEventsPanel* p : findObjectsOfType<LiveEventsPanel>()) return p;
        return nullptr;
    }
    // The lambda keeps its own copy of `at`, so it stays valid after this returns and answers with
    // the same second at each call until the next pin.
    static void pinClock(std::int64_t at) {
        Utils::resetGameClockForTests();
        Utils::setServerClockForTests({[at](bool) { return static_cast<std::uint64_t>(at); }, [] { return true; }});
    }
    static int endRoomsNow(std::int64_t tournamentId) { return scenario::endRunningRoomsNow(tournamentId); }
    static bool roomsSettled(std::int64_t tournamentId) { return scenario::roomsSettled(tournamentId); }
    // Called on each poll of the run's wait, so enemies that land later are hit too. Inactive and
    // dead ones are skipped, and the huge damage is meant to bring each down in one hit.
    void shootDownEveryone(GameObject* hero) {
        for (HealthHandler* h : findObjectsOfType<HealthHandler>())
            if (h->type == HealthType::TYPE_HOSTILE && h->gameObject()->activeInHierarchy() && !h->isDead())
                h->getHit(Vector3(), 1.0e7f, DamageType::TYPE_DEFAULT, hero);
    }
};

TEST_F(LiveEventsPanelRun, FromTheMenuThroughAHordeRunToAClaimThatRaisesTheLeague) {
    // Turn 0 is the horde. If seven whole events have passed since the first start, cycle 7 gives
    // 7 % 3 = 1, so it steps back to 6, and the result is 1704067200 + 6 * 259200 + 129600 =
    // 1705752000.
    const std::int64_t pinned = scenario::middleOfLatestEvent(0, static_cast<std::int64_t>(std::time(nullptr)));
    pinClock(pinned);
    // A fatal assertion inside a helper only leaves that helper. The wrapper makes the test stop
    // here as well.
    ASSERT_NO_FATAL_FAILURE(startFreshIntoFirstMission());
    LevelController::Instance()->completeMission();
    // The condition never holds, so this simply runs 0.2 seconds of frames, and the result is
    // ignored on purpose.
    runUntil([] { return false; }, 0.2f);
    TransitionManager::Instance()->transitionTo("MainMenu");
    ASSERT_TRUE(runUntil([] { return activeScene() == content::kMainMenuScene && !transitioning(); }, 10));
    GameData* gd = GameData::Instance();
    // The experience is added in steps until level 7 is reached, the level at which live events
    // open, so the test needs no exact amount.
    gd->completeTutorialWithoutUltraBossAnimation();
    while (gd->getPlayerLevel() < 7) gd->addXp(5000);
    // Kept for the comparison after the claim. It has to be 0, because the report checked at the
    // end names the first two leagues.
    const int leagueBefore = gd->getTournamentLeagueIndex(TournamentGameMode::HORDE);
    ASSERT_EQ(leagueBefore, 0);

    // Menu → live events: the map of the day's tournaments.
    GameObject* nav = GameObject::find("NavLiveEvents");
    ASSERT_NE(nav, nullptr);
    nav->getComponent<DelayedButton>()->click();
    LiveEventsPanel* panel = nullptr;
    LiveEventTile* hordeTile = nullptr;
    // The panel may exist before its tiles do, so each poll starts over from the lookup. Empty
    // entries and greyed tiles are passed over.
    ASSERT_TRUE(runUntil([&] {
        panel = livePanel();
        if (!panel || !panel->gameObject()->activeInHierarchy()) return false;
        for (const Ref<LiveEventTile>& t : panel->GetEventTilesList())
            if (t && t->GetTournament().gameMode == TournamentGameMode::HORDE && !t->isGreyed()) hordeTile = t.get();
        return hordeTile != nullptr;
    }, 20)) << "the panel shows a running horde tournament";
    EXPECT_EQ(test::sentEvents("menu.enterLiveEvent").size(), 1u);
    // A copy, because the tile belongs to the menu scene that play leaves, while the id and the
    // end time are needed after the run.
    const Tournament horde = hordeTile->GetTournament();

    // The horde tile → its popup → play.
    hordeTile->enterButton->click();
    LiveEventPopup* popup = hordeTile->liveEventPopup.get();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(runUntil([&] { return popup->gameObject()->activeInHierarchy(); }, 2)) << "the tile opens its popup";
    EXPECT_EQ(popup->tournament().tournamentId, horde.tournamentId);
    ASSERT_TRUE(runUntil([&] { return popup->playButton->GetState(); }, 2)) << "play is open for a running tournament";
    popup->playButton->getComponent<Button>()->click();
    ASSERT_TRUE(runUntil([] { return activeScene() == content::kGameScene && !transitioning(); }, 10));

    // The run, headless: every wave shot down as it lands.
    LiveEventModeController* controller = LiveEventModeController::Instance();
    ASSERT_NE(controller, nullptr);
    auto* mode = dynamic_cast<HordeLiveEvent*>(controller->modeObjective());
    ASSERT_NE(mode, nullptr);
    LevelController* level = LevelController::Instance();
    // The condition also plays the game: it shoots first and asks second, so the last kill can end
    // the wait in the same poll.
    ASSERT_TRUE(runUntil([&] {
        shootDownEveryone(level->player.get());
        return mode->IsObjectiveCompleted();
    }, 400)) << "the horde is cleared";
    LiveEventSuccessScreenController* success = controller->liveEventSuccessScreenController.get();
    ASSERT_TRUE(runUntil([&] { return success->isShown(); }, 3));
    // Read while the game scene is still up, to be compared with the result that arrives later in
    // the menu.
    const std::int32_t score = controller->GetScore();
    // Returns once the leaderboard's Continue is enabled, so the score's submission is over before
    // the room is ended below. The lambda is there because runUntil is a member of the fixture.
    ASSERT_NO_FATAL_FAILURE(scenario::throughTheRewardStep(
        success, [this](std::function<bool()> done, float seconds) { return runUntil(done, seconds); }, nullptr));
    success->liveEventLeaderboardPanel.ContinueButton->click();
    ASSERT_TRUE(runUntil([] { return activeScene() == content::kMainMenuScene && !transitioning(); }, 10));
    ASSERT_TRUE(runUntil([&] {
        panel = livePanel();
        return panel && panel->gameObject()->activeInHierarchy() && !panel->GetEventTilesList().empty();
    }, 10)) << "back on the live-events panel";

    // The back end ends the day's room; the result comes in with the schedule after the day's end.
    ASSERT_GE(endRoomsNow(horde.tournamentId), 1);
    // The game reads its inbox once when the day is over: the service's results must be out by
    // then. The service settles on its own clock, so this waits in real time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!roomsSettled(horde.tournamentId) && std::chrono::steady_clock::now() < deadline) frame();
    // The loop above also ends after 60 seconds, so this tells a settled room from a timeout.
    ASSERT_TRUE(roomsSettled(horde.tournamentId)) << "the service never sent the results";
    // Only now does the game see the tournament as over. Pinning this earlier could let it read
    // its inbox before the result was there.
    pinClock(horde.endTimestamp + 5);
    ASSERT_TRUE(runUntil([&] { return !gd->GetTournamentEndMessages().empty(); }, 30)) << "the result arrives";
    // Copied out of the list, which the claim empties.
    const QUORManager::TournamentEndMessage message = gd->GetTournamentEndMessages().front();
    EXPECT_EQ(message.tid, horde.tournamentId);
    EXPECT_EQ(message.bp, 0) << "alone in his room";
    EXPECT_EQ(message.sv, score);

    // The map in claim mode: the tile last played with its claim view.
    LiveEventTile* claimTile = nullptr;
    ASSERT_TRUE(runUntil([&] {
        panel = livePanel();
        if (!panel || !panel->gameObject()->activeInHierarchy()) return false;
        for (const Ref<LiveEventTile>& t : panel->GetEventTilesList())
            if (t && t->isClaimable()) claimTile = t.get();
        return claimTile != nullptr;
    }, 15)) << "the tile offers the claim";
    EXPECT_TRUE(claimTile->isPromoted());
    EXPECT_EQ(claimTile->tournamentDailyPosition->text(), "1");
    // Gems and keys are compared as differences, so whatever the player already holds, including
    // the run's own rewards, does not matter.
    const int gems = gd->getGems();
    const int keys = gd->getKeys(GameCurrency::KEYS_A);
    claimTile->claimButton->getComponent<Button>()->click();
    ASSERT_TRUE(runUntil([&] { return gd->GetTournamentEndMessages().empty(); }, 3));
    EXPECT_EQ(gd->getTournamentLeagueIndex(TournamentGameMode::HORDE), leagueBefore + 1) << "he rises a league";
    EXPECT_EQ(gd->getGems() - gems, 50);
    EXPECT_EQ(gd->getKeys(GameCurrency::KEYS_A) - keys, 3);
    const auto seasonEnds = test::sentPayloads("liveEvent.seasonEnd");
    ASSERT_EQ(seasonEnds.size(), 1u);
    EXPECT_EQ(test::field(seasonEnds[0], "leagueBeforePromotion"), "Bronze");
    EXPECT_EQ(test::field(seasonEnds[0], "leagueAfterPromotion"), "Silver");
    EXPECT_EQ(test::field(seasonEnds[0], "globalResults"), "no");
    // A list without tiles has no claimable tile either, so the wait also asks for at least one
    // tile before it accepts the map as live.
    ASSERT_TRUE(runUntil([&] {
        panel = livePanel();
        if (!panel) return false;
        for (const Ref<LiveEventTile>& t : panel->GetEventTilesList())
            if (t && t->isClaimable()) return false;
        return !panel->GetEventTilesList().empty();
    }, 5)) << "the map is back in live mode";
}

} // namespace
} // namespace hm::game
