// The shop's free coins and gems: a pack once a day, one more for a rewarded video, the countdown
// in between, and the coins table by player level.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/shop/FreeCoinsRewardScalling.h"
#include "game/shop/ShopOfferwallTileHandler.h"
#include "game/shop/ShopRewardedVideoTileHandler.h"
#include "platform/ads/AdMediationSDK.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "tests/game/services/AdsTestSupport.h"

namespace hm::game {
namespace {

using SDK = platform::AdMediationSDK;
using State = ShopRewardedVideoTileHandler::State;
constexpr std::int64_t T = 1'750'000'000;

class FreeCurrency : public test::ads::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        platform::AnalyticsSDK::setDefaultRemoteDelay(0.0f);
        Utils::resetGameClockForTests();
        Utils::setServerClockForTests({[this](bool) { return static_cast<std::uint64_t>(now); }, [] { return true; }});
    }
    void TearDown() override {
        Utils::resetGameClockForTests();
        platform::AnalyticsSDK::setDefaultRemoteDelay(platform::AnalyticsSDK::kDefaultRemoteDelay);
        AdsFixture::TearDown();
    }

    void startWith(const std::string& overlay = {}) {
        if (!overlay.empty()) Files::writeText((dataDir / platform::AnalyticsSDK::kOverlayFileName).string(), overlay);
        startAds();
        stepFrames(2);
    }

    ShopRewardedVideoTileHandler* tile(bool gems) {
        GameObject* go = RectTransform::create(gems ? "FreeGemsTile" : "FreeCoinsTile")->gameObject();
        go->setActive(false);
        auto* t = go->addComponent<ShopRewardedVideoTileHandler>();
        t->IsFreeGems = gems;
        pack.GemsAmount = 5;
        t->ShopItem = &pack;
        t->RewardsScalling = {{1, 300}, {5, 500}, {10, 800}};
        t->TileFade = GameObject::create("TileFade", go->transform());
        t->VideoImage = GameObject::create("Video", go->transform());
        t->WatchAdText = RectTransform::create("Line", go->transform())->gameObject()->addComponent<Text>();
        t->CurrencyAmountText = RectTransform::create("Amount", go->transform())->gameObject()->addComponent<Text>();
        go->setActive(true);
        stepFrames(1);
        return t;
    }

    void watchToTheEnd() {
        stepSeconds(SDK::settings().adSeconds + 0.1f);
        ASSERT_TRUE(SDK::canClose());
        SDK::closeAd();
        stepFrames(3);
    }

    std::int64_t now = T;
    ShopItem pack;
};

TEST_F(FreeCurrency, TheTileOffersTheFreePackOnlyStrictlyAfterADayThenAVideoWhenOneIsLoaded) {
    startWith();
    ShopRewardedVideoTileHandler* coins = tile(false);
    struct Case {
        std::int64_t clock;
        std::int64_t claim, watch;
        bool filled;
        State state;
    };
    const std::vector<Case> cases = {
        {T, 0, 0, false, State::Claim},                  // a new profile
        {T + 86400, T, T, true, State::Blocked},         // exactly a day: not yet
        {T + 86401, T, T, true, State::Claim},
        {T + 100, T, T - 50, true, State::WatchAd},      // the free pack taken, a video left
        {T + 100, T, T - 50, false, State::Blocked},     // no video loaded
        {T + 100, T, T, true, State::Blocked},           // the video of this day watched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clock - T << " " << c.claim << " " << c.watch << " " << c.filled);
        online = c.filled;
        if (c.filled) waitForFill();
        now = c.clock;
        gd->ShopFreeCoinsClaimTimestamp(c.claim);
        gd->ShopRewardedVideoCoinsTimestamp(c.watch);
        stepSeconds(0.6f);
        EXPECT_EQ(coins->currentState(), c.state);
        EXPECT_EQ(coins->TileFade->activeSelf(), c.state == State::Blocked);
        EXPECT_EQ(coins->VideoImage->activeSelf(), c.state == State::WatchAd);
        if (c.state != State::Blocked) continue;
        const int balance = gd->getCoins();
        coins->ClaimButtonClicked();
        EXPECT_EQ(gd->getCoins(), balance) << "a blocked tile gives nothing";
        EXPECT_FALSE(SDK::isAdShowing());
    }
    online = true;
}

TEST_F(FreeCurrency, AFreeClaimGivesThePackOnceAndCountsIt) {
    startWith();
    ShopRewardedVideoTileHandler* gems = tile(true);
    EXPECT_EQ(gems->CurrencyAmountText->text(), "5");
    const int balance = gd->getGems();
    gems->ClaimButtonClicked();
    EXPECT_EQ(gd->getGems(), balance + 5);
    EXPECT_EQ(gd->ShopFreeGemsClaimTimestamp(), T);
    EXPECT_EQ(gd->ShopFreeGemsClaimedCount(), 1);
    gems->ClaimButtonClicked();
    EXPECT_EQ(gd->getGems(), balance + 5) << "once a day";
}

