// The mission coordinator in a small scene of its own: a hero with a health component, a results
// screen with its failure screen, a pause screen, a mission controller with one objective.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Coroutine.h"
#include "engine/time/Time.h"
#include "game/combat/HealthHandler.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/mission/LevelController.h"
#include "game/objectives/MissionController.h"
#include "game/objectives/Objective.h"
#include "game/presentation/FailureScreenHandler.h"
#include "game/presentation/PauseScreenHandler.h"
#include "game/presentation/ResultsScreenHandler.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MissionStage.h"

namespace hm::game {
namespace {

// Watches the kill notification; destroyed with its object.
struct KillWatcher : Behaviour {
    HM_COMPONENT(KillWatcher)
public:
    int kills = 0;
    // The parameters match what onEnemyDeath passes on, which lets the method be subscribed
    // directly.
    void onKill(GameObject*, GameObject*, const std::string&, bool) { ++kills; }
};

// A follow-up routine: a frame after the activation it marks the object.
Coroutine markAfterActivation(Ref<GameObject> object) {
    // The Ref is passed by value and so lives in the coroutine's own frame across this wait. The
    // object may be destroyed in the meantime, hence the test for it afterwards.
    co_await nextFrame();
    if (object && object->activeSelf()) object->setTag("Activated");
}

// Runs each test on a freshly loaded scene with the hero already placed and play running. The raw
// pointers level and results belong to the current scene and are fetched again by reload().
class LevelControllerTest : public test::EngineFixture {
protected:
    // Process-wide state is reset before the core services are set up, and the scene has to be
    // registered under its name before reload() can load it.
    void SetUp() override {
        EngineFixture::SetUp();
        test::flow::resetProcessState();
        test::flow::coreServices();
        SceneManager::registerScene("CoordinatorTest", [](Scene) { buildScene(); });
        reload();
    }
    // A fresh coordinator scene (the old one is unloaded).
    void reload() {
        // The time scale outlives a scene. A paused or ended mission could leave it at 0, and the
        // new scene would then start with its clock standing still.
        Time::setTimeScale(1);
        SceneManager::loadScene("CoordinatorTest");
        stepFrames(1);
        level = LevelController::Instance();
        ASSERT_NE(level, nullptr);
        // buildScene leaves the hero active, so finding it inactive here shows that the
        // coordinator hid it during the first frame.
        ASSERT_FALSE(level->player->activeSelf()) << "hidden until the map builder places it";
        level->player->setActive(true);  // as the map builder does
        // Gives the hero's components time to start before a test reads or changes its health.
        stepFrames(2);
        results = level->resultsScreen.get();
        ASSERT_NE(results, nullptr);
    }
    void TearDown() override {
        Time::setTimeScale(1);
        EngineFixture::TearDown();
    }

    // Static because the registered scene function captures nothing; it builds a scene on every
    // load without a fixture object at hand.
    static void buildScene() {
        GameObject* hero = GameObject::create("Hero");
        hero->addComponent<HealthHandler>();

        GameObject* screens = GameObject::create("Screens");
        GameObject* resultsGo = GameObject::create("ResultsScreen", screens->transform());
        auto* resultsScreen = resultsGo->addComponent<ResultsScreenHandler>();
        GameObject* victory = GameObject::create("Victory", resultsGo->transform());
        resultsScreen->victoryPanel = victory;
        GameObject* failureGo = GameObject::create("FailureScreen", resultsGo->transform());
        auto* failure = failureGo->addComponent<FailureScreenHandler>();
        resultsScreen->failureScreen = failure;
        // Starts hidden; a failed mission is what brings it up.
        failureGo->setActive(false);
        GameObject* pauseGo = GameObject::create("PauseScreen", screens->transform());
        auto* pause = pauseGo->addComponent<PauseScreenHandler>();

        GameObject* missionsGo = GameObject::create("MissionController");
        missionsGo->addComponent<MissionController>();
        GameObject* objectiveGo = GameObject::create("Objective", missionsGo->transform());
        auto* objective = objectiveGo->addComponent<test::ScriptedObjective>();
        objective->objectiveGeneralData.ObjectiveName = "Reach";
        // Every load replaces the previous stage, so the objective just created is in a stage of
        // its own.
        stage() = std::make_unique<test::MissionStage>();
        stage()->add(objective);
        stage()->play();

        auto* lc = GameObject::create("LevelController")->addComponent<LevelController>();
        // The references are filled in after the component has been added, so the coordinator may
        // not depend on them until it starts up in the first frame.
        lc->player = hero;
        lc->resultsScreen = resultsScreen;
        lc->pauseScreen = pause;
        pause->controller = lc;
    }

