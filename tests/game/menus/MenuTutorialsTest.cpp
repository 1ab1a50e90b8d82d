// The first-play walks of the real main menu: the two upgrades, the daily reward and the
// minefield, pressed through with clicks on the screen, so that what the overlay lifts is what
// the player can reach.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/ScrollRect.h"
#include "game/combat/DrovanSkills.h"
#include "game/core/AndroidBackButtonManager.h"
#include "game/core/GameData.h"
#include "game/core/RarityConfig.h"
#include "game/menus/tutorials/TutorialAbilityUpgrade.h"
#include "game/menus/tutorials/TutorialChestOpening.h"
#include "game/menus/tutorials/TutorialDailyReward.h"
#include "game/menus/tutorials/TutorialGearUpgrade.h"
#include "game/menus/tutorials/TutorialManager.h"
#include "game/menus/tutorials/TutorialMinefieldEquip.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/maps/PlanetUIHandler.h"
#include "game/progression/skills/EquipmentPanelHandler.h"
#include "game/progression/skills/PopupSelectEquipSlot.h"
#include "game/progression/skills/SkillDetailsHandler.h"
#include "game/progression/skills/SkillsPanelHandler.h"
#include "tests/game/menus/MainMenuStage.h"

namespace hm::game {
namespace {

// Each test builds the menu with a profile that stands at one point of the first-play chain, finds
// the tutorial walk that this starts, and presses the controls it points at one by one. Between
// presses it checks what the shared TutorialManager overlay lifts above its fade, and at the end
// the analytics events, the profile flags and the saves. Profile functions are handed to build(),
// while changes that need the live scene or GameData go into the beforeStart hook, which must be
// set before build() is called. Time moves only when a test steps it, so every wait is an explicit
// number of frames or seconds.
class MenuTutorials : public test_menu::MainMenuStage {
protected:
    void TearDown() override {
        // The scripted input is static and would outlive the fixture, so it is cleared here before
        // the stage is taken down.
        ScriptedInput::clear();
        MainMenuStage::TearDown();
    }

    // A click on the middle of a control, and the wait for a menu button's delayed click.
    // The scenario tests press with a finger; here the button itself is pressed.
    void press(GameObject* control) {
        // A failed ASSERT returns from this helper only. The calling test goes on with its next
        // line, so a missing control can show up as several failures in a row.
        ASSERT_NE(control, nullptr);
        Button* button = control->getComponent<Button>();
        ASSERT_NE(button, nullptr) << control->name();
        button->click();
        stepSeconds(0.3f);
    }
    // Tests the condition before each frame and once more after the last, so a condition that
    // already holds costs no frame. The frame count is cut to a whole number and raised by one so
    // that the time is covered: 0.1 s at 0.03 s a frame gives 3 + 1 = 4 frames, or 0.12 s.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frameTime()) + 1; ++i) {
            if (done()) return true;
            stepFrames(1);
        }
        return done();
    }
    static TutorialManager* overlay() { return TutorialManager::Instance(); }
    static bool fadeOn() { return overlay()->BackgroundFade->gameObject()->activeSelf(); }
    // Compares pointers, so only this very object counts. A highlighted parent or child of it does
    // not make it lifted.
    static bool lifted(GameObject* element) {
        const auto l = overlay()->highlightedElements();
        return std::find(l.begin(), l.end(), element) != l.end();
    }
    // Keeps the order and the repeats of the recorded events. Comparing the result with a full
    // list therefore also fails on an event sent twice, out of order or in excess.
    static std::vector<std::string> eventsFrom(const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& e : test::flow::analyticsEvents())
            if (e.starts_with(prefix)) out.push_back(e);
        return out;
    }
    // Counts lines and not occurrences: a line that holds the fragment twice adds one.
    int logCount(const std::string& fragment) const {
        return static_cast<int>(std::count_if(log->lines().begin(), log->lines().end(),
                                              [&](const auto& line) { return line.text.find(fragment) != std::string::npos; }));
    }
    static GameObject* nav(const char* name) { return GameObject::find(name); }
    static DrovanSkills* skills() { return GameData::Instance()->getSkills(); }

    // These three profile functions mark the earlier lessons as done, so that the chain's next
    // unfinished lesson is the one under test. Each later one sets all the flags of the one before
    // it and adds its own.
    static void afterFirstMission(PlayerData& p) { p.tutorialFirstGameplayCompleted = true; }
    static void afterSecondMission(PlayerData& p) {
        p.tutorialFirstGameplayCompleted = p.tutorialAbilityUpgradeCompleted = true;
    }
    static void afterThirdMission(PlayerData& p) {
        p.tutorialFirstGameplayCompleted = p.tutorialAbilityUpgradeCompleted = p.tutorialGearUpgradeCompleted =
            p.tutorialMedkitGameplayCompleted = true;
    }
};

