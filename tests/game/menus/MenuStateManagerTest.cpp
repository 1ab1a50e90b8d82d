// The main-menu controller: its start-up chain, the back key and the back-end error popups.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/app/Application.h"
#include "engine/time/Time.h"
#include "engine/text/Strings.h"
#include "engine/ui/Text.h"
#include "game/menus/popups/AppsFlyerRewardPopupHandler.h"
#include "tests/game/menus/MainMenuStage.h"

namespace hm::game {
namespace {

using test::flow::english;
using test::flow::textOf;
using test_menu::MainMenuStage;

// Drives the whole main menu on a test stage and checks which panel, popup or tutorial it ends up
// showing. A test calls build, with a player profile and remote settings where it needs them, and
// the start-up chain runs from there; whatever the chain must find has to be put in place through
// beforeStart. Afterwards the tests press back, click buttons or set fields on the connection
// service. Most popups go through one shared dialog, so several tests are about who may open it
// while it is busy. GameData holds the profile, the bound back action and the pending campaigns
// that the menu reads.
class MenuController : public MainMenuStage {
protected:
    void TearDown() override {
        // The quit request belongs to the application, not to the stage. Left set, it would make a
        // later test that expects no quit fail.
        Application::clearQuitRequest();
        MainMenuStage::TearDown();
    }
    bool dialogOpen() const { return dialog->gameObject()->activeSelf(); }
    std::string dialogText() const { return textOf(dialog->PopupText); }

