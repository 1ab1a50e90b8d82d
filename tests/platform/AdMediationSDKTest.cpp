#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/core/GameObject.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "platform/ads/AdMediationSDK.h"
#include "tests/support/EngineFixture.h"

namespace hm::platform {
namespace {

using SDK = AdMediationSDK;

// Records the SDK's notifications in seen. The SDK's state is static, so it is reset before the
// listeners are added and again after each test.
class AdSdkStandIn : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SDK::resetForTests();
        auto& n = SDK::notifications();
        // The listeners capture this, so the reset in TearDown has to come before the fixture is
        // destroyed.
        n.rewardedVideoAvailabilityChanged.add([this](bool a) { seen.push_back(a ? "available" : "unavailable"); });
        n.rewardedVideoOpened.add([this] { seen.push_back("opened"); });
        n.rewardedVideoStarted.add([this] { seen.push_back("started"); });
        n.rewardedVideoEnded.add([this] { seen.push_back("ended"); });
        n.rewardedVideoRewarded.add([this](SDK::Placement p) {
            seen.push_back("rewarded " + p.placementName + " " + p.rewardName + " " + std::to_string(p.rewardAmount));
        });
        n.rewardedVideoClosed.add([this] { seen.push_back("closed"); });
        n.rewardedVideoShowFailed.add([this](SDK::Error) { seen.push_back("showFailed"); });
        n.interstitialReady.add([this] { seen.push_back("interstitialReady"); });
        n.interstitialLoadFailed.add([this](SDK::Error e) { seen.push_back("interstitialLoadFailed " + e.description); });
        n.interstitialShowFailed.add([this](SDK::Error) { seen.push_back("interstitialShowFailed"); });
        n.interstitialOpened.add([this] { seen.push_back("interstitialOpened"); });
        n.interstitialClosed.add([this] { seen.push_back("interstitialClosed"); });
    }
    void TearDown() override {
        SDK::resetForTests();
        EngineFixture::TearDown();
    }

    // The test mode is set before init, so the first load already runs under it.
    void start(SDK::TestMode mode = SDK::TestMode::Normal) {
        SDK::settings().testMode = mode;
        SDK::setClientSideCallbacks(true);
        SDK::init("c4b1f07d", {SDK::AdUnit::RewardedVideo, SDK::AdUnit::Interstitial});
    }

    std::vector<std::string> seen;
};

TEST_F(AdSdkStandIn, RewardedVideoFillsPlaysItsCountdownGrantsTheRewardAndClosesInOrder) {
    start();
    EXPECT_FALSE(SDK::isRewardedVideoAvailable());
    // Rewarded videos load by themselves after init; a little over a second is enough for the
    // first one.
    stepSeconds(1.1f);
    ASSERT_TRUE(SDK::isRewardedVideoAvailable());
    EXPECT_EQ(seen, std::vector<std::string>{"available"});
    // Drops the fill notification, so the lists below begin with the show call.
    seen.clear();

    SDK::showRewardedVideo("doublecoins");
    EXPECT_TRUE(seen.empty()) << "notifications come from the frame loop, never from inside the call";
    ASSERT_TRUE(SDK::isAdShowing());
    EXPECT_EQ(SDK::showingPlacement(), "doublecoins");
    EXPECT_EQ(SDK::secondsLeft(), 5);
    GameObject* panel = GameObject::find("AdPanel");
    ASSERT_NE(panel, nullptr) << "the ad covers the screen";
    EXPECT_EQ(GameObject::find(SDK::kCloseButtonName), nullptr) << "no close button before the end";
    // Showing uses up the loaded video, so unavailable is reported ahead of opened and started.
    stepFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"unavailable", "opened", "started"}));

    stepSeconds(3.0f);
    // Three of the five seconds are over, so two are left and closing is not allowed yet.
    EXPECT_EQ(SDK::secondsLeft(), 2);
    EXPECT_FALSE(SDK::canClose());
    stepSeconds(2.1f);
    EXPECT_TRUE(SDK::canClose());
    EXPECT_NE(GameObject::find(SDK::kCloseButtonName), nullptr);
    // The reward comes when the countdown ends, before the ad is closed. Its name and amount
    // belong to the placement.
    EXPECT_EQ(seen, (std::vector<std::string>{"unavailable", "opened", "started", "ended", "rewarded doublecoins Coins 2"}));

    SDK::closeAd();
    EXPECT_FALSE(SDK::isAdShowing());
    EXPECT_EQ(GameObject::find("AdPanel"), nullptr);
    stepFrames(1);
    EXPECT_EQ(seen.back(), "closed");
    // Closing is followed by a new load, with no call from the test.
    stepSeconds(1.1f);
    EXPECT_TRUE(SDK::isRewardedVideoAvailable()) << "the SDK fills the next video by itself";
}

TEST_F(AdSdkStandIn, TheCountdownRunsOnRealTimeWhileTheGameIsFrozen) {
    start();
    stepSeconds(1.1f);
    // Freezes game time; a countdown on scaled time would never reach its end here.
    Time::setTimeScale(0);
    SDK::showRewardedVideo("reviveGameplay");
    stepSeconds(5.1f);
    EXPECT_TRUE(SDK::canClose());
    // The time scale is global, so it is put back for what runs next.
    Time::setTimeScale(1);
}

// The empty name stands for a placement the SDK does not know; the video still plays, with the
// default placement's reward.
TEST_F(AdSdkStandIn, AnUnknownPlacementPlaysUnderTheDefaultPlacement) {
    start();
    stepSeconds(1.1f);
    SDK::showRewardedVideo("");
    stepSeconds(5.1f);
    EXPECT_EQ(seen.back(), "rewarded DefaultRewardedVideo Virtual Item 1");
}

