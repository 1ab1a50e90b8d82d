// The menu's popup queue and its popups: not enough currency, campaign rewards, pre-registration,
// campaign reset, rate us, endless mode.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/Skill.h"
#include "game/core/Utils.h"
#include "game/devtools/ConsoleManager.h"
#include "game/menus/popups/AppsFlyerRewardPopupHandler.h"
#include "game/menus/popups/EndlessModePopupHandler.h"
#include "game/menus/popups/GalaxyResetPopupHandler.h"
#include "game/menus/popups/NotEnoughCurrencyPopup.h"
#include "game/menus/popups/PreregistrationPopupHandler.h"
#include "game/menus/popups/RateUsPopupHandler.h"
#include "game/menus/tutorials/TutorialManager.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopOfferPopupHandler.h"
#include "game/shop/ShopOffersManager.h"
#include "game/shop/ShopPanelHandler.h"
#include "platform/store/InAppStore.h"
#include "tests/game/menus/MainMenuStage.h"
#include "tests/support/SentEvents.h"

namespace hm::game {
namespace {

using test::flow::english;
using test::flow::textOf;
using test_menu::MainMenuStage;

// Starts the menu with a chosen profile and checks which popup comes up, what it pays and what the
// profile remembers. build() starts the menu, whose popup queue then waits for the store;
// startShop() brings the store up and gives the queue frames to decide, and opened() turns the
// visible popups into one comparable string. The currency and campaign fixtures take other ways
// in: reports made through GameData, and reward ids planted before the menu's first frame. Tests
// with a store subscription write the store's state file before all of this.
class MenuPopups : public MainMenuStage {
protected:
    void TearDown() override {
        // The handler belongs to the process, and the one set by the rate-us tests refers to a
        // local string of the test. It must be gone before the next test runs.
        Application::setOpenURLHandler(nullptr);
        MainMenuStage::TearDown();
    }

    // Every tutorial done and the given highest completed level index.
    static std::function<void(PlayerData&)> atIndex(int index, std::function<void(PlayerData&)> more = {}) {
        // Both arguments are captured by value because the returned function outlives this call.
        // `more` runs last, so it can override what the lines before it set.
        return [index, more](PlayerData& p) {
            allTutorialsDone(p);
            p.highestCompletedLevelIndex = index;
            if (more) more(p);
        };
    }

    // The stage sets the profile after the scene woke, so the store front comes up here, as it
    // does in the game once the first mission was played.
    void startShop() {
        // Reuses a shop that the scene has already made, so there is no second instance.
        if (!ShopManager::Instance()) GameObject::create("ShopManager")->addComponent<ShopManager>();
        ShopManager* shop = ShopManager::Instance();
        ASSERT_NE(shop, nullptr);
        // Waits at most 100 frames, which is 2 s of game time at 0.02 s each, and stops as soon as
        // the store is ready.
        for (int i = 0; i < 100 && !shop->IsInitialized(); ++i) stepFrames(1);
        // A failed ASSERT leaves this helper but not the test that called it, so later failures in
        // the same test may just follow from this one.
        ASSERT_TRUE(shop->IsInitialized());
        // The waiting queue needs frames of its own to notice the store and open its popup;
        // without them opened() could be read too early.
        stepFrames(2);
    }

    // A store that already holds an active subscription of this player.
    static void ownSubscription() {
        // Call this before the store starts, so that the file is there when it comes up. The id
        // takes the same prefix as the shop's products, so the two can match.
        const std::string id = ShopManager::GetProductIdPrefix() + "subscription.vip";
        // The id is spliced between two raw strings: the first ends with its opening quote and the
        // second begins with its closing one.
        Files::writeText(platform::InAppStore::statePath(),
                         R"({"unconfirmed": [], "owned": [{"productId": ")" + id +
                             R"(", "transactionId": "t1", "receipt": "", "type": "subscription"}], "counter": 1})");
    }

    bool offerShown() const {
        // The popup's MainObject tells whether it is open. A missing popup or object counts as
        // closed instead of stopping the test.
        ShopOfferPopupHandler* popup = menu->ShopOfferPopup.get();
        return popup && popup->MainObject && popup->MainObject->activeSelf();
    }
    std::string shownOffer() const {
        // An open popup without an offer gives an empty suffix, so opened() then reads "offer:"
        // and still differs from nothing being open.
        return offerShown() && menu->ShopOfferPopup->displayedOffer ? menu->ShopOfferPopup->displayedOffer->TransactionIdSuffix()
                                                                    : std::string();
    }
    bool rateUsShown() const { return menu->RateUsPopup && menu->RateUsPopup->activeSelf(); }
    bool subscriptionShown() const { return menu->SubscriptionClaimPopup && menu->SubscriptionClaimPopup->activeSelf(); }
    // What the queue opened: "offer:<suffix>", "rateus", "subscription" or "".
    std::string opened() const {
        // The parts are joined without a separator, so two popups open together give something
        // like "offer:welcome_offerrateus". An equality check on one name therefore also proves
        // that the other two kinds are closed.
        std::string what;
        if (offerShown()) what += "offer:" + shownOffer();
        if (rateUsShown()) what += "rateus";
        if (subscriptionShown()) what += "subscription";
        return what;
    }
};

// ---- the popup queue ---------------------------------------------------------------------------

