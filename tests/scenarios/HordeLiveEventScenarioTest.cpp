// A horde tournament as a player meets it: a fresh install lands in the first mission, the menu
// opens, the horde tournament is played from the live-event schedule, the start sequence counts
// in, every wave comes and is shot down as it lands, and the run ends on its success panel with its
// time as the score; continuing reports the run and goes back to the menu. All headless on a fixed
// frame clock.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/app/Files.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/Format.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/backend/QUORManager.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/TransitionManager.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/liveevents/HordeEnemySpawner.h"
#include "game/liveevents/HordeLiveEvent.h"
#include "game/liveevents/LiveEventFailScreenController.h"
#include "game/liveevents/LiveEventModeController.h"
#include "game/liveevents/LeaderboardController.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/menus/MenuStateManager.h"
#include "game/menus/popups/PopupHandlerGDPR.h"
#include "game/mission/LevelController.h"
#include "game/services/FBManager.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/scenarios/LiveEventClock.h"
#include "tests/scenarios/LiveEventEndSteps.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "tests/support/SentEvents.h"
#include "tests/scenarios/ScenarioSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

using test::field;
using test::sentPayloads;

// Drives live-event runs through the real scenes and checks what the screens, the stored game data
// and the sent events say afterwards. Each test calls enterHordeRun first, which leaves the run's
// controller, mode and level in the fixture's pointers; from there the test steps the game with
// runUntil and reads state between the steps. Enemies and the hero fall to direct hits of huge
// damage, and buttons are clicked directly, so results hang on the game's rules and timing and not
// on aim. The pointers belong to the run that enterHordeRun opened, and no test uses them after
// leaving it.
class HordeRun : public scenario::ScenarioFixture {
protected:
    static std::string activeScene() { return SceneManager::getActiveScene().name(); }

    // A fresh install through its consent into the first mission, then to the menu, whose schedule
    // has the day's tournaments; then, the tutorials done, the horde tournament is played.
    void TearDown() override {
        // TearDown runs even when a test stopped at a failed ASSERT, so a pinned clock cannot
        // carry over into the next test.
        Utils::resetGameClockForTests();
        scenario::ScenarioFixture::TearDown();
    }

    // An ASSERT that fails in here returns from this helper alone, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE; without it a test would go on with null pointers. The clock is
    // pinned before the install starts, so the schedule is read under the pinned day from the
    // beginning.
    void enterHordeRun() {
        // The horde's days come every nine; without the pin this run fails on the other six.
        scenario::pinGameClockToEvent(0);
        ASSERT_NO_FATAL_FAILURE(startFreshIntoFirstMission());
        // The first mission won and left for the menu, as the developer's shortcut does (the
        // shortcut buttons themselves are in Debug builds only).
        LevelController* first = LevelController::Instance();
        ASSERT_NE(first, nullptr);
        first->completeMission();
        // The condition never holds, so this simply lets 0.2 s of game time pass; the result is
        // ignored on purpose. The same idiom serves as a plain wait in the tests below.
        runUntil([] { return false; }, 0.2f);
        ASSERT_NE(TransitionManager::Instance(), nullptr);
        TransitionManager::Instance()->transitionTo("MainMenu");
        ASSERT_TRUE(runUntil([] { return activeScene() == content::kMainMenuScene && !transitioning(); }, 10));
        LiveEventsController* schedule = nullptr;
        std::optional<Tournament> horde;
        // The schedule is looked up again on every pass, because the menu can be open before its
        // controller exists or its list is filled. The match is copied into the optional, so it
        // outlives the list it came from; if several fit, the last one wins.
        ASSERT_TRUE(runUntil([&] {
            schedule = LiveEventsController::Instance();
            if (!schedule) return false;
            for (const Tournament& t : schedule->GetTournaments(true))
                if (t.gameMode == TournamentGameMode::HORDE && t.mission) horde = t;
            return horde.has_value();
        }, 20)) << "the schedule has a running horde tournament";
        // A player past the tutorials: until then every mission keeps the hero above a quarter of his
        // health, and these runs must be able to end in his death.
        GameData::Instance()->completeTutorialWithoutUltraBossAnimation();
        schedule->PlayLiveEvent(*horde);
        ASSERT_TRUE(runUntil([] { return activeScene() == content::kGameScene && !transitioning(); }, 10));
        controller = LiveEventModeController::Instance();
        ASSERT_NE(controller, nullptr) << "the run controller works in a live-event run";
        // The cast gives null for any other mode, so the check below also proves that the
        // tournament's mission built the horde mode and not merely some mode.
        horde_ = dynamic_cast<HordeLiveEvent*>(controller->modeObjective());
        ASSERT_NE(horde_, nullptr) << "the mission's entry made the horde mode";
        level = LevelController::Instance();
        ASSERT_NE(level, nullptr);
    }