// ---- the upgrade walks ---------------------------------------------------------------------------

TEST_F(MenuTutorials, TheAbilityWalkGoesFromTheCharactersOverTheUpgradeToTheSecondPlanetsPlayButton) {
    build(afterFirstMission);
    auto* walk = findObjectOfType<TutorialAbilityUpgrade>(true);
    ASSERT_TRUE(walk && walk->gameObject()->activeSelf()) << "the chain started it";
    EXPECT_TRUE(fadeOn());
    EXPECT_TRUE(lifted(walk->SkillsSectionButton.get()));
    // Checked before the first press: index 2, the third active slot, holds the health pack as
    // soon as the walk has started.
    EXPECT_EQ(GameData::Instance()->getActiveSkills()[2], EquipmentIds::HEALTH_PACK);

    press(walk->SkillsSectionButton.get());
    EXPECT_TRUE(lifted(walk->AbilityUpgradeButton.get()));
    EXPECT_FALSE(lifted(walk->SkillsSectionButton.get()));
    EXPECT_TRUE(overlay()->TutorialHint->gameObject()->activeSelf());

    // A reference into the skill object, not a copy, so it is good only while that skill lives.
    const std::string& card = walk->UpgradedSkill->Id;
    press(walk->AbilityUpgradeButton.get());
    EXPECT_EQ(GameData::Instance()->getSkillLevel(card), 1) << "the panel's own button upgraded it";
    EXPECT_TRUE(lifted(walk->PlaySectionButton.get()));

    press(walk->PlaySectionButton.get());
    PlanetUIHandler* planet = walk->ChaptersScroll->map(1)->GetPlanetHandler(2);
    ASSERT_NE(planet, nullptr);
    EXPECT_TRUE(lifted(planet->gameObject()));
    EXPECT_FALSE(walk->CloseMissionPopupButton->activeSelf()) << "the mission popup cannot be closed";

    press(planet->PlanetSelectButton->gameObject());
    EXPECT_TRUE(lifted(walk->PlayButton.get()));
    // The planet pressed again: its step does not run twice.
    planet->PlanetSelectButton->click();
    stepFrames(2);
    // The full list is compared, so had the second press of the planet run its step again, a
    // second "tutorial.characterPlay" would break the match.
    EXPECT_EQ(eventsFrom("tutorial."), (std::vector<std::string>{"tutorial.characterMenuOpen", "tutorial.characterUpgrade",
                                                                  "tutorial.characterPlay"}));
    EXPECT_FALSE(walk->aborted());
}

