// Deep-link command lines in the main menu: navigation, grants, bundles and what a line from
// outside the game may do.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/services/Deeplink.h"
#include "tests/game/menus/MainMenuStage.h"

#include "engine/core/GameObject.h"
#include "game/shop/ShopManager.h"
#include "platform/store/InAppStore.h"

namespace hm::game {
namespace {

using test_menu::MainMenuStage;

// Runs command lines against a built main menu and records their outside effects: addresses land
// in a list instead of a browser, and a console command named "probe" notes its arguments. Whether
// "probe" ran shows whether a line got through to the developer console.
class Deeplinks : public MainMenuStage {
protected:
    bool runUntilShopIsUp() {
        for (int i = 0; i < 100; ++i) {
            // Tested before stepping, so a shop that is already up costs no frame. After 100
            // frames without success the helper gives up and returns false.
            if (ShopManager::Instance() && ShopManager::Instance()->IsInitialized()) return true;
            stepFrames(1);
        }
        return false;
    }
    void SetUp() override {
        MainMenuStage::SetUp();
        build();
        deeplink = Deeplink::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // pointer unchecked.
        ASSERT_NE(deeplink, nullptr);
        gd = GameData::Instance();
        Application::setOpenURLHandler([this](const std::string& url) { opened.push_back(url); });
        ConsoleCommandManager::RegisterConsoleCommand(
            "probe", ConsoleCommandManager::Handler([this](const std::string& a) { probes.push_back(a); }), "test");
    }
    void TearDown() override {
        // Both this handler and the "probe" command capture the fixture, so they have to go before
        // it is destroyed.
        Application::setOpenURLHandler(nullptr);
        ConsoleCommandManager::UnregisterConsoleCommand("probe");
        MainMenuStage::TearDown();
    }
    void run(const std::string& line, Deeplink::Source source = Deeplink::Source::Game) {
        deeplink->execute(line, false, source);
    }
    // The sources of the currency grants the analytics saw.
    static std::vector<std::string> grantSources() {
        std::vector<std::string> sources;
        auto text = Files::readText(platform::AnalyticsSDK::eventsFilePath());
        if (!text) return sources;
        for (const std::string& line : Strings::split(*text, '\n')) {
            auto json = Json::parse(line);
            // Lines that do not parse, and events with another name, are skipped; a grant without
            // a source is listed as empty text.
            if (json && json->value("name", std::string()) == "economy.currencyGiven")
                sources.push_back((*json)["payload"].value("source", std::string()));
        }
        return sources;
    }

