/*
 * Drives the ad controller through whole ad lifecycles by stepping frames and reading back what
 * the requester, the game clock and the audio listener saw. A test starts the ads, lets time pass
 * until the SDK has a fill, asks for an ad and then closes it or makes it fail. Closing delivers
 * nothing by itself: the result reaches the requester in a later frame, so the tests step frames
 * before they look at the answers. Session counters, caps and the suspended state are statics of
 * the controller, while fill times, ad length and failure modes are set through the SDK's
 * settings.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "game/services/AdvertisementManager.h"
#include "platform/ads/AdMediationSDK.h"
#include "platform/crash/CrashReporter.h"
#include "tests/game/services/AdsTestSupport.h"

namespace hm::game {
namespace {

using SDK = platform::AdMediationSDK;

// Keeps the recorded answers beside the ad helpers and resets the process-wide crash keys and
// audio pause, which would otherwise carry over from one test into the next.
class AdController : public test::ads::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        platform::CrashReporter::resetForTests();
        AudioListener::setPause(false);
    }
    void TearDown() override {
        AudioListener::setPause(false);
        AdsFixture::TearDown();
    }

    // Asks for a rewarded video; every answer is kept with the frame it came in.
    void requestVideo(const std::string& placement = "doublecoins") {
        // The callback captures the fixture, so an answer may arrive many frames after this call
        // returns. The frame number is read when the callback runs, not when the video is
        // requested.
        ads->ShowRewardedVideo([this](bool watched) { answers.push_back({watched, Time::frameCount()}); }, placement);
    }

    // Plays the open ad to its end, then presses its close button.
    void watchToTheEnd() {
        // The extra tenth of a second carries the clock past the ad's full length, so the close
        // counts as one after a finished ad.
        stepSeconds(SDK::settings().adSeconds + 0.1f);
        // A fatal assertion in a helper leaves just the helper: if the ad cannot be closed yet,
        // closeAd is skipped and the calling test goes on.
        ASSERT_TRUE(SDK::canClose());
        SDK::closeAd();
    }

    struct Answer {
        bool watched;
        int frame;
    };
    // In order of arrival, so a second callback for the same request shows up as an extra element.
    std::vector<Answer> answers;
};

TEST_F(AdController, AWatchedVideoAnswersTrueOnceInALaterFrame) {
    startAds();
    waitForFill();
    ASSERT_TRUE(ads->HasRewardedVideo());
    requestVideo();
    EXPECT_TRUE(fadeShown());
    EXPECT_TRUE(SDK::isAdShowing());
    watchToTheEnd();
    EXPECT_TRUE(answers.empty()) << "never from inside the close";
    // Read before a further frame runs, so a strictly greater frame in the answer proves that it
    // did not come from within the close.
    const int closeFrame = Time::frameCount();
    stepFrames(3);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].watched);
    EXPECT_GT(answers[0].frame, closeFrame);
    // Ten idle frames give a duplicate callback the chance to show itself.
    stepFrames(10);
    EXPECT_EQ(answers.size(), 1u) << "the requester is called exactly once";
    EXPECT_FALSE(fadeShown()) << "the ad fade goes when the ad has closed";
    EXPECT_EQ(AdvertisementManager::NumberOfRewardedVideosShownThisSession, 1);
}

TEST_F(AdController, AVideoClosedWithoutItsRewardAnswersFalseInTheFirstFrameAfterTheClose) {
    startAds();
    waitForFill();
    requestVideo();
    // Two seconds stop short of the reward, which is why the answer below is false.
    stepSeconds(2);
    SDK::closeAd();
    // The SDK delivers the close in its next update; the controller answers in the update after.
    int framesAfterClose = 0;
    // Stays at -1 until the close event fires; the later check for at least 0 tells a close that
    // was not delivered from one delivered in frame 0.
    int closeDelivered = -1;
    // Registering after closeAd is still in time, because the event goes out in a later update.
    TWPlugins::TWFramework::Ads::TWAds::OnRewardedVideoAdClose.add([&](std::string) { closeDelivered = Time::frameCount(); });
    // Five frames bound the wait, so a lost answer fails the size check instead of hanging the
    // run.
    while (answers.empty() && framesAfterClose < 5) {
        stepFrames(1);
        ++framesAfterClose;
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].watched);
    ASSERT_GE(closeDelivered, 0);
    // If the close is delivered in frame 10, an answer in frame 10 or 11 passes and one in frame
    // 12 fails.
    EXPECT_LE(answers[0].frame, closeDelivered + 1) << "the first frame update after the close answers";
    EXPECT_EQ(AdvertisementManager::NumberOfRewardedVideosShownThisSession, 0) << "no reward, no count";
}

TEST_F(AdController, NothingLoadedAnswersFalseInTheCallAndHidesTheFade) {
    startAds();
    ASSERT_FALSE(SDK::isRewardedVideoAvailable());
    EXPECT_FALSE(ads->HasRewardedVideo());
    // No frame is stepped between this request and the checks, so the answer must come from inside
    // the call itself.
    requestVideo();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].watched);
    EXPECT_FALSE(fadeShown());
    EXPECT_FALSE(SDK::isAdShowing());
    EXPECT_FALSE(AdvertisementManager::isSuspended);
}

TEST_F(AdController, OfflineThereIsNoVideoToOffer) {
    startAds();
    waitForFill();
    // The loaded video stays loaded. Availability follows the connection at the moment of asking,
    // which is why it returns below without a frame or a new fill.
    online = false;
    EXPECT_FALSE(ads->HasRewardedVideo());
    online = true;
    EXPECT_TRUE(ads->HasRewardedVideo());
}

TEST_F(AdController, TwentyGrantedRewardsUseUpTheRun) {
    SDK::settings().adSeconds = 0.1f;
    SDK::settings().rewardedFillSeconds = 0.1f;
    startAds();
    // A pass waits 0.15 s for the 0.1 s fill, asks for the video, waits 0.15 s for the 0.1 s ad
    // and closes it. The three frames after that let the reward be counted before the next pass
    // asks again.
    for (int i = 0; i < 20; ++i) {
        stepSeconds(0.15f);
        ASSERT_TRUE(ads->HasRewardedVideo()) << "video " << i;
        requestVideo();
        stepSeconds(0.15f);
        SDK::closeAd();
        stepFrames(3);
    }
    ASSERT_EQ(answers.size(), 20u);
    // Leaves time for a twenty-first fill; without a loaded video the refusal below would prove
    // nothing about the cap.
    stepSeconds(0.3f);
    EXPECT_TRUE(SDK::isRewardedVideoAvailable());
    EXPECT_FALSE(ads->HasRewardedVideo()) << "the cap holds with a video loaded";
}

TEST_F(AdController, TheRemoteCapReplacesTheDefaultOnceRemoteValuesArrive) {
    // The file has to exist before the ads start. The cap is written as text, "3", and is expected
    // to arrive as the number 3.
    Files::writeText((dataDir / "remote-config.json").string(), R"({"AdsRewardedVideos_Android": {"FreqCapOverall": "3"}})");
    SDK::settings().adSeconds = 0.1f;
    SDK::settings().rewardedFillSeconds = 0.1f;
    startAds();
    // Checked before a frame has run, while the built-in default still applies.
    EXPECT_EQ(AdvertisementManager::RewardedFreqCapOverall, 20) << "before remote configuration is ready";
    for (int i = 0; i < 3; ++i) {
        stepSeconds(0.4f);
        ASSERT_TRUE(ads->HasRewardedVideo()) << "video " << i;
        requestVideo();
        stepSeconds(0.15f);
        SDK::closeAd();
        stepFrames(3);
    }
    stepSeconds(0.3f);
    EXPECT_EQ(AdvertisementManager::RewardedFreqCapOverall, 3);
    EXPECT_FALSE(ads->HasRewardedVideo());
}

struct SceneCase {
    const char* scene;
    // Expected time scale while the ad is open, given that the test sets 0.5 beforehand: 0.5 means
    // untouched and 0 means frozen.
    float timeScaleDuringAd;
};

class AdControllerScenes : public AdController, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(AdControllerScenes, FreezeTheMissionButNotTheMenuAndPauseAudioInBoth) {
    startAds();
    SceneManager::loadScene(GetParam().scene);
    stepFrames(2);
    waitForFill();
    // A value other than 1 shows that the old scale is really saved: restoring a fixed 1 would
    // fail. In "Game" the scale goes 0.5, 0, 0.5; in "MainMenu" it stays at 0.5 throughout.
    Time::setTimeScale(0.5f);
    requestVideo();
    EXPECT_FLOAT_EQ(Time::timeScale(), GetParam().timeScaleDuringAd);
    EXPECT_TRUE(AudioListener::pause());
    watchToTheEnd();
    stepFrames(3);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f) << "restored to the value before the ad";
    EXPECT_FALSE(AudioListener::pause());
    ASSERT_EQ(answers.size(), 1u);
}

// The scene name becomes the suffix of the test name, so it has to be unique and free of blanks
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Scenes, AdControllerScenes,
                         ::testing::Values(SceneCase{"MainMenu", 0.5f}, SceneCase{"Game", 0.0f}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(AdController, TwoSuspendsSaveTheStateOnce) {
    Time::setTimeScale(0.7f);
    AdvertisementManager::SuspendGame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    // Were the state saved again here, the saved scale would be 0 and the resume would leave the
    // game frozen. One resume ends both suspensions; they are not counted.
    AdvertisementManager::SuspendGame();
    AdvertisementManager::ResumeGame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.7f) << "the first suspension's state comes back";
    EXPECT_FALSE(AudioListener::pause());
}

TEST_F(AdController, AStrayResumeSetsNoStaleTimeScale) {
    Time::setTimeScale(0.3f);
    AdvertisementManager::SuspendGame();
    AdvertisementManager::ResumeGame();
    Time::setTimeScale(1);
    // The 0.3 saved by the earlier suspension must not come back over the 1 set since then.
    AdvertisementManager::ResumeGame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "nothing is suspended, so nothing is restored";
}

TEST_F(AdController, AVideoThatFailsToShowGivesTheGameBackAndAnswersFalse) {
    startAds();
    SceneManager::loadScene("Game");
    stepFrames(2);
    waitForFill();
    // Switched after the fill, so a video is loaded and the failure happens on showing, not on
    // loading.
    SDK::settings().testMode = SDK::TestMode::ShowFailure;
    requestVideo();
    // The game is suspended as soon as the video is requested, before the failure is known, so the
    // failure path has to undo it.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    stepFrames(3);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].watched);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_FALSE(fadeShown());
}

TEST_F(AdController, AnInterstitialThatFailsToShowGivesTheGameBackAndAnswersFalse) {
    startAds();
    SceneManager::loadScene("Game");
    stepFrames(2);
    stepSeconds(2.1f);
    // Guards the precondition: with nothing loaded the false answer would come from the empty path
    // and not from the failed show.
    ASSERT_TRUE(ads->HasInterstitial());
    SDK::settings().testMode = SDK::TestMode::ShowFailure;
    std::vector<bool> results;
    ads->ShowInterstitial([&](bool shown) { results.push_back(shown); });
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    stepFrames(3);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0]);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(AudioListener::pause());
}

TEST_F(AdController, AnInterstitialAnswersTrueWhenItClosesAndTheNextOneLoads) {
    startAds();
    stepSeconds(2.1f);
    ASSERT_TRUE(ads->HasInterstitial());
    std::vector<bool> results;
    ads->ShowInterstitial([&](bool shown) { results.push_back(shown); });
    // Counted when the ad is shown, while the rewarded counter stays at 0 for a video closed
    // without its reward.
    EXPECT_EQ(AdvertisementManager::NumberOfInterstitialsShownThisSession, 1);
    EXPECT_EQ(SDK::showingKind(), "interstitial");
    watchToTheEnd();
    stepFrames(2);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(AdvertisementManager::isSuspended);
    stepSeconds(2.1f);
    EXPECT_TRUE(ads->HasInterstitial()) << "the close asks for the next one";
}

TEST_F(AdController, WithTheSwitchOffNoInterstitialIsOfferedButARequestedOneStillShows) {
    startAds();
    stepSeconds(2.1f);
    // The switch affects the offer, not the showing: ShowInterstitial still plays the one already
    // loaded.
    AdvertisementManager::InterstitialSystemActive = false;
    EXPECT_FALSE(ads->HasInterstitial());
    std::vector<bool> results;
    ads->ShowInterstitial([&](bool shown) { results.push_back(shown); });
    EXPECT_TRUE(SDK::isAdShowing());
}

TEST_F(AdController, NoInterstitialLoadedAnswersFalseAtOnce) {
    SDK::settings().testMode = SDK::TestMode::NoFill;
    startAds();
    std::vector<bool> results;
    ads->ShowInterstitial([&](bool shown) { results.push_back(shown); });
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(AdvertisementManager::isSuspended);
}

TEST_F(AdController, ComingBackOnlineReloadsAMissingVideoWhenMemoryAllows) {
    SDK::settings().testMode = SDK::TestMode::NoFill;
    startAds();
    stepFrames(2);
    online = false;
    // One offline frame lets the controller notice the loss; the reload is triggered by the change
    // back to online.
    stepFrames(1);
    // A fifth of 4096 MB is 819.2 MB, so 900 MB holds the reload back and the 100 MB set later
    // lets it through. The pending flag keeps the request alive between the two.
    Profiler::setTotalAllocatedMemoryOverride(900LL * 1048576);  // above a fifth of 4096 MB
    online = true;
    stepFrames(1);
    EXPECT_TRUE(AdvertisementManager::forceLoadRewardedVideo) << "waits while memory is short";
    Profiler::setTotalAllocatedMemoryOverride(100LL * 1048576);
    stepFrames(1);
    EXPECT_FALSE(AdvertisementManager::forceLoadRewardedVideo) << "reloaded in the next frame memory allows";
}

TEST_F(AdController, TheMemoryGuardIsAFifthOfTheDevice) {
    SystemInfo::setSystemMemorySize(1000);
    // With 1000 MB the limit is 200 MB and is itself excluded: 199 passes, 200 does not.
    Profiler::setTotalAllocatedMemoryOverride(199LL * 1048576);
    EXPECT_TRUE(AdvertisementManager::IsMemoryAvailableGuard());
    Profiler::setTotalAllocatedMemoryOverride(200LL * 1048576);
    EXPECT_FALSE(AdvertisementManager::IsMemoryAvailableGuard());
}

TEST_F(AdController, InterstitialsOfTheFirstSessionFollowTheRemoteSwitch) {
    Files::writeText((dataDir / "remote-config.json").string(),
                     R"({"AdsInterstitial_Android": {"DisableForFirstSession": "true"}})");
    startAds();
    stepSeconds(0.5f);
    ASSERT_EQ(gd->getSessionCount(), 0);
    EXPECT_TRUE(ads->InterstitialsDisabledForFirstSession());
    // The remote switch is still on here; the session count alone ends the first-session rule.
    gd->getPlayerData()->sessionCount = 1;
    EXPECT_FALSE(ads->InterstitialsDisabledForFirstSession());
}

TEST_F(AdController, ALaterCopyRemovesItselfAndTheFirstStays) {
    startAds();
    GameObject* second = GameObject::create("AdvertisementManager2");
    second->addComponent<AdvertisementManager>();
    stepFrames(2);
    EXPECT_EQ(AdvertisementManager::Instance(), ads);
    // The whole object goes, not just its component, so a search by name finds nothing.
    EXPECT_EQ(GameObject::find("AdvertisementManager2"), nullptr);
}

TEST_F(AdController, LeavesBreadcrumbsOfTheVideo) {
    startAds();
    waitForFill();
    requestVideo();
    watchToTheEnd();
    stepFrames(3);
    EXPECT_EQ(platform::CrashReporter::keyValue("AdMob_Initialized"), "True");
    EXPECT_EQ(platform::CrashReporter::keyValue("Rewarded_Video_Count"), "0");
    EXPECT_EQ(platform::CrashReporter::keyValue("Watching_Rewarded_Video_Now"), "False");
}

} // namespace
} // namespace hm::game