    // Stand-ins for the menu tutorials, started by the chain by switching them on.
    void addTutorials() {
        for (const char* name : {"TutorialAbilityUpgrade", "TutorialUpgradeGear", "TutorialDailyReward",
                                 "TutorialEventsUnlocked", "TutorialEquipMinefield"}) {
            GameObject* go = GameObject::create(name);
            go->setActive(false);
            tutorials.push_back(go);
        }
        MenuStateManager* m = findObjectOfType<MenuStateManager>(true);
        // The indices follow the order of the name list above, so a change to one must be made in
        // the other. These fields have to be filled before the chain runs, which is why the tests
        // call this from beforeStart.
        m->TutorialAbilityUpgrade = tutorials[0];
        m->TutorialUpgradeGear = tutorials[1];
        m->TutorialDailyReward = tutorials[2];
        m->TutorialEventsUnlocked = tutorials[3];
        m->TutorialEquipMinefield = tutorials[4];
    }
    std::string started() const {
        std::string names;
        for (GameObject* t : tutorials)
            if (t->activeSelf()) names += t->name();
        return names;
    }
    // Filled by addTutorials, which appends, so it is meant to be called once per test: after a
    // second call, indices 0 to 4 would still point to the first set.
    std::vector<GameObject*> tutorials;
};

// ---- back key --------------------------------------------------------------------------------

TEST_F(MenuController, BackOnTheHomePanelAsksToQuitAndBackAgainClosesTheQuestion) {
    build();
    backKey();
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(dialog->gameObject()->name(), "ApplicationQuitPopup");
    EXPECT_EQ(textOf(dialog->HeaderText), english("SYS_QUIT_TITLE"));
    EXPECT_EQ(dialogText(), english("SYS_QUIT_MESSAGE"));
    EXPECT_TRUE(test::flow::buttonShown(dialog->BackButton));
    EXPECT_FALSE(test::flow::buttonShown(dialog->AdditionalButton));
    backKey();
    EXPECT_FALSE(dialogOpen());
    // A leftover action would matter on the next press, since a bound action runs instead of the
    // menu's own handling and the quit question would not come up again.
    EXPECT_FALSE(GameData::Instance()->getAndroidBackButton()) << "the bound action went with the popup";
    EXPECT_FALSE(Application::isQuitRequested());
    backKey();
    EXPECT_TRUE(dialogOpen()) << "and the next back asks again";
}

TEST_F(MenuController, TheBackThatClosesTheQuitQuestionNeverOpensItAgainWhateverRunsFirst) {
    build();
    backKey();
    ASSERT_TRUE(dialogOpen());
    // Re-enabled, the controller now runs its frame after the dialog's.
    menu->setEnabled(false);
    menu->setEnabled(true);
    // The dialog handles this press first and closes. When the controller's turn comes in the same
    // frame it finds no open dialog, and it must not take the same press as a new request to quit.
    backKey();
    EXPECT_FALSE(dialogOpen());
}

TEST_F(MenuController, TheQuitPopupsBackButtonClosesItAndItsOkButtonQuits) {
    build();
    backKey();
    dialog->BackButton->click();
    EXPECT_FALSE(dialogOpen());
    EXPECT_FALSE(GameData::Instance()->getAndroidBackButton());
    // Opens the question a second time, because the back button has just closed it and OK has to
    // be tried on an open popup.
    backKey();
    dialog->OkButton->click();
    EXPECT_TRUE(Application::isQuitRequested());
}

// Away from the home panel, back is navigation and not a request to quit. The highlighted button
// in the bar has to move together with the panel.
TEST_F(MenuController, BackOnAnotherPanelGoesHome) {
    build();
    tapNav("NavSkills");
    backKey();
    EXPECT_EQ(shownPanels(), "HomePanel");
    EXPECT_EQ(bar->currentActiveButton(), navButton("NavHome"));
    EXPECT_FALSE(dialogOpen());
}

TEST_F(MenuController, ABoundBackActionRunsInsteadOfTheMenus) {
    build();
    tapNav("NavShop");
    int ran = 0;
    // The bound action takes the press completely: it runs once, and the shop panel stays up
    // although back would otherwise lead home.
    GameData::Instance()->setAndroidBackButtonAction(Callback<>([&] { ++ran; }));
    backKey();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(shownPanels(), "ShopPanel");
}

TEST_F(MenuController, TheBackKeyDoesNothingBeforeTheTutorialOrDuringALiveEventTutorial) {
    // Only the first gameplay is done here, so the main tutorial is still unfinished and back is
    // ignored.
    build([](PlayerData& p) { p.tutorialFirstGameplayCompleted = true; });
    backKey();
    EXPECT_FALSE(dialogOpen());

    menu->contextTutorialRunning = true;
    // Completes the live profile in place, which leaves contextTutorialRunning as the only thing
    // holding back the key. Clearing the flag below then lets the same press open the question.
    allTutorialsDone(*GameData::Instance()->getPlayerData());
    backKey();
    EXPECT_FALSE(dialogOpen());
    menu->contextTutorialRunning = false;
    backKey();
    EXPECT_TRUE(dialogOpen());
}

// ---- back-end errors ---------------------------------------------------------------------------

TEST_F(MenuController, APendingMaintenanceIsShownOnceWithItsCodeAndTheStartIsRefused) {
    build();
    connection().ServerErrorMessage = "Back in an hour";
    connection().ErrorIsMaitananceMessage = true;
    // False tells the caller not to go on with the start. Showing the message also uses it up, so
    // the second call further down returns true.
    EXPECT_FALSE(menu->CheckQuorErrors());
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(dialog->gameObject()->name(), "QUOR_MAITANANCE");
    // For maintenance the server's own text is shown, with the error code on a line of its own.
    EXPECT_EQ(dialogText(), "Back in an hour\n(error: 2.510.0)");
    EXPECT_EQ(textOf(dialog->OkButtonText), english("EXIT"));
    EXPECT_FALSE(test::flow::buttonShown(dialog->BackButton));
    EXPECT_TRUE(test::flow::buttonShown(dialog->AdditionalButton));
    // With auto-close off and the back key disabled, neither the OK button nor back dismisses this
    // popup, so the test closes it directly.
    EXPECT_FALSE(dialog->AutoCloseOnButtonClick);
    EXPECT_TRUE(dialog->AndroidBackButtonDisabled);
    dialog->ClosePopup();
    EXPECT_TRUE(menu->CheckQuorErrors()) << "shown once";
}

TEST_F(MenuController, AnotherServerErrorOffersARetryThatStaysOpen) {
    build();
    connection().ServerErrorMessage = "boom";
    EXPECT_FALSE(menu->CheckQuorErrors());
    // Unlike a maintenance text, the server's message "boom" is not shown. The player gets the
    // translated no-connection text in capitals, with code 2.100.0 in place of 2.510.0.
    EXPECT_EQ(dialogText(), Strings::toUpper(english("SYS_NO_CONNECTION_MESSAGE")) + "\n(error: 2.100.0)");
    EXPECT_EQ(textOf(dialog->OkButtonText), english("SYS_NO_CONNECTION_RETRY"));
    dialog->OkButton->click();
    EXPECT_TRUE(dialogOpen()) << "retry reconnects and the popup stays";
}

TEST_F(MenuController, WithTheDialogBusyTheErrorWaitsAndTheStartIsStillRefused) {
    build();
    backKey();  // the quit question is up
    ASSERT_TRUE(dialogOpen());
    connection().ServerErrorMessage = "later";
    connection().ErrorIsMaitananceMessage = true;
    // Refusing the start and showing the error are separate results. While another popup is open
    // the call still returns false, but it keeps the message, so a later call can show it once the
    // dialog is free.
    EXPECT_FALSE(menu->CheckQuorErrors());
    EXPECT_EQ(dialog->gameObject()->name(), "ApplicationQuitPopup") << "the open popup is left alone";
    EXPECT_EQ(connection().ServerErrorMessage, "later") << "still pending";
    dialog->BackButton->click();
    EXPECT_FALSE(menu->CheckQuorErrors());
    EXPECT_EQ(dialogText(), "later\n(error: 2.510.0)");
}

TEST_F(MenuController, BeforeTheTutorialAnErrorStaysPendingAndDoesNotStopTheFirstRuns) {
    build([](PlayerData& p) { p.tutorialFirstGameplayCompleted = true; });
    connection().ServerErrorMessage = "boom";
    // With the main tutorial unfinished the check lets the start go on and opens nothing. The
    // message is kept and not dropped.
    EXPECT_TRUE(menu->CheckQuorErrors());
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(connection().ServerErrorMessage, "boom");
}

TEST_F(MenuController, WithoutABackEndThereIsNothingToCheck) {
    build();
    // This check has to come before the first call to connection(), which is what brings the
    // service into being. After that call the service exists but has no message, the second case
    // in which there is nothing to report.
    EXPECT_TRUE(menu->CheckQuorErrors()) << "no connection service";
    connection();
    EXPECT_TRUE(menu->CheckQuorErrors()) << "no pending error";
}

TEST_F(MenuController, ABanWaitsForTheDialogAndIsShownOnce) {
    build();
    backKey();
    ASSERT_TRUE(dialogOpen());
    connection().QuorPlayerIsBanned = true;
    connection().QuorPlayerBannedReport = "cheating";
    // The menu looks for a ban as frames pass, without being called. These frames run while the
    // quit question occupies the dialog, so the ban has to wait and its handled flag has to stay
    // false.
    stepFrames(3);
    EXPECT_EQ(dialog->gameObject()->name(), "ApplicationQuitPopup");
    EXPECT_FALSE(menu->quorPlayerBanCheckHandled) << "not handled while it could not open";
    dialog->BackButton->click();
    stepFrames(2);
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(dialog->gameObject()->name(), "BAN_REPORT");
    // The popup shows the translated ban text and a code. The report text "cheating" does not
    // appear in it.
    EXPECT_EQ(dialogText(), english("PLAYER_BANNED") + "\n(error: 2.403.90)");
    EXPECT_TRUE(menu->quorPlayerBanCheckHandled);
    dialog->OkButton->click();
    EXPECT_FALSE(dialogOpen()) << "ok closes it";
    // The ban is still set on the connection as far as this test goes, so it is the handled flag
    // that keeps the popup from returning in these frames.
    stepFrames(3);
    EXPECT_FALSE(dialogOpen()) << "shown once per visit";
}

TEST_F(MenuController, ASignInElsewhereReplacesTheOpenPopup) {
    build();
    // The service has to exist before the back key is pressed, because the handler is attached to
    // it in the frames that the press runs.
    connection();
    backKey();  // meanwhile the watch attached its handler
    // This popup takes over the dialog from the open quit question, whereas a server error or a
    // ban waits until the dialog is free.
    connection().LoginFromAnotherDevice();
    EXPECT_EQ(dialog->gameObject()->name(), "OTHER_ACCOUNT_LOGGEDIN");
    EXPECT_EQ(textOf(dialog->OkButtonText), english("RECONNECT"));
    EXPECT_EQ(textOf(dialog->BackButtonText), english("EXIT"));
    // On this popup the back button is labelled as exit and quits the game, while on the quit
    // question it only closes the popup.
    dialog->BackButton->click();
    EXPECT_TRUE(Application::isQuitRequested());
}

// ---- the start-up chain ------------------------------------------------------------------------

struct ChainCase {
    // Becomes the last part of the generated test name, so it must be unique and use only letters,
    // digits and underscores.
    const char* name;
    // Sets the completion flags on the profile before the chain reads it.
    std::function<void(PlayerData&)> profile;
    const char* tutorial;  // the object started, or "" for none
};

class StartupChain : public MenuController, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(StartupChain, TheFirstUnfinishedTutorialStartsAndNothingElse) {
    beforeStart = [this] { addTutorials(); };
    build([](PlayerData& p) {
        // GetParam is static, so the lambda can call it without capturing the test.
        GetParam().profile(p);
        // Written after the case's own profile, so level 7 holds in all the cases, whatever the
        // profile set.
        p.level = 7;  // live events open
    });
    EXPECT_EQ(started(), GetParam().tutorial);
    // The popup queue runs exactly when no tutorial was started. NewPlayer starts one, so no queue
    // is expected; EventsPart1Done expects "", so the queue must be running.
    EXPECT_EQ(menu->isPopupsQueueRunning(), std::string(GetParam().tutorial).empty());
}

// The first cases finish one more step at a time, and the tutorial expected is the first one still
// open. The last two leave nothing to start.
INSTANTIATE_TEST_SUITE_P(
    Menu, StartupChain,
    ::testing::Values(
        ChainCase{"NewPlayer", [](PlayerData& p) { p.tutorialFirstGameplayCompleted = true; }, "TutorialAbilityUpgrade"},
        ChainCase{"AbilityDone",
                  [](PlayerData& p) { p.tutorialFirstGameplayCompleted = p.tutorialAbilityUpgradeCompleted = true; },
                  "TutorialUpgradeGear"},
        ChainCase{"GearDone",
                  [](PlayerData& p) {
                      p.tutorialFirstGameplayCompleted = p.tutorialAbilityUpgradeCompleted =
                          p.tutorialGearUpgradeCompleted = true;
                  },
                  "TutorialDailyReward"},
        ChainCase{"MainTutorialDoneEventsOpen",
                  [](PlayerData& p) {
                      // Besides the daily reward, this also completes the medkit and minefield
                      // steps. The main tutorial is then done and, at level 7, the live-event
                      // tutorial is next.
                      p.tutorialFirstGameplayCompleted = p.tutorialMedkitGameplayCompleted =
                          p.tutorialAbilityUpgradeCompleted = p.tutorialGearUpgradeCompleted =
                              p.tutorialDailyRewardsCompleted = p.tutorialMinefieldEquipCompleted = true;
                  },
                  "TutorialEventsUnlocked"},
        ChainCase{"EventsPart1Done",
                  [](PlayerData& p) {
                      // Differs from the case before only in tutorialLiveEventsPart1Completed, so
                      // that flag alone decides that the events tutorial no longer starts.
                      p.tutorialFirstGameplayCompleted = p.tutorialMedkitGameplayCompleted =
                          p.tutorialAbilityUpgradeCompleted = p.tutorialGearUpgradeCompleted =
                              p.tutorialDailyRewardsCompleted = p.tutorialMinefieldEquipCompleted =
                                  p.tutorialLiveEventsPart1Completed = true;
                  },
                  ""},
        ChainCase{"AllDone", MainMenuStage::allTutorialsDone, ""}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

TEST_F(MenuController, TheDailyRewardStepStartsTheFreeChestsFirstAndTheStartStepDoesNotRepeatIt) {
    build([](PlayerData& p) {
        // Stops the profile right at the daily reward step, which needs the free chests ready
        // early. A count of 2 would mean that the later start step set them up again, and 0 that
        // neither did.
        p.tutorialFirstGameplayCompleted = p.tutorialAbilityUpgradeCompleted = p.tutorialGearUpgradeCompleted = true;
    });
    EXPECT_EQ(menu->FreeChestsHandler->initCount(), 1);
}

TEST_F(MenuController, BeforeTheTutorialNoPopupQueueAndNoConnectionWatcher) {
    build([](PlayerData& p) { p.tutorialFirstGameplayCompleted = true; });
    EXPECT_FALSE(menu->isPopupsQueueRunning());
    EXPECT_FALSE(menu->checkInternetConnection->enabled());
}

TEST_F(MenuController, EveryVisitCountsForBothOfferCounters) {
    build();
    GameData* gd = GameData::Instance();
    EXPECT_EQ(gd->GetMenuEntrancesCounterOffer1(), 1);
    EXPECT_EQ(gd->GetMenuEntrancesCounterOffer2(), 1);
    // Switching the menu object off and on counts as another visit, without building the stage
    // again. Both counters go from 1 to 2.
    menu->gameObject()->setActive(false);
    menu->gameObject()->setActive(true);
    EXPECT_EQ(gd->GetMenuEntrancesCounterOffer1(), 2);
    EXPECT_EQ(gd->GetMenuEntrancesCounterOffer2(), 2);
}

// Remote settings keyed by campaign id, with the flag given as text and the rewards as a
// comma-separated list. The three entries cover an installation reward, a reward of the other kind
// and one with nothing in it.
constexpr const char* kCampaigns = R"({
    "install_campaign": {"IsInstallationReward": "true", "Rewards": "500 coins, 20 gems"},
    "summer_campaign": {"IsInstallationReward": "false", "Rewards": "50 GEMS"},
    "empty_campaign": {"IsInstallationReward": "true", "Rewards": ""}
})";

TEST_F(MenuController, AnInstallRewardComesBeforeTheFirstTutorialAndItsClaimStartsIt) {
    beforeStart = [this] {
        addTutorials();
        // Holds campaign ids that are still to be looked up in the settings, not the rewards
        // themselves.
        GameData::Instance()->appsFlyerRewardsToCheck = {"install_campaign"};
    };
    build([](PlayerData& p) { p.tutorialFirstGameplayCompleted = true; }, kCampaigns);
    AppsFlyerRewardPopupHandler* install = menu->InstallationRewardPopupHandler.get();
    ASSERT_TRUE(install->gameObject()->activeSelf());
    EXPECT_EQ(install->coinsText->text(), "500");
    EXPECT_EQ(install->gemsText->text(), "20");
    EXPECT_EQ(started(), "") << "no tutorial yet";
    // The balances are read with the popup already open, so the differences checked below come
    // from the claim alone.
    const int coins = GameData::Instance()->getCoins();
    const int gems = GameData::Instance()->getGems();

    backKey();  // the back key claims, as the button does
    EXPECT_FALSE(install->gameObject()->activeSelf());
    EXPECT_EQ(GameData::Instance()->getCoins(), coins + 500);
    EXPECT_EQ(GameData::Instance()->getGems(), gems + 20);
    const auto& claimed = GameData::Instance()->getPlayerData()->appsFlyerClaimedRewards;
    // The id is stored in the profile, and a stored id keeps the same campaign from being offered
    // again.
    EXPECT_EQ(claimed, std::vector<std::string>{"install_campaign"});
    // The reward popup held up the chain. Claiming resumes it, and it reaches the first unfinished
    // tutorial.
    EXPECT_EQ(started(), "TutorialAbilityUpgrade") << "the claim runs the chain on";
}

TEST_F(MenuController, AnInstallRewardAfterTheTutorialsIsOfferedByTheOtherRewardPopup) {
    // The empty campaign stands first on purpose: the search has to move on to the next id and not
    // stop there.
    beforeStart = [] { GameData::Instance()->appsFlyerRewardsToCheck = {"empty_campaign", "install_campaign"}; };
    build(allTutorialsDone, kCampaigns);
    EXPECT_FALSE(menu->InstallationRewardPopupHandler->gameObject()->activeSelf());
    AppsFlyerRewardPopupHandler* other = menu->AppsFlyerRewardPopupHandler.get();
    ASSERT_TRUE(other->gameObject()->activeSelf()) << "the campaign's reward is not lost";
    EXPECT_EQ(other->resourceId, "install_campaign") << "the empty campaign was passed over";
    EXPECT_FALSE(menu->isPopupsQueueRunning()) << "the chain waits for the claim";
    other->ClaimRewards();
    EXPECT_TRUE(menu->isPopupsQueueRunning());
    // The empty campaign has left the list along with the claimed one, so neither is looked at
    // again.
    EXPECT_TRUE(GameData::Instance()->appsFlyerRewardsToCheck.empty());
}

TEST_F(MenuController, AClaimedCampaignOrOneOfTheOtherKindIsNotTaken) {
    // Neither id qualifies while the tutorial is unfinished: the summer campaign is not an
    // installation reward, and the install campaign is already in the claimed list. Both stay in
    // the pending list.
    beforeStart = [] { GameData::Instance()->appsFlyerRewardsToCheck = {"summer_campaign", "install_campaign"}; };
    build([](PlayerData& p) {
        p.tutorialFirstGameplayCompleted = true;
        p.appsFlyerClaimedRewards = {"install_campaign"};
    }, kCampaigns);
    EXPECT_FALSE(menu->InstallationRewardPopupHandler->gameObject()->activeSelf());
    EXPECT_EQ(GameData::Instance()->appsFlyerRewardsToCheck.size(), 2u);
}

TEST(CampaignRewards, EntriesAreReadWithoutRegardToCaseOrBlanks) {
    struct Case {
        const char* entry;
        RewardType type;
        int amount;
        const char* name;
    };
    // Type and amount are read separately. "20GEMS" is known as gems, but with no blank after the
    // number its amount is 0, and "ten coins" gives 0 as well. "skill_fire" counts as 1 without a
    // number, and a minus sign is kept. The name is the whole entry, trimmed and in capitals.
    const Case cases[] = {
        {" 500 coins", RewardType::REWARD_COINS, 500, "500 COINS"},
        {"20GEMS", RewardType::REWARD_GEMS, 0, "20GEMS"},
        {"skill_fire", RewardType::REWARD_SKILL, 1, "SKILL_FIRE"},
        {"ten coins", RewardType::REWARD_COINS, 0, "TEN COINS"},
        {"-5 gems", RewardType::REWARD_GEMS, -5, "-5 GEMS"},
        {"3 TROPHIES", RewardType::REWARD_TROPHIES, 3, "3 TROPHIES"},
    };
    for (const Case& c : cases) {
        const CustomReward reward{std::string(c.entry)};
        EXPECT_EQ(reward.rewardType, c.type) << c.entry;
        EXPECT_EQ(reward.amount, c.amount) << c.entry;
        EXPECT_EQ(reward.rewardName, c.name) << c.entry;
    }
}

TEST_F(MenuController, AnOutdatedGameAsksForTheUpdateOnceTheTutorialIsDone) {
    // A version number this high makes the running game count as outdated.
    const std::string remote = R"({"Lifecycle": {"CurrentGameVersionAndroid": "999.0.0"}})";
    build([](PlayerData& p) { p.tutorialFirstGameplayCompleted = true; }, remote);
    EXPECT_FALSE(menu->UpdateGamePopup->activeSelf()) << "not before the tutorial";
    allTutorialsDone(*GameData::Instance()->getPlayerData());
    // Changing the profile does not open the popup by itself; this event makes the menu look
    // again.
    GameData::Instance()->TutorialCompleted.invoke();
    ASSERT_TRUE(menu->UpdateGamePopup->activeSelf());
    std::string opened;
    // Catches the store address in place of opening it. The handler refers to a local variable, so
    // it is removed again before the test ends.
    Application::setOpenURLHandler([&](const std::string& url) { opened = url; });
    menu->OnUpdateGameClick();
    Application::setOpenURLHandler(nullptr);
    EXPECT_EQ(opened, GameData::GetStoreGameURL());
    EXPECT_EQ(eventCount("menu.gotoGameUpdate"), 1);
    EXPECT_TRUE(Application::isQuitRequested());
}

// ---- back from a live event --------------------------------------------------------------------

TEST_F(MenuController, AfterALiveEventRunASecondOfBlackThenTheLiveEventsPanel) {
    // A tournament in the session data tells the menu that the player comes from a live event. It
    // has to be there before build, since the menu looks at it while starting.
    beforeStart = [] { GameData::Instance()->getSessionData().tournament = Tournament{}; };
    build();
    TransitionManager* transitions = TransitionManager::Instance();
    Time::setTimeScale(0);  // real time: the blackout does not wait on the game clock
    // The checks fall on both sides of the one-second mark, at 0.9 s and 1.1 s. At the first the
    // home panel is still up behind the black; by the second the black is gone and the live events
    // panel is in place.
    stepSeconds(0.9f);
    EXPECT_TRUE(transitions->isBlackScreen());
    EXPECT_EQ(shownPanels(), "HomePanel");
    stepSeconds(0.2f);
    EXPECT_FALSE(transitions->isBlackScreen());
    EXPECT_EQ(shownPanels(), "LiveEventsPanel");
    EXPECT_EQ(bar->currentActiveButton(), navButton("NavLiveEvents"));
}

} // namespace
} // namespace hm::game