TEST_F(AdSdkStandIn, InterstitialsLoadOnRequestAndShowOnce) {
    start();
    EXPECT_FALSE(SDK::isInterstitialReady());
    SDK::loadInterstitial();
    // Stops 0.1 seconds short of the load time; the next step ends 0.1 seconds past it.
    stepSeconds(SDK::settings().interstitialLoadSeconds - 0.1f);
    EXPECT_FALSE(SDK::isInterstitialReady());
    stepSeconds(0.2f);
    EXPECT_TRUE(SDK::isInterstitialReady());
    SDK::showInterstitial();
    EXPECT_FALSE(SDK::isInterstitialReady()) << "a shown interstitial is used up";
    EXPECT_EQ(SDK::showingKind(), "interstitial");
    stepSeconds(5.1f);
    SDK::closeAd();
    stepFrames(1);
    std::vector<std::string> interstitial;
    // A search from position 0 matches only at the start of the string. It leaves out the rewarded
    // video notifications, which arrive in the same list because start sets up both ad units.
    for (const auto& s : seen)
        if (s.rfind("interstitial", 0) == 0) interstitial.push_back(s);
    EXPECT_EQ(interstitial, (std::vector<std::string>{"interstitialReady", "interstitialOpened", "interstitialClosed"}));
}

// One test mode: whether a video loads in it, and the exact notifications expected from showing
// one and waiting 5.1 seconds.
struct ModeCase {
    const char* name;
    SDK::TestMode mode;
    bool rewardedFills;
    std::vector<std::string> afterShowAndFiveSeconds;
};

class AdSdkTestModes : public AdSdkStandIn, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AdSdkTestModes, BehaveAsTheirNameSays) {
    const ModeCase& c = GetParam();
    start(c.mode);
    stepSeconds(1.1f);
    EXPECT_EQ(SDK::isRewardedVideoAvailable(), c.rewardedFills);
    seen.clear();
    SDK::showRewardedVideo("freeGems");
    stepSeconds(5.1f);
    EXPECT_EQ(seen, c.afterShowAndFiveSeconds);
    // Only Normal may still have its ad up, since a finished video stays until closeAd is called.
    EXPECT_FALSE(SDK::isAdShowing() && c.mode != SDK::TestMode::Normal);
}

// NoFill and LoadFailure never load a video, while ShowFailure loads one and fails on show.
// EarlyClose ends without ended or rewarded, and the next video has filled before the wait is
// over. The last argument names each test after its mode.
INSTANTIATE_TEST_SUITE_P(
    Modes, AdSdkTestModes,
    ::testing::Values(ModeCase{"NoFill", SDK::TestMode::NoFill, false, {"showFailed"}},
                      ModeCase{"LoadFailure", SDK::TestMode::LoadFailure, false, {"showFailed"}},
                      ModeCase{"ShowFailure", SDK::TestMode::ShowFailure, true, {"showFailed"}},
                      ModeCase{"EarlyClose", SDK::TestMode::EarlyClose, true, {"unavailable", "opened", "started", "closed", "available"}},
                      ModeCase{"Normal", SDK::TestMode::Normal, true,
                               {"unavailable", "opened", "started", "ended", "rewarded freeGems Gems 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdSdkStandIn, FailedInterstitialLoadsSayWhy) {
    start(SDK::TestMode::NoFill);
    SDK::loadInterstitial();
    // The failure is reported after a single frame, without the load time a successful
    // interstitial takes.
    stepFrames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "interstitialLoadFailed No ads to show");
}

TEST_F(AdSdkStandIn, ClosingEarlyGrantsNothing) {
    start();
    stepSeconds(1.1f);
    SDK::showRewardedVideo("doublecoins");
    stepSeconds(2.0f);
    // Closes after two of the five seconds, so the countdown never reaches the reward.
    SDK::closeAd();
    stepFrames(1);
    EXPECT_EQ(seen.back(), "closed");
    for (const auto& s : seen) EXPECT_EQ(s.rfind("rewarded", 0), std::string::npos) << s;
}

// Each record is reduced to kind:name and the full order is compared, so an additional or missing
// record fails the test.
TEST_F(AdSdkStandIn, RecordsCallsAndNotificationsAsJsonLines) {
    start();
    stepSeconds(1.1f);
    SDK::showRewardedVideo("doublecoins");
    stepFrames(1);
    auto text = Files::readText(SDK::logFilePath());
    ASSERT_TRUE(text);
    std::vector<std::string> names;
    for (const auto& line : Strings::split(*text, '\n')) {
        // The text ends with a line break, so the split can leave an empty last piece that is not
        // JSON.
        if (line.empty()) continue;
        auto j = Json::parse(line);
        ASSERT_TRUE(j) << line;
        names.push_back((*j)["kind"].get<std::string>() + ":" + (*j)["name"].get<std::string>());
    }
    // Availability is noted twice: once when the video fills and once when showing uses it up.
    const std::vector<std::string> expected = {"call:setClientSideCallbacks",  "call:init",
                                               "notify:rewardedVideoAvailabilityChanged", "call:showRewardedVideo",
                                               "notify:rewardedVideoAvailabilityChanged", "notify:rewardedVideoOpened",
                                               "notify:rewardedVideoStarted"};
    EXPECT_EQ(names, expected);
}

TEST_F(AdSdkStandIn, RefusesToStartWithoutAnApplicationKey) {
    // The exception must also leave the SDK uninitialized.
    EXPECT_THROW(SDK::init("", {SDK::AdUnit::RewardedVideo}), std::invalid_argument);
    EXPECT_FALSE(SDK::isInitialized());
}

} // namespace
} // namespace hm::platform
