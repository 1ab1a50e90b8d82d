/*
 * Checks the TWAds facade from both sides: what it passes down to an IAdsController, and how the
 * callbacks that come back turn into its events. The first tests register RecordingAds by type and
 * compare the text it writes down; the MediationImplementation tests run
 * TWIronSourceImplementation over the ad SDK and steer it through SDK::settings(). TWAds and
 * RecordingAds keep their state in statics, so the fixture resets both around each test. Listeners
 * for the initialisation event have to be added before InitializeAds, because the event is raised
 * during that call.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/services/IAdsController.h"
#include "game/services/TWAds.h"
#include "game/services/TWIronSourceImplementation.h"
#include "tests/game/services/AdsTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game::TWPlugins::TWFramework::Ads {
namespace {

using AdsImplementations::TWIronSourceImplementation;
using SDK = platform::AdMediationSDK;

// Writes down what reaches it; can be told to fail like a broken network.
class RecordingAds : public IAdsController {
public:
    // Static because InitializeAds is given RecordingAds as a type and hands no instance back to
    // the test. The values therefore outlive a test, and SetUp has to clear them.
    static inline std::vector<std::string> calls;
    static inline int initializeCount = 0;
    static inline bool failing = false;

    // Does not go through note(), so a registration is counted apart from calls and still succeeds
    // while failing is set. The name passed to the callback ends up in the event text "Success
    // initialization, type of provider: RecordingAds".
    bool Initialize(TWAds* callbacks) override {
        ++initializeCount;
        callbacks->CallAdInitialized("RecordingAds");
        return true;
    }
    void ShowBanner() override { note("ShowBanner"); }
    void LoadBanner(TWAds::BannerSize size, TWAds::BannerPosition position, const std::string& placementName) override {
        // Enums are written as their numbers and the placement in brackets, so an empty placement
        // stays visible: LARGE at BOTTOM without a placement reads "LoadBanner 1 1 []".
        note("LoadBanner " + std::to_string(static_cast<int>(size)) + " " + std::to_string(static_cast<int>(position)) +
             " [" + placementName + "]");
    }
    // The queries answer with note()'s result: true in normal running, or an exception while
    // failing is set. A false from TWAds in the failure test therefore comes from TWAds itself.
    bool IsBannerLoaded() override { return note("IsBannerLoaded"); }
    void CloseBanner() override { note("CloseBanner"); }
    void LoadInterstitial(const std::string& placement) override { note("LoadInterstitial [" + placement + "]"); }
    bool IsInterstitialLoaded() override { return note("IsInterstitialLoaded"); }
    void ShowInterstitial() override { note("ShowInterstitial"); }
    void LoadRewardedVideo() override { note("LoadRewardedVideo"); }
    void ShowRewardedVideo() override { note("ShowRewardedVideo"); }
    void CloseRewardedVideo() override { note("CloseRewardedVideo"); }
    bool IsRewardedVideoAvailable() override { return note("IsRewardedVideoAvailable"); }
    void ApplicationPause(bool isPaused) override { note(std::string("ApplicationPause ") + (isPaused ? "1" : "0")); }
    void SetPersonalizedAdsConsent(bool consent) override { note(std::string("Consent ") + (consent ? "1" : "0")); }
    void SetUserId(const std::string& userId) override { note("UserId " + userId); }
    void SetRewardedVideoPlacement(const std::string& placement) override { note("Placement [" + placement + "]"); }

private:
    // Throws before it records, so a failed call leaves no entry in calls. The constant true lets
    // the bool queries return it directly.
    static bool note(const std::string& call) {
        if (failing) throw std::runtime_error("network down");
        calls.push_back(call);
        return true;
    }
};

// Gives each test an unregistered TWAds and an empty recorder. Without the reset, the
// implementation registered by one test would make the next InitializeAds count as a second
// attempt and be refused.
class AdFramework : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        test::ads::resetAdState();
        RecordingAds::calls.clear();
        RecordingAds::initializeCount = 0;
        RecordingAds::failing = false;
    }
    // The reverse of SetUp: the ad state goes while the engine fixture is still up.
    void TearDown() override {
        test::ads::resetAdState();
        EngineFixture::TearDown();
    }
};

// Two kinds of operation are told apart here. Queries and shows without an implementation log an
// error, and the queries answer false; pause, consent and user id are skipped without a word.
TEST_F(AdFramework, BeforeAnyImplementationOperationsLogAndAnswerFalse) {
    EXPECT_FALSE(TWAds::IsRewardedVideoLoaded());
    EXPECT_FALSE(TWAds::IsInterstitialLoaded());
    EXPECT_FALSE(TWAds::IsBannerLoaded());
    TWAds::ShowInterstitial();
    TWAds::ShowRewardedVideo();
    EXPECT_TRUE(log->containsError("There wasn't initialization of ad! Error: "));
    EXPECT_TRUE(log->containsError("There wasn't initialization of ad system while trying to show interstitial. Error: "));
    EXPECT_TRUE(log->containsError("Something went wrong while trying to check is interstitial loaded! Stacktrace: "));
    // Drops the errors provoked above, so that the count of zero below covers just the three calls
    // that follow.
    log->clear();
    TWAds::ApplicationPause(true);
    TWAds::SetPersonalizedAdsConsent(true);
    TWAds::SetUserId("u");
    EXPECT_EQ(log->count(LogType::Error), 0u) << "these do nothing without an implementation";
}

// The recorded list is compared as a whole, so it fixes the order too: consent reaches the network
// before the user id. A second InitializeAds logs an error, and the count of 1 shows that it does
// not initialise again.
TEST_F(AdFramework, InitialisesOnceWithConsentAndUserIdFirst) {
    std::vector<std::string> initialised;
    // Added before InitializeAds, since RecordingAds::Initialize calls back at once and a later
    // listener would miss it.
    TWAds::OnAdInitialized.add([&](std::string text) { initialised.push_back(text); });
    TWAds::InitializeAds<RecordingAds>(true, "player-7");
    EXPECT_EQ(RecordingAds::calls, (std::vector<std::string>{"Consent 1", "UserId player-7"}));
    EXPECT_EQ(initialised, std::vector<std::string>{"Success initialization, type of provider: RecordingAds"});
    TWAds::InitializeAds<RecordingAds>(false, "other");
    EXPECT_EQ(RecordingAds::initializeCount, 1);
    EXPECT_TRUE(log->containsError("Error! Another attempt to register implementation of"));
}

// The "menu" given to LoadInterstitial is not passed on: the implementation receives an empty
// placement. SetPlacement is the contrast, as its "freeChest" arrives unchanged.
TEST_F(AdFramework, ForwardsWithTheEmptyPlacementsTheNetworkExpects) {
    TWAds::InitializeAds<RecordingAds>(false, "u");
    // Initialisation has already recorded "Consent 0" and "UserId u"; without this they would
    // stand at the front of the compared list.
    RecordingAds::calls.clear();
    TWAds::LoadInterstitial("menu");
    TWAds::LoadBanner(TWAds::BannerSize::LARGE, TWAds::BannerPosition::BOTTOM);
    TWAds::SetPlacement("freeChest");
    EXPECT_EQ(RecordingAds::calls,
              (std::vector<std::string>{"LoadInterstitial []", "LoadBanner 1 1 []", "Placement [freeChest]"}));
}

// An exception from the implementation is caught inside TWAds, which answers false and logs the
// exception's text after the same prefix it uses when no implementation is registered.
TEST_F(AdFramework, ANetworkFailureNeverReachesTheCaller) {
    TWAds::InitializeAds<RecordingAds>(false, "u");
    // Set only after initialisation: consent and user id are sent during InitializeAds and go
    // through note(), which would throw already there.
    RecordingAds::failing = true;
    EXPECT_NO_THROW({
        EXPECT_FALSE(TWAds::IsRewardedVideoLoaded());
        TWAds::ShowRewardedVideo();
    });
    EXPECT_TRUE(log->containsError("There wasn't initialization of ad! Error: network down"));
}

// Calls the callback side of TWAds directly, with no implementation registered. Listeners are
// added on the class and callbacks are made on an object, so any TWAds object raises the shared
// events. Booleans are spelled "True" and "False" in the texts.
TEST_F(AdFramework, CallbacksBecomeEventsWithReadableTexts) {
    std::vector<std::string> texts;
    std::vector<std::pair<std::string, double>> rewards;
    TWAds::OnInterstitialAdReady.add([&](std::string t) { texts.push_back(t); });
    TWAds::OnIsRewardedVideoAdAvailable.add([&](std::string t) { texts.push_back(t); });
    TWAds::OnBannerAdLoaded.add([&](std::string t) { texts.push_back(t); });
    TWAds::OnRewardedSuccessful.add([&](std::string name, double amount) { rewards.emplace_back(name, amount); });
    TWAds sink;
    sink.CallInterstitialAdReady(false);
    sink.CallIsRewardedVideoAdAvailable(true);
    sink.CallBannerAdLoaded("big", "top");
    // The callback takes the amount first and the name second, while the event delivers name, then
    // amount. The whole number 5 arrives as the double 5.0.
    sink.CallRewardedVideoAdRewarded(5, "Coins");
    sink.CallRewardedVideoAdRewarded(2.5, "Gems");
    EXPECT_EQ(texts, (std::vector<std::string>{"Interstitial video ready: False", "Rewarded video ready: True",
                                               "Banner has loaded, size: big, position: top"}));
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0], (std::pair<std::string, double>{"Coins", 5.0}));
    EXPECT_EQ(rewards[1], (std::pair<std::string, double>{"Gems", 2.5}));
}

// Implementations are looked up by type. A type that was not registered gives null and an error,
// and the typed query on top of that lookup answers false instead of using the null.
TEST_F(AdFramework, AskingForAnUnregisteredTypeGivesNone) {
    EXPECT_EQ(TWAds::GetAdsImplementation(std::type_index(typeid(RecordingAds))), nullptr);
    EXPECT_TRUE(log->containsError("Initialize first."));
    EXPECT_FALSE(TWAds::IsRewardedVideoLoaded<RecordingAds>());
}

// ---- the mediation implementation over the SDK stand-in ----

class MediationImplementation : public AdFramework {
protected:
    // Called by the test rather than from SetUp, so that a test can choose mode, or add an
    // initialisation listener, before the SDK starts.
    void start() {
        SDK::settings().testMode = mode;
        TWAds::InitializeAds<TWIronSourceImplementation>(false, "u");
    }
    // Read once, by start(). To change the behaviour after that, a test writes
    // SDK::settings().testMode itself.
    SDK::TestMode mode = SDK::TestMode::Normal;
};

// Besides the named values this fixes the fallbacks for numbers outside the enums: size 7 becomes
// Standard, and position 5 becomes Bottom, not Top.
TEST_F(MediationImplementation, MapsBannerSizesAndPositions) {
    using S = SDK::BannerSize;
    EXPECT_EQ(TWIronSourceImplementation::sdkBannerSize(TWAds::BannerSize::BANNER), S::Standard);
    EXPECT_EQ(TWIronSourceImplementation::sdkBannerSize(TWAds::BannerSize::LARGE), S::Large);
    EXPECT_EQ(TWIronSourceImplementation::sdkBannerSize(TWAds::BannerSize::MEDIUM_RECT), S::MediumRectangle);
    EXPECT_EQ(TWIronSourceImplementation::sdkBannerSize(TWAds::BannerSize::SMART), S::Smart);
    EXPECT_EQ(TWIronSourceImplementation::sdkBannerSize(static_cast<TWAds::BannerSize>(7)), S::Standard);
    EXPECT_EQ(TWIronSourceImplementation::sdkBannerPosition(TWAds::BannerPosition::TOP), SDK::BannerPosition::Top);
    EXPECT_EQ(TWIronSourceImplementation::sdkBannerPosition(TWAds::BannerPosition::BOTTOM), SDK::BannerPosition::Bottom);
    EXPECT_EQ(TWIronSourceImplementation::sdkBannerPosition(static_cast<TWAds::BannerPosition>(5)),
              SDK::BannerPosition::Bottom);
}

// The failed load must leave the loaded state false, and that failure must not stick: the same
// request succeeds once the mode is normal.
TEST_F(MediationImplementation, ABannerThatFailedIsNotLoadedUntilTheNextOneLoads) {
    mode = SDK::TestMode::LoadFailure;
    start();
    TWAds::LoadBanner(TWAds::BannerSize::BANNER, TWAds::BannerPosition::TOP);
    // The result of a load does not arrive inside the call, so a frame has to pass before the
    // state is asked for.
    stepFrames(1);
    EXPECT_FALSE(TWAds::IsBannerLoaded());
    SDK::settings().testMode = SDK::TestMode::Normal;
    TWAds::LoadBanner(TWAds::BannerSize::BANNER, TWAds::BannerPosition::TOP);
    stepFrames(1);
    EXPECT_TRUE(TWAds::IsBannerLoaded());
}

// No frame is stepped between the load and the check, so the event has to be raised inside
// LoadRewardedVideo. Right after the start no video is ready yet, hence "False".
TEST_F(MediationImplementation, ALoadWithNothingAvailableReportsFalseAtOnce) {
    start();
    std::vector<std::string> texts;
    TWAds::OnIsRewardedVideoAdAvailable.add([&](std::string t) { texts.push_back(t); });
    TWAds::LoadRewardedVideo();
    EXPECT_EQ(texts, std::vector<std::string>{"Rewarded video ready: False"});
}

// The placement is taken from the latest SetPlacement when the video is shown. An empty one is
// replaced by "DefaultRewardedVideo"; "freeChest" is used as it is.
TEST_F(MediationImplementation, ShowsWithThePlacementSetLast) {
    start();
    stepSeconds(1.1f);
    TWAds::SetPlacement("");
    TWAds::ShowRewardedVideo();
    EXPECT_EQ(SDK::showingPlacement(), "DefaultRewardedVideo");
    SDK::closeAd();
    // After an ad closes, time has to pass before the next one can be shown, just as after the
    // start.
    stepSeconds(1.2f);
    TWAds::SetPlacement("freeChest");
    TWAds::ShowRewardedVideo();
    EXPECT_EQ(SDK::showingPlacement(), "freeChest");
}

// The event text joins a fixed beginning to the SDK's own reason, "No ads to show", which NoFill
// produces a frame after the request.
TEST_F(MediationImplementation, AnInterstitialLoadFailureSaysSo) {
    mode = SDK::TestMode::NoFill;
    start();
    std::vector<std::string> texts;
    TWAds::OnInterstitialAdFailed.add([&](std::string t) { texts.push_back(t); });
    TWAds::LoadInterstitial("");
    stepFrames(1);
    EXPECT_EQ(texts, std::vector<std::string>{"Interstitial Ad error: Failed on load: No ads to show"});
}

// The reported name uses dots between its parts and leaves out the outer hm::game namespaces, so
// it is not simply the C++ spelling of the type. The two string literals below are joined into one
// text.
TEST_F(MediationImplementation, ReportsItsInitialisationByItsFullTypeName) {
    std::vector<std::string> texts;
    TWAds::OnAdInitialized.add([&](std::string t) { texts.push_back(t); });
    start();
    EXPECT_EQ(texts, std::vector<std::string>{"Success initialization, type of provider: "
                                              "TWPlugins.TWFramework.AdsImplementations.TWIronSourceImplementation"});
    EXPECT_TRUE(SDK::isInitialized());
}

// Does not call start(): loading the scene must initialise the SDK by itself, and two frames are
// enough for that. The rewarded video is then shown through the scene's own button.
TEST_F(MediationImplementation, TheAdsTestSceneDrivesTheFrameworkDirectly) {
    content::registerScenes();
    SceneManager::loadScene(content::kAdsTestScene);
    stepFrames(2);
    ASSERT_TRUE(SDK::isInitialized());
    // The wait is taken from the SDK's settings plus a small margin, so it follows a changed load
    // time.
    stepSeconds(SDK::settings().interstitialLoadSeconds + 0.1f);
    EXPECT_TRUE(TWAds::IsInterstitialLoaded()) << "an interstitial loads once the framework reports its start";
    stepSeconds(1.1f);
    GameObject* rewarded = GameObject::find("rewarded");
    ASSERT_NE(rewarded, nullptr);
    rewarded->getComponent<Button>()->onClick.invoke();
    EXPECT_TRUE(SDK::isAdShowing());
    EXPECT_EQ(SDK::showingKind(), "rewardedVideo");
}

} // namespace
} // namespace hm::game::TWPlugins::TWFramework::Ads