TEST_F(MenuTutorials, TheGearWalkSelectsTheHealthPackUpgradesItAndLeadsToTheThirdPlanet) {
    build(afterSecondMission);
    auto* walk = findObjectOfType<TutorialGearUpgrade>(true);
    ASSERT_TRUE(walk && walk->gameObject()->activeSelf());
    press(walk->GearSectionButton.get());
    GameObject* item = walk->GearPanelHandler->GetSkillButton(walk->UpgradedSkill.get());
    EXPECT_TRUE(lifted(item));
    // This walk has one step more than the ability walk: the item must be selected in its row
    // before the upgrade button is lifted.
    press(item);
    EXPECT_TRUE(lifted(walk->GearUpgradeButton.get()));
    press(walk->GearUpgradeButton.get());
    EXPECT_EQ(GameData::Instance()->getSkillLevel(walk->UpgradedSkill->Id), 1);
    press(walk->PlaySectionButton.get());
    PlanetUIHandler* planet = walk->ChaptersScroll->map(1)->GetPlanetHandler(3);
    ASSERT_NE(planet, nullptr);
    EXPECT_TRUE(lifted(planet->gameObject()));
    press(planet->PlanetSelectButton->gameObject());
    EXPECT_TRUE(lifted(walk->PlayButton.get()));
    EXPECT_EQ(eventsFrom("tutorial."),
              (std::vector<std::string>{"tutorial.gearMenuOpen", "tutorial.gearUpgrade", "tutorial.gearPlay"}));
}

// The rows the walks point into are copies of one template button: each copy's press must select
// its own card, not only the template's.
TEST_F(MenuTutorials, EveryCardOfTheCharactersAndGearRowsSelectsItselfWhenPressed) {
    build();
    for (const char* section : {"NavCharacters", "NavGear"}) {
        press(nav(section));
        SkillsPanelHandler* row = nullptr;
        // The search includes inactive objects, so it can also return the row of a section that is
        // closed. Being active in the hierarchy picks the row that is on screen; were several
        // active, the last one found would be used.
        for (SkillsPanelHandler* p : findObjectsOfType<SkillsPanelHandler>(true))
            if (p->gameObject()->activeInHierarchy()) row = p;
        ASSERT_NE(row, nullptr) << section;
        ASSERT_GE(row->buttons().size(), 2u) << section;
        // Runs from the last card to the first. With two cards or more, a row in which each press
        // selected the front card would fail on the very first press.
        for (auto it = row->buttons().rbegin(); it != row->buttons().rend(); ++it) {
            (*it)->getComponent<Button>()->click();
            stepFrames(1);
            EXPECT_EQ(row->selectedSkill(), (*it)->GetSkill()) << section << ": " << (*it)->gameObject()->name();
            EXPECT_EQ(row->SkillDetailsHandlerRef->selectedSkill(), (*it)->GetSkill()) << "the details follow";
        }
    }
}

// One starting state and its outcome: the coins and cards the player holds and the price of the
// first upgrade, then what must be held once the walk has started.
struct GrantCase {
    const char* name;
    int coins;
    int price;
    int tokens;
    int expectedCoins;
    int expectedTokens;  // -1: as many as the first upgrade takes
};

class UpgradeGrants : public MenuTutorials, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(UpgradeGrants, ThePriceIsGivenWholeWhenShortAndTheCardsAreRaisedNeverLowered) {
    const GrantCase& c = GetParam();
    int needed = 0;
    // The hook fills needed while build() runs, so needed is still 0 until then and must not be
    // read earlier. It captures locals by reference, which is fine because build() is called
    // within the same test.
    beforeStart = [&] {
        GameData* gd = GameData::Instance();
        RaritySpecs* row = RarityConfig::getSpecs(skills()->CharacterAssaultRifle->UpgradePrices);
        ASSERT_NE(row, nullptr);
        // The case sets its own price for the first upgrade, so the expected coins do not depend
        // on the game's tuning. The number of cards needed is still read from the same row, and
        // at() throws if the row has no prices.
        row->UpgradePrices.at(0) = c.price;
        needed = row->getRequiredTokensAtLevel(0);
        gd->getPlayerData()->coins = c.coins;
        const std::string& id = skills()->CharacterAssaultRifle->Id;
        // Passes the difference, so that the count ends at c.tokens whatever the profile started
        // with: 2 held and 0 wanted adds -2.
        gd->addTokens(id, c.tokens - gd->getTokenCount(id));
    };
    build(afterFirstMission);
    GameData* gd = GameData::Instance();
    // No press comes before this: the grant is made by the start of the walk alone.
    EXPECT_EQ(gd->getCoins(), c.expectedCoins);
    EXPECT_EQ(gd->getTokenCount(skills()->CharacterAssaultRifle->Id), c.expectedTokens < 0 ? needed : c.expectedTokens);
    // Covers the -1 cases, where a table that asked for 0 cards would let the line above pass with
    // nothing granted.
    EXPECT_GE(gd->getTokenCount(skills()->CharacterAssaultRifle->Id), 1);
}

