// The end of a live-event run on the game scene's own screens: the success screen keeps the better
// score, shows and pays the set the run reached (coins doubled at most once), offers a revive until
// the claim; the failure screen offers the right revive or none.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/app/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "game/core/CustomReward.h"
#include "game/core/GameCurrency.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/presentation/EndScreenServices.h"
#include "tests/game/liveevents/LiveEventRunSupport.h"
#include "tests/support/SentEvents.h"

namespace hm::game::test {
namespace {

// Passed to begin() as the overlay of a run whose revive is to be offered for gems in place of a
// video.
constexpr const char* kGemsReplaceVideos = R"({"AdsRewardedVideos_Android": {"gemsBeforeRewardedVideo": "true"}})";

// Runs are set up through run_, which fixes the score and the reached set by hand; the tests then
// drive the success and fail screens by clicks, callbacks and stepped time. Video shows are
// counted in placements, and payments are read back from the game data or from the saved profile.
class LiveEventEndScreens : public LiveEventRunFixture {
protected:
    void TearDown() override {
        end_screens::standInRewardedVideo(nullptr, nullptr);
        LiveEventRunFixture::TearDown();
    }

    // A run of `mode` on the real screens with one reward set ("100 COINS, 3 KEYS" unless told).
    ProbeMode* run_(TournamentGameMode gameMode, std::int32_t score, std::int32_t rewardIndex, int tileOrder = 1,
                    const std::string& set = "100 COINS, 3 KEYS", const std::string& overlay = {}) {
        // A fresh mission for each run (a test may play several).
        stage = hm::test::MissionStage{};
        begin(overlay, gameMode, tileOrder);
        // A fatal assertion inside begin() only leaves begin(), so the failure is looked up here
        // and the run is abandoned. Callers wrap run_ in ASSERT_NO_FATAL_FAILURE and so never use
        // the null result.
        if (::testing::Test::HasFatalFailure()) return nullptr;
        controller();
        realEndScreens();
        ProbeMode* m = mode<ProbeMode>([&](ProbeMode& p) {
            // Score and reward index are set independently and neither is derived from the
            // threshold here. A caller has to pass a matching pair, such as 20 with 0 for a
            // reached set or 3 with -1 for a run below the threshold of 10.
            p.rewardSetCount = 1;
            p.rewardSetsThresholdsString = "10";
            p.liveEventRewards = {CustomReward::ConvertToCustomRewards(set)};
            p.score = score;
            p.rewardIndex = rewardIndex;
        });
        stepFrames(1);
        return m;
    }

    // Rewarded videos that are there and always watched; counts the shows.
    void videosWatched() {
        // The first function answers whether a video is available, the second plays it. Since
        // done(true) is called before the show returns, a test can check the result directly after
        // the click, without stepping time.
        end_screens::standInRewardedVideo([] { return true; },
                                          [this](const std::string& placement, std::function<void(bool)> done) {
                                              placements.push_back(placement);
                                              done(true);
                                          });
    }

    // Through the victory banner to the reward step, and through the claim.
    void toRewardStep() { stepSeconds(6.0f); }
    void claim() {
        // Needs the reward step to be showing already, so toRewardStep() comes first. The seconds
        // after the click let the claim play out before the next buttons are checked.
        success->liveEventRewardsPanel.ClaimRewardsButton->click();
        stepSeconds(5.0f);
    }
    // A button that is not there counts as hidden. Only the button's own active flag is read, so a
    // button under a hidden panel can still count as shown.
    static bool shown(const Ref<Button>& b) { return b && b->gameObject()->activeSelf(); }
    // The profile as the next start would read it.
    static PlayerData savedProfile() {
        // Decodes the text in the preferences rather than asking the live game data, so it proves
        // that the profile was really written. A text that cannot be decoded fails the test with
        // the decoder's reason, and an empty profile lets the test go on.
        std::string reason;
        auto data = GameData::decodeProfileText(PlayerPrefs::getString(GameData::profileKey), &reason);
        EXPECT_TRUE(data.has_value()) << reason;
        return data.value_or(PlayerData{});
    }

