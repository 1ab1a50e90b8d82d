// The walks of the menu's panels on the real main menu: the two live-event walks, the walk of the
// first chest opened in the menu and the walk of the ranks screen. Presses go to the buttons
// themselves; tests/scenarios/MenuPanelWalksScenarioTest.cpp presses with a finger.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameData.h"
#include "game/menus/tutorials/TutorialChestOpening.h"
#include "game/menus/tutorials/TutorialLiveEventsAfterPlay.h"
#include "game/menus/tutorials/TutorialLiveEventsUnlocked.h"
#include "game/menus/tutorials/TutorialManager.h"
#include "game/menus/tutorials/TutorialRankAchieved.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/ranks/LevelProgressHandler.h"
#include "game/progression/ranks/RankUpPanelHandler.h"
#include "game/progression/ranks/RanksProgressionPanelHandler.h"
#include "game/progression/ranks/RanksProgressionScrollHandler.h"
#include "tests/game/liveevents/LiveEventsMenuStage.h"

namespace hm::game::test_menu {
namespace {

// Shared ground for the walk tests. A walk darkens the menu with the overlay's fade and lifts the
// elements that may be pressed above it; the helpers read these two signs, press buttons and fetch
// the walk components. The overlay is one shared instance, so every walk that ends has to leave it
// with no fade and nothing lifted.
class PanelWalks : public LiveEventsMenuStage {
protected:
    // Scripted key presses are kept in static state, so they are cleared before the stage goes
    // down and cannot reach the next test.
    void TearDown() override {
        ScriptedInput::clear();
        LiveEventsMenuStage::TearDown();
    }

    static TutorialManager* overlay() { return TutorialManager::Instance(); }
    // Tolerates a missing overlay or fade and counts either as not shown, so it can be asked when
    // no walk has started.
    static bool fadeShown() {
        TutorialManager* o = overlay();
        return o && o->BackgroundFade && o->BackgroundFade->gameObject()->activeSelf();
    }
    // Compares object identity in the overlay's current list. Unlike fadeShown(), it needs the
    // overlay to exist.
    static bool lifted(GameObject* go) {
        const auto all = overlay()->highlightedElements();
        return std::find(all.begin(), all.end(), go) != all.end();
    }
    // A press of the button on `go` (the scenario tests press with a finger), and time for a
    // delayed button's click to arrive.
    void tapOn(GameObject* go) {
        ASSERT_NE(go, nullptr);
        Button* button = go->getComponent<Button>();
        ASSERT_NE(button, nullptr);
        button->click();
        stepSeconds(0.2f);
    }
    // The fade's own button: a tap anywhere outside what the walk lifts.
    void tapAnywhere() { tapOn(overlay()->BackgroundFade->gameObject()); }