// The price is added whole and not topped up: 40 coins against a price of 100 become 140, not 100.
// Exactly 100 coins are enough, so nothing is added. In the last case the 3 cards held stay 3,
// although fewer would do.
INSTANTIATE_TEST_SUITE_P(Menu, UpgradeGrants,
                         ::testing::Values(GrantCase{"ShortOfCoinsAndCards", 40, 100, 0, 140, -1},
                                           GrantCase{"EnoughCoins", 100, 100, 0, 100, -1},
                                           GrantCase{"MoreCardsThanNeeded", 250, 100, 3, 250, 3}),
                         [](const ::testing::TestParamInfo<GrantCase>& info) { return std::string(info.param.name); });

TEST_F(MenuTutorials, AWalkLeftAfterTheUpgradeResumesAtThePlanetWithoutGrantingAgain) {
    int coins = 0;
    int tokens = 0;
    beforeStart = [&] {
        GameData* gd = GameData::Instance();
        // The raised card level is what tells the walk that the upgrade is behind it, so it must
        // be in place before the walk starts.
        gd->increaseSkillLevel(skills()->CharacterAssaultRifle->Id, 1);
        // The purse is kept small so that a grant for want of coins would show. Both amounts are
        // noted after this change and compared once the walk has resumed.
        gd->getPlayerData()->coins = 3;
        coins = gd->getCoins();
        tokens = gd->getTokenCount(skills()->CharacterAssaultRifle->Id);
    };
    build(afterFirstMission);
    auto* walk = findObjectOfType<TutorialAbilityUpgrade>(true);
    // Nothing has been pressed so far: the walk itself has to open the campaign panel within this
    // time.
    stepSeconds(0.1f);
    EXPECT_EQ(shownPanels(), "CampaignPanel") << "the map is opened for the planet";
    PlanetUIHandler* planet = walk->ChaptersScroll->map(1)->GetPlanetHandler(2);
    ASSERT_NE(planet, nullptr);
    EXPECT_TRUE(fadeOn());
    EXPECT_TRUE(lifted(planet->gameObject()));
    EXPECT_FALSE(walk->CloseMissionPopupButton->activeSelf());
    GameData* gd = GameData::Instance();
    EXPECT_EQ(gd->getCoins(), coins);
    EXPECT_EQ(gd->getTokenCount(skills()->CharacterAssaultRifle->Id), tokens);
    press(planet->PlanetSelectButton->gameObject());
    EXPECT_TRUE(lifted(walk->PlayButton.get()));
}

// ---- a step whose target is missing ---------------------------------------------------------

struct MissingCase {
    const char* name;
    // Clears references held by the walk. The controls themselves stay in the menu, so only the
    // walk's view of them is broken.
    std::function<void(TutorialAbilityUpgrade*)> remove;
    bool resumed;  // the card upgraded already: the walk starts at the planet
};