    Deeplink* deeplink = nullptr;
    GameData* gd = nullptr;
    std::vector<std::string> opened;
    std::vector<std::string> probes;
};

TEST_F(Deeplinks, CurrencyGrantsComeFromTheDeepLinkAndTheProfileIsSavedAfterTheLine) {
    const int coins = gd->getCoins();
    const int gems = gd->getGems();
    // Lets a save still pending from the setup finish, so that the pending save seen later comes
    // from the line itself.
    stepFrames(1);
    ASSERT_FALSE(gd->isSavePending());
    run("addcoins 100; addgems 5");
    EXPECT_EQ(gd->getCoins(), coins + 100);
    EXPECT_EQ(gd->getGems(), gems + 5);
    EXPECT_TRUE(gd->isSavePending());
    // Two grants in one line report two sources, one for coins and one for gems.
    EXPECT_EQ(grantSources(), (std::vector<std::string>{"Deeplink", "Deeplink"}));
}

TEST_F(Deeplinks, AmountsAreWholeNumbersAndCommandsIgnoreLetterCase) {
    struct Case {
        const char* line;
        int coins;
    };
    // An amount that is not a whole number counts as 0 and is not rounded, so "2.5" adds nothing.
    // In "  addcoins 7  ;" the outer blanks and the empty command after the semicolon are ignored,
    // which leaves 7.
    const Case cases[] = {
        {"ADDCOINS 10", 10}, {"addcoins ten", 0}, {"addcoins", 0}, {"  addcoins 7  ;", 7}, {"addcoins 2.5", 0},
        {"addcoins  3", 0},  // single blanks separate the words: the amount is the empty second word
    };
    for (const Case& c : cases) {
        const int before = gd->getCoins();
        run(c.line);
        EXPECT_EQ(gd->getCoins() - before, c.coins) << c.line;
    }
}

TEST_F(Deeplinks, SkillCardsByIdAndCount) {
    struct Case {
        const char* line;
        int cards;
    };
    // A missing count means one card, while an unreadable one means none. The id is given in small
    // letters but is stored as "SKILL_FIRE".
    const Case cases[] = {{"addtoken skill_fire", 1}, {"addtoken skill_fire 3", 3}, {"addtoken skill_fire x", 0}};
    for (const Case& c : cases) {
        int added = -1;
        auto id = gd->TokensAdded.add([&] { added = 1; });
        const auto before = GameData::getPlayerLevelItemValue(&gd->getPlayerData()->tokens, std::string("SKILL_FIRE"));
        run(c.line);
        // The handler refers to a variable of this pass, so it must be removed before the pass
        // ends.
        gd->TokensAdded.removeById(id);
        // The event is raised even when the count was unreadable and no card was added.
        EXPECT_EQ(added, 1) << c.line;
        EXPECT_EQ(GameData::getPlayerLevelItemValue(&gd->getPlayerData()->tokens, std::string("SKILL_FIRE")) - before,
                  c.cards)
            << c.line;
    }
}

TEST_F(Deeplinks, MenuCommandsShowTheirPanelAndMarkTheirButton) {
    const std::pair<const char*, const char*> cases[] = {
        {"menucampaign", "CampaignPanel"}, {"menucharacters SKILL_X", "CharactersPanel"}, {"menugear", "GearPanel"},
        {"menuskills", "SkillsPanel"},     {"menushop", "ShopPanel"},                     {"menuliveevents", "LiveEventsPanel"},
    };
    for (auto [line, panelName] : cases) {
        run(line);
        EXPECT_EQ(shownPanels(), panelName) << line;
        // Cuts the five letters of "Panel" and puts "Nav" in front: "ShopPanel" gives "Shop" and
        // then "NavShop".
        EXPECT_EQ(bar->currentActiveButton()->gameObject()->name(),
                  std::string("Nav") + std::string(panelName).substr(0, std::string(panelName).size() - 5))
            << line;
    }
    // The same menu command also works when it is handed to the console's "deeplink" command.
    ConsoleCommandManager::CallConsoleCommand("deeplink menushop");
    EXPECT_EQ(shownPanels(), "ShopPanel");
}

TEST_F(Deeplinks, ABundleIsPaidAndAppliedAtTheEndOfTheFrame) {
    // Makes sure that the player can pay the 50 gems whatever the profile started with.
    gd->addGems(60, "test", false);
    const int coins = gd->getCoins();
    const int gems = gd->getGems();
    run("bundle; gemsprice 50; addcoins 1000");
    // The bundle is parked when the line runs; price and content are both settled in the next
    // frame.
    EXPECT_EQ(gd->getCoins(), coins) << "nothing at once";
    EXPECT_TRUE(Deeplink::bundleWaits());
    stepFrames(1);
    EXPECT_EQ(gd->getGems(), gems - 50);
    EXPECT_EQ(gd->getCoins(), coins + 1000);
    EXPECT_FALSE(Deeplink::bundleWaits());
    stepFrames(2);
    EXPECT_EQ(gd->getCoins(), coins + 1000) << "applied once";
}

TEST_F(Deeplinks, ABundleThePlayerCannotPayIsDropped) {
    gd->getPlayerData()->gems = 10;
    const int coins = gd->getCoins();
    run("bundle; gemsprice 50; addcoins 1000");
    stepFrames(2);
    // The price is not taken in part: 10 gems against a price of 50 leave both gems and coins as
    // they were.
    EXPECT_EQ(gd->getGems(), 10);
    EXPECT_EQ(gd->getCoins(), coins);
}

TEST_F(Deeplinks, CommandsBeforeTheBundleRunAtOnceAndAgainWhenItIsPaid) {
    gd->getPlayerData()->coins = 20;
    // The first command runs at once, 20 + 10 = 30, and is also kept as part of the bundle. Paying
    // then gives 30 - 5 + 10 = 35.
    run("addcoins 10; bundle; coinsprice 5");
    EXPECT_EQ(gd->getCoins(), 30);
    stepFrames(1);
    EXPECT_EQ(gd->getCoins(), 30 - 5 + 10);
}

TEST_F(Deeplinks, APriceBelowZeroPaysThePlayerNothing) {
    gd->getPlayerData()->coins = 20;
    const int gems = gd->getGems();
    run("bundle; coinsprice -50; addgems 1");
    stepFrames(1);
    // Subtracting -50 would have raised the coins to 70. The negative price is ignored and the
    // content is still granted.
    EXPECT_EQ(gd->getCoins(), 20);
    EXPECT_EQ(gd->getGems(), gems + 1);
}

TEST_F(Deeplinks, ExperienceOfABundleIsGrantedOnceAndAStoreBundleIsRefused) {
    gd->getPlayerData()->coins = 20;
    const auto xp = [&] { return gd->getPlayerData()->xpRest; };
    const auto before = xp();
    run("bundle; coinsprice 5; addxp 10");
    stepFrames(2);
    EXPECT_EQ(xp() - before, 10);

    run("bundle; iap starter_pack; addxp 10; addcoins 500");
    stepFrames(2);
    EXPECT_EQ(xp() - before, 10) << "nothing from a store bundle whose product the store does not sell";
    // The 15 is what the first bundle left, 20 - 5. The refused one neither added its 500 coins
    // nor took anything.
    EXPECT_EQ(gd->getCoins(), 15);
}

TEST_F(Deeplinks, AStoreBundleIsBoughtThroughTheStoreAndPaidOnlyWhenTheStoreReportsIt) {
    // The menu was built before the profile had its tutorials done, so it made no store front.
    ShopManager* shop = ShopManager::Instance();
    if (!shop) {
        GameObject* go = GameObject::create("ShopManager");
        // Kept inactive while the popup reference is filled in, so that the shop does not come to
        // life without it.
        go->setActive(false);
        shop = go->addComponent<ShopManager>();
        shop->popupHandlerRef = dialog;
        go->setActive(true);
    }
    ASSERT_EQ(ShopManager::Instance(), shop);
    ASSERT_TRUE(runUntilShopIsUp());
    gd->getPlayerData()->coins = 20;
    struct Case {
        platform::InAppStore::Answer answer;
        int coinsAfter;  // 5 coins of price, 500 of content
        bool verified;
    };
    // Cancel comes first because it must leave the 20 coins untouched, which gives the purchase
    // the same starting point. Buying then ends at 20 - 5 + 500 = 515.
    for (const Case c : {Case{platform::InAppStore::Answer::Cancel, 20, false},
                         Case{platform::InAppStore::Answer::Buy, 20 - 5 + 500, true}}) {
        // The store's answer has to be in place before the line starts the purchase.
        platform::InAppStore::recordAnswer(c.answer);
        run("bundle; iap medium_hc; coinsprice 5; addcoins 500");
        EXPECT_EQ(gd->getCoins(), 20) << "nothing is taken or granted before the store answers";
        stepFrames(6);
        EXPECT_EQ(gd->getCoins(), c.coinsAfter);
        const auto& ids = gd->GetVerifiedPurchasesIds();
        EXPECT_EQ(std::find(ids.begin(), ids.end(), "medium_hc") != ids.end(), c.verified);
        // The mark for a purchase begun by a deep link must be cleared after both outcomes, or it
        // would still apply to the shop's next purchase.
        EXPECT_FALSE(shop->IsDeeplinkPurchase);
        // Closes what the purchase left open, so that the next pass starts without a popup.
        if (dialog && dialog->gameObject()->activeSelf()) dialog->ClosePopup();
    }
}

TEST_F(Deeplinks, TheGamesOwnLinesFallThroughToTheConsoleAndOpenAnyAddress) {
    run("probe one two; https://example.org/page");
    // The words after the command reach the console handler as one string.
    EXPECT_EQ(probes, std::vector<std::string>{"one two"});
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/page"});
}

TEST_F(Deeplinks, LinesFromOutsideRunOnlyTheTableAndOpenOnlyWebAddresses) {
    const int coins = gd->getCoins();
    // The call reports true although three parts have no effect: "probe" is outside the table, and
    // the "file" and "fb" addresses are not opened. The parts around them still run, so a refused
    // command does not stop the line.
    EXPECT_TRUE(Deeplink::executeFromOutside("probe x; addcoins 5; menushop; file:///etc/passwd; "
                                             "fb://profile?id=42; http://example.org"));
    EXPECT_TRUE(probes.empty()) << "no developer command from outside";
    EXPECT_EQ(gd->getCoins(), coins + 5);
    EXPECT_EQ(shownPanels(), "ShopPanel");
    EXPECT_EQ(opened, std::vector<std::string>{"http://example.org"});
}

TEST_F(Deeplinks, AnOutsideBundleKeepsItsLimitsWhenItIsApplied) {
    gd->getPlayerData()->coins = 20;
    // The bundle is applied a frame after the call, so the origin of the line has to be kept with
    // it. Otherwise "probe" would run with the rights of the game's own lines.
    Deeplink::executeFromOutside("bundle; coinsprice 5; probe y");
    stepFrames(1);
    EXPECT_EQ(gd->getCoins(), 15);
    EXPECT_TRUE(probes.empty());
}

// Needs no menu, since the function just splits its text into two output strings. A web address
// loses its trailing slash to become the app's id, "hollowmarch/" to "hollowmarch", and an address
// it does not recognise leaves both outputs empty.
TEST(SocialAddresses, APageOpensInTheAppAndOnTheWeb) {
    struct Case {
        const char* text;
        const char* app;
        const char* web;
    };
    const Case cases[] = {
        {"fb://profile?id=123", "fb://profile?id=123", "https://www.facebook.com/123"},
        {"https://www.facebook.com/hollowmarch/", "fb://profile?id=hollowmarch", "https://www.facebook.com/hollowmarch/"},
        {"https://example.org/x", "", ""},
    };
    for (const Case& c : cases) {
        std::string app, web;
        Deeplink::socialAddresses(c.text, app, web);
        EXPECT_EQ(app, c.app) << c.text;
        EXPECT_EQ(web, c.web) << c.text;
    }
}

TEST(DeeplinkNumbers, OnlyWholeDecimalNumbersCount) {
    EXPECT_EQ(Deeplink::numberOf("42"), 42);
    EXPECT_EQ(Deeplink::numberOf("-3"), -3);
    EXPECT_EQ(Deeplink::numberOf("4x"), 0);
    EXPECT_EQ(Deeplink::numberOf(""), 0);
    // Too large for an int, and answered with 0 instead of the nearest limit. Callers therefore
    // cannot tell a bad number from a real zero.
    EXPECT_EQ(Deeplink::numberOf("99999999999"), 0);
}

} // namespace
} // namespace hm::game