    // The menu holds the walk's object and the step logic is a component on it, so the walk can be
    // fetched whether or not it is running.
    TutorialLiveEventsUnlocked* unlockedWalk() const {
        return menu->TutorialEventsUnlocked->getComponent<TutorialLiveEventsUnlocked>();
    }
    TutorialLiveEventsAfterPlay* afterPlayWalk() const {
        return live->tutorialLiveEventsAfterPlay->getComponent<TutorialLiveEventsAfterPlay>();
    }
    // A walk holds the map still by disabling this scroll component, so its enabled state tells
    // whether the player can drag the tiles.
    static bool tilesScroll(LiveEventsPanel* panel) {
        return panel->scrollViewport->gameObject()->getComponent<ScrollRect>()->isActiveAndEnabled();
    }
    // The live events just opened for a player past the main tutorial: the start-up chain's turn.
    void startTheChainAtTheEventLevel() {
        // Both flags are cleared because the start-up chain passes over a walk that is marked as
        // done. The chain is then run by hand, and two frames let the walk it chose start and set
        // up the overlay.
        GameData* gd = GameData::Instance();
        gd->getPlayerData()->level = 7;
        gd->tutorialLiveEventsCompleted(false);
        gd->tutorialLiveEventsPart1Completed(false);
        menu->checkForTutorialsAndPopups();
        stepFrames(2);
    }
    // Four running events with ids 101 to 104, so the tile at index i belongs to id 101 + i. The
    // times lie 3600 on either side of now, which keeps all of them open during the test.
    std::vector<Tournament> fourTiles() const {
        std::vector<Tournament> out;
        for (int i = 0; i < 4; ++i)
            out.push_back(tournament(101 + i, TournamentGameMode::HORDE, now - 3600, now + 3600, i + 1));
        return out;
    }
};

// Runs through steps 1 to 5: the side bar button, two steps passed by a tap on the fade, the first
// tile, and the end. The counts at the close show that one run sends one Started and one Finished
// event.
TEST_F(PanelWalks, TheFirstLiveEventsWalkLeadsFromTheSideBarThroughThePanelToTheFirstTile) {
    // An ASSERT inside a helper returns from that helper alone. This wrapper stops the test as
    // well, so nothing below works on a menu that was not built.
    ASSERT_NO_FATAL_FAILURE(buildMenu());
    startTheChainAtTheEventLevel();
    TutorialLiveEventsUnlocked* walk = unlockedWalk();
    GameObject* nav = navButton("NavLiveEvents")->gameObject();
    ASSERT_EQ(walk->currentStep(), 1);
    EXPECT_EQ(menu->lastStartedTutorial(), walk->gameObject());
    EXPECT_TRUE(menu->contextTutorialRunning);
    EXPECT_TRUE(fadeShown());
    EXPECT_TRUE(lifted(nav));
    EXPECT_EQ(eventCount("eventstutorial.Started"), 1);

    tapOn(nav);
    EXPECT_EQ(walk->currentStep(), 2);
    EXPECT_EQ(shownPanels(), "LiveEventsPanel") << "the button's own press opens the panel";
    EXPECT_FALSE(lifted(nav));
    tapAnywhere();
    EXPECT_EQ(walk->currentStep(), 3);
    tapAnywhere();
    ASSERT_EQ(walk->currentStep(), 4);
    // The tile is lifted some frames after the step begins, so the list and the overlay are read
    // after two frames.
    stepFrames(2);
    ASSERT_FALSE(live->GetEventTilesList().empty());
    LiveEventTile* first = live->GetEventTilesList().front().get();
    EXPECT_TRUE(lifted(first->enterButton->gameObject()));
    EXPECT_FALSE(tilesScroll(live)) << "the map stands still under the hand";

    tapOn(first->enterButton->gameObject());
    EXPECT_EQ(walk->currentStep(), 5);
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy()) << "the tile's own press opens its event";
    GameData* gd = GameData::Instance();
    // This walk finishes part one alone. The overall flag stays false because the walk after a
    // played event is what completes it.
    EXPECT_TRUE(gd->tutorialLiveEventsPart1Completed());
    EXPECT_FALSE(gd->tutorialLiveEventsCompleted());
    EXPECT_FALSE(menu->contextTutorialRunning);
    EXPECT_FALSE(fadeShown());
    EXPECT_TRUE(overlay()->highlightedElements().empty());
    EXPECT_TRUE(tilesScroll(live));
    EXPECT_EQ(eventCount("eventstutorial.Finished"), 1);
    EXPECT_EQ(eventCount("eventstutorial.Started"), 1);
}

// The tiles can be rebuilt while the walk is already at step 4, so the walk has to keep looking
// for a first tile and must not give up or hold the map when there is none.
TEST_F(PanelWalks, AtTheFirstTileStepWithNoTilesTheWalkWaitsForThePanelsRebuiltTiles) {
    ASSERT_NO_FATAL_FAILURE(buildMenu());
    startTheChainAtTheEventLevel();
    TutorialLiveEventsUnlocked* walk = unlockedWalk();
    navButton("NavLiveEvents")->getComponent<DelayedButton>()->click();
    stepSeconds(0.2f);
    ASSERT_EQ(walk->currentStep(), 2);
    // Empties the map before the taps, so step 4 begins with no tile to lift.
    live->LayOutTournaments({});
    tapAnywhere();
    tapAnywhere();
    ASSERT_EQ(walk->currentStep(), 4);
    stepFrames(2);
    EXPECT_TRUE(overlay()->highlightedElements().empty()) << "nothing to lift yet";
    // With nothing lifted the map must stay free; scrolling is stopped once there is a tile to
    // point at.
    EXPECT_TRUE(tilesScroll(live));

    // No tap happens between this and the checks: the walk picks up the new first tile by itself.
    // The size of 1 also shows that no element of an earlier step is left on the overlay.
    live->LayOutTournaments(fourTiles());
    stepFrames(2);
    LiveEventTile* first = live->GetEventTilesList().front().get();
    ASSERT_EQ(overlay()->highlightedElements().size(), 1u);
    EXPECT_TRUE(lifted(first->enterButton->gameObject()));
    EXPECT_FALSE(tilesScroll(live));
    first->enterButton->click();
    stepSeconds(0.2f);
    EXPECT_EQ(walk->currentStep(), 5);
    EXPECT_TRUE(GameData::Instance()->tutorialLiveEventsPart1Completed());
}

TEST_F(PanelWalks, AFirstLiveEventsWalkWithoutItsSideBarButtonEndsWithALogAndLeavesTheMenuFree) {
    ASSERT_NO_FATAL_FAILURE(buildMenu());
    // Cleared before the chain starts, because the walk needs the button in its first step. It
    // then goes straight to its end state 5 without sending a Started event, and still marks part
    // one as done so that the chain is not held up at every start.
    unlockedWalk()->EventsSidebarSectionButton = nullptr;
    startTheChainAtTheEventLevel();
    EXPECT_TRUE(log->containsError("the side bar's events button is missing"));
    EXPECT_EQ(unlockedWalk()->currentStep(), 5);
    EXPECT_FALSE(fadeShown());
    EXPECT_FALSE(menu->contextTutorialRunning);
    EXPECT_TRUE(GameData::Instance()->tutorialLiveEventsPart1Completed()) << "the chain goes on past it next time";
    EXPECT_EQ(eventCount("eventstutorial.Started"), 0);
}

// One row of the table for the second walk: the state before it and whether it should teach.
struct AfterPlayCase {
    const char* name;
    int playedTile;  // -1: none
    // Puts an end message for event 101 in the queue before the walk starts.
    bool resultWaits;
    // Expected outcome. It drives the checks while the walk is up as well as the completion flags
    // afterwards.
    bool walks;
};

class SecondLiveEventsWalk : public PanelWalks, public ::testing::WithParamInterface<AfterPlayCase> {};

// Every row ends with the walk over, its object off and the menu free. The rows that do not teach
// end at once, while the teaching row ends with the press on its tile.
TEST_P(SecondLiveEventsWalk, TeachesOnlyAPlayedTileAmongTheFirstThreeWithNoResultWaiting) {
    const AfterPlayCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(buildMenu());
    openPanel();
    live->LayOutTournaments(fourTiles());
    GameData* gd = GameData::Instance();
    gd->tutorialLiveEventsCompleted(false);
    gd->tutorialLiveEventsPart1Completed(true);
    // A progress of 0 is enough: the teaching row passes with it, so an entry for the event counts
    // as played, whatever the score. Index 1 stands for id 102.
    if (c.playedTile >= 0) gd->setTournamentProgress(101 + c.playedTile, 0);
    if (c.resultWaits) gd->GetTournamentEndMessages().push_back(result(101, 0));
    TutorialLiveEventsAfterPlay* walk = afterPlayWalk();
    // Switching the walk's object on starts it, so the test needs no finished game to bring the
    // player back to this panel.
    walk->gameObject()->setActive(true);
    stepFrames(2);

    EXPECT_EQ(walk->isShown(), c.walks);
    EXPECT_EQ(fadeShown(), c.walks);
    EXPECT_EQ(menu->contextTutorialRunning, c.walks);
    EXPECT_EQ(tilesScroll(live), !c.walks);
    if (c.walks) {
        LiveEventTile* tile = live->GetEventTilesList()[static_cast<std::size_t>(c.playedTile)].get();
        EXPECT_EQ(walk->taughtTile(), c.playedTile);
        EXPECT_TRUE(lifted(tile->enterButton->gameObject()));
        tapOn(tile->enterButton->gameObject());
        EXPECT_TRUE(popup->gameObject()->activeInHierarchy()) << "the tile's own press opens its event";
    }
    // These checks hold for all rows, while the two flags follow c.walks. A walk that had nothing
    // to teach leaves them false and is not recorded as played.
    EXPECT_TRUE(walk->hasEnded());
    EXPECT_FALSE(walk->gameObject()->activeSelf());
    EXPECT_FALSE(fadeShown());
    EXPECT_FALSE(menu->contextTutorialRunning);
    EXPECT_TRUE(tilesScroll(live));
    EXPECT_EQ(gd->tutorialLiveEventsCompleted(), c.walks);
    EXPECT_EQ(gd->tutorialLiveEventsPart2Completed(), c.walks);
}

// The fourth tile has index 3 and so lies outside the first three. In the last row the first tile
// would qualify, but the waiting result takes precedence. The names become part of the test names,
// so they hold letters alone.
INSTANTIATE_TEST_SUITE_P(PanelWalks, SecondLiveEventsWalk,
                         ::testing::Values(AfterPlayCase{"SecondTilePlayed", 1, false, true},
                                           AfterPlayCase{"OnlyTheFourthTilePlayed", 3, false, false},
                                           AfterPlayCase{"NothingPlayed", -1, false, false},
                                           AfterPlayCase{"FirstTilePlayedAResultWaits", 0, true, false}),
                         [](const ::testing::TestParamInfo<AfterPlayCase>& info) { return std::string(info.param.name); });

TEST_F(PanelWalks, TheSecondLiveEventsWalksFlagsAreSavedAtTheTap) {
    ASSERT_NO_FATAL_FAILURE(buildMenu());
    openPanel();
    live->LayOutTournaments(fourTiles());
    GameData* gd = GameData::Instance();
    gd->tutorialLiveEventsCompleted(false);
    gd->tutorialLiveEventsPart1Completed(true);
    gd->setTournamentProgress(101, 0);
    // Writes out the setup first, so that no save is pending when the walk is shown. Without this
    // the stored profile could owe its state to the setup and not to the tap.
    gd->savePlayerData();
    stepFrames(1);
    afterPlayWalk()->gameObject()->setActive(true);
    stepFrames(2);
    ASSERT_TRUE(afterPlayWalk()->isShown());
    ASSERT_FALSE(gd->isSavePending());
    // The flags are checked twice after this: first in memory, then after a reload that replaces
    // the profile in memory with the stored one. The second check would fail if the tap had just
    // marked the profile for a later save.
    live->GetEventTilesList().front()->enterButton->click();
    stepSeconds(0.1f);
    EXPECT_TRUE(gd->tutorialLiveEventsCompleted());
    // What the disk holds: the profile read back from the stored settings.
    gd->loadPlayerData(false);
    EXPECT_TRUE(gd->tutorialLiveEventsCompleted()) << "a restart right after the tap keeps the walk done";
    EXPECT_TRUE(gd->tutorialLiveEventsPart2Completed());
}

} // namespace
} // namespace hm::game::test_menu