    // The stage has to outlive buildScene, which is static and returns straight away, so it is
    // kept in a function-local static instead of a fixture member.
    static std::unique_ptr<test::MissionStage>& stage() {
        static std::unique_ptr<test::MissionStage> s;
        return s;
    }
    GameObject* hero() const { return level->player.get(); }
    // Asks the coordinator each time, so the answer follows the current scene after a reload.
    HealthHandler* heroHealth() const { return level->getPlayerHealthHandler(); }
    // Seconds of game time until the results screen shows (negative: not within `limit`).
    float secondsUntilResults(float limit) {
        // The elapsed time is read from the game clock, but the loop is bounded by a number of
        // frames, so it also ends when the game is paused. With a frame of 0.25 s, for instance, a
        // limit of 1 s gives 4 + 1 = 5 rounds. A screen that is already up returns 0.
        const float start = Time::time();
        for (int i = 0; i < static_cast<int>(limit / frameTime()) + 1; ++i) {
            if (results->isShown()) return Time::time() - start;
            stepFrames(1);
        }
        // The loop steps after it checks, so the last frame needs this extra look.
        return results->isShown() ? Time::time() - start : -1.0f;
    }

    LevelController* level = nullptr;
    ResultsScreenHandler* results = nullptr;
};

TEST_F(LevelControllerTest, TheMissionStartSetsPlayRunningAtNormalSpeedAndHidesTheResults) {
    EXPECT_TRUE(level->gameRunning);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(results->isShown());
    // The coordinator registers its console commands as it starts, so they must be there once the
    // scene is running.
    EXPECT_TRUE(ConsoleCommandManager::IsConsoleCommandRegistered("debugendgame"));
    EXPECT_TRUE(ConsoleCommandManager::IsConsoleCommandRegistered("spawner"));
}

// The three delays are tried one after another, each in a reloaded scene, because an ended mission
// leaves the hero hidden and play stopped.
TEST_F(LevelControllerTest, EachCauseEndsTheMissionAfterItsDelayOfGameTime) {
    struct Case {
        const char* cause;
        float delay;
    };
    for (const Case& c : {Case{"all objectives", LevelController::kAllObjectivesDelay},
                          Case{"objective failed", LevelController::kObjectiveFailedDelay},
                          Case{"hero death", LevelController::kHeroDeathDelay}}) {
        SCOPED_TRACE(c.cause);
        reload();
        level->endGame(c.delay);
        EXPECT_FALSE(level->gameRunning) << "play stops at once";
        EXPECT_TRUE(level->isEndPending());
        EXPECT_FALSE(heroHealth()->enabled()) << "the hero can no longer be hurt during the wait";
        // Stops 0.06 s short of the delay and then allows 0.1 s more. A delay of 0.5 s, for
        // example, must not have run out at 0.44 s and must have done so by about 0.54 s.
        stepSeconds(c.delay - 0.06f);
        EXPECT_FALSE(results->isShown()) << "too early";
        const float rest = secondsUntilResults(1.0f);
        // The helper returns -1 when the screen does not appear in time, which the upper bound
        // alone would let through.
        EXPECT_GE(rest, 0.0f);
        EXPECT_LE(rest, 0.1f);
        EXPECT_FALSE(level->isEndPending());
        EXPECT_FALSE(hero()->activeSelf()) << "the hero is hidden behind the results";
        EXPECT_FALSE(level->gameRunning);
    }
}

// The later calls ask for shorter waits, 0.5 s and none at all, so if either replaced or joined
// the first one the screen would be up well before 1.9 s.
TEST_F(LevelControllerTest, ASecondEndDuringTheWaitIsIgnoredAndTheFirstDelayHolds) {
    level->endGame(2.0f);
    level->endGame(0.5f);
    level->endGame(0.0f);
    stepSeconds(1.9f);
    EXPECT_FALSE(results->isShown());
    stepSeconds(0.2f);
    EXPECT_TRUE(results->isShown());
    EXPECT_EQ(results->timesShown(), 1);
    // Long enough for the ignored delays to have run out as well, had they been queued behind the
    // first.
    stepSeconds(3.0f);
    EXPECT_EQ(results->timesShown(), 1) << "the ignored ends never show anything later";
}

// An end is refused only while another is pending. Once the results have come up the guard is open
// again, and the count goes from 1 to 2.
TEST_F(LevelControllerTest, AfterTheResultsAreShownALaterEndWorksAgain) {
    level->endGame(0.5f);
    stepSeconds(0.6f);
    ASSERT_EQ(results->timesShown(), 1);
    level->gameRunning = true;  // as a revive does
    level->endGame(0.5f);
    EXPECT_TRUE(level->isEndPending());
    stepSeconds(0.6f);
    EXPECT_EQ(results->timesShown(), 2);
}

// 0.2 s of the 0.5 s pass before the pause. After the resume, 0.25 s brings the total to 0.45 s,
// still too early, and another 0.1 s makes 0.55 s.
TEST_F(LevelControllerTest, APausedGameHoldsThePendingEnd) {
    level->endGame(0.5f);
    stepSeconds(0.2f);
    level->pauseGame();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(level->gameRunning);
    stepSeconds(5.0f);  // real frames; no game time passes
    EXPECT_FALSE(results->isShown());
    level->resumeGame();
    EXPECT_TRUE(level->gameRunning);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    stepSeconds(0.25f);
    EXPECT_FALSE(results->isShown()) << "0.3 s of the 0.5 s were still to come";
    stepSeconds(0.1f);
    EXPECT_TRUE(results->isShown());
}

// Pausing stops both play and the clock, while stopGame stops play alone. endGame clears the flag
// within the call, before any frame runs, and showing the results must not set it again.
TEST_F(LevelControllerTest, TheRunningFlagFollowsPauseStopStartAndTheEnd) {
    level->pauseGame();
    EXPECT_FALSE(level->gameRunning);
    level->resumeGame();
    EXPECT_TRUE(level->gameRunning);
    level->stopGame();
    EXPECT_FALSE(level->gameRunning);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "stopping play leaves the clock alone";
    level->StartGame();
    EXPECT_TRUE(level->gameRunning);
    level->endGame(0.0f);
    EXPECT_FALSE(level->gameRunning);
    stepFrames(2);
    EXPECT_FALSE(level->gameRunning) << "the results keep play stopped";
}

// Both outcomes are prepared before the end: the objectives are complete and the hero's health is
// 0. The health has to be looked at first, or a dead hero would be shown a victory.
TEST_F(LevelControllerTest, ADeadHeroAlwaysMeansFailureEvenWithEveryObjectiveDone) {
    MissionController::Instance()->CompleteObjectives();
    heroHealth()->setHealth(0.0f);
    level->endGame(0.0f);
    stepFrames(2);
    ASSERT_TRUE(results->isShown());
    EXPECT_FALSE(results->lastSuccess());
    EXPECT_TRUE(results->failureScreen->isShown());
    EXPECT_EQ(level->endGameEventsCount(), 0) << "the failure screen books only when the player chooses";
}

// The same steps as for the dead hero but with the health left alone, so the result turns to
// success and the end is counted without waiting for a choice.
TEST_F(LevelControllerTest, AllObjectivesDoneIsASuccessThatIsBookedAtOnce) {
    MissionController::Instance()->CompleteObjectives();
    level->endGame(0.0f);
    stepFrames(2);
    ASSERT_TRUE(results->isShown());
    EXPECT_TRUE(results->lastSuccess());
    EXPECT_FALSE(results->failureScreen->isShown());
    EXPECT_EQ(level->endGameEventsCount(), 1);
}

// Nothing here calls endGame: full progress on the one objective has to travel to the coordinator
// by itself and leave an end pending by the time the call returns.
TEST_F(LevelControllerTest, CompletingTheLastObjectiveEndsTheMissionAfterHalfASecond) {
    auto* objective = findObjectOfType<test::ScriptedObjective>();
    ASSERT_NE(objective, nullptr);
    EXPECT_TRUE(objective->IsObjectiveActive());
    objective->ObjectiveProgress(1.0f);
    EXPECT_TRUE(level->isEndPending());
    // Just short of the half second, so the screen must still be down.
    stepSeconds(0.44f);
    EXPECT_FALSE(results->isShown());
    EXPECT_LE(secondsUntilResults(1.0f), 0.1f);
    EXPECT_TRUE(results->lastSuccess());
}

// The argument true completes the objectives and then ends the mission, so the normal success path
// decides the result.
TEST_F(LevelControllerTest, DebugEndGameFromTheConsole) {
    ConsoleCommandManager::CallConsoleCommand("debugendgame true");
    stepFrames(2);
    ASSERT_TRUE(results->isShown()) << "completed missions end without a delay";
    EXPECT_TRUE(results->lastSuccess());
    EXPECT_TRUE(findObjectOfType<Objective>(true)->IsObjectiveCompleted());
}

// The comparison is exact and case sensitive: a missing argument and TRUE in capitals both count
// as not true. The objectives have to stay open, so that the death alone decides the outcome.
TEST_F(LevelControllerTest, DebugEndGameWithAnyOtherArgumentKillsTheHero) {
    for (const char* line : {"debugendgame false", "debugendgame", "debugendgame TRUE"}) {
        SCOPED_TRACE(line);
        reload();
        ConsoleCommandManager::CallConsoleCommand(line);
        EXPECT_LE(heroHealth()->getHealth(), 0.0f);
        EXPECT_FALSE(findObjectOfType<Objective>(true)->IsObjectiveCompleted());
    }
}

TEST_F(LevelControllerTest, TheConsoleCommandsLeaveWithTheScene) {
    // By id: the old coordinator is destroyed and its address may be reused by the new one.
    const int oldId = level->getInstanceID();
    reload();
    ASSERT_NE(level->getInstanceID(), oldId) << "the next scene's coordinator is found";
    // The command name is the same in both scenes, so this shows that the old scene's handler no
    // longer answers for it.
    ConsoleCommandManager::CallConsoleCommand("debugendgame true");
    stepFrames(2);
    EXPECT_TRUE(results->isShown()) << "the command reaches the live coordinator";

    // A scene without a coordinator: Instance() must fall back to null and the commands must be
    // gone, not left bound to a destroyed object.
    SceneManager::registerScene("Elsewhere", [](Scene) { GameObject::create("Nothing"); });
    SceneManager::loadScene("Elsewhere");
    stepFrames(2);
    EXPECT_EQ(LevelController::Instance(), nullptr);
    EXPECT_FALSE(ConsoleCommandManager::IsConsoleCommandRegistered("debugendgame"));
    EXPECT_FALSE(ConsoleCommandManager::IsConsoleCommandRegistered("spawner"));
}

// Both watchers hear the first kill. After one is destroyed the second call reaches the other
// alone, which then stands at 2, and the count of 1 shows that the dead entry has been dropped
// from the list.
TEST_F(LevelControllerTest, AKillSubscriberThatIsDestroyedIsNeverCalledAgain) {
    auto* stays = GameObject::create("Stays")->addComponent<KillWatcher>();
    GameObject* leavingGo = GameObject::create("Leaves");
    auto* leaves = leavingGo->addComponent<KillWatcher>();
    level->onEnemyDeath.add(stays, &KillWatcher::onKill);
    level->onEnemyDeath.add(leaves, &KillWatcher::onKill);
    level->onEnemyDeath.invoke(nullptr, hero(), "RIFLE", false);
    EXPECT_EQ(leaves->kills, 1);
    // Destroyed at once, with no frame in between, so the event itself has to notice that its
    // subscriber has gone.
    destroyImmediate(leavingGo);
    level->onEnemyDeath.invoke(nullptr, hero(), "RIFLE", false);
    EXPECT_EQ(stays->kills, 2);
    EXPECT_EQ(level->onEnemyDeath.count(), 1u);
}

TEST_F(LevelControllerTest, GoingToTheBackgroundPausesAndComingBackLeavesItPaused) {
    PauseScreenHandler* pause = level->pauseScreen.get();
    // The local variable pause hides the fixture's method of that name, so the method has to be
    // reached through this.
    this->pause(true);
    EXPECT_TRUE(pause->isPaused());
    EXPECT_FALSE(level->gameRunning);
    this->pause(false);
    EXPECT_TRUE(pause->isPaused()) << "only the player unpauses";
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The pause state ends straight away, but play comes back later. The wait has to run on real
    // time because the game clock is still at scale 0 and would not move.
    pause->togglePause();
    EXPECT_FALSE(pause->isPaused());
    EXPECT_FALSE(level->gameRunning) << "the resume waits 300 ms of real time";
    stepSeconds(0.35f);
    EXPECT_TRUE(level->gameRunning);
}

// The first request is left to run out: it holds at 0.1 s and is over at 3.1 s. The second has no
// time limit and is taken back by hand, which must remove the coordinator's entry from the list.
TEST_F(LevelControllerTest, TheRequestedInvulnerabilityIsTheCoordinatorsOwnEntry) {
    level->setPlayerGodMode(true, 3.0f);
    ASSERT_EQ(heroHealth()->godModeElements().size(), 1u);
    stepSeconds(0.1f);
    EXPECT_TRUE(heroHealth()->getGodMode());
    stepSeconds(3.0f);
    EXPECT_FALSE(heroHealth()->getGodMode()) << "three seconds of game time";
    level->setPlayerGodMode(true, HealthHandler::kGodModeUnlimited);
    level->setPlayerGodMode(false, 0.0f);
    EXPECT_TRUE(heroHealth()->godModeElements().empty());
}

// One second is requested, so at 0.9 s the object is still off and at 1.1 s it is on. The second
// object is destroyed during the wait, and its routine has to find that out before it touches the
// object.
TEST_F(LevelControllerTest, DelayedActivationWaitsGameTimeAndSkipsAGoneObject) {
    GameObject* a = GameObject::create("A");
    GameObject* b = GameObject::create("B");
    a->setActive(false);
    b->setActive(false);
    level->activateObject(a, 1.0f);
    level->activateObject(b, 1.0f);
    destroyImmediate(b);
    stepSeconds(0.9f);
    EXPECT_FALSE(a->activeSelf());
    stepSeconds(0.2f);
    EXPECT_TRUE(a->activeSelf());
}

} // namespace
} // namespace hm::game

namespace hm::game {
namespace {

TEST_F(LevelControllerTest, TheFollowUpRoutineRunsAfterTheActivationAndEndsWithTheScene) {
    GameObject* a = GameObject::create("A");
    a->setActive(false);
    // The lambda is kept until the delay has passed, so it captures a Ref that can be tested, not
    // a raw pointer that might dangle.
    Ref<GameObject> ref(a);
    level->activateObject(a, 0.5f, [ref] { return markAfterActivation(ref); });
    // Covers the 0.5 s delay and the extra frame the follow-up waits before it sets the tag.
    stepSeconds(0.6f);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->tag(), "Activated");

    GameObject* b = GameObject::create("B");
    b->setActive(false);
    Ref<GameObject> refB(b);
    // The delay is far longer than the rest of the test, so the routine is still waiting when its
    // scene is unloaded.
    level->activateObject(b, 5.0f, [refB] { return markAfterActivation(refB); });
    reload();  // the old coordinator, and its pending routine, go with the scene
    stepSeconds(0.2f);
    // There is no value left to compare: the test passes if the frames after the reload run
    // through without the old routine touching destroyed objects.
    SUCCEED();
}

} // namespace
} // namespace hm::game
