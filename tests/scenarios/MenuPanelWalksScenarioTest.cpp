// The walks of the menu's panels met in the real game with scripted touches only: the live events
// opening at level 7 (the side bar, the panel, the first tile), the walk after an event was played,
// and the ranks screen whose rank-up chest brings the chest walk before the ranks walk.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameData.h"
#include "game/core/TransitionManager.h"
#include "game/core/Utils.h"
#include "game/liveevents/LiveEventPopup.h"
#include "game/liveevents/LiveEventsPanel.h"
#include "game/menus/MenuStateManager.h"
#include "game/menus/tutorials/TutorialChestOpening.h"
#include "game/menus/tutorials/TutorialLiveEventsAfterPlay.h"
#include "game/menus/tutorials/TutorialLiveEventsUnlocked.h"
#include "game/menus/tutorials/TutorialRankAchieved.h"
#include "game/mission/LevelController.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/ranks/LevelProgressHandler.h"
#include "game/progression/ranks/RankUpPanelHandler.h"
#include "game/progression/ranks/RanksProgressionPanelHandler.h"
#include "game/progression/ranks/RanksProgressionScrollHandler.h"
#include "tests/scenarios/LiveEventClock.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace hm::game {
namespace {

// Plays the walks by tapping screen positions, so a tap has to reach its button through whatever
// the walk has laid over the menu. Each test first wins the opening mission, then sets level,
// claimed rank and finished walks in GameData, saves, and loads the menu again, since a menu start
// is what sets off the next walk. From there it alternates taps with waits on the walk's step
// number. Pointers into the menu scene are fetched again after each reload.
class MenuPanelWalks : public scenario::ScenarioFixture {
protected:
    // The pinned clock lives in Utils and outlasts the fixture, so it is reset here for both
    // tests, though only the live-event one pins it.
    void TearDown() override {
        Utils::resetGameClockForTests();
        scenario::ScenarioFixture::TearDown();
    }
    static std::string activeScene() { return SceneManager::getActiveScene().name(); }
    static void pinClock(std::int64_t at) {
        Utils::resetGameClockForTests();
        Utils::setServerClockForTests({[at](bool) { return static_cast<std::uint64_t>(at); }, [] { return true; }});
    }
    // A finger on the middle of `go`, as a player taps it.
    static void tapOn(GameObject* go) {
        // A failed assertion here marks the test as failed but returns only from this helper; the
        // caller goes on to its next wait.
        ASSERT_NE(go, nullptr);
        auto* rect = dynamic_cast<RectTransform*>(go->transform());
        ASSERT_NE(rect, nullptr);
        const Canvas* canvas = go->getComponentInParent<Canvas>();
        // A lifted button carries a canvas of its own, so the nearest canvas may be a nested one.
        // The render mode and camera are taken from the root.
        const Canvas* top = canvas ? canvas->rootCanvas() : nullptr;
        // An overlay canvas is drawn straight in screen space and gets no camera; with the other
        // modes the rectangle has to be projected through the canvas's camera.
        const Camera* camera = top && top->renderMode() != RenderMode::ScreenSpaceOverlay ? top->eventCamera() : nullptr;
        const Rect r = RectTransformUtility::screenRect(rect, camera);
        // For a rectangle at (100, 40) that is 200 wide and 60 high, the tap lands on (200, 70).
        tapAt(Vector2(r.x + r.width * 0.5f, r.y + r.height * 0.5f));
    }
    // Uses whichever input the game is listening to, so the same steps work with touch and with a
    // mouse.
    static void tapAt(Vector2 point) {
        if (Input::touchSupported()) ScriptedInput::tap(point, 7);
        else ScriptedInput::click(point);
    }
    // Low on the screen, where no walk lifts anything: the fade's tap-anywhere.
    static void tapAnywhere() { tapAt(Vector2(640, 690)); }
    // Also called when the menu is already up, to start it afresh. The scene's name matches from
    // the beginning then, so it is the transition check that makes the wait last.
    void toTheMenu() {
        TransitionManager::Instance()->transitionTo(content::kMainMenuScene);
        ASSERT_TRUE(runUntil([] { return activeScene() == content::kMainMenuScene && !transitioning(); }, 10));
        // Gives the new menu half a second of frames to start its walk; the first test reads the
        // walk's step right after this, without waiting.
        runUntil([] { return false; }, 0.5f);
    }
    // The tutorials are marked done only after the menu has come up, so a test that wants a walk
    // sets its progress and then calls toTheMenu again.
    void pastTheFirstMissionIntoTheMenu() {
        ASSERT_NO_FATAL_FAILURE(startFreshIntoFirstMission());
        LevelController::Instance()->completeMission();
        runUntil([] { return false; }, 0.2f);
        ASSERT_NO_FATAL_FAILURE(toTheMenu());
        GameData::Instance()->completeTutorialWithoutUltraBossAnimation();
    }
};

TEST_F(MenuPanelWalks, TheLiveEventWalksFromTheSideBarToTheFirstTileAndAfterPlayToThePlayedTile) {
    pinClock(scenario::middleOfLatestEvent(0, static_cast<std::int64_t>(std::time(nullptr))));
    ASSERT_NO_FATAL_FAILURE(pastTheFirstMissionIntoTheMenu());
    GameData* gd = GameData::Instance();
    gd->tutorialMinefieldEquipCompleted(true);
    while (gd->getPlayerLevel() < 7) gd->addXp(5000);
    // With the claimed rank equal to the level there is no rank-up left to show. The other test
    // leaves a gap between the two to bring that panel up.
    gd->setPlayerProgressionClaimedLevelNumber(gd->getPlayerLevel());
    gd->tutorialRankAchievedCompleted(true);
    gd->savePlayerData();

    // The next menu start: live events are open, the chain starts their first walk.
    ASSERT_NO_FATAL_FAILURE(toTheMenu());
    MenuStateManager* menu = MenuStateManager::Instance();
    ASSERT_NE(menu, nullptr);
    // Valid until the menu is next loaded, which happens only after this walk's last step.
    auto* first = menu->TutorialEventsUnlocked->getComponent<TutorialLiveEventsUnlocked>();
    ASSERT_EQ(first->currentStep(), 1);
    tapOn(GameObject::find("NavLiveEvents"));
    ASSERT_TRUE(runUntil([&] { return first->currentStep() == 2; }, 2));
    runUntil([] { return false; }, 0.3f);
    tapAnywhere();
    ASSERT_TRUE(runUntil([&] { return first->currentStep() == 3; }, 2));
    tapAnywhere();
    ASSERT_TRUE(runUntil([&] { return first->currentStep() == 4; }, 2));
    LiveEventsPanel* panel = findObjectOfType<LiveEventsPanel>();
    ASSERT_NE(panel, nullptr);
    // The schedule comes from the back end: its tiles, then the lifted first one.
    ASSERT_TRUE(runUntil([&] {
        // Tiles alone are not enough: the canvas on the first tile's button shows that the walk
        // has lifted it, and only then is it tapped.
        return !panel->GetEventTilesList().empty() && panel->GetEventTilesList().front()->enterButton->gameObject()->getComponent<Canvas>();
    }, 20));
    LiveEventTile* tile = panel->GetEventTilesList().front().get();
    // The id is kept by value, because the tile goes away with the scene and the second walk has
    // to be matched against it.
    const std::int32_t played = tile->GetTournament().tournamentId;
    tapOn(tile->enterButton->gameObject());
    ASSERT_TRUE(runUntil([&] { return first->currentStep() == 5; }, 2));
    EXPECT_TRUE(gd->tutorialLiveEventsPart1Completed());
    // One tap does two jobs: it ends the first walk and still opens the tile's popup as usual.
    EXPECT_TRUE(runUntil([&] { return tile->liveEventPopup->gameObject()->activeInHierarchy(); }, 2));
    EXPECT_FALSE(menu->contextTutorialRunning);

    // The event played (its progress stored as a run's start stores it) and the menu again.
    gd->setTournamentProgress(played, 0);
    gd->savePlayerData();
    // No run is played here. A stored progress of 0 is enough for the second walk to choose this
    // tournament's tile.
    ASSERT_NO_FATAL_FAILURE(toTheMenu());
    // The reload made a new menu, so the old pointer must not be used any more.
    menu = MenuStateManager::Instance();
    EXPECT_FALSE(menu->contextTutorialRunning) << "the first walk is played";
    tapOn(GameObject::find("NavLiveEvents"));
    panel = nullptr;
    TutorialLiveEventsAfterPlay* second = nullptr;
    // The panel and its walk appear some time after the tap, so each poll finds both again and
    // guards against either being absent.
    ASSERT_TRUE(runUntil([&] {
        panel = findObjectOfType<LiveEventsPanel>();
        second = panel ? panel->tutorialLiveEventsAfterPlay->getComponent<TutorialLiveEventsAfterPlay>() : nullptr;
        return second && second->isShown();
    }, 20)) << "the second walk points at the played tile";
    // The walk names its tile by position in the list, which need not be the first; the id below
    // proves it is the played one.
    tile = panel->GetEventTilesList()[static_cast<std::size_t>(second->taughtTile())].get();
    EXPECT_EQ(tile->GetTournament().tournamentId, played);
    tapOn(tile->enterButton->gameObject());
    ASSERT_TRUE(runUntil([&] { return second->hasEnded(); }, 2));
    EXPECT_TRUE(gd->tutorialLiveEventsCompleted());
    EXPECT_TRUE(gd->tutorialLiveEventsPart2Completed());
    EXPECT_FALSE(menu->contextTutorialRunning);
}

TEST_F(MenuPanelWalks, TheRanksScreenBringsTheChestWalkWithItsRankUpChestThenTheRanksWalk) {
    ASSERT_NO_FATAL_FAILURE(pastTheFirstMissionIntoTheMenu());
    GameData* gd = GameData::Instance();
    gd->setPlayerLevelDebug(2);
    gd->setPlayerProgressionClaimedLevelNumber(2);
    // Adds just the missing experience: if level 4 began at 900 and the player had 250, it would
    // add 650. With rank 2 claimed, ranks 3 and 4 are then waiting.
    gd->addXp(gd->GetExperienceOnLevel(4) - gd->GetExperience());
    ASSERT_EQ(gd->getPlayerLevel(), 4);
    gd->tutorialMinefieldEquipCompleted(true);
    gd->savePlayerData();
    ASSERT_NO_FATAL_FAILURE(toTheMenu());

    tapOn(GameObject::find("RankButton"));
    // The flag lets the lookup find panels that are not active yet, as with the chest panel below,
    // which is found first and then waited for.
    RankUpPanelHandler* rankUp = findObjectOfType<RankUpPanelHandler>(true);
    ASSERT_NE(rankUp, nullptr);
    ASSERT_TRUE(runUntil([&] { return rankUp->continueOffered() && rankUp->shownRank() == 3; }, 5));
    tapOn(rankUp->ContinueButton.get());
    // Asking for the rank as well as the button keeps this from passing on rank 3's Continue while
    // that is still showing.
    ASSERT_TRUE(runUntil([&] { return rankUp->continueOffered() && rankUp->shownRank() == 4; }, 5));
    tapOn(rankUp->ContinueButton.get());
    ChestOpeningPanelHandler* chest = findObjectOfType<ChestOpeningPanelHandler>(true);
    ASSERT_TRUE(runUntil([&] { return chest->gameObject()->activeInHierarchy(); }, 3));
    runUntil([] { return false; }, 0.5f);
    tapOn(chest->TapToOpen.get());
    ASSERT_TRUE(runUntil([&] { return chest->resultShown(); }, 20));
    auto* chestWalk = chest->TutorialChestOpening->getComponent<TutorialChestOpening>();
    ASSERT_TRUE(runUntil([&] { return chestWalk->isShown(); }, 1)) << "the first chest in the menu has its walk";
    tapOn(chest->ContinueButton->gameObject());
    // Checks the panel's own active flag, so it has to have been closed itself and not merely
    // hidden along with a parent.
    ASSERT_TRUE(runUntil([&] { return !chest->gameObject()->activeSelf(); }, 2)) << "the lifted continue takes the tap";
    EXPECT_TRUE(gd->tutorialChestOpeningCompleted());
    // Both waiting ranks are claimed by now, which takes the number from 2 to 4.
    EXPECT_EQ(gd->getPlayerProgressionClaimedLevelNumber(), 4);

    auto* screen = findObjectOfType<RanksProgressionPanelHandler>(true);
    auto* ranksWalk = screen->TutorialRankAchieved->getComponent<TutorialRankAchieved>();
    // This walk waits its turn: its first step comes only after the chest has been closed.
    ASSERT_TRUE(runUntil([&] { return ranksWalk->currentStep() == 1; }, 3)) << "the ranks walk follows the rank-up panel";
    runUntil([] { return false; }, 0.3f);
    tapAnywhere();
    ASSERT_TRUE(runUntil([&] { return ranksWalk->currentStep() == 2; }, 2));
    // Fetched at step 2, when the walk points at a rank's reward; tapping that claim button is
    // what moves it to step 3.
    LevelProgressHandler* second = screen->ProgressionScrollHandler->GetTutorialRankProgressHandler();
    runUntil([] { return false; }, 0.5f);
    tapOn(second->ClaimRewardButton->gameObject());
    ASSERT_TRUE(runUntil([&] { return ranksWalk->currentStep() == 3; }, 2));
    EXPECT_TRUE(gd->tutorialRankAchievedCompleted());
    // The walk must leave the rank list scrollable for the player.
    EXPECT_TRUE(screen->ProgressionScrollHandler->gameObject()->getComponent<ScrollRect>()->isActiveAndEnabled());
}

} // namespace
} // namespace hm::game