namespace hm::game::test_menu {
namespace {

// Adds what the chest panel and the ranks screen need. Their walks are components on objects that
// each panel refers to, so they are looked up through the panel every time.
class ChestAndRankWalks : public PanelWalks {
protected:
    ChestOpeningPanelHandler* chestPanel() const { return findObjectOfType<ChestOpeningPanelHandler>(true); }
    // A common chest opened in the menu's chest panel, until its cards are dealt.
    void openAChest() {
        ChestOpeningPanelHandler* chest = chestPanel();
        ASSERT_NE(chest, nullptr);
        auto* config = Resources::load<TokenCurrencyChest>("Config/TokenCurrencyChests/COMMON_CHEST");
        ASSERT_NE(config, nullptr);
        // Set before the panel is switched on, so that it comes up with exactly this one chest to
        // open.
        chest->ChestsConfigs = {Ref<TokenCurrencyChest>(config)};
        chest->gameObject()->setActive(true);
        stepFrames(2);
        chest->TapToOpenClicked();
        // The opening is animated, so the loop waits for the dealt cards, up to 1000 frames. The
        // assertion after it turns a stuck animation into a clear failure.
        for (int i = 0; i < 1000 && !chest->resultShown(); ++i) stepFrames(1);
        ASSERT_TRUE(chest->resultShown());
        stepFrames(2);
    }
    TutorialChestOpening* chestWalk() const {
        return chestPanel()->TutorialChestOpening->getComponent<TutorialChestOpening>();
    }
    RanksProgressionPanelHandler* ranksScreen() const { return findObjectOfType<RanksProgressionPanelHandler>(true); }
    TutorialRankAchieved* rankWalk() const {
        return ranksScreen()->TutorialRankAchieved->getComponent<TutorialRankAchieved>();
    }
    // The counterpart of tilesScroll() for the rank strip: the walk disables its scroll component
    // while it points at a tile.
    bool stripScrolls() const {
        return ranksScreen()->ProgressionScrollHandler->gameObject()->getComponent<ScrollRect>()->isActiveAndEnabled();
    }
    // The half second covers the delayed click and the panel change, so a walk that starts with
    // the screen is already visible to the caller.
    void openRanks() {
        GameObject* button = GameObject::find("RankButton");
        ASSERT_NE(button, nullptr);
        button->getComponent<Button>()->click();
        stepSeconds(0.5f);
    }
    // Switches the panel directly and not with the back key, which the rank walk blocks while it
    // runs.
    void leaveRanks() {
        panels->ChangeActivePanel(panel("HomePanel"));
        stepFrames(2);
    }
};

TEST_F(ChestAndRankWalks, TheFirstChestOpenedInTheMenuLiftsItsContinueAndTheWalkNeverComesBack) {
    ASSERT_NO_FATAL_FAILURE(build([](PlayerData& p) {
        allTutorialsDone(p);
        // The other walks stay marked as done, so this is the one that can come up.
        p.tutorialChestOpeningCompleted = false;
    }));
    ASSERT_NO_FATAL_FAILURE(openAChest());
    TutorialChestOpening* walk = chestWalk();
    EXPECT_TRUE(walk->isShown());
    EXPECT_EQ(eventCount("tutorial.chestLottery"), 1) << "sent as the walk starts, before any press";
    EXPECT_TRUE(fadeShown());
    GameObject* continueButton = chestPanel()->ContinueButton->gameObject();
    EXPECT_TRUE(lifted(continueButton));

    tapOn(continueButton);
    EXPECT_FALSE(chestPanel()->gameObject()->activeSelf()) << "its continue closes the panel";
    EXPECT_TRUE(walk->hasEnded());
    EXPECT_FALSE(fadeShown());
    EXPECT_TRUE(GameData::Instance()->tutorialChestOpeningCompleted());

    // The same helper opens a second chest in the same session. The event count staying at 1 shows
    // that the walk did not start again, and the continue button has to work without it.
    ASSERT_NO_FATAL_FAILURE(openAChest());
    EXPECT_FALSE(fadeShown()) << "the second chest has no walk";
    EXPECT_EQ(eventCount("tutorial.chestLottery"), 1);
    tapOn(chestPanel()->ContinueButton->gameObject());
    EXPECT_FALSE(chestPanel()->gameObject()->activeSelf());
}

TEST_F(ChestAndRankWalks, AChestPanelClosedWithoutItsContinueTakesTheFadeAwayToo) {
    ASSERT_NO_FATAL_FAILURE(build([](PlayerData& p) {
        allTutorialsDone(p);
        p.tutorialChestOpeningCompleted = false;
    }));
    ASSERT_NO_FATAL_FAILURE(openAChest());
    ASSERT_TRUE(fadeShown());
    // Closes the panel without touching the lifted button. The walk still has to clean up and
    // count as played, otherwise the fade would stay over a menu with nothing left to press.
    chestPanel()->ClosePanel();
    stepFrames(1);
    EXPECT_FALSE(fadeShown());
    EXPECT_TRUE(chestWalk()->hasEnded());
    EXPECT_TRUE(GameData::Instance()->tutorialChestOpeningCompleted());
}

// One row for the start of the rank walk: the player's rank, the last claimed rank, whether the
// walk was played, and the expected start.
struct RankStartCase {
    const char* name;
    int level;
    int claimed;
    bool played;
    bool walks;
};

class RankWalkStart : public ChestAndRankWalks, public ::testing::WithParamInterface<RankStartCase> {};

TEST_P(RankWalkStart, TheRanksScreenStartsItsWalkOnlyWithTheSecondRankClaimedAndTheWalkNotPlayed) {
    const RankStartCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(build([c](PlayerData& p) {
        allTutorialsDone(p);
        p.tutorialRankAchievedCompleted = c.played;
    }));
    GameData* gd = GameData::Instance();
    // The rank is set before the claimed number, and both before the screen opens, since the
    // screen decides about the walk as it comes up.
    gd->setPlayerLevelDebug(c.level);
    gd->setPlayerProgressionClaimedLevelNumber(c.claimed);
    openRanks();
    EXPECT_EQ(rankWalk()->isRunning(), c.walks);
    EXPECT_EQ(fadeShown(), c.walks);
}

// Claimed rank 1 is too low, while 2 and 5 both start the walk, so the condition is "at least the
// second" and not "exactly the second". The last row differs from the second one in the played
// flag alone.
INSTANTIATE_TEST_SUITE_P(PanelWalks, RankWalkStart,
                         ::testing::Values(RankStartCase{"FirstRank", 1, 1, false, false},
                                           RankStartCase{"SecondRankClaimed", 2, 2, false, true},
                                           RankStartCase{"FifthRankClaimed", 5, 5, false, true},
                                           RankStartCase{"WalkPlayedBefore", 2, 2, true, false}),
                         [](const ::testing::TestParamInfo<RankStartCase>& info) { return std::string(info.param.name); });

// Step 1 lifts the whole strip, step 2 lifts the second tile alone and holds the strip still, and
// step 3 is the end, where everything is released.
TEST_F(ChestAndRankWalks, TheRankWalkDescribesTheRanksThenPointsAtTheSecondTilesRewardAndTheStripScrollsAgain) {
    ASSERT_NO_FATAL_FAILURE(build([](PlayerData& p) {
        allTutorialsDone(p);
        p.tutorialRankAchievedCompleted = false;
    }));
    GameData* gd = GameData::Instance();
    gd->setPlayerLevelDebug(2);
    gd->setPlayerProgressionClaimedLevelNumber(2);
    openRanks();
    TutorialRankAchieved* walk = rankWalk();
    ASSERT_EQ(walk->currentStep(), 1);
    RanksProgressionScrollHandler* strip = ranksScreen()->ProgressionScrollHandler.get();
    EXPECT_TRUE(lifted(strip->gameObject()));
    LevelProgressHandler* second = strip->GetTutorialRankProgressHandler();
    ASSERT_NE(second, nullptr);
    // The key has to be swallowed in step 1. If it got through, the ranks screen would close under
    // a walk that is still running.
    ScriptedInput::keyPress(KeyCode::Escape);
    stepFrames(2);
    EXPECT_EQ(shownPanels(), "RanksPanel") << "the back key does not leave the walk";

    tapAnywhere();
    ASSERT_EQ(walk->currentStep(), 2);
    EXPECT_FALSE(stripScrolls());
    EXPECT_TRUE(lifted(second->gameObject()));
    EXPECT_FALSE(lifted(strip->gameObject()));

    // The reward's own press decides about the help box: shown for a reward with a hint, put away
    // for one without (the second rank pays coins). It is left open here so that the press shows.
    GameObject* helpBox = ranksScreen()->RewardHelpBoxHandler->gameObject();
    helpBox->setActive(true);
    // Read from the tile's own rank, so the check below follows the configured reward. The help
    // box was opened by hand, so for a reward without a hint the press has to close it, which is a
    // visible change.
    const bool hinted = !second->DisplayedRank()->GetHintDescription().empty();
    tapOn(second->ClaimRewardButton->gameObject());
    EXPECT_EQ(walk->currentStep(), 3);
    EXPECT_EQ(helpBox->activeSelf(), hinted) << "the reward's own press reached its handler";
    EXPECT_TRUE(stripScrolls());
    EXPECT_FALSE(fadeShown());
    EXPECT_TRUE(overlay()->highlightedElements().empty());
    EXPECT_TRUE(gd->tutorialRankAchievedCompleted());
    // The walk reports step 3 at once, but its object is switched off a little later, so these
    // checks wait two frames.
    stepFrames(2);
    EXPECT_FALSE(walk->gameObject()->activeSelf());
    // The strip's mask has to be on again after the walk, because it is what clips the tiles to
    // the strip's area.
    EXPECT_TRUE(walk->StripMask->isActiveAndEnabled());
    ScriptedInput::keyPress(KeyCode::Escape);
    stepFrames(2);
    EXPECT_EQ(shownPanels(), "HomePanel") << "the back key works again after the walk";

    openRanks();
    EXPECT_FALSE(fadeShown()) << "played once";
}

TEST_F(ChestAndRankWalks, ARankWalkWhoseSecondTileIsGoneEndsWithALogInsteadOfHoldingTheOverlay) {
    ASSERT_NO_FATAL_FAILURE(build([](PlayerData& p) {
        allTutorialsDone(p);
        p.tutorialRankAchievedCompleted = false;
    }));
    GameData* gd = GameData::Instance();
    gd->setPlayerLevelDebug(2);
    gd->setPlayerProgressionClaimedLevelNumber(2);
    openRanks();
    TutorialRankAchieved* walk = rankWalk();
    ASSERT_EQ(walk->currentStep(), 1);
    RanksProgressionScrollHandler* strip = ranksScreen()->ProgressionScrollHandler.get();
    // Destroyed immediately and not at the end of the frame, so the lookup on the following line
    // already returns null. It is done during step 1, before the walk needs the tile.
    destroyImmediate(strip->GetTutorialRankProgressHandler()->gameObject());
    ASSERT_EQ(strip->GetTutorialRankProgressHandler(), nullptr);

    // This tap would lead to step 2, which has no tile to lift now. The walk logs the problem and
    // goes on to its end state 3, so the fade does not stay up with no button to press.
    tapAnywhere();
    EXPECT_TRUE(log->containsError("the rank strip's second tile is missing"));
    EXPECT_EQ(walk->currentStep(), 3);
    EXPECT_FALSE(fadeShown());
    EXPECT_TRUE(overlay()->highlightedElements().empty());
    EXPECT_TRUE(stripScrolls());
    // Leaving for the home panel shows that the menu can still be used after the walk ended early.
    leaveRanks();
    EXPECT_EQ(shownPanels(), "HomePanel");
}

} // namespace
} // namespace hm::game::test_menu