class MissingTargets : public MenuTutorials, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingTargets, TheWalkEndsWithALogAndLeavesTheMenuUsable) {
    beforeStart = [&] {
        GetParam().remove(findObjectOfType<TutorialAbilityUpgrade>(true));
        // The chapter map is needed only at the planet step, so that case starts there and skips
        // the presses below.
        if (GetParam().resumed) GameData::Instance()->increaseSkillLevel(skills()->CharacterAssaultRifle->Id, 1);
    };
    build(afterFirstMission);
    auto* walk = findObjectOfType<TutorialAbilityUpgrade>(true);
    stepSeconds(0.1f);
    if (!GetParam().resumed) {
        press(walk->SkillsSectionButton.get());
        // Without the upgrade button the walk has already stopped after the first press, and the
        // reference to press is null. Without the campaign button it gets as far as the upgrade
        // and stops after this press.
        if (!walk->aborted()) press(walk->AbilityUpgradeButton.get());
    }
    EXPECT_TRUE(walk->aborted());
    EXPECT_TRUE(log->containsError("the lesson stops here"));
    EXPECT_FALSE(fadeOn());
    // Stopping must undo all that the walk put on the overlay: the lifted elements here, the fade
    // above and the hand below. Anything left would stay over the menu.
    EXPECT_TRUE(overlay()->highlightedElements().empty());
    EXPECT_FALSE(overlay()->TutorialHandHandler->gameObject()->activeSelf());
    EXPECT_FALSE(GameData::Instance()->tutorialAbilityUpgradeCompleted()) << "offered again next time";
    press(nav("NavShop"));
    EXPECT_EQ(shownPanels(), "ShopPanel") << "a control that was under the fade takes presses again";
}