struct QueueCase {
    // Becomes part of the test's name, so googletest allows letters, digits and underscores here
    // and wants it unique within the suite.
    const char* name;
    // The highest completed level index put into the profile; -1 means that no mission is
    // completed yet.
    int index;
    // Written in the format of opened(), with an empty string for a queue that ends without a
    // popup.
    const char* opened;
};

class PopupQueueByMission : public MenuPopups, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(PopupQueueByMission, OpensTheRemoteValuesPopupOnceTheShopIsReady) {
    build(atIndex(GetParam().index));
    EXPECT_EQ(opened(), "") << "nothing before the store is ready";
    // This holds even for the cases that open nothing, because the choice is made after the store
    // is ready and not before.
    EXPECT_TRUE(menu->isPopupsQueueRunning());
    startShop();
    EXPECT_EQ(opened(), GetParam().opened);
    EXPECT_FALSE(menu->isPopupsQueueRunning());
}

// Index 5 opens nothing by itself. Many tests below start from it for that reason, so that
// whatever appears comes from their own setup; giving it a popup here would disturb them.
INSTANTIATE_TEST_SUITE_P(Menu, PopupQueueByMission,
                         ::testing::Values(QueueCase{"Index3WelcomeOffer", 3, "offer:welcome_offer"},
                                           QueueCase{"Index6BigWelcomeOffer", 6, "offer:welcome_offer_big"},
                                           QueueCase{"Index4RateUs", 4, "rateus"},
                                           QueueCase{"Index5Nothing", 5, ""},
                                           QueueCase{"NoMissionYetNothing", -1, ""}),
                         [](const ::testing::TestParamInfo<QueueCase>& info) { return std::string(info.param.name); });

TEST_F(MenuPopups, TheShownWelcomeOfferIsRememberedAndNeverPopsAgain) {
    build(atIndex(3));
    startShop();
    ASSERT_EQ(opened(), "offer:welcome_offer");
    const auto& seen = GameData::Instance()->GetSeenOfferPopups();
    EXPECT_NE(std::find(seen.begin(), seen.end(), "welcome_offer"), seen.end());
    // The store stays ready, so the queue restarted on the next line has nothing to wait for, and
    // two frames are enough to show that it opens nothing.
    menu->ShopOfferPopup->ClosePopup();
    menu->showPopupsIfPossible();
    stepFrames(2);
    EXPECT_EQ(opened(), "");
}

struct TakenCase {
    const char* name;
    // Changes the profile so that the offer counts as taken. It runs after the index is set and
    // before the menu starts.
    std::function<void(PlayerData&)> took;
};

class TakenWelcomeOffer : public MenuPopups, public ::testing::WithParamInterface<TakenCase> {};