    // Every hostile the spawners placed that still stands, shot by the hero.
    void shootDownTheWave() {
        // The hero is passed as the one who deals the hit. Enemies that are inactive or already
        // dead are passed over, so calling this on every pass does not hit a body twice.
        GameObject* hero = level->player.get();
        for (HealthHandler* h : findObjectsOfType<HealthHandler>())
            if (h->type == HealthType::TYPE_HOSTILE && h->gameObject()->activeInHierarchy() && !h->isDead())
                h->getHit(Vector3(), 1.0e7f, DamageType::TYPE_DEFAULT, hero);
    }

    // Borrowed pointers, null until enterHordeRun has got through to its end. A new run has its
    // own controller, so they would have to be fetched again after a repeat.
    LiveEventModeController* controller = nullptr;
    HordeLiveEvent* horde_ = nullptr;
    LevelController* level = nullptr;
};

TEST_F(HordeRun, EveryWaveIsClearedAndTheRunEndsWithItsTimeAsTheScore) {
    ASSERT_NO_FATAL_FAILURE(enterHordeRun());
    const auto starts = sentPayloads("liveEvent.start");
    // Exactly one start is expected: entering the tournament must report it, and the first mission
    // played before it must not add another.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(field(starts[0], "name"), "HORDE");
    HordeEnemySpawner* spawner = horde_->gameObject()->getComponent<HordeEnemySpawner>();
    ASSERT_NE(spawner, nullptr);
    const int waves = horde_->GetWavesCount();
    ASSERT_GE(waves, 3);
    int cleared = 0;
    // Registered before the mode starts, so the first wave's report cannot be missed. The counter
    // is captured by reference and grows while the waits below step the game.
    spawner->WaveClearedCallback.add([&] { ++cleared; });

    // The start sequence: nothing comes until the mode starts.
    ASSERT_TRUE(runUntil([&] { return horde_->IsObjectiveActive(); }, 7)) << "the start sequence starts the mode";
    EXPECT_FALSE(horde_->spawnPoints().empty()) << "points towards the map's border";
    // The first wave is announced as soon as the mode is active, before any enemy has to land;
    // with three waves the arguments are 1 and 3.
    EXPECT_EQ(horde_->lastCenterText(), Format::format(Localizer::text("WAVE_X_SLASH_Y"), 1, waves));

    // Each wave: shoot its enemies down as they land (the later waves are larger than the
    // spawner's cap, so the rest only comes as the first fall), and see the next one announced.
    for (int w = 1; w <= waves; ++w) {
        SCOPED_TRACE("wave " + std::to_string(w));
        ASSERT_TRUE(runUntil([&] { return spawner->isWaveRunning(); }, 5)) << "the wave comes";
        EXPECT_EQ(horde_->waveIndicator()->WaveNumber->text(), std::to_string(w));
        // Latches whether the whole wave was ever seen spawned. It is sampled before the shooting
        // in each pass, since killing the last enemy may end that state before the next look.
        bool landedInFull = false;
        ASSERT_TRUE(runUntil([&] {
            landedInFull = landedInFull || spawner->isWaveSpawned();
            shootDownTheWave();
            // Equality, not "at least": if wave 1 were reported twice in one pass, the count would
            // jump from 0 to 2 and this wait would run out instead of passing.
            return cleared == w;
        }, 40)) << "cleared once its last enemy falls";
        EXPECT_TRUE(landedInFull);
        EXPECT_EQ(horde_->GetCurrentWave(), w);
        EXPECT_EQ(horde_->lastCenterText(), Format::format(Localizer::text("WAVE_X_COMPLETED"), w, waves));
        // The last wave has no successor to announce: with three waves the texts for 2 and 3 are
        // awaited, and none for 4.
        if (w < waves) {
            const std::string next = Format::format(Localizer::text("WAVE_X_SLASH_Y"), w + 1, waves);
            ASSERT_TRUE(runUntil([&] { return horde_->lastCenterText() == next; }, 5))
                << "the next wave is announced once the completed text has run";
        }
    }
    ASSERT_TRUE(runUntil([&] { return horde_->IsObjectiveCompleted(); }, 3));
    // Counted again after the objective completes, so a late second report of the last wave would
    // show here as well.
    EXPECT_EQ(cleared, waves) << "no wave is reported twice";
    LiveEventSuccessScreenController* success = controller->liveEventSuccessScreenController.get();
    ASSERT_NE(success, nullptr);
    ASSERT_TRUE(runUntil([&] { return success->isShown(); }, 2));
    const std::int32_t score = controller->GetScore();
    EXPECT_GT(score, 0);
    // The score is known to be above zero at this point, so the cast to unsigned keeps its value.
    EXPECT_EQ(static_cast<std::uint32_t>(score), horde_->timerCount());
    EXPECT_EQ(success->liveEventRewardsPanel.ScoreText->text(),
              LiveEventModeController::GetProgressRepresentation(TournamentGameMode::HORDE, score));
    EXPECT_TRUE(success->isNewBest()) << "a first run is the best";
    EXPECT_EQ(GameData::Instance()->getTournamentHighScore(GameData::Instance()->getSessionTournament()->tournamentId), score);
    // The reading is taken once the success screen is up and compared after a further second of
    // frames; a timer still running would have moved by about that second.
    const float stopped = horde_->getActualTime();
    runUntil([] { return false; }, 1.0f);
    EXPECT_FLOAT_EQ(horde_->getActualTime(), stopped) << "the timer stops with the run";
    EXPECT_EQ(success->victoryTitleText->text(), Localizer::text("LE_RUN_COMPLETE_HORDE"));

    // Claim, Continue: the score goes to the embedded back end's boards and the board shows it.
    LiveEventGameResultsBoardPopup* popup = nullptr;
    // The reward step is a free function shared with other scenarios, so it gets the fixture's
    // runUntil wrapped in a lambda. It hands back the results popup through the last argument,
    // which the checks below read.
    ASSERT_NO_FATAL_FAILURE(scenario::throughTheRewardStep(
        success, [this](std::function<bool()> done, float seconds) { return runUntil(done, seconds); }, &popup));
    ASSERT_EQ(popup->state(), LiveEventGameResultsBoardPopup::State::Done);
    EXPECT_EQ(GameData::Instance()->getTournamentProgress(GameData::Instance()->getSessionTournament()->tournamentId), 1);
    for (std::int32_t board : {popup->tournamentBoardId(), popup->tournamentGlobalBoardId()}) {
        SCOPED_TRACE(board);
        std::optional<PlayerRecord> entry;
        bool answered = false;
        LeaderboardController::Instance()->getPlayerScore(board, [&](bool ok, std::optional<PlayerRecord> r) {
            // Takes the success flag itself, so a failed answer counts as none and the wait below
            // runs out. A successful answer may still carry no record, which is why the entry is
            // checked separately.
            answered = ok;
            entry = r;
        });
        ASSERT_TRUE(runUntil([&] { return answered; }, 5)) << "the back end answers";
        ASSERT_TRUE(entry.has_value()) << "the player has an entry";
        EXPECT_EQ(entry->Score, score);
    }
    BoardHandler* daily = popup->leadrboardPanel->dailyBoard.get();
    ASSERT_TRUE(runUntil([&] { return daily->isLoaded(); }, 10)) << "the daily standings load";
    const std::string shownScore = LiveEventModeController::GetProgressRepresentation(TournamentGameMode::HORDE, score);
    // Stays false when the board has no row for the player, and also when that row shows another
    // time, so one check covers both.
    bool playerRow = false;
    for (const Ref<BoardPlayerScoreItem>& row : daily->rows())
        if (row->isPlayerRow()) playerRow = row->playerScore->text() == shownScore;
    EXPECT_TRUE(playerRow) << "the board shows the player's row with the run's time";

    success->liveEventLeaderboardPanel.ContinueButton->click();
    ASSERT_TRUE(runUntil([] { return activeScene() == content::kMainMenuScene && !transitioning(); }, 10));
    // The menu is searched for anew on each pass, as it belongs to the scene that has just been
    // loaded and its panel may open some frames later.
    ASSERT_TRUE(runUntil([] {
        const MenuStateManager* menu = findObjectOfType<MenuStateManager>();
        return menu && menu->liveEventsPanel && menu->liveEventsPanel->gameObject()->activeInHierarchy();
    }, 5)) << "the menu opens on the live-events panel";
    const auto ends = sentPayloads("liveEvent.end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(field(ends[0], "result"), "success");
    EXPECT_EQ(field(ends[0], "name"), "HORDE");
    EXPECT_EQ(field(ends[0], "finishedWaves"), std::to_string(waves));
    EXPECT_EQ(field(ends[0], "totalWaves"), std::to_string(waves));
}

TEST_F(HordeRun, TheHerosDeathOpensTheFailurePanelThreeAndAHalfSecondsLater) {
    ASSERT_NO_FATAL_FAILURE(enterHordeRun());
    ASSERT_TRUE(runUntil([&] { return horde_->IsObjectiveActive(); }, 7));
    // Lets the run go on for a second before the death, so the frozen timer is compared at a point
    // inside the run and not at its very start.
    runUntil([] { return false; }, 1.0f);
    GameObject* hero = level->player.get();
    HealthHandler* health = hero->getComponent<HealthHandler>();
    ASSERT_NE(health, nullptr);
    health->getHit(Vector3(), 1.0e7f, DamageType::TYPE_DEFAULT, nullptr);
    ASSERT_TRUE(health->isDead());
    LiveEventFailScreenController* fail = controller->liveEventFailScreenController.get();
    ASSERT_NE(fail, nullptr);
    // Read straight after the hit with no frame in between, so it is the timer's value at the
    // death.
    const float timeAtDeath = horde_->getActualTime();
    runUntil([] { return false; }, 3.3f);
    EXPECT_FALSE(fail->isShown()) << "3.3 s after the death";
    EXPECT_FLOAT_EQ(horde_->getActualTime(), timeAtDeath) << "the timer stands while the hero lies dead";
    // Together with the wait above this brackets the delay: not shown at 3.3 s, shown by 3.3 + 0.4
    // = 3.7 s, which leaves 0.2 s of room on either side of 3.5.
    ASSERT_TRUE(runUntil([&] { return fail->isShown(); }, 0.4f)) << "by 3.7 s";
    EXPECT_FALSE(controller->liveEventSuccessScreenController->isShown());
    EXPECT_TRUE(fail->resultsBase->activeSelf());
    fail->backToMenuButton->click();
    ASSERT_TRUE(runUntil([] { return activeScene() == content::kMainMenuScene && !transitioning(); }, 10));
    const auto ends = sentPayloads("liveEvent.end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(field(ends[0], "result"), "fail");
}

TEST_F(HordeRun, AStoredReviveStandsTheHeroUpWhereHeLiesAndRepeatStartsOneNewRun) {
    ASSERT_NO_FATAL_FAILURE(enterHordeRun());
    ASSERT_TRUE(runUntil([&] { return horde_->IsObjectiveActive(); }, 7));
    runUntil([] { return false; }, 1.0f);
    GameData::Instance()->AddUsableRevives(1);
    // Exactly one revive is in store, so the first death can use it, the count must drop to 0, and
    // the second death must find none.
    ASSERT_EQ(GameData::Instance()->getUsableRevives(), 1);
    GameObject* hero = level->player.get();
    HealthHandler* health = hero->getComponent<HealthHandler>();
    health->getHit(Vector3(), 1.0e7f, DamageType::TYPE_DEFAULT, nullptr);
    LiveEventFailScreenController* fail = controller->liveEventFailScreenController.get();
    // Four seconds leave room for the three and a half that pass between the death and the panel.
    ASSERT_TRUE(runUntil([&] { return fail->isShown(); }, 4));
    EXPECT_TRUE(fail->reviveForUsableRevivesButton->gameObject()->activeInHierarchy());
    EXPECT_FALSE(fail->reviveForAdButton->gameObject()->activeInHierarchy()) << "only the stored revive is offered";
    EXPECT_FALSE(fail->reviveForGemsButton->gameObject()->activeInHierarchy());
    // Without this check an empty list would let both spawner loops pass without testing a single
    // spawner.
    ASSERT_FALSE(fail->spawners().empty());
    for (const Ref<EnemySpawner>& s : fail->spawners()) EXPECT_FALSE(s->IsSpawnerActive()) << "the spawners rest";

    // Taken before the click, as the revive is what could move him; the comparison below allows
    // 0.05 units of drift.
    const Vector3 lies = hero->transform()->position();
    fail->reviveForUsableRevivesButton->click();
    ASSERT_TRUE(runUntil([&] { return !health->isDead() && hero->activeInHierarchy(); }, 3)) << "the hero stands up";
    EXPECT_LT((hero->transform()->position() - lies).magnitude(), 0.05f) << "where he lay";
    for (const Ref<EnemySpawner>& s : fail->spawners()) EXPECT_TRUE(s->IsSpawnerActive()) << "the spawners run again";
    EXPECT_TRUE(level->gameRunning);
    EXPECT_EQ(GameData::Instance()->getUsableRevives(), 0);
    EXPECT_FALSE(fail->resultsBase->activeSelf());

    runUntil([] { return false; }, 1.0f);
    health->getHit(Vector3(), 1.0e7f, DamageType::TYPE_DEFAULT, nullptr);
    // The second death must lead to the fail panel itself, so the wait asks for that panel to be
    // active as well as the screen to be shown.
    ASSERT_TRUE(runUntil([&] { return fail->isShown() && fail->failPanel->activeInHierarchy(); }, 4));
    EXPECT_FALSE(fail->reviveForUsableRevivesButton->gameObject()->activeInHierarchy()) << "none is left";
    fail->repeatButton->click();
    // No frame runs between the two clicks, so the second arrives before the scene change can have
    // carried the button away.
    fail->repeatButton->click();
    const auto ends = sentPayloads("liveEvent.end");
    ASSERT_EQ(ends.size(), 1u) << "a double press ends the run once";
    EXPECT_EQ(field(ends[0], "result"), "fail");
    // The new run uses the same scene as the old one, so the scene's name alone proves nothing;
    // the wait also needs the transition to be over and a run controller to exist.
    ASSERT_TRUE(runUntil([] { return activeScene() == content::kGameScene && !transitioning() && LiveEventModeController::Instance(); }, 10))
        << "a new run of the same tournament";
    // Counted again with the new run up, to catch a second end event sent during the change of
    // scene.
    EXPECT_EQ(sentPayloads("liveEvent.end").size(), 1u);
}

} // namespace
} // namespace hm::game