INSTANTIATE_TEST_SUITE_P(
    Menu, MissingTargets,
    ::testing::Values(MissingCase{"UpgradeButton", [](TutorialAbilityUpgrade* w) { w->AbilityUpgradeButton = nullptr; }, false},
                      MissingCase{"CampaignButton", [](TutorialAbilityUpgrade* w) { w->PlaySectionButton = nullptr; }, false},
                      MissingCase{"ChapterMap",
                                  [](TutorialAbilityUpgrade* w) {
                                      // Both references are cleared, so that neither can still
                                      // lead the walk to the planet.
                                      w->ChaptersScroll = nullptr;
                                      w->ChapterMap = nullptr;
                                  },
                                  true}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

// ---- the daily reward ------------------------------------------------------------------------

TEST_F(MenuTutorials, ANewPlayerOpensTheFreeChestAndTheWalkCompletesTheTutorialOnce) {
    build(afterThirdMission);
    auto* walk = findObjectOfType<TutorialDailyReward>(true);
    ASSERT_TRUE(walk && walk->gameObject()->activeSelf());
    EXPECT_FALSE(TutorialDailyReward::freeChestOpenedBefore()) << "the new profile's slots were only timed";
    EXPECT_EQ(overlay()->CurrentPortraitSide, ETutorialHintPortraitSide::HINT_PORTRAIT_SIDE_RIGHT);
    press(walk->StoreNavigationButton.get());
    EXPECT_TRUE(lifted(walk->FreeChestButton.get())) << "a count of 0 leads to the free chest";
    press(walk->FreeChestButton.get());
    auto* chest = findObjectOfType<ChestOpeningPanelHandler>(true);
    ASSERT_TRUE(chest->gameObject()->activeSelf());
    // Being lifted does not prove that the button is on screen, as the panel above it may still be
    // hidden. Both must hold before the press.
    ASSERT_TRUE(runUntil([&] { return lifted(walk->TapToOpenButton.get()) && walk->TapToOpenButton->activeInHierarchy(); }, 2));
    press(walk->TapToOpenButton.get());
    // The 15 seconds are an upper limit for the cards to be revealed. The loop ends on the first
    // frame with continue lifted.
    ASSERT_TRUE(runUntil([&] { return lifted(walk->ContinueButton.get()); }, 15)) << "the cards are shown";
    GameData* gd = GameData::Instance();
    // Showing the cards is not enough: the tutorial must still be open here, which ties its
    // completion to the continue button.
    EXPECT_FALSE(gd->isTutorialCompleted());
    press(walk->ContinueButton.get());
    // press() has already stepped 0.3 s, so the completion has about half a second in all.
    ASSERT_TRUE(runUntil([&] { return gd->isTutorialCompleted(); }, 0.2f));
    stepFrames(2);
    EXPECT_TRUE(TutorialDailyReward::freeChestOpenedBefore()) << "a run left now would skip the chest";
    EXPECT_FALSE(gd->isSavePending()) << "the completion was saved";
    EXPECT_FALSE(fadeOn());
    // Both events are counted and not just looked for, since a walk that finished twice would
    // report them twice.
    EXPECT_EQ(eventCount("tutorial.openRewardChest"), 1);
    EXPECT_EQ(eventCount("tutorial.finish"), 1);
    EXPECT_EQ(logCount("AppsFlyer event af_tutorial_completion"), 1);
    EXPECT_TRUE(menu->checkInternetConnection->enabled());
    EXPECT_TRUE(dialog->IsOpened()) << "the notifications question waits for the answer";
}

// The free chest is the first chest a new player opens in the menu, and the chest panel has a walk
// of its own for that: it waits while the daily-reward walk holds the overlay, so continue is lifted
// once and the one fade goes away with the daily walk.
TEST_F(MenuTutorials, TheChestPanelsWalkWaitsWhileTheDailyRewardWalkHoldsTheOverlay) {
    build(afterThirdMission);
    auto* walk = findObjectOfType<TutorialDailyReward>(true);
    auto* chest = findObjectOfType<ChestOpeningPanelHandler>(true);
    ASSERT_FALSE(GameData::Instance()->tutorialChestOpeningCompleted());
    press(walk->StoreNavigationButton.get());
    press(walk->FreeChestButton.get());
    ASSERT_TRUE(runUntil([&] { return lifted(walk->TapToOpenButton.get()) && walk->TapToOpenButton->activeInHierarchy(); }, 2));
    press(walk->TapToOpenButton.get());
    ASSERT_TRUE(runUntil([&] { return lifted(walk->ContinueButton.get()); }, 15));
    // Gives the chest panel's own walk time to start. Checked at once, the lines below could pass
    // only because it had not yet had its turn.
    stepFrames(3);
    auto* chestWalk = chest->TutorialChestOpening->getComponent<TutorialChestOpening>();
    ASSERT_TRUE(chestWalk->gameObject()->activeSelf()) << "the panel switched its walk on";
    // Active but not shown is the waiting state: the object is switched on, yet it has lifted
    // nothing and sent no event of its own.
    EXPECT_TRUE(chestWalk->isWaiting());
    EXPECT_FALSE(chestWalk->isShown());
    EXPECT_EQ(eventCount("tutorial.chestLottery"), 0);
    const auto l = overlay()->highlightedElements();
    // lifted() would be satisfied by a repeated entry too, so the entries are counted.
    EXPECT_EQ(std::count(l.begin(), l.end(), walk->ContinueButton.get()), 1) << "lifted by one walk";

    press(walk->ContinueButton.get());
    GameData* gd = GameData::Instance();
    ASSERT_TRUE(runUntil([&] { return gd->isTutorialCompleted(); }, 0.2f));
    stepFrames(2);
    EXPECT_FALSE(fadeOn());
    EXPECT_TRUE(overlay()->highlightedElements().empty());
    EXPECT_FALSE(chestWalk->isShown()) << "its panel closed while it waited";
    EXPECT_TRUE(gd->tutorialChestOpeningCompleted()) << "that first chest was walked through";
}

// One answer to the question. It chooses the dialog button to press, and the profile starts with
// the opposite setting.
struct AnswerCase {
    const char* name;
    bool yes;
};

class NotificationsQuestion : public MenuTutorials, public ::testing::WithParamInterface<AnswerCase> {};

// A free chest opened in an earlier run: the shop click goes straight to the end, 0.05 s later.
TEST_P(NotificationsQuestion, TheAnswerIsKeptAndNothingIsAllowedBeforeIt) {
    build([this](PlayerData& p) {
        afterThirdMission(p);
        // Both first slots timed and one of them opened and timed anew.
        p.totalFreeChests = PlayerData::NUMBER_OF_FREE_CHESTS + 1;
        // Starting from the opposite value makes both cases see a change. Were it equal to the
        // answer, a button that did nothing would pass.
        p.allowedNotifications = !GetParam().yes;
    });
    auto* walk = findObjectOfType<TutorialDailyReward>(true);
    GameData* gd = GameData::Instance();
    // A copy, so that the later comparison sets the list before the click against the list after
    // it.
    const std::vector<FreeChestData> chestsBefore = gd->GetFreeChests();
    // Clicked directly because press() would step 0.3 s and run past the end of the walk. The next
    // 0.1 s covers the menu button's delay, and the loop after it allows 0.1 s for the completion.
    walk->StoreNavigationButton->getComponent<Button>()->click();
    stepSeconds(0.1f);  // the menu button's own delay
    EXPECT_FALSE(lifted(walk->FreeChestButton.get()));
    ASSERT_TRUE(runUntil([&] { return gd->isTutorialCompleted(); }, 0.1f));
    EXPECT_FALSE(findObjectOfType<ChestOpeningPanelHandler>(true)->gameObject()->activeSelf());
    EXPECT_EQ(gd->GetFreeChests().size(), chestsBefore.size());
    EXPECT_EQ(gd->allowedNotifications(), !GetParam().yes) << "not changed before the answer";
    ASSERT_TRUE(dialog->IsOpened());
    (GetParam().yes ? dialog->OkButton : dialog->BackButton)->click();
    stepFrames(2);
    EXPECT_EQ(gd->allowedNotifications(), GetParam().yes);
    // With nothing pending, the answer has been written out and is not waiting for some later
    // save.
    EXPECT_FALSE(gd->isSavePending());
}

INSTANTIATE_TEST_SUITE_P(Menu, NotificationsQuestion, ::testing::Values(AnswerCase{"Yes", true}, AnswerCase{"No", false}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST_F(MenuTutorials, AChestPanelThatNeverShowsItsContinueDoesNotHoldTheWalk) {
    GameObject* never = nullptr;
    beforeStart = [&] {
        never = GameObject::create("NeverShown");
        // An object that stays inactive stands in for the continue button, so the walk's condition
        // for it cannot come true and only its time limit can end the wait.
        never->setActive(false);
        auto* walk = findObjectOfType<TutorialDailyReward>(true);
        walk->ContinueButton = never;
        // Shortened so that the test need not sit through the usual limit. It must be set before
        // the walk reaches its wait.
        walk->ContinueWaitLimit = 1.0f;
    };
    build(afterThirdMission);
    auto* walk = findObjectOfType<TutorialDailyReward>(true);
    press(walk->StoreNavigationButton.get());
    press(walk->FreeChestButton.get());
    ASSERT_TRUE(runUntil([&] { return lifted(walk->TapToOpenButton.get()) && walk->TapToOpenButton->activeInHierarchy(); }, 2));
    press(walk->TapToOpenButton.get());
    GameData* gd = GameData::Instance();
    // press() has stepped 0.3 s, well inside the limit of 1 s, so the walk must still be waiting.
    // The loop below then allows 1.5 s more, enough for the rest of the limit.
    EXPECT_FALSE(gd->isTutorialCompleted());
    EXPECT_TRUE(runUntil([&] { return gd->isTutorialCompleted(); }, 1.5f));
    EXPECT_TRUE(log->containsError("showed no continue button"));
}

// ---- the minefield ---------------------------------------------------------------------------

void minefieldReady(PlayerData& p) {
    // The order matters: everything is marked as done first and the lessons wanted are reopened
    // after it. The other way round they would be closed again.
    test_menu::MainMenuStage::allTutorialsDone(p);
    p.tutorialMinefieldEquipCompleted = false;
    p.tutorialLiveEventsCompleted = false;
}

TEST_F(MenuTutorials, FromTheChainTheMinefieldWalkReportsFourStepsAndGivesTheBackKeyBack) {
    // The skill is bought before the chain looks for a lesson to start, since this walk is about
    // equipping an owned minefield.
    beforeStart = [] { GameData::Instance()->AddBoughtSkillId(skills()->Minefield->Id); };
    build(minefieldReady);
    auto* walk = findObjectOfType<TutorialMinefieldEquip>(true);
    ASSERT_TRUE(walk && walk->gameObject()->activeSelf());
    AndroidBackButtonManager* back = AndroidBackButtonManager::Instance();
    // Counted while the walk runs, so its own back-key entry is included. That is why one fewer is
    // expected at the end.
    const std::size_t entries = back->AndroidBackButtonQue.size();
    EXPECT_GE(entries, 1u) << "the back key does nothing meanwhile";
    press(walk->GearSectionButton.get());
    ScrollRect* list = walk->GearPanelHandler->gameObject()->getComponentInChildren<ScrollRect>(true);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->horizontal) << "frozen while the minefield is shown";
    press(walk->GearPanelHandler->GetSkillButton(walk->EquippedSkill.get()));
    press(walk->GearEquipButton.get());
    EXPECT_EQ(eventsFrom("minefieldtutorial."),
              (std::vector<std::string>{"minefieldtutorial.Started", "minefieldtutorial.GearMenuOpen",
                                        "minefieldtutorial.ClickEquip", "minefieldtutorial.Finished"}));
    EXPECT_TRUE(GameData::Instance()->tutorialMinefieldEquipCompleted());
    EXPECT_TRUE(list->horizontal) << "the list scrolls again";
    EXPECT_FALSE(fadeOn());
    EXPECT_EQ(back->AndroidBackButtonQue.size(), entries - 1) << "its own entry came off";
    auto* slots = findObjectOfType<PopupSelectEquipSlot>(true);
    ASSERT_TRUE(slots->gameObject()->activeSelf()) << "the player picks the slot alone";
    // Compares the target object together with its method, so the back action must belong to this
    // very popup. It shows that the walk, when it took its entry off, left the popup's action in
    // place.
    EXPECT_TRUE(GameData::Instance()->getAndroidBackButton() == Callback<>(slots, &PopupSelectEquipSlot::ClosePopup))
        << "the slot choice keeps its own back action";
}

TEST_F(MenuTutorials, FromTheGearPanelTheMinefieldWalkStartsAtEquipAndLeavesTheListsScrolling) {
    build(MainMenuStage::allTutorialsDone);
    GameData* gd = GameData::Instance();
    // Cleared only after build(), so that the chain found the lesson done and did not start the
    // walk itself. The test then starts it from the panel.
    gd->getPlayerData()->tutorialMinefieldEquipCompleted = false;
    gd->AddBoughtSkillId(skills()->Minefield->Id);
    auto* gear = findObjectOfType<EquipmentPanelHandler>(true);
    press(nav("NavGear"));
    // The walk begins at the equip button here, so the test has to select the minefield card
    // itself.
    press(gear->GetSkillButton(skills()->Minefield.get()));
    ScrollRect* list = gear->gameObject()->getComponentInChildren<ScrollRect>(true);
    // Set to the opposite of a scrolling list. A walk that switched scrolling back on without
    // having frozen it would be caught by the check at the end.
    list->horizontal = false;
    auto* walk = gear->TutorialMinefieldEquipRef.get();
    // Must be set before the object is activated, because activation starts the walk and this flag
    // decides which step it starts at.
    walk->IsInsideGearsPanel = true;
    walk->gameObject()->setActive(true);
    stepFrames(2);
    EXPECT_TRUE(lifted(walk->GearEquipButton.get()));
    press(walk->GearEquipButton.get());
    // No Started and no GearMenuOpen event: the steps that were skipped are not reported.
    EXPECT_EQ(eventsFrom("minefieldtutorial."),
              (std::vector<std::string>{"minefieldtutorial.ClickEquip", "minefieldtutorial.Finished"}));
    EXPECT_FALSE(list->horizontal) << "left as it was";
    EXPECT_TRUE(gd->tutorialMinefieldEquipCompleted());
}

} // namespace
} // namespace hm::game