TEST_P(TakenWelcomeOffer, NeverPopsUp) {
    // Index 3 would open the welcome offer for a fresh profile, so an empty result can be put down
    // to the one changed list.
    build(atIndex(3, GetParam().took));
    startShop();
    EXPECT_EQ(opened(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Menu, TakenWelcomeOffer,
    ::testing::Values(TakenCase{"Bought", [](PlayerData& p) { p.verifiedPurchasesIds = {"welcome_offer"}; }},
                      TakenCase{"Restored", [](PlayerData& p) { p.restoredPurchasesIds = {"welcome_offer"}; }},
                      TakenCase{"Seen", [](PlayerData& p) { p.seenOfferPopups = {"welcome_offer"}; }}),
    [](const ::testing::TestParamInfo<TakenCase>& info) { return std::string(info.param.name); });

TEST_F(MenuPopups, ADueClaimOfAnActiveSubscriptionWinsOverTheOffer) {
    // The state file has to exist before the store comes up. The profile leaves the claim time
    // unset, which counts as due for an owner, and index 3 offers the welcome popup as the rival.
    ownSubscription();
    build(atIndex(3));
    startShop();
    EXPECT_EQ(opened(), "subscription");
}

TEST_F(MenuPopups, ASubscriptionClaimNotYetDueLetsTheOfferThrough) {
    ownSubscription();
    // The claim time lies 3600 ahead of now, so the owned subscription has nothing to give yet.
    // The queue goes on to what index 4 opens, the rate-us prompt.
    build(atIndex(4, [](PlayerData& p) { p.subscriptionData.claimTimestamp = Utils::getSystemTimestamp() + 3600; }));
    startShop();
    EXPECT_EQ(opened(), "rateus");
}

TEST_F(MenuPopups, WithoutASubscriptionAnUnsetClaimTimeOpensNoClaim) {
    build(atIndex(4));
    // A claim time of 0 lies in the past and would be due by the clock alone. What keeps the claim
    // closed here is that no subscription is owned.
    ASSERT_EQ(GameData::Instance()->GetClaimSubscriptionData().claimTimestamp, 0);
    startShop();
    EXPECT_FALSE(menu->CanSubscriptionBeClaimed());
    EXPECT_EQ(opened(), "rateus");
}

TEST_F(MenuPopups, APanelSwitchWhileTheQueueWaitsShowsNothing) {
    build(atIndex(3));
    ASSERT_TRUE(menu->isPopupsQueueRunning());
    // The switch ends the waiting queue for good: the store coming up afterwards does not start it
    // again, so the welcome offer of index 3 stays away.
    tapNav("NavSkills");
    EXPECT_FALSE(menu->isPopupsQueueRunning());
    startShop();
    EXPECT_EQ(opened(), "");
}

TEST_F(MenuPopups, AnExpiredAchievementOfferMovesToTheSeenOffersWhateverOpens) {
    build(atIndex(5, [](PlayerData& p) {
        // A start time of 1000 lies far in the past, so the offer's period is long over when the
        // menu starts.
        p.achievementOfferTimestamp = 1000;
        p.currentlyDisplayedAchievementOffer = "achievement_rookie";
    }));
    // The store is not started in this test, so the move to the seen offers happens without
    // waiting for it.
    const PlayerData& p = *GameData::Instance()->getPlayerData();
    EXPECT_EQ(p.achievementOfferTimestamp, 0);
    EXPECT_EQ(p.currentlyDisplayedAchievementOffer, "");
    EXPECT_NE(std::find(p.seenSpecialOfferIds.begin(), p.seenSpecialOfferIds.end(), "achievement_rookie"),
              p.seenSpecialOfferIds.end());
}

TEST_F(MenuPopups, AnAchievementOfferStillOnDisplayStays) {
    build(atIndex(5, [](PlayerData& p) {
        // The period starts now, so it cannot have run out within the two frames of build().
        p.achievementOfferTimestamp = Utils::getSystemTimestamp();
        p.currentlyDisplayedAchievementOffer = "achievement_rookie";
    }));
    EXPECT_EQ(GameData::Instance()->getPlayerData()->currentlyDisplayedAchievementOffer, "achievement_rookie");
}

TEST_F(MenuPopups, BeforeTheTutorialTheQueueEndsWithoutTouchingTheAchievementOffer) {
    build([](PlayerData& p) {
        // One finished tutorial leaves the others open, and the queue then ends at once instead of
        // waiting for the store. The start time of 1000 would count as expired, so finding it
        // unchanged proves that the expiry step was not reached.
        p.tutorialFirstGameplayCompleted = true;
        p.achievementOfferTimestamp = 1000;
        p.currentlyDisplayedAchievementOffer = "achievement_rookie";
    });
    menu->showPopupsIfPossible();
    EXPECT_FALSE(menu->isPopupsQueueRunning());
    EXPECT_EQ(GameData::Instance()->getPlayerData()->achievementOfferTimestamp, 1000);
}

// A chapter's achievement offer waits in the queue until the menu's popup queue makes it the
// current one: it opens in the offer popup under its finished title and its period starts.
struct AchievementQueueCase {
    const char* name;
    // Offer ids in the order in which the queue holds them before the menu starts; the first
    // usable one is taken.
    std::vector<std::string> queued;
    // An optional further change to the profile, made after the queue is filled. It may be empty,
    // so it is tested before the call.
    std::function<void(PlayerData&)> before;
    const char* opened;
    // The offer id the profile should name as current afterwards. It can be set while nothing
    // opens, as when another offer is already running.
    const char* current;
    std::vector<std::string> left;  // the queue afterwards
};

class AchievementOfferQueue : public MenuPopups, public ::testing::WithParamInterface<AchievementQueueCase> {};

TEST_P(AchievementOfferQueue, TheFirstUsableQueuedOfferBecomesCurrentAndOpens) {
    const AchievementQueueCase& c = GetParam();
    build(atIndex(5, [&c](PlayerData& p) {
        p.achievementOffersToShow = c.queued;
        if (c.before) c.before(p);
    }));
    // Read before the store starts, so the period that begins with the popup can be no earlier
    // than this.
    const std::int64_t before = Utils::getSystemTimestamp();
    startShop();
    EXPECT_EQ(opened(), c.opened);
    const PlayerData& p = *GameData::Instance()->getPlayerData();
    EXPECT_EQ(p.currentlyDisplayedAchievementOffer, c.current);
    EXPECT_EQ(p.achievementOffersToShow, c.left);
    // With no popup there is no displayed offer or header to look at, so those cases end here.
    if (std::string(c.opened).empty()) return;
    EXPECT_GE(p.achievementOfferTimestamp, before);
    ASSERT_TRUE(menu->ShopOfferPopup->displayedOffer);
    EXPECT_EQ(menu->ShopOfferPopup->displayedOffer->AchievementOfferId, c.current);
    Text* header = menu->ShopOfferPopup->Offer3DUIHandler ? menu->ShopOfferPopup->Offer3DUIHandler->HeaderText.get() : nullptr;
    ASSERT_NE(header, nullptr);
    // Cuts the fixed front part off the id and keeps the chapter number:
    // "AchievementOfferChapter3" gives "3", which then takes the place of {0} in the title.
    const std::string chapter = std::string(c.current).substr(std::string("AchievementOfferChapter").size());
    EXPECT_EQ(header->text(), Strings::replace(english("ACHIEVEMENT_OFFER_CHAPTER"), "{0}", chapter));
}

// Chapter 3 is sold as spe_off_m and chapter 6 as spe_off_l, so the opened suffix shows which
// queued offer was picked. An offer that is passed over, as seen or as bought, also leaves the
// queue, while one behind the chosen offer stays for a later turn.
INSTANTIATE_TEST_SUITE_P(
    Menu, AchievementOfferQueue,
    ::testing::Values(
        AchievementQueueCase{"OneQueued", {"AchievementOfferChapter3"}, {}, "offer:spe_off_m", "AchievementOfferChapter3", {}},
        AchievementQueueCase{"TheSecondWaitsItsTurn",
                             {"AchievementOfferChapter3", "AchievementOfferChapter6"},
                             {},
                             "offer:spe_off_m",
                             "AchievementOfferChapter3",
                             {"AchievementOfferChapter6"}},
        AchievementQueueCase{"ASeenOneIsPassedOver",
                             {"AchievementOfferChapter3", "AchievementOfferChapter6"},
                             [](PlayerData& p) { p.seenSpecialOfferIds.push_back("AchievementOfferChapter3"); },
                             "offer:spe_off_l",
                             "AchievementOfferChapter6",
                             {}},
        AchievementQueueCase{"OneWhoseProductWasBoughtLeavesTheQueueUnseen",
                             {"AchievementOfferChapter3"},
                             [](PlayerData& p) { p.verifiedPurchasesIds.push_back("spe_off_m"); },
                             "",
                             "",
                             {}},
        AchievementQueueCase{"NoneWhileAnotherIsCurrent",
                             {"AchievementOfferChapter6"},
                             [](PlayerData& p) {
                                 p.currentlyDisplayedAchievementOffer = "AchievementOfferChapter3";
                                 // The running offer needs a fresh start time. With an old one it
                                 // would be moved to the seen offers, and chapter 6 could take its
                                 // place.
                                 p.achievementOfferTimestamp = Utils::getSystemTimestamp();
                             },
                             "",
                             "AchievementOfferChapter3",
                             {"AchievementOfferChapter6"}}),
    [](const ::testing::TestParamInfo<AchievementQueueCase>& info) { return std::string(info.param.name); });

TEST_F(MenuPopups, TheConsoleOpensOffersThroughTheMenusOfferPopup) {
    build(atIndex(5));
    startShop();
    // The console reaches the menu through function objects, so this first makes sure that one is
    // bound; calling an empty std::function throws.
    ASSERT_TRUE(ConsoleManager::showWelcomeOfferPopup);
    ConsoleManager::showWelcomeOfferPopup();
    EXPECT_EQ(shownOffer(), "welcome_offer");
    menu->ShopOfferPopup->ClosePopup();
    ASSERT_TRUE(ConsoleManager::showOfferPopup);
    // The argument is an index into ShopOffersList, as the comparison below shows. An index
    // without an offer, such as 99, is answered with false.
    EXPECT_TRUE(ConsoleManager::showOfferPopup(1));
    EXPECT_EQ(shownOffer(), ShopOffersManager::Instance()->ShopOffersList[1].TransactionIdSuffix());
    EXPECT_FALSE(ConsoleManager::showOfferPopup(99));
}

// ---- rate us -----------------------------------------------------------------------------------

class RateUsWayOut : public MenuPopups, public ::testing::WithParamInterface<const char*> {};

TEST_P(RateUsWayOut, MarksItSeenForGoodAndOnlyRatingOpensTheStorePage) {
    // Copied into a std::string so that == compares the text; on the const char* parameter it
    // would compare addresses.
    const std::string way = GetParam();
    std::string url;
    // Catches the address instead of opening a browser. `url` stays empty unless the popup asks
    // for a page, which is how the two other ways out are told apart.
    Application::setOpenURLHandler([&](const std::string& u) { url = u; });
    build(atIndex(4));
    startShop();
    ASSERT_TRUE(rateUsShown());
    auto* handler = menu->RateUsPopup->getComponent<RateUsPopupHandler>();
    // The back key travels through input and takes two frames, whereas the two buttons' handlers
    // are called directly and act at once.
    if (way == "back") backKey();
    else if (way == "later") handler->CloseButtonClicked();
    else handler->RateUsButtonClicked();
    EXPECT_FALSE(rateUsShown());
    EXPECT_TRUE(GameData::Instance()->SawRateUsPopup());
    // The back key's frames have written the profile already; the buttons ask for the write.
    if (way != "back") {
        EXPECT_TRUE(GameData::Instance()->isSavePending());
    }
    // The prompt has to clear its back action on closing, or the next key press would still reach
    // a popup that is gone.
    EXPECT_FALSE(GameData::Instance()->getAndroidBackButton());
    EXPECT_FALSE(dialog->IsOpened()) << "the key was the prompt's, not the quit question's";
    EXPECT_EQ(url, way == "rate" ? GameData::GetStoreGameURL() : "");
    menu->showPopupsIfPossible();
    stepFrames(2);
    EXPECT_FALSE(rateUsShown()) << "never offered again";
}

INSTANTIATE_TEST_SUITE_P(Menu, RateUsWayOut, ::testing::Values("back", "later", "rate"));

TEST_F(MenuPopups, TheStorePageIsARemoteSetting) {
    // build() writes this JSON as the overlay file before the scene loads and reloads the remote
    // values afterwards, so the nested key is in force when the address is read.
    build(atIndex(4), R"({"RateUs": {"StoreGameURL": "https://example.org/hollow"}})");
    EXPECT_EQ(GameData::GetStoreGameURL(), "https://example.org/hollow");
}

// ---- not enough currency -------------------------------------------------------------------------

class NotEnough : public MenuPopups {
protected:
    NotEnoughCurrencyPopup* popup() const { return menu->NotEnoughCurrencyPopup.get(); }
    bool open() const { return popup()->IsOpened(); }
};

TEST_F(NotEnough, OneReportOpensNothingASecondWithinTheWindowOpensItForTheSecond) {
    build(atIndex(10));
    GameData* gd = GameData::Instance();
    // A first report just opens the time window. The popup needs a second one before
    // `timeToDeactivate` has passed.
    gd->notEnoughCoinsForPurchase(40);
    stepFrames(1);
    EXPECT_FALSE(open());
    // Here showPopup() tells that the window is running and the next report will open the popup,
    // not that the popup is open.
    EXPECT_TRUE(popup()->showPopup());
    // Half the window keeps the second report well inside it.
    stepSeconds(popup()->timeToDeactivate / 2);
    gd->notEnoughGemsForPurchase(30);
    ASSERT_TRUE(open());
    // Opening uses the window up, so a further report has to start from the beginning again.
    EXPECT_FALSE(popup()->showPopup());
    EXPECT_EQ(popup()->gameObject()->name(), "NotEnoughCash");
    EXPECT_EQ(textOf(popup()->HeaderText), english("NOT_ENOUGH_GEMS"));
    EXPECT_EQ(textOf(popup()->PopupText), english("BUY_MORE"));
    // The amount and the currency come from the second report: 30 gems, not the 40 coins of the
    // first.
    EXPECT_EQ(textOf(popup()->moneyLack), Strings::replace(english("NO_GEMS_POP_UP"), "{0}", "30"));
    EXPECT_EQ(popup()->currencyImg->sprite(), popup()->hc);
    EXPECT_EQ(textOf(popup()->OkButtonText), english("YES"));
    EXPECT_EQ(textOf(popup()->BackButtonText), english("RATE_US_LATER"));
    // A later report starts a new window; the popup is not opened twice over.
    popup()->BackButton->click();
    gd->notEnoughCoinsForPurchase(5);
    EXPECT_FALSE(open());
    EXPECT_TRUE(popup()->showPopup());
}

TEST_F(NotEnough, TwoReportsFurtherApartThanTheWindowOpenNothing) {
    build(atIndex(10));
    GameData* gd = GameData::Instance();
    gd->notEnoughCoinsForPurchase(40);
    // The extra 0.1 s is five frames, which carries the clock clearly past the end of the window.
    stepSeconds(popup()->timeToDeactivate + 0.1f);
    EXPECT_FALSE(popup()->showPopup());
    // With the window expired this counts as a first report again, so the same amount twice still
    // opens nothing.
    gd->notEnoughCoinsForPurchase(40);
    EXPECT_FALSE(open());
}

TEST_F(NotEnough, CancelBindsTheEarlierBackActionAgain) {
    build(atIndex(10));
    int earlier = 0;
    GameData* gd = GameData::Instance();
    // Bound before the popup opens, so that the popup has an earlier action to keep and to give
    // back when it is cancelled.
    gd->setAndroidBackButtonAction(Callback<>([&] { ++earlier; }));
    gd->notEnoughCoinsForPurchase(40);
    // Two reports in a row without a frame between them are enough; the second one's 25 is the
    // amount shown.
    gd->notEnoughCoinsForPurchase(25);
    ASSERT_TRUE(open());
    EXPECT_EQ(textOf(popup()->moneyLack), Strings::replace(english("NO_COINS_POP_PUP"), "{0}", "25"));
    EXPECT_EQ(popup()->currencyImg->sprite(), popup()->coins);
    // The first key press goes to the popup and must not also run the earlier action. The second
    // press, further down, finds that action bound again.
    backKey();
    EXPECT_FALSE(open());
    EXPECT_EQ(earlier, 0) << "the key that closed the popup is spent";
    backKey();
    EXPECT_EQ(earlier, 1) << "the earlier action is bound again";
    const auto actions = test::sentPayloads("menu.lackCurrencyPopUp");
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(test::field(actions[0], "action"), "cancel");
}

TEST_F(NotEnough, GoToStoreOpensTheShopAndLeavesNoBackAction) {
    build(atIndex(10));
    GameData* gd = GameData::Instance();
    // Does nothing itself. It is there so that the empty back action at the end proves the store
    // button, unlike cancel, does not bind the earlier one again.
    gd->setAndroidBackButtonAction(Callback<>([] {}));
    gd->notEnoughGemsForPurchase(40);
    gd->notEnoughGemsForPurchase(40);
    ASSERT_TRUE(open());
    popup()->OkButton->click();
    EXPECT_FALSE(open());
    // Gives the panel switch its frames before the shown panel and the lit button are read.
    stepFrames(2);
    EXPECT_EQ(shownPanels(), "ShopPanel");
    EXPECT_EQ(bar->currentActiveButton(), navButton("NavShop"));
    EXPECT_FALSE(gd->getAndroidBackButton());
    const auto actions = test::sentPayloads("menu.lackCurrencyPopUp");
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(test::field(actions[0], "action"), "goToStore");
}

// ---- campaign rewards ----------------------------------------------------------------------------

constexpr const char* kCampaigns = R"({
    "chest_campaign": {"IsInstallationReward": "true", "Rewards": "500 COINS, 20 GEMS, RARE_CHEST"},
    "two_chests": {"IsInstallationReward": "true", "Rewards": "RARE_CHEST,EPIC_CHEST"},
    "odd_campaign": {"IsInstallationReward": "true", "Rewards": "NO_SUCH_CHEST, SKILL_NO_SUCH_SKILL, -5 GEMS, 3 TROPHIES, 7 coins"},
    "no_kind": {"Rewards": "50 GEMS"}
})";

// Puts campaign reward ids in place before the menu's first frame and uses a stand-by tutorial
// object to see when the start-up chain goes on. While a reward or one of its chests is open that
// object must stay inactive; its activation is the sign that the chain has moved past them.
class CampaignReward : public MenuPopups {
protected:
    void addTutorial() {
        tutorial = GameObject::create("TutorialAbilityUpgrade");
        tutorial->setActive(false);
        // `menu` is filled only after the first frames, so the manager is looked up in the scene,
        // inactive objects included.
        findObjectOfType<MenuStateManager>(true)->TutorialAbilityUpgrade = tutorial;
    }
    void buildWith(const std::vector<std::string>& ids) {
        // This hook runs after the profile is prepared and before the first frame. The ids are
        // captured by value, so the hook does not depend on the argument's lifetime.
        beforeStart = [this, ids] {
            addTutorial();
            GameData::Instance()->appsFlyerRewardsToCheck = ids;
        };
        // Only the first gameplay is marked as done, which leaves the ability upgrade tutorial for
        // the chain to start. With all tutorials done its object would give no sign.
        build([](PlayerData& p) { p.tutorialFirstGameplayCompleted = true; }, kCampaigns);
        install = menu->InstallationRewardPopupHandler.get();
        chests = install->chestOpeningPanelHandler.get();
        ASSERT_NE(chests, nullptr);
    }
    // Looks at the object's own flag and not at its parents', and a null component counts as not
    // shown.
    static bool shown(Component* c) { return c && c->gameObject()->activeSelf(); }
    // A reward's row is the parent of its label, so the whole row is checked and not just the
    // text.
    static bool rowShown(const Ref<Text>& label) { return label && label->transform()->parent()->gameObject()->activeSelf(); }
    std::vector<std::string> queuedChests() const {
        std::vector<std::string> names;
        // A missing config is listed as "<gone>", so it makes the comparison fail visibly instead
        // of being skipped or dereferenced.
        for (const auto& c : chests->ChestsConfigs) names.push_back(c ? c->name() : "<gone>");
        return names;
    }

    // The three pointers own nothing. They point into the scene and stay null until a test or
    // buildWith() fills them.
    GameObject* tutorial = nullptr;
    AppsFlyerRewardPopupHandler* install = nullptr;
    ChestOpeningPanelHandler* chests = nullptr;
};

TEST_F(CampaignReward, CoinsGemsAndAChestShowGrantOpenTheChestAndTheChainGoesOnAfterIt) {
    buildWith({"chest_campaign"});
    ASSERT_TRUE(shown(install));
    EXPECT_TRUE(rowShown(install->coinsText));
    EXPECT_EQ(textOf(install->coinsText), "500");
    EXPECT_TRUE(rowShown(install->gemsText));
    EXPECT_EQ(textOf(install->gemsText), "20");
    EXPECT_TRUE(shown(install->chestImage.get()));
    auto* rare = Resources::load<TokenCurrencyChest>("Config/TokenCurrencyChests/RARE_CHEST");
    EXPECT_EQ(textOf(install->chestText), english(rare->ChestName));
    EXPECT_EQ(install->chestImage->sprite(), SpriteAtlas::get(rare->ChestIcon));
    EXPECT_FALSE(shown(install->skillImage.get()));
    GameData* gd = GameData::Instance();
    // The balances are taken before the claim because the checks are on the increase, not on a
    // fixed total.
    const int coins = gd->getCoins();
    const int gems = gd->getGems();

    install->ClaimRewards();
    // The chest opens at once and pays its own coins on top.
    EXPECT_GE(gd->getCoins(), coins + 500);
    EXPECT_GE(gd->getGems(), gems + 20);
    std::vector<std::string> paid;
    // Keeps the payouts of the campaign itself, since the chest's own coins are not part of what
    // the campaign lists.
    for (const JsonValue& p : test::sentPayloads("economy.currencyGiven"))
        if (test::field(p, "source") == "AppsFlyerReward") paid.push_back(test::field(p, "currency") + " " + test::field(p, "amount"));
    ASSERT_EQ(paid.size(), 2u);
    // Compares the front of "currency amount", so text after the number, such as a decimal part,
    // does not matter.
    EXPECT_EQ(paid[0].substr(0, 6), "SC 500");
    EXPECT_EQ(paid[1].substr(0, 5), "HC 20");
    EXPECT_EQ(gd->getPlayerData()->appsFlyerClaimedRewards, std::vector<std::string>{"chest_campaign"});
    EXPECT_TRUE(gd->isSavePending());
    ASSERT_TRUE(chests->gameObject()->activeSelf());
    EXPECT_EQ(queuedChests(), std::vector<std::string>{"RARE_CHEST"});
    EXPECT_FALSE(tutorial->activeSelf()) << "the chain waits for the chest";
    chests->ClosePanel();
    stepFrames(2);
    EXPECT_TRUE(tutorial->activeSelf());
}

TEST_F(CampaignReward, EveryChestOfTheCampaignIsOpenedOneAfterAnother) {
    buildWith({"two_chests"});
    install->ClaimRewards();
    // Both chests are queued by the one claim, in the order of the reward text.
    EXPECT_EQ(queuedChests(), (std::vector<std::string>{"RARE_CHEST", "EPIC_CHEST"}));
    // Closing the panel moves on to the second chest, so the panel is active again after two
    // frames and the tutorial still waits.
    chests->ClosePanel();
    stepFrames(2);
    EXPECT_FALSE(tutorial->activeSelf()) << "one chest is still to open";
    ASSERT_TRUE(chests->gameObject()->activeSelf());
    chests->ClosePanel();
    stepFrames(2);
    EXPECT_TRUE(tutorial->activeSelf());
}

TEST_F(CampaignReward, UnknownChestsAndSkillsAndEmptyAmountsAreSkipped) {
    // Of the five entries just "7 coins" counts, and its lower case does no harm. The unknown
    // chest and skill, the -5 gems and the 3 trophies are dropped without spoiling the rest.
    buildWith({"odd_campaign"});
    ASSERT_TRUE(shown(install));
    EXPECT_FALSE(shown(install->chestImage.get()));
    EXPECT_FALSE(shown(install->skillImage.get()));
    EXPECT_FALSE(rowShown(install->gemsText)) << "a negative amount gives nothing";
    EXPECT_EQ(textOf(install->coinsText), "7");
    GameData* gd = GameData::Instance();
    const int gems = gd->getGems();
    const int coins = gd->getCoins();
    install->ClaimRewards();
    EXPECT_EQ(gd->getGems(), gems);
    EXPECT_EQ(gd->getCoins(), coins + 7);
    EXPECT_FALSE(chests->gameObject()->activeSelf());
    EXPECT_TRUE(tutorial->activeSelf()) << "no chest: the chain goes on at once";
}

TEST_F(CampaignReward, TheBackKeyClaimsAndAClaimedIdIsSkippedAndKept) {
    buildWith({"chest_campaign"});
    backKey();
    EXPECT_FALSE(shown(install));
    EXPECT_EQ(GameData::Instance()->getPlayerData()->appsFlyerClaimedRewards, std::vector<std::string>{"chest_campaign"});
    // The same id is offered again after its claim. It gives no reward to claim, yet it stays in
    // the list, so passing over an id does not remove it.
    GameData::Instance()->appsFlyerRewardsToCheck = {"chest_campaign"};
    EXPECT_FALSE(install->GetRewardToClaimResourceId(true));
    EXPECT_EQ(GameData::Instance()->appsFlyerRewardsToCheck, std::vector<std::string>{"chest_campaign"});
}

TEST_F(CampaignReward, AnIdWithoutTheKindIsTakenByNeitherPopup) {
    buildWith({"no_kind"});
    // Asks for both kinds, true and false. An id whose entry lacks IsInstallationReward matches
    // neither, so a missing value is not read as false, and the id stays in the list.
    EXPECT_FALSE(install->GetRewardToClaimResourceId(true));
    EXPECT_FALSE(install->GetRewardToClaimResourceId(false));
    EXPECT_EQ(GameData::Instance()->appsFlyerRewardsToCheck, std::vector<std::string>{"no_kind"});
}

TEST_F(CampaignReward, ASkillRewardShowsTheSkillMarksItBoughtAndSelectsItsCharacter) {
    DrovanSkills* skills = nullptr;
    // The skill id comes from the game data, which exists only once the scene is loaded. The
    // campaign therefore cannot be passed to build(), and this hook just picks up the skills.
    beforeStart = [&] {
        addTutorial();
        skills = GameData::Instance()->getSkills();
    };
    build([](PlayerData& p) { p.tutorialFirstGameplayCompleted = true; });
    install = menu->InstallationRewardPopupHandler.get();
    ASSERT_NE(skills, nullptr);
    ASSERT_FALSE(skills->SkillsDictionary.empty());
    // Takes whichever skill comes first, so the test does not depend on a particular id.
    const auto& [skillId, skill] = skills->SkillsDictionary.front();
    const std::string remote = "{\"skill_campaign\": {\"IsInstallationReward\": \"true\", \"Rewards\": \"skill_" +
                               skillId + "\"}}";
    // Repeats by hand what build() does with its remote text: write the overlay file, then reload,
    // without which the new campaign would not be known.
    Files::writeText(Application::persistentDataPath() + "/" + platform::AnalyticsSDK::kOverlayFileName, remote);
    platform::AnalyticsSDK::instance()->reloadRemoteResources();
    // Shown directly, because the menu has already started without any campaign to check.
    install->ShowAppsFlyerReward("skill_campaign");
    ASSERT_TRUE(shown(install->skillImage.get()));
    EXPECT_EQ(textOf(install->skillText), skill->GetName());
    install->ClaimRewards();
    const PlayerData& p = *GameData::Instance()->getPlayerData();
    EXPECT_NE(std::find(p.boughtSkillsIds.begin(), p.boughtSkillsIds.end(), skillId), p.boughtSkillsIds.end());
}

// ---- pre-registration, campaign reset, endless mode -------------------------------------------

TEST_F(MenuPopups, ThePreregistrationRewardIsPaidOnceAndHidesTheTutorialHandMeanwhile) {
    // Index 5 opens nothing of its own, so the reward popup is the one thing expected once the
    // store is ready.
    build(atIndex(5, [](PlayerData& p) { p.pendingRewardForPreregistration = true; }));
    // The menu's tutorial overlay and its hand.
    TutorialManager* tutorials = TutorialManager::Instance();
    ASSERT_NE(tutorials, nullptr);
    ASSERT_TRUE(tutorials->TutorialHandHandler && tutorials->TutorialHandHandler->handRoot);
    GameObject* handRoot = tutorials->TutorialHandHandler->handRoot.get();
    // A scale of 2 instead of the usual 1 shows that the popup puts back the earlier value and not
    // a default.
    handRoot->transform()->setLocalScale(Vector3(2, 2, 2));
    GameObject* popup = menu->preregistrationRewardPopup.get();
    EXPECT_FALSE(popup->activeSelf());
    startShop();
    ASSERT_TRUE(popup->activeSelf());
    // The hand is hidden by a zero scale, so its active flag would not reveal it.
    EXPECT_EQ(handRoot->transform()->localScale(), Vector3(0, 0, 0));
    auto* handler = popup->getComponent<PreregistrationPopupHandler>();
    EXPECT_EQ(textOf(handler->gemsValueText), "100");
    GameData* gd = GameData::Instance();
    const int gems = gd->getGems();
    backKey();  // the back key claims
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(handRoot->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(gd->getGems(), gems + 100);
    EXPECT_FALSE(gd->getPreregistrationRewardPending());
    const auto given = test::sentPayloads("economy.currencyGiven");
    ASSERT_FALSE(given.empty());
    // The newest payout is the one under test, hence the last element.
    EXPECT_EQ(test::field(given.back(), "source"), "PreregistrationReward");
    handler->ClaimReward();  // a second claim pays nothing
    EXPECT_EQ(gd->getGems(), gems + 100);
    stepFrames(3);
    EXPECT_FALSE(popup->activeSelf()) << "the chain does not open it again";
}

TEST_F(MenuPopups, TheCampaignResetPopupNamesItsGemsAndPaysThemWhenClosed) {
    build(atIndex(5, [](PlayerData& p) { p.shouldShowGalaxyResetPopup = true; }));
    EXPECT_FALSE(menu->isPopupsQueueRunning()) << "the compensation comes first";
    GalaxyResetPopupHandler* reset = findObjectOfType<GalaxyResetPopupHandler>();
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(textOf(reset->ClaimButtonText), Strings::replace(english("NEW_CAMPAING_CLAIM_BUTTON"), "{0}", "100"));
    // Guards the line above: if the text had no {0}, replacing it would change nothing and both
    // sides would still be equal.
    EXPECT_NE(textOf(reset->ClaimButtonText).find("100"), std::string::npos);
    GameData* gd = GameData::Instance();
    const int gems = gd->getGems();
    reset->claimButton->click();
    stepFrames(2);
    EXPECT_EQ(gd->getGems(), gems + 100);
    EXPECT_FALSE(gd->getShouldShowGalaxyResetPopup());
    // Inactive objects are searched too, so a null result means the popup is gone and not merely
    // hidden.
    EXPECT_EQ(findObjectOfType<GalaxyResetPopupHandler>(true), nullptr) << "the popup removed itself";
}

TEST_F(MenuPopups, TheEndlessModePopupMakesItsContentAndGivesItsChestWhenClosed) {
    build(atIndex(5));
    // The popup waits inactive in the scene, so the search has to include inactive objects.
    EndlessModePopupHandler* endless = findObjectOfType<EndlessModePopupHandler>(true);
    ASSERT_NE(endless, nullptr);
    ChestOpeningPanelHandler* chests = endless->chestOpeningPanel.get();
    ASSERT_NE(chests, nullptr);
    // Activating the object is what creates the content, so createdPopup() is read after this
    // line.
    endless->gameObject()->setActive(true);
    GameObject* content = endless->createdPopup();
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->activeSelf());
    // The path follows the names inside the content's template; renaming either object there
    // breaks this lookup.
    Transform* close = content->transform()->find("Window/CloseButton");
    ASSERT_NE(close, nullptr);
    close->gameObject()->getComponent<Button>()->click();
    stepFrames(2);
    EXPECT_FALSE(endless->gameObject()->activeSelf()) << "the content's own close closes the popup";
    EXPECT_EQ(endless->createdPopup(), nullptr);
    ASSERT_TRUE(chests->gameObject()->activeSelf());
    ASSERT_EQ(chests->ChestsConfigs.size(), 1u);
    // Compares addresses: the queued chest must be the popup's own reward config, not an equal
    // one.
    EXPECT_EQ(chests->ChestsConfigs[0].get(), endless->rewardChest.get());
    EXPECT_FALSE(chests->SendPurchaseAnalytics);
}

TEST_F(MenuPopups, AnEndlessModePopupClosedBeforeItsContentGivesNothing) {
    build(atIndex(5));
    EndlessModePopupHandler* endless = findObjectOfType<EndlessModePopupHandler>(true);
    // Names a prefab that does not exist, and it has to be set before the activation that loads
    // it.
    endless->endlessModeTemplatePath = "Prefabs/Popups/NoSuchPopup";
    endless->gameObject()->setActive(true);
    EXPECT_EQ(endless->createdPopup(), nullptr);
    // Deactivating closes the popup, but with no content created it owes no chest, so the chest
    // panel stays shut.
    endless->gameObject()->setActive(false);
    EXPECT_FALSE(endless->chestOpeningPanel->gameObject()->activeSelf());
}

} // namespace
} // namespace hm::game