TEST_F(FreeCurrency, AWatchedVideoPaysAndRestartsTheDayFromItsOwnMoment) {
    startWith();
    waitForFill();
    ShopRewardedVideoTileHandler* gems = tile(true);
    gd->ShopFreeGemsClaimTimestamp(T - 5 * 3600);
    gd->ShopFreeGemsClaimedCount(1);
    stepSeconds(0.6f);
    ASSERT_EQ(gems->currentState(), State::WatchAd);
    const int balance = gd->getGems();
    gems->ClaimButtonClicked();
    ASSERT_TRUE(SDK::isAdShowing());
    EXPECT_EQ(SDK::showingPlacement(), "freeGems");
    now = T + 30;
    watchToTheEnd();
    EXPECT_EQ(gd->getGems(), balance + 5);
    EXPECT_EQ(gd->ShopFreeGemsClaimTimestamp(), T + 30);
    EXPECT_EQ(gd->ShopRewardedVideoGemsTimestamp(), T + 30);
    EXPECT_EQ(gd->ShopFreeGemsClaimedCount(), 1) << "a video is no free claim";
    stepSeconds(0.6f);
    EXPECT_EQ(gems->currentState(), State::Blocked);
    EXPECT_EQ(ShopRewardedVideoTileHandler::FreeCurrencyInterval + gd->ShopFreeGemsClaimTimestamp() - now, 86400)
        << "the countdown restarts at a full day";
}

TEST_F(FreeCurrency, AVideoClosedEarlyGivesNothingAndLeavesTheDayAsItWas) {
    startWith();
    waitForFill();
    ShopRewardedVideoTileHandler* coins = tile(false);
    gd->ShopFreeCoinsClaimTimestamp(T - 600);
    stepSeconds(0.6f);
    ASSERT_EQ(coins->currentState(), State::WatchAd);
    const int balance = gd->getCoins();
    coins->ClaimButtonClicked();
    ASSERT_TRUE(SDK::isAdShowing());
    stepSeconds(1);
    SDK::closeAd();
    stepFrames(3);
    EXPECT_EQ(gd->getCoins(), balance);
    EXPECT_EQ(gd->ShopFreeCoinsClaimTimestamp(), T - 600);
    EXPECT_EQ(gd->ShopRewardedVideoCoinsTimestamp(), 0);
    waitForFill();
    stepSeconds(0.6f);
    EXPECT_EQ(coins->currentState(), State::WatchAd) << "another video may be offered";
}

TEST_F(FreeCurrency, TheCoinsRowIsTheLastWhoseLevelThePlayerHasReached) {
    const std::vector<FreeCoinsRewardScalling> table = {{1, 300}, {5, 500}, {10, 800}};
    struct Case {
        int level;
        int row;
    };
    for (const Case c : {Case{1, 0}, Case{4, 0}, Case{5, 1}, Case{9, 1}, Case{10, 2}, Case{99, 2}, Case{0, -1}})
        EXPECT_EQ(FreeCoinsRewardScalling::rowFor(table, c.level), c.row) << c.level;
    EXPECT_EQ(FreeCoinsRewardScalling::rowFor({}, 5), -1);
    // The remembered row follows the level and never outlives its table.
    FreeCoinsRowCache cache;
    EXPECT_EQ(cache.lookUp(table, 6), 1);
    EXPECT_EQ(cache.lookUp(table, 6), 1);
    EXPECT_EQ(cache.lookUp(table, 12), 2);
    EXPECT_EQ(cache.lookUp({{1, 300}}, 6), 0);
}

TEST_F(FreeCurrency, RemoteListsOfDifferentLengthsLeaveTheTable) {
    startWith(R"({"FreeCoins": {"DrovanLevel": "1,3", "CoinsAmount": "100"}})");
    const std::vector<FreeCoinsRewardScalling> current = {{1, 300}, {5, 500}};
    const std::vector<FreeCoinsRewardScalling> table = FreeCoinsRewardScalling::fromRemote(current);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[1].DrovanLevel, 5);
    EXPECT_EQ(table[1].CoinsAmount, 500);
}

TEST_F(FreeCurrency, MatchingRemoteListsReplaceTheTableTheTileReadsWhenShown) {
    startWith(R"({"FreeCoins": {"DrovanLevel": "1,3,8", "CoinsAmount": "100,200,400"}})");
    const std::vector<FreeCoinsRewardScalling> table = FreeCoinsRewardScalling::fromRemote({{1, 300}, {5, 500}});
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[2].DrovanLevel, 8);
    EXPECT_EQ(table[2].CoinsAmount, 400);
    gd->getPlayerData()->level = 9;
    ShopRewardedVideoTileHandler* coins = tile(false);
    EXPECT_EQ(coins->currencyAmount(), 400);
    EXPECT_EQ(coins->CurrencyAmountText->text(), "400");
}

TEST_F(FreeCurrency, TheOfferwallTileSharesTheFreeCoinsDay) {
    startWith();
    GameObject* go = RectTransform::create("Offerwall")->gameObject();
    go->setActive(false);
    auto* wall = go->addComponent<ShopOfferwallTileHandler>();
    wall->RewardsScalling = {{1, 250}};
    wall->FreeCoinsTimerFade = GameObject::create("Fade", go->transform());
    wall->FreeCoinsTimerText = RectTransform::create("Timer", go->transform())->gameObject()->addComponent<Text>();
    go->setActive(true);
    stepFrames(1);
    const int balance = gd->getCoins();
    wall->ClaimButtonClicked();
    EXPECT_EQ(gd->getCoins(), balance + 250);
    EXPECT_EQ(gd->ShopFreeCoinsClaimTimestamp(), T);
    ShopRewardedVideoTileHandler* coins = tile(false);
    EXPECT_NE(coins->currentState(), State::Claim) << "the video tile's free pack went with it";
    now = T + 86400;
    stepFrames(1);
    EXPECT_TRUE(wall->FreeCoinsTimerFade->activeSelf());
    EXPECT_EQ(wall->FreeCoinsTimerText->text(), Utils::timeInSecondsToHMS(0, false));
    wall->ClaimButtonClicked();
    EXPECT_EQ(gd->getCoins(), balance + 250) << "exactly a day: still waiting";
}

} // namespace
} // namespace hm::game
