/*
 * Checks when the two interstitial rules, one for the menu and one for the return from a mission,
 * may show an ad as the main menu loads. Remote settings, the server clock, the country check and
 * the ad SDK are all faked. A test writes its remote settings before start(), which sets up ads,
 * rules and an eligible player; changes to the player come after it, or they would be overwritten.
 * Each menuLoad() then plays one visit and adds an ad that appeared to adsSeen.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/app/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/PlayerData.h"
#include "game/core/Utils.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/BackFromGameplayInterstitial.h"
#include "game/services/FirstInterstitial.h"
#include "platform/ads/AdMediationSDK.h"
#include "tests/game/services/AdsTestSupport.h"

namespace hm::game {
namespace {

using SDK = platform::AdMediationSDK;

// A fixed present in seconds. First-opening times are counted back from it, so limits in days can
// be hit exactly.
constexpr std::int64_t kNow = 1'800'000'000;

class InterstitialRules : public test::ads::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        Utils::resetGameClockForTests();
        Utils::setServerClockForTests({[](bool) { return static_cast<std::uint64_t>(kNow); }, [] { return true; }});
        // Both checks are static hooks that pass by default here, so the country never decides a
        // result except in the test that replaces them.
        FirstInterstitial::CountryCodeCheck = [] { return true; };
        BackFromGameplayInterstitial::CountryCodeCheck = [] { return true; };
        // With loads of 0.1 s an ad is ready well within the half second that start() waits.
        SDK::settings().interstitialLoadSeconds = 0.1f;
        SDK::settings().adSeconds = 0.1f;
    }
    void TearDown() override {
        Utils::resetGameClockForTests();
        AdsFixture::TearDown();
    }

    // Takes the bare "key": "value" pairs and wraps them in the object the rules read.
    void remote(const std::string& attributes) {
        Files::writeText((dataDir / "remote-config.json").string(), "{\"AdsInterstitial_Android\": {" + attributes + "}}");
    }

    // The controller with both rules on its object, as the loading scene makes it, and a player
    // who finished the tutorial, plays a second session and first opened the game long ago.
    void start(bool firstRule, bool afterMissionRule) {
        startAds();
        if (firstRule) ads->gameObject()->addComponent<FirstInterstitial>();
        if (afterMissionRule) ads->gameObject()->addComponent<BackFromGameplayInterstitial>();
        PlayerData& p = *gd->getPlayerData();
        // All of these steps count as the tutorial. Leaving a single one unfinished is enough to
        // stop both rules, as the player cases show.
        p.tutorialAbilityUpgradeCompleted = p.tutorialGearUpgradeCompleted = p.tutorialFirstGameplayCompleted =
            p.tutorialMedkitGameplayCompleted = p.tutorialDailyRewardsCompleted = true;
        p.sessionCount = 2;
        p.firstGameOpenTimestamp = kNow - 30 * Utils::DAY_IN_SECONDS;
        // Remote values and a first interstitial arrive before the menu.
        stepSeconds(0.5f);
    }

    // A menu load and the moments after it; an ad that opened is watched and closed.
    void menuLoad(bool fromMission = false) {
        // The request has to be set before the scene loads, since the rule looks at it when the
        // menu arrives.
        if (fromMission) BackFromGameplayInterstitial::RequestShow = true;
        SceneManager::loadScene("MainMenu");
        // Long enough to go past the time a rule waits for an ad after the load, so an ad that
        // comes too late and is shown anyway would be noticed.
        stepSeconds(1.2f);
        if (SDK::isAdShowing()) {
            ++adsSeen;
            SDK::closeAd();
        }
        // Gives the SDK time to load the next ad, which takes 0.1 s by default, so a following
        // visit is not refused merely for lack of one.
        stepSeconds(0.3f);
    }

    int adsSeen = 0;
};

TEST_F(InterstitialRules, TheMenuShowsOneInterstitialPerRun) {
    start(true, false);
    menuLoad();
    EXPECT_EQ(adsSeen, 1);
    EXPECT_TRUE(FirstInterstitial::interstitialShown);
    menuLoad();
    EXPECT_EQ(adsSeen, 1) << "at most one per run";
}

struct PlayerCase {
    const char* name;
    bool payer;
    bool tutorialDone;
};

class InterstitialPlayers : public InterstitialRules, public ::testing::WithParamInterface<PlayerCase> {};

TEST_P(InterstitialPlayers, NeitherRuleShowsToPayersOrBeforeTheTutorialEnds) {
    start(true, true);
    PlayerData& p = *gd->getPlayerData();
    // Each case has a single obstacle: the payer has finished the tutorial, and the other player
    // has bought nothing.
    if (GetParam().payer) p.verifiedPurchasesIds.push_back("gems_pack_1");
    p.tutorialDailyRewardsCompleted = GetParam().tutorialDone;
    // Several visits, each with a request, so a rule that merely skips its first loads would still
    // be caught.
    for (int i = 0; i < 4; ++i) menuLoad(true);
    EXPECT_EQ(adsSeen, 0);
}

INSTANTIATE_TEST_SUITE_P(Players, InterstitialPlayers,
                         ::testing::Values(PlayerCase{"payer", true, true}, PlayerCase{"tutorial", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterstitialRules, AfterMissionsEveryThirdMenuLoadMayShow) {
    // The cap of 10 is above the three ads expected, so only the spacing of 3 can hold an ad back.
    remote("\"AfterGameplayDisplayEachRuns\": \"3\", \"AfterGameplayFreqCap\": \"10\"");
    start(false, true);
    std::vector<int> shownOn;
    for (int load = 1; load <= 9; ++load) {
        const int before = adsSeen;
        menuLoad(true);
        if (adsSeen > before) shownOn.push_back(load);
    }
    EXPECT_EQ(shownOn, (std::vector<int>{3, 6, 9}));
    // Loads without an ad are counted too, which is how the count reaches the multiples of three.
    EXPECT_EQ(BackFromGameplayInterstitial::tryCount, 9);
}

TEST_F(InterstitialRules, ZeroOrNegativeRunsMeanEveryLoad) {
    remote("\"AfterGameplayDisplayEachRuns\": \"-2\", \"AfterGameplayFreqCap\": \"10\"");
    start(false, true);
    for (int load = 1; load <= 3; ++load) menuLoad(true);
    EXPECT_EQ(adsSeen, 3);
}

TEST_F(InterstitialRules, NoneWithinTheFirstDaysAfterTheFirstOpeningButTheRequestIsSpent) {
    start(false, true);
    // Six days is one short of the limit. It is set after start(), which had put the first opening
    // 30 days back.
    gd->getPlayerData()->firstGameOpenTimestamp = kNow - 6 * Utils::DAY_IN_SECONDS;
    menuLoad(true);
    EXPECT_EQ(adsSeen, 0);
    // A refusal because of the date still uses up the request, so the second visit has to make a
    // new one.
    EXPECT_FALSE(BackFromGameplayInterstitial::RequestShow);
    gd->getPlayerData()->firstGameOpenTimestamp = kNow - 7 * Utils::DAY_IN_SECONDS;
    menuLoad(true);
    EXPECT_EQ(adsSeen, 1) << "exactly seven days later the ad may come";
}

TEST_F(InterstitialRules, AnAdReadyOnlyASecondAfterTheMenuLoadedWaitsForTheNextLoad) {
    start(true, false);
    // Use up the ready interstitial elsewhere, and make the next one slow to come.
    SDK::settings().interstitialLoadSeconds = 1.1f;
    // The slower loading time is set before this ad is used up, because the replacement starts
    // loading once the ad is gone.
    ads->ShowInterstitial(nullptr);
    SDK::closeAd();
    stepFrames(2);
    ASSERT_FALSE(ads->HasInterstitial());
    menuLoad();
    EXPECT_EQ(adsSeen, 0) << "ready 1.1 s after the load: too late";
    EXPECT_FALSE(FirstInterstitial::interstitialShown);
    // The slow ad became ready during the visit just made, which lasts 1.5 s in all, so the next
    // visit finds it waiting.
    SDK::settings().interstitialLoadSeconds = 0.1f;
    menuLoad();
    EXPECT_EQ(adsSeen, 1);
}

TEST_F(InterstitialRules, TheFirstInterstitialRespectsTheRunCap) {
    remote("\"FreqCapOverall\": \"5\"");
    start(true, false);
    // The count equals the cap of 5, and reaching the cap is enough to stop the ad.
    AdvertisementManager::NumberOfInterstitialsShownThisSession = 5;
    menuLoad();
    EXPECT_EQ(adsSeen, 0);
}

TEST_F(InterstitialRules, TheFirstSessionCanBeKeptFree) {
    // Both session minimums are 0 and would admit a player with no sessions, so only the
    // first-session switch can hold the ads back.
    remote("\"DisableForFirstSession\": \"true\", \"MenuActiveAfterSessions\": \"0\", "
           "\"AfterGameplayActivateAfterSessions\": \"0\"");
    start(true, true);
    gd->getPlayerData()->sessionCount = 0;
    menuLoad(true);
    menuLoad(true);
    EXPECT_EQ(adsSeen, 0);
}

TEST_F(InterstitialRules, WithoutTheCountryCodeNothingShows) {
    start(true, true);
    FirstInterstitial::CountryCodeCheck = [] { return false; };
    BackFromGameplayInterstitial::CountryCodeCheck = [] { return false; };
    menuLoad(true);
    EXPECT_EQ(adsSeen, 0);
}

TEST_F(InterstitialRules, TheAfterMissionRuleAsksForALoadWhenNothingIsReady) {
    // Set before start(), so that no ad is ever ready in this test.
    SDK::settings().testMode = SDK::TestMode::NoFill;
    start(false, true);
    menuLoad(true);
    auto* rule = ads->getComponent<BackFromGameplayInterstitial>();
    ASSERT_NE(rule, nullptr);
    EXPECT_TRUE(rule->RequestLoadInterstitial);
    // Unlike a refusal because of the date, a missing ad leaves the request standing.
    EXPECT_TRUE(BackFromGameplayInterstitial::RequestShow) << "the request waits for a later load";
}

TEST_F(InterstitialRules, TheAfterMissionRuleSleepsOutsideTheMenu) {
    start(false, true);
    auto* rule = ads->getComponent<BackFromGameplayInterstitial>();
    // The ads object outlives the scene change, so the same rule can be examined in both scenes.
    SceneManager::loadScene("Game");
    stepFrames(1);
    EXPECT_FALSE(rule->enabled());
    SceneManager::loadScene("MainMenu");
    stepFrames(1);
    EXPECT_TRUE(rule->enabled());
}

} // namespace
} // namespace hm::game
