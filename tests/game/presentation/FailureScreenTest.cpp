// The failure half of the end screen: which revive is offered, what each costs, the revive
// itself, and the two ways out.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Profiler.h"
#include "engine/app/SystemInfo.h"
#include "engine/time/Time.h"
#include "game/core/MainThreadExecManager.h"
#include "game/menus/fades/AdFadeManager.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/InternetConnectionManager.h"
#include "platform/ads/AdMediationSDK.h"
#include "tests/game/presentation/EndScreenScene.h"
#include "tests/game/services/AdsTestSupport.h"

namespace hm::game {
namespace {

using test::field;
using test::sentEvents;

// Plays the failure screen inside the full end-screen scene, from the hero's death to a revive or
// to leaving the mission. A test usually completes the tutorial, hands out revives, gems or a
// video, calls die(), compares the offered buttons and presses one. What follows is read from the
// hero's health, the balances, the level's booked endings and the analytics events sent. Set the
// means of reviving before die(), because the offer is compared right after it.
class FailureScreen : public test::EndScreenScene {
protected:
    // Whether each revive button is visible, in the order usable revive, gems, video. The
    // defaulted comparison checks the three together, so a button shown by mistake fails the test
    // just as a missing one does.
    struct Offer {
        bool usable, gems, video;
        bool operator==(const Offer&) const = default;
    };
    Offer offer() const {
        return {shown(failure->ReviveForUsableRevive), shown(failure->ReviveForHCButton), shown(failure->ReviveForVideoButton)};
    }
    // The hero stands again, cannot be hurt and the mission runs on.
    void expectRevived() {
        EXPECT_FALSE(results->isShown());
        EXPECT_FALSE(failure->isShown());
        EXPECT_TRUE(hero()->activeSelf());
        EXPECT_FALSE(heroHealth()->isDead());
        // Holds just after the revive, so call this helper before stepping three seconds.
        EXPECT_TRUE(heroHealth()->getGodMode());
        EXPECT_TRUE(level->gameRunning);
        // Expects exactly one revive in the run, so the helper fits the first revive of a test and
        // not a second one.
        EXPECT_EQ(gd->getRevives(), 1);
    }
    // Clicks the Button component on the same object, for the offers that are held as a
    // DisableableButton.
    static void press(const Ref<DisableableButton>& b) { b->getComponent<Button>()->click(); }
};

TEST_F(FailureScreen, AMissionLostByAnObjectiveOrBeforeTheTutorialOffersNoRevive) {
    // A revive, enough gems and a video are all at hand, so a hidden button can only come from the
    // rule under test.
    gd->AddUsableRevives(2);
    gd->addGems(20, "Test", false);
    standInVideo(true);
    // Before the tutorial, the hero dead.
    ASSERT_NO_FATAL_FAILURE(die());
    EXPECT_EQ(offer(), (Offer{false, false, false}));
    EXPECT_TRUE(shown(failure->restartButton));
    EXPECT_TRUE(shown(failure->continueButton));

    // After it, the hero standing: an objective failed.
    ASSERT_NO_FATAL_FAILURE(completeTutorial());
    // The hero died in the first half. Health is reset so that the second showing has a living
    // hero, which is what tells a failed objective from a death.
    heroHealth()->reset();
    ASSERT_FALSE(heroHealth()->isDead());
    results->showResults(false);
    EXPECT_TRUE(failure->isShown());
    EXPECT_EQ(offer(), (Offer{false, false, false}));
}

TEST_F(FailureScreen, AUsableReviveIsOfferedFirstSavedAndGivesThreeSecondsOfInvulnerability) {
    // An ASSERT inside a helper leaves just that helper. This wrapper stops the test as well, so
    // it does not go on with a half-finished tutorial or a missing screen.
    ASSERT_NO_FATAL_FAILURE(completeTutorial());
    gd->AddUsableRevives(2);
    gd->addGems(20, "Test", false);
    standInVideo(true);
    ASSERT_NO_FATAL_FAILURE(die());
    // Gems and a video would do too, but a usable revive hides both.
    EXPECT_EQ(offer(), (Offer{true, false, false}));
    press(failure->ReviveForUsableRevive);
    EXPECT_EQ(gd->getUsableRevives(), 1);
    EXPECT_TRUE(gd->isSavePending()) << "saved with the revive";
    EXPECT_EQ(gd->getGems(), 20);
    expectRevived();
    // False means no action is left on the back key, so the screen's decline was taken off when
    // the hero revived.
    EXPECT_FALSE(gd->executeAndroidBackButtonAction()) << "the back key no longer declines: it pauses";
    // 2.9 s and then 3.1 s after the revive, one on each side of the three-second limit.
    stepSeconds(2.9f);
    EXPECT_TRUE(heroHealth()->getGodMode());
    stepSeconds(0.2f);
    EXPECT_FALSE(heroHealth()->getGodMode()) << "three seconds only";
}

TEST_F(FailureScreen, AReviveForGemsSpendsTheDefaultPriceOfFive) {
    ASSERT_NO_FATAL_FAILURE(completeTutorial());
    // Seven gems are more than the price and leave 2, which shows that the price was taken and not
    // the whole balance.
    gd->addGems(7, "Test", false);
    ASSERT_NO_FATAL_FAILURE(die());
    EXPECT_EQ(offer(), (Offer{false, true, false}));
    EXPECT_EQ(failure->ReviveForHCAmountText->text(), "5");
    press(failure->ReviveForHCButton);
    EXPECT_EQ(gd->getGems(), 2);
    expectRevived();
    stepSeconds(3.1f);
    EXPECT_FALSE(heroHealth()->getGodMode());
}

TEST_F(FailureScreen, TooFewGemsSpendNothingAndReportWhatIsMissing) {
    ASSERT_NO_FATAL_FAILURE(completeTutorial());
    gd->addGems(3, "Test", false);
    int missing = 0;
    // The listener writes to a local variable through a reference, so it is removed by its id
    // before the test ends.
    auto onMissing = gd->NotEnoughGems.add([&](int n) { missing = n; });
    ASSERT_NO_FATAL_FAILURE(die());
    press(failure->ReviveForHCButton);
    gd->NotEnoughGems.removeById(onMissing);
    // The price of 5 less the 3 gems held. The signal carries the shortfall and not the price.
    EXPECT_EQ(missing, 2);
    EXPECT_EQ(gd->getGems(), 3);
    EXPECT_TRUE(failure->isShown());
    EXPECT_EQ(gd->getRevives(), 0);
}

TEST_F(FailureScreen, AWatchedVideoRevivesAndAnUnwatchedOneDoesNot) {
    ASSERT_NO_FATAL_FAILURE(completeTutorial());
    standInVideo(false);
    ASSERT_NO_FATAL_FAILURE(die());
    EXPECT_EQ(offer(), (Offer{false, false, true}));
    failure->ReviveForVideoButton->click();
    EXPECT_EQ(lastPlacement, "reviveGameplay");
    EXPECT_TRUE(failure->isShown()) << "not watched to the end";
    standInVideo(true);
    failure->ReviveForVideoButton->click();
    expectRevived();
    const auto watches = sentEvents("ads.watch");
    ASSERT_EQ(watches.size(), 2u);
    // The video is requested under "reviveGameplay" but reported as "revive"; the two names are
    // separate and both are checked.
    EXPECT_EQ(field(watches[0].payload, "placement"), "revive");
    EXPECT_EQ(field(watches[0].payload, "success"), "0");
    EXPECT_EQ(field(watches[1].payload, "success"), "1");
}

// The whole way through the game's ad controller and its stand-in SDK: offered once a video has
// loaded and the device is online, revived once the video was watched and closed.
class FailureScreenWithAds : public FailureScreen {
protected:
    // The ad state and memory figures are set before the base SetUp, because that already makes
    // the services and builds the scene.
    void SetUp() override {
        test::ads::resetAdState();
        SystemInfo::setSystemMemorySize(4096);
        Profiler::setTotalAllocatedMemoryOverride(100LL * 1048576);
        FailureScreen::SetUp();
    }
    // The memory overrides are process-wide, so they are cleared here and do not reach later
    // tests.
    void TearDown() override {
        test::ads::resetAdState();
        SystemInfo::clearOverrides();
        FailureScreen::TearDown();
    }
};

TEST_F(FailureScreenWithAds, AVideoFromTheAdControllerRevivesOnceItIsWatched) {
    using SDK = platform::AdMediationSDK;
    ASSERT_NO_FATAL_FAILURE(completeTutorial());
    GameObject::create("InternetConnectionManager")->addComponent<InternetConnectionManager>();
    // The test steps frames after the ad has closed before it expects the revive; this component
    // and the ad manager are therefore both in the scene.
    GameObject::create("MainThreadExecManager")->addComponent<MainThreadExecManager>();
    GameObject* fadeHolder = GameObject::create("AdFadeManager");
    auto* fade = fadeHolder->addComponent<AdFadeManager>();
    GameObject* fadeObject = GameObject::create("AdFade", fadeHolder->transform());
    fadeObject->setActive(false);
    fade->Fade = fadeObject;
    // Replaces the connection check with one that always answers yes, so the result does not
    // depend on the machine's network. It is set before the ad manager is created.
    AdvertisementManager::ConnectionCheckDelegate = [] { return true; };
    GameObject::create("AdvertisementManager")->addComponent<AdvertisementManager>();
    stepSeconds(1.5f);
    ASSERT_TRUE(end_screens::rewardedVideoReady()) << "online, and a video has loaded";

    ASSERT_NO_FATAL_FAILURE(die());
    ASSERT_EQ(offer(), (Offer{false, false, true}));
    failure->ReviveForVideoButton->click();
    ASSERT_TRUE(SDK::isAdShowing());
    // Steps just past the ad's length; the SDK is then asked whether the ad can close before it is
    // closed.
    stepSeconds(SDK::settings().adSeconds + 0.1f);
    ASSERT_TRUE(SDK::canClose());
    SDK::closeAd();
    EXPECT_TRUE(failure->isShown()) << "the answer comes in a later frame";
    stepFrames(3);
    expectRevived();
    const auto watches = sentEvents("ads.watch");
    // One event for one video, although the answer passes through the ad controller on its way to
    // the screen.
    ASSERT_EQ(watches.size(), 1u);
    EXPECT_EQ(field(watches[0].payload, "success"), "1");
}

TEST_F(FailureScreen, EachShowingCountsAFailureAndALaterDeathOffersTheReviveAgain) {
    ASSERT_NO_FATAL_FAILURE(completeTutorial());
    gd->AddUsableRevives(1);
    gd->addGems(5, "Test", false);
    ASSERT_NO_FATAL_FAILURE(die());
    EXPECT_EQ(gd->GetFailureCountInCurrentMission(), 1);
    press(failure->ReviveForUsableRevive);
    // Past the three seconds of invulnerability, so the hero can die again.
    stepSeconds(3.5f);
    ASSERT_NO_FATAL_FAILURE(die());
    EXPECT_EQ(gd->GetFailureCountInCurrentMission(), 2);
    EXPECT_EQ(offer(), (Offer{false, true, false})) << "no usable revive left: the gem price again";
}

// Decline, from its button or from the back key.
class FailureScreenDecline : public FailureScreen, public ::testing::WithParamInterface<bool> {};

TEST_P(FailureScreenDecline, BooksTheFailureRestoresTheTimeScaleAndLeavesOnce) {
    const bool backKey = GetParam();
    ASSERT_NO_FATAL_FAILURE(die());
    // A value other than 1, so that the check below proves Decline sets the time scale back.
    Time::setTimeScale(0.5f);
    if (backKey) EXPECT_TRUE(gd->executeAndroidBackButtonAction());
    else failure->continueButton->click();
    EXPECT_EQ(level->endGameEventsCount(), 1) << "booked as failed";
    EXPECT_FALSE(failure->isShown());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    const auto choices = sentEvents("mission.retryPopup");
    // The button and the back key must report the same single choice, so both runs share these
    // checks.
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(field(choices[0].payload, "tappedDecline"), "True");
    // A second press finds the key swallowed.
    gd->executeAndroidBackButtonAction();
    EXPECT_EQ(level->endGameEventsCount(), 1);
}

// Runs the test once with false and once with true, and names the runs Button and BackKey so that
// a failure shows which way out broke.
INSTANTIATE_TEST_SUITE_P(ButtonAndBackKey, FailureScreenDecline, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "BackKey" : "Button"; });

TEST_F(FailureScreen, RetryBooksTheFailureAndLeavesTheTimeScaleAlone) {
    ASSERT_NO_FATAL_FAILURE(die());
    Time::setTimeScale(0.5f);
    failure->restartButton->click();
    // The second click must do nothing: one booked ending and one event of each kind are expected
    // below.
    failure->restartButton->click();
    EXPECT_EQ(level->endGameEventsCount(), 1);
    // Unlike Decline, which sets it to 1, Retry leaves the time scale as it found it.
    EXPECT_EQ(Time::timeScale(), 0.5f);
    const auto choices = sentEvents("mission.retryPopup");
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(field(choices[0].payload, "tappedRetry"), "True");
    const auto ends = sentEvents("mission.end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(field(ends[0].payload, "failReason"), "death");
}

TEST_F(FailureScreen, TheHintComesThreeSecondsAfterTheScreen) {
    ASSERT_NO_FATAL_FAILURE(die());
    // With scaled time stopped, the hint can appear only if its three seconds run on real time.
    Time::setTimeScale(0);
    stepSeconds(2.9f);
    EXPECT_FALSE(failure->Hint->activeSelf());
    stepSeconds(0.2f);
    EXPECT_TRUE(failure->Hint->activeSelf());
}

} // namespace
} // namespace hm::game