    // Placement names in the order the videos were asked for; an empty list proves that no video
    // was started.
    std::vector<std::string> placements;
};

// Horde scores are times in hundredths of a second, so the lower one wins: against a stored 5000
// (50 s) a run of 6000 (60 s) is no new best. In the other two modes the higher score wins. The
// screen has to show the best score after the comparison, which is the old one when the run was
// worse.
TEST_F(LiveEventEndScreens, TheBetterScoreIsKeptByEachModesRule) {
    struct Case {
        TournamentGameMode mode;
        int stored;  // -1: no record
        int score;
        bool newBest;
        int best;
    } cases[] = {
        {TournamentGameMode::KILLING_FEAST, 12, 12, false, 12},  // equal is no new best
        {TournamentGameMode::KILLING_FEAST, 12, 13, true, 13},
        {TournamentGameMode::HORDE, 0, 9000, true, 9000},  // a horde best of 0 is always replaced
        {TournamentGameMode::HORDE, 5000, 6000, false, 5000},
        {TournamentGameMode::HORDE, -1, 7000, true, 7000},  // a first run stores its score
        {TournamentGameMode::KILLING_FEAST, -1, 1, true, 1},
        {TournamentGameMode::CHALLENGE_RUSH, -1, 2, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + std::to_string(c.stored) + " " + std::to_string(c.score));
        ASSERT_NO_FATAL_FAILURE(run_(c.mode, c.score, 0));
        // The record must be stored before the success screen is shown, since showing it compares
        // and replaces. For -1 nothing is written, which leaves the tournament without a record.
        if (c.stored >= 0) gd->setTournamentHighScore(kTournamentId, c.stored);
        success->ShowSuccessScreen(false);
        EXPECT_EQ(success->isNewBest(), c.newBest);
        EXPECT_EQ(success->liveEventRewardsPanel.HighScoreText->activeSelf(), c.newBest);
        EXPECT_EQ(gd->getTournamentHighScore(kTournamentId), c.best);
        EXPECT_EQ(success->liveEventRewardsPanel.HighScoreValueText->text(),
                  LiveEventModeController::GetProgressRepresentation(c.mode, c.best));
        // Tearing down and setting up by hand gives each case a fresh fixture. The order leaves
        // one SetUp open at the end of the loop, which the framework's own TearDown then closes.
        TearDown();
        SetUp();
    }
}

TEST_F(LiveEventEndScreens, EachModeBannerHasItsOwnTextAndAFallWithAReviveSaysSo) {
    const TournamentGameMode modes[] = {TournamentGameMode::HORDE, TournamentGameMode::KILLING_FEAST,
                                        TournamentGameMode::CHALLENGE_RUSH};
    std::vector<std::string> titles;
    for (TournamentGameMode m : modes) {
        ASSERT_NO_FATAL_FAILURE(run_(m, 5, 0));
        success->ShowSuccessScreen(false);
        // The text is copied now because the second showing writes over the same title.
        titles.push_back(success->victoryTitleText->text());
        EXPECT_EQ(titles.back(), Localizer::text(LiveEventSuccessScreenController::victoryTextId(m)));
        success->ShowSuccessScreen(true);
        EXPECT_EQ(success->victoryTitleText->text(), Localizer::text("LE_YOU_FELL"));
        TearDown();
        SetUp();
    }
    // Comparing each title with its own text id would still pass if two modes shared one text, so
    // the three are also compared with each other.
    EXPECT_NE(titles[0], titles[1]);
    EXPECT_NE(titles[1], titles[2]);
    EXPECT_NE(titles[0], titles[2]);
}

// Follows the coins through the whole sequence: the set shows 100, the claim records progress but
// pays nothing, the video raises the shown amount to 200, and Continue pays those 200 together
// with the 3 keys.
TEST_F(LiveEventEndScreens, ClaimThenDoublingByVideoPaysTheCoinsTwiceOnlyOnceAndContinuePaysTheSet) {
    ASSERT_NO_FATAL_FAILURE(run_(TournamentGameMode::KILLING_FEAST, 20, 0));
    videosWatched();
    const int coins = gd->getCoins();
    success->ShowSuccessScreen(false);
    stepSeconds(3.0f);
    EXPECT_FALSE(success->liveEventRewardsPanel.Panel->activeSelf()) << "the banner still shows";
    toRewardStep();
    ASSERT_TRUE(success->liveEventRewardsPanel.Panel->activeSelf());
    EXPECT_TRUE(shown(success->liveEventRewardsPanel.ClaimRewardsButton));
    EXPECT_FALSE(shown(success->liveEventRewardsPanel.ContinueButton)) << "a reached set is claimed first";
    EXPECT_EQ(success->liveEventRewardsPanel.CoinsText->text(), "+100");
    claim();
    EXPECT_EQ(gd->getTournamentProgress(kTournamentId), 1);
    ASSERT_TRUE(shown(success->liveEventRewardsPanel.DoubleRewardButton));
    EXPECT_TRUE(shown(success->liveEventRewardsPanel.ContinueButton));
    success->liveEventRewardsPanel.DoubleRewardButton->click();
    EXPECT_EQ(success->shownRewards().CoinsAmount, 200);
    EXPECT_EQ(success->liveEventRewardsPanel.CoinsText->text(), "+200");
    EXPECT_FALSE(shown(success->liveEventRewardsPanel.DoubleRewardButton));
    EXPECT_FALSE(shown(success->liveEventRewardsPanel.DoubleRewardButtonByGems));
    // The callback is called directly because the button is hidden by now; the limit of one
    // doubling must hold in the callback itself and not only through the hidden button.
    success->doubleRewardCallback();
    EXPECT_EQ(success->shownRewards().CoinsAmount, 200) << "doubled at most once";
    EXPECT_EQ(placements, (std::vector<std::string>{"doubleCoinsEvents"}));
    EXPECT_EQ(gd->getCoins(), coins) << "nothing is paid before Continue";
    success->liveEventRewardsPanel.ContinueButton->click();
    EXPECT_EQ(gd->getCoins(), coins + 200);
    EXPECT_EQ(gd->getKeys(GameCurrency::KEYS_A), 3);
    // One frame is given for the write before the stored text is read.
    stepFrames(1);
    EXPECT_EQ(savedProfile().coins, coins + 200) << "the paid set is written at once";
    EXPECT_TRUE(success->liveEventLeaderboardPanel.Panel->activeSelf());
    EXPECT_FALSE(success->liveEventRewardsPanel.Panel->activeSelf());
    const auto ends = hm::test::sentPayloads("liveEvent.end");
    ASSERT_EQ(ends.size(), 1u) << "the claim reported the run; Continue does not again";
    EXPECT_EQ(hm::test::field(ends[0], "result"), "success");
}

// Videos are made available on purpose, so the missing offer can only come from the set having no
// coins. The direct callback checks that the same rule also holds behind the hidden button.
TEST_F(LiveEventEndScreens, ASetWithoutCoinsOffersNoDoublingWhateverTheAds) {
    ASSERT_NO_FATAL_FAILURE(run_(TournamentGameMode::KILLING_FEAST, 20, 0, 1, "2 GEMS"));
    videosWatched();
    success->ShowSuccessScreen(false);
    toRewardStep();
    claim();
    EXPECT_FALSE(shown(success->liveEventRewardsPanel.DoubleRewardButton));
    EXPECT_FALSE(shown(success->liveEventRewardsPanel.DoubleRewardButtonByGems));
    success->doubleRewardCallback();
    EXPECT_TRUE(placements.empty()) << "no video for nothing to double";
    EXPECT_FALSE(success->isDoubled());
}

// The set text only says "3 KEYS"; which of the three currencies is paid depends on the tile order
// of the tournament. The other two balances are checked as well, so a payment into several
// currencies would be noticed.
TEST_F(LiveEventEndScreens, KeysOfTileOrderTwoArePaidAsKeysBAndShownWithKeyB) {
    ASSERT_NO_FATAL_FAILURE(run_(TournamentGameMode::CHALLENGE_RUSH, 4, 0, 2));
    success->ShowSuccessScreen(false);
    EXPECT_FALSE(success->liveEventRewardsPanel.KeyA->activeSelf());
    EXPECT_TRUE(success->liveEventRewardsPanel.KeyB->activeSelf());
    EXPECT_FALSE(success->liveEventRewardsPanel.KeyC->activeSelf());
    toRewardStep();
    claim();
    success->liveEventRewardsPanel.ContinueButton->click();
    EXPECT_EQ(gd->getKeys(GameCurrency::KEYS_B), 3);
    EXPECT_EQ(gd->getKeys(GameCurrency::KEYS_A), 0);
    EXPECT_EQ(gd->getKeys(GameCurrency::KEYS_C), 0);
}

TEST_F(LiveEventEndScreens, ARunBelowTheFirstSetIsShownTheNextRewardAndPaidNothing) {
    // Index -1 means that no set was reached, in keeping with a score of 3 against the threshold
    // of 10. The panel still names a set, but only as the next reward, and there is nothing to
    // claim.
    ASSERT_NO_FATAL_FAILURE(run_(TournamentGameMode::KILLING_FEAST, 3, -1));
    const int coins = gd->getCoins();
    success->ShowSuccessScreen(false);
    toRewardStep();
    EXPECT_FALSE(shown(success->liveEventRewardsPanel.ClaimRewardsButton));
    EXPECT_TRUE(shown(success->liveEventRewardsPanel.ContinueButton));
    EXPECT_EQ(success->liveEventRewardsPanel.RewardsHeaderText->text(), Localizer::text("NEXT_REWARD"));
    success->liveEventRewardsPanel.ContinueButton->click();
    EXPECT_EQ(gd->getCoins(), coins);
    EXPECT_EQ(gd->getKeys(GameCurrency::KEYS_A), 0);
    const auto ends = hm::test::sentPayloads("liveEvent.end");
    ASSERT_EQ(ends.size(), 1u) << "a run without a claim is reported on Continue";
    EXPECT_EQ(hm::test::field(ends[0], "result"), "success");
}

TEST_F(LiveEventEndScreens, TheClaimTakesTheReviveAwayForGood) {
    ASSERT_NO_FATAL_FAILURE(run_(TournamentGameMode::KILLING_FEAST, 20, 0));
    videosWatched();
    success->ShowSuccessScreen(true);
    toRewardStep();
    // The revive has to be on offer before the claim, or its absence afterwards would prove
    // nothing.
    ASSERT_TRUE(shown(success->liveEventRewardsPanel.ReviveForAdButton));
    claim();
    EXPECT_FALSE(shown(success->liveEventRewardsPanel.ReviveForAdButton));
    EXPECT_FALSE(shown(success->liveEventRewardsPanel.ReviveForGemsButton));
    // Both callbacks are called past their hidden buttons. A revive would hide the screen, and one
    // by video would also add a placement, so the two checks below cover both ways.
    success->reviveForAdButtonCallback();
    success->reviveForGemsButtonCallback();
    EXPECT_TRUE(success->isShown()) << "a claimed run no longer revives from this showing";
    EXPECT_TRUE(placements.empty());
}

TEST_F(LiveEventEndScreens, AReviveForGemsIsOfferedOnlyWhenThePlayerCanPay) {
    // The expectation is worked out from the screen's own price. With a price of 5, for example, 4
    // gems must hide the button and 5 must show it, as having exactly the price is enough.
    for (int gems : {4, 5}) {
        SCOPED_TRACE(gems);
        ASSERT_NO_FATAL_FAILURE(run_(TournamentGameMode::KILLING_FEAST, 20, 0, 1, "100 COINS", kGemsReplaceVideos));
        // Spending the whole balance first makes the added amount the exact balance, whatever the
        // profile starts with.
        gd->spendGems(gd->getGems());
        gd->addGems(gems, "Test", false);
        success->ShowSuccessScreen(true);
        EXPECT_EQ(shown(success->liveEventRewardsPanel.ReviveForGemsButton), gems >= success->reviveForHCAmount());
        EXPECT_FALSE(shown(success->liveEventRewardsPanel.ReviveForAdButton));
        TearDown();
        SetUp();
    }
}

// The argument of ShowFailScreen tells a failed objective (true) from a death (false). A stored
// revive, gems and videos are all provided beforehand, so a hidden button is the screen's choice
// and not a lack of means.
TEST_F(LiveEventEndScreens, AFailedObjectiveOffersNoReviveADeathWithAStoredReviveOffersOnlyThat) {
    ASSERT_NO_FATAL_FAILURE(run_(TournamentGameMode::HORDE, 0, 0));
    videosWatched();
    gd->AddUsableRevives(1);
    gd->addGems(50, "Test", false);
    fail->ShowFailScreen(true);
    EXPECT_FALSE(shown(fail->reviveForUsableRevivesButton));
    EXPECT_FALSE(shown(fail->reviveForAdButton));
    EXPECT_FALSE(shown(fail->reviveForGemsButton));
    EXPECT_TRUE(shown(fail->repeatButton));
    EXPECT_FALSE(fail->failPanel->activeSelf()) << "the panel comes 3 s after a failed objective";
    // The extra tenth of a second carries the clock past the 3 s delay whatever the rounding of
    // the frame steps.
    stepSeconds(3.1f);
    EXPECT_TRUE(fail->failPanel->activeSelf());

    fail->ShowFailScreen(false);
    EXPECT_TRUE(shown(fail->reviveForUsableRevivesButton));
    EXPECT_FALSE(shown(fail->reviveForAdButton)) << "even with gems and a video, only the stored revive";
    EXPECT_FALSE(shown(fail->reviveForGemsButton));
    // The click uses up the only stored revive and hides the screen, so the next death has to fall
    // through to the video.
    fail->reviveForUsableRevivesButton->click();
    EXPECT_EQ(gd->getUsableRevives(), 0);
    EXPECT_FALSE(fail->isShown());
    fail->ShowFailScreen(false);
    EXPECT_FALSE(shown(fail->reviveForUsableRevivesButton));
    EXPECT_TRUE(shown(fail->reviveForAdButton)) << "the next death offers the video";
}

TEST_F(LiveEventEndScreens, ARevivedRunShownAgainAddsOnlyTheExperienceGainedSince) {
    ASSERT_NO_FATAL_FAILURE(run_(TournamentGameMode::KILLING_FEAST, 20, 0));
    videosWatched();
    // Experience is compared with this starting value, so the test does not depend on what the
    // profile begins with.
    const int start = gd->GetExperience();
    gd->recordGoblinKill(40);
    success->ShowSuccessScreen(true);
    EXPECT_EQ(gd->GetExperience(), start + 40);
    toRewardStep();
    success->reviveForAdButtonCallback();
    EXPECT_FALSE(success->isShown()) << "the revive hides the screen";
    gd->recordGoblinKill(15);
    success->ShowSuccessScreen(false);
    // The second showing adds 15 and not 55 again; granting the full total each time would give 40
    // + 55 = 95.
    EXPECT_EQ(gd->GetExperience(), start + 55) << "the 40 before the revive count once";
    // The screen reports the total over both showings, 40 + 15, and not just the last part.
    EXPECT_EQ(success->xpGranted(), 55);
}

} // namespace
} // namespace hm::game::test
