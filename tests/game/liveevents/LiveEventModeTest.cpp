/*
 * Tests the live-event mode and what surrounds it in a run: reward sets and thresholds, the timer
 * and its text, spawn points, score rules, the run controller's start, death and banner handling,
 * the enemy arrow and the endless rewards bar. Tests that need a run call begin() and controller()
 * first and then make a mode, whose fields are filled in by a callback. Time passes only through
 * stepped frames or seconds, which lets delays be pinned from both sides. The pure rules are
 * tested through static functions without any run. Tests that change the time scale or the
 * spawned-enemy count put them back, because both are shared by the whole process.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/time/Time.h"
#include "game/combat/AttackTarget.h"
#include "game/core/Localizer.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/liveevents/EndlessRewardsBar.h"
#include "game/liveevents/HordeLiveEvent.h"
#include "game/liveevents/IndicateClosestEnemy.h"
#include "game/liveevents/LiveEventTimer.h"
#include "game/mission/LevelInfo.h"
#include "tests/game/liveevents/LiveEventRunSupport.h"

namespace hm::game::test {
namespace {

// ---- the mode base ----

class LiveEventModeBase : public LiveEventRunFixture {};

// Thresholds are steps and not totals: 60, 30, 30 give sums of 60, 90 and 120. The previous sum is
// the total before the current step, so progress within a set can be measured between the two.
TEST_F(LiveEventModeBase, ThreeThresholdsClimbCumulativelyThenTheIndicatorTurnsFinal) {
    ASSERT_NO_FATAL_FAILURE(begin());
    GameObject* indicatorTpl = indicatorTemplate(3);
    controller();
    ProbeMode* m = mode<ProbeMode>([&](ProbeMode& p) {
        p.rewardSetCount = 3;
        p.rewardSetsThresholdsString = "60, 30, 30";
        p.rewardIndicatorToSpawn = indicatorTpl;
    });
    EXPECT_EQ(m->thresholds(), (std::vector<std::int32_t>{60, 30, 30}));
    EXPECT_EQ(m->getCurrentThresholdSum(), 60);
    EXPECT_EQ(m->getPreviousThresholdSum(), 0);
    LiveEventRewardsIndicator* indicator = m->rewardIndicatorInstance();
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->transform()->parent(), canvas) << "made on the run's canvas";
    m->changeRewardSet();
    EXPECT_EQ(m->getCurrentThresholdSum(), 90);
    EXPECT_EQ(m->getPreviousThresholdSum(), 60);
    m->changeRewardSet();
    EXPECT_EQ(m->getCurrentThresholdSum(), 120);
    EXPECT_TRUE(m->isThereNextRewardsSet());
    EXPECT_TRUE(indicator->acceptsIncomingProgress());
    // This third change goes past the last set. The sum must stay at 120, since there is no fourth
    // threshold to add, and from here on the indicator refuses progress.
    m->changeRewardSet();
    EXPECT_FALSE(m->isThereNextRewardsSet());
    EXPECT_EQ(m->getCurrentThresholdSum(), 120) << "the last sum stays";
    EXPECT_FALSE(indicator->acceptsIncomingProgress());
    // The requested 0.3 is ignored: in the final look the fill stays full, the left text becomes
    // the reward label and the right value is hidden.
    indicator->SetRewardProgress(0.3f, true);
    EXPECT_FLOAT_EQ(indicator->RewardProgressImage->fillAmount(), 1.0f) << "the final look keeps a full fill";
    EXPECT_EQ(indicator->LeftSideValue->text(), Localizer::text("YOUR_REWARD"));
    EXPECT_FALSE(indicator->RightSideValue->gameObject()->activeSelf());
}

TEST_F(LiveEventModeBase, BlanksAroundThresholdsParseAsTheSameList) {
    ASSERT_NO_FATAL_FAILURE(begin());
    controller();
    // The list arrives as typed text, so blanks before, after and between the commas must not
    // change the numbers or their count.
    for (const char* text : {"60,30,30", "60, 30, 30", " 60 ,30 , 30 ", "60 ,   30,30   "}) {
        SCOPED_TRACE(text);
        ProbeMode* m = mode<ProbeMode>([&](ProbeMode& p) {
            p.rewardSetCount = 3;
            p.rewardSetsThresholdsString = text;
        });
        EXPECT_EQ(m->thresholds(), (std::vector<std::int32_t>{60, 30, 30}));
    }
}

TEST_F(LiveEventModeBase, RewardIndexMinusOneAppliesSetZeroAndTheLaterEntryOfAKindWins) {
    ASSERT_NO_FATAL_FAILURE(begin());
    controller();
    ProbeMode* m = mode<ProbeMode>([&](ProbeMode& p) {
        p.rewardSetCount = 2;
        p.rewardSetsThresholdsString = "10,10";
        // Coins are named twice in the first set; the entries do not add up, so the expected
        // amount is 25 and not 35. Keys appear only in the second set, which shows below which set
        // was applied.
        p.liveEventRewards = {CustomReward::ConvertToCustomRewards("10 COINS, 2 GEMS, 25 COINS"),
                              CustomReward::ConvertToCustomRewards("99 COINS, 4 KEYS")};
        p.rewardIndex = -1;
    });
    LiveEventMode::Rewards r = m->GetRewards();
    EXPECT_EQ(r.CoinsAmount, 25);
    EXPECT_EQ(r.GemsAmount, 2);
    EXPECT_EQ(r.KeyAmount, 0);
    // There are only two sets, so index 7 is brought down to the last one, index 1.
    m->rewardIndex = 7;
    r = m->GetRewards();
    EXPECT_EQ(r.CoinsAmount, 99) << "an index past the sets applies the last";
    EXPECT_EQ(r.KeyAmount, 4);
    // The amounts live on in the mode between calls: the second set overwrites coins and keys but
    // names no gems, so the 2 from the first call remain. The order of the two GetRewards calls
    // matters for this check.
    EXPECT_EQ(r.GemsAmount, 2) << "a kind the set does not name keeps its amount";
}

// The number at the end of each attribute name is the zero-based set index, here 2 to match
// rewardIndex. Each tournament leaves out one more of the higher leagues, and the coin amount
// tells which row was used: 4 for Platinum, 3 for Gold, 2 for Silver, 1 for Bronze and 7 for the
// template's own set.
TEST_F(LiveEventModeBase, ASetMissingInThePlayersLeagueFallsBackLeagueByLeagueThenToTheBuiltInRow) {
    ASSERT_NO_FATAL_FAILURE(begin(R"({
        "Tournament901": {"RewardSetsCount": "3", "RewardSetsThresholds": "1,1,1", "GameplayRewardsPlatinum_2": "4 COINS",
                          "GameplayRewardsGold_2": "3 COINS", "GameplayRewardsBronze_2": "1 COINS"},
        "Tournament902": {"RewardSetsCount": "3", "RewardSetsThresholds": "1,1,1", "GameplayRewardsGold_2": "3 COINS",
                          "GameplayRewardsSilver_2": "2 COINS"},
        "Tournament903": {"RewardSetsCount": "3", "RewardSetsThresholds": "1,1,1", "GameplayRewardsSilver_2": "2 COINS",
                          "GameplayRewardsBronze_2": "1 COINS"},
        "Tournament904": {"RewardSetsCount": "3", "RewardSetsThresholds": "1,1,1", "GameplayRewardsBronze_2": "1 COINS"},
        "Tournament905": {"RewardSetsCount": "3", "RewardSetsThresholds": "1,1,1"}})"));
    leagues();
    gd->setTournamentLeagueIndex(TournamentGameMode::HORDE, 3);
    controller();
    const struct {
        int tournamentId;
        int coins;
    } cases[] = {{901, 4}, {902, 3}, {903, 2}, {904, 1}, {905, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tournamentId);
        // A copy keeps the fixture's tournament unchanged; only the id differs, which selects the
        // remote row. The session must hold it before the mode is made, since the mode takes its
        // settings from there.
        Tournament t = tournament;
        t.tournamentId = c.tournamentId;
        gd->setSessionLiveEvent(t);
        ProbeMode* m = mode<ProbeMode>([&](ProbeMode& p) {
            // Deliberately differs from the remote count of 3, so that the length check below
            // shows which of the two was used.
            p.rewardSetCount = 1;
            p.liveEventRewards = {{}, {}, CustomReward::ConvertToCustomRewards("7 COINS")};
            p.rewardIndex = 2;
        });
        ASSERT_EQ(m->getCustomRewardsLength(), 3) << "the remote count replaces the template's";
        EXPECT_EQ(m->GetRewards().CoinsAmount, c.coins);
    }
}

// Only the count falls back to the template. The thresholds of the same remote row are still
// taken, so one bad attribute does not discard the others. The highest index is the count minus
// one, here 1.
TEST_F(LiveEventModeBase, ACountThatIsNoWholeNumberKeepsTheTemplatesCount) {
    ASSERT_NO_FATAL_FAILURE(begin(R"({"Tournament900": {"RewardSetsCount": "three", "RewardSetsThresholds": "5,5"}})"));
    controller();
    ProbeMode* m = mode<ProbeMode>([&](ProbeMode& p) { p.rewardSetCount = 2; });
    EXPECT_EQ(m->getCustomRewardsLength(), 2);
    EXPECT_EQ(m->GetMaxRewardIndex(), 1);
    EXPECT_EQ(m->thresholds(), (std::vector<std::int32_t>{5, 5}));
}

TEST_F(LiveEventModeBase, TheTimerCountsWholeHundredthsAndNeverGoesBelowZero) {
    ASSERT_NO_FATAL_FAILURE(begin());
    controller();
    ProbeMode* m = mode<ProbeMode>([](ProbeMode&) {});
    // Taking half a second from a timer at zero must leave it at zero, and it must leave no debt
    // either, or the additions below would count too low.
    m->decreaseTimer(0.5f);
    EXPECT_EQ(m->timerCount(), 0u);
    m->increaseTimer(0.005f);
    EXPECT_EQ(m->timerCount(), 0u) << "half a tick waits in the accumulator";
    m->increaseTimer(0.005f);
    EXPECT_EQ(m->timerCount(), 1u);
    // Adding 8344 single hundredths to the one already counted gives 8345, or 83.45 s. Building it
    // up in small steps also shows that rounding errors do not lose or add a tick over a long run.
    for (int i = 0; i < 8344; ++i) m->increaseTimer(0.01f);
    EXPECT_EQ(m->timerCount(), 8345u);
    EXPECT_FLOAT_EQ(m->getActualTime(), 83.45f);
    // Two hundredths back from 8345 gives 8343, so subtraction uses the same whole ticks as
    // addition.
    m->decreaseTimer(0.02f);
    EXPECT_EQ(m->timerCount(), 8343u);
}

// Hundredths are cut off and not rounded, so 83.456 s gives 01:23.45. Hours appear only from 3600
// s on and without a leading zero: 3723.5 s is 1 h, 2 min and 3.5 s. A negative time is written as
// zero.
TEST(LiveEventTimerText, WritesMinutesSecondsAndHundredthsWithHoursFromOneHourOn) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{0.0f, "00:00.00"},     {3599.5f, "59:59.50"},  {3600.0f, "1:00:00.00"},
                 {83.456f, "01:23.45"},  {3723.5f, "1:02:03.50"}, {-4.0f, "00:00.00"}};
    for (const auto& c : cases) EXPECT_EQ(LiveEventTimer::getTimeString(c.seconds), c.text) << c.seconds;
}

// Direction of a ground point as seen from the centre, in degrees from 0 up to 360, counted from
// +x towards +z. The rectangle lies on the ground, so its y is the world's z. For the centre (100,
// 50) the point (100, 0) gives -90 from atan2 and so 270 here.
float angleOf(Vector3 p, Vector2 centre) {
    float a = std::atan2(p.z - centre.y, p.x - centre.x) * 180.0f / std::numbers::pi_v<float>;
    return a < 0 ? a + 360.0f : a;
}

TEST(LiveEventSpawnPoints, FourRaysFromAStartOfZeroPointNearTheFourDirectionsTowardsTheBorder) {
    const Rect rect(0, 0, 200, 100);
    // Accepts each point unchanged, so the checks see the raw spread and not a position moved by
    // the ground search.
    const LiveEventMode::GroundSample onGround = [](Vector3 p, Vector3& out) {
        out = p;
        return true;
    };
    // The positions are random within limits; several fixed seeds try more than one draw and still
    // give the same result on each run.
    for (int seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(seed);
        Random::initState(seed);
        const std::vector<Vector3> points = LiveEventMode::spreadSpawnPoints(rect, 4, 0, onGround, 16);
        ASSERT_EQ(points.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            const Vector3 p = points[static_cast<std::size_t>(i)];
            float d = std::fabs(angleOf(p, rect.center()) - 90.0f * static_cast<float>(i));
            // Angles wrap around, so the shorter way is taken: a point at 355 degrees is 5 away
            // from ray 0 and not 355.
            if (d > 180.0f) d = 360.0f - d;
            // A ray may stray by an eighth of the 90 degrees between neighbours, which is 11.25.
            // The small extra only covers float rounding.
            EXPECT_LE(d, 11.25f + 1e-3f) << "ray " << i;
            // The distance to the border depends on the angle, so it is measured along the point's
            // own direction. Straight along +x it is 100, which puts the point between 54 and 92.5
            // from the centre, away from both the middle and the edge.
            const Vector2 edge = LiveEventMode::projectToRectEdgeRad(rect, angleOf(p, rect.center()));
            const float full = std::hypot(edge.x - 100.0f, edge.y - 50.0f);
            const float along = std::hypot(p.x - 100.0f, p.z - 50.0f);
            EXPECT_GE(along, 0.54f * full - 1e-3f);
            EXPECT_LE(along, 0.925f * full + 1e-3f);
        }
    }
}

// The angle is given in degrees and may be negative. The centre is (100, 50), and the nearer side
// decides: at 45 degrees the top is reached after 50 up, when x has also moved by 50, so the ray
// leaves at (150, 100) and not at the right side.
TEST(LiveEventSpawnPoints, TheBorderOfEachSideIsWhereTheRayLeavesTheRectangle) {
    const Rect rect(0, 0, 200, 100);
    const struct {
        float angle;
        Vector2 edge;
    } cases[] = {{0, {200, 50}}, {90, {100, 100}}, {180, {0, 50}}, {270, {100, 0}}, {45, {150, 100}}, {-45, {150, 0}}};
    for (const auto& c : cases) {
        const Vector2 e = LiveEventMode::projectToRectEdgeRad(rect, c.angle);
        EXPECT_NEAR(e.x, c.edge.x, 1e-3f) << c.angle;
        EXPECT_NEAR(e.y, c.edge.y, 1e-3f) << c.angle;
    }
}

TEST(LiveEventSpawnPoints, ASearchWithoutGroundGivesUpAfterItsBoundAndKeepsWhatItFound) {
    const Rect rect(0, 0, 200, 100);
    int calls = 0;
    const LiveEventMode::GroundSample never = [&](Vector3, Vector3&) {
        ++calls;
        return false;
    };
    Random::initState(3);
    EXPECT_TRUE(LiveEventMode::spreadSpawnPoints(rect, 4, 10, never, 16).empty());
    // The bound of 16 is tested after the sample is taken, so a seventeenth call still happens
    // before the search stops. This is what keeps a level without ground from hanging the game.
    EXPECT_EQ(calls, 17) << "the attempt past the bound ends the search";

    int n = 0;
    const LiveEventMode::GroundSample everyOther = [&](Vector3 p, Vector3& out) {
        out = p;
        // The first call fails, the second succeeds and so on. Four points therefore cost about
        // eight samples, well within the bound of 16.
        return (n++ % 2) == 1;
    };
    EXPECT_EQ(LiveEventMode::spreadSpawnPoints(rect, 4, 10, everyOther, 16).size(), 4u) << "failures buy extra attempts";
    // The counter is shared by both lambdas through the capture, so it has to start from zero
    // again for firstOnly to accept its first call.
    n = 0;
    const LiveEventMode::GroundSample firstOnly = [&](Vector3 p, Vector3& out) {
        out = p;
        return n++ == 0;
    };
    // One point is found and then the bound of 5 ends the search; the result is shorter than asked
    // for, so the number of points returned can be less than the number requested.
    EXPECT_EQ(LiveEventMode::spreadSpawnPoints(rect, 4, 10, firstOnly, 5).size(), 1u);
}

// ---- the run controller ----

TEST(LiveEventScoreRules, WhichScoreIsBetterPerMode) {
    // In horde the left score is better when it is lower, and a right score of 0 or -1 counts as
    // no time at all, so 7000 beats both. In the other two modes only a strictly higher score is
    // better. NONE and a number outside the enum never report a better score.
    const struct {
        TournamentGameMode mode;
        std::int32_t left, right;
        bool better;
    } cases[] = {
        {TournamentGameMode::HORDE, 5000, 6000, true},          {TournamentGameMode::HORDE, 7000, 6000, false},
        {TournamentGameMode::HORDE, 7000, 0, true},             {TournamentGameMode::HORDE, 7000, -1, true},
        {TournamentGameMode::KILLING_FEAST, 5, 5, false},       {TournamentGameMode::KILLING_FEAST, 6, 5, true},
        {TournamentGameMode::CHALLENGE_RUSH, 4, 5, false},      {TournamentGameMode::NONE, 1, 0, false},
        {static_cast<TournamentGameMode>(9), 1, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LiveEventModeController::IsScoreBetter(c.mode, c.left, c.right), c.better)
            << static_cast<int>(c.mode) << " " << c.left << " vs " << c.right;
}

// A horde score counts hundredths of a second, so 8345 is 83.45 s and 372350 is 3723.5 s. The
// other two modes write the plain number. For NONE and for unknown values the score is ignored and
// "0" is written.
TEST(LiveEventScoreRules, HowAScoreIsWritten) {
    const struct {
        TournamentGameMode mode;
        std::int32_t score;
        const char* text;
    } cases[] = {
        {TournamentGameMode::HORDE, 8345, "01:23.45"},   {TournamentGameMode::HORDE, 372350, "1:02:03.50"},
        {TournamentGameMode::HORDE, 0, "00:00.00"},      {TournamentGameMode::NONE, 42, "0"},
        {TournamentGameMode::KILLING_FEAST, 42, "42"},   {TournamentGameMode::CHALLENGE_RUSH, 7, "7"},
        {static_cast<TournamentGameMode>(-3), 42, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LiveEventModeController::GetProgressRepresentation(c.mode, c.score), c.text) << c.score;
}

class LiveEventRunController : public LiveEventRunFixture {};

TEST_F(LiveEventRunController, TheStartSequenceShowsTheDescriptionAndStartsTheMode5Point3SecondsIn) {
    ASSERT_NO_FATAL_FAILURE(begin());
    controller();
    ProbeMode* m = mode<ProbeMode>([](ProbeMode&) {});
    stepFrames(1);
    // Read only after the first frame, when the handler it refers to sits on the run's canvas and
    // already shows the mode's start text.
    CenterInfoHandler* centre = run->centerInfo.centerInfoHandlerTemplate.get();
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->transform()->parent(), canvas);
    EXPECT_EQ(centre->shownText(), "PROBE START");
    stepSeconds(3.0f);
    EXPECT_TRUE(centre->gameObject()->activeSelf());
    EXPECT_FALSE(m->IsObjectiveActive());
    // Together with the 3 s above this reaches 5.2 s, just before the start, and the next step
    // reaches 5.4 s. The two checks enclose the moment of 5.3 s without depending on an exact
    // frame.
    stepSeconds(2.2f);
    EXPECT_FALSE(m->IsObjectiveActive()) << "5.2 s";
    stepSeconds(0.2f);
    EXPECT_TRUE(m->IsObjectiveActive()) << "5.4 s";
    EXPECT_FALSE(centre->gameObject()->activeSelf()) << "the text is gone when the mode starts";
}

TEST_F(LiveEventRunController, TheHerosDeathEndsAHordeOrAnUnscoredRunOnTheFailureScreenElseOnTheSuccessScreen) {
    const struct {
        bool horde;
        std::int32_t score;
        bool failure;
    } cases[] = {{true, 500, true}, {false, 0, true}, {false, 1, false}};
    ASSERT_NO_FATAL_FAILURE(begin({}, TournamentGameMode::KILLING_FEAST));
    controller();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.horde) + " " + std::to_string(c.score));
        // The three cases share one controller and one mission, so what the previous mode left in
        // the mission's objectives is removed before the next mode is made.
        stage.mission->ObjectivesData.clear();
        if (c.horde) {
            HordeLiveEvent* h = mode<HordeLiveEvent>([](HordeLiveEvent&) {});
            // A horde's score is its time, so it is reached by running the timer: 500 steps of a
            // hundredth are 5 s. The run still ends in failure, because a horde cut short by death
            // has no valid time, however long it lasted.
            for (int i = 0; i < c.score; ++i) h->increaseTimer(0.01f);
        } else {
            mode<ProbeMode>([&](ProbeMode& p) { p.score = c.score; });
        }
        // Both screens are hidden again before each death, or a screen left open by the previous
        // case would be taken for the answer to this one.
        fail->resultsBase->setActive(false);
        success->resultsBase->setActive(false);
        run->PlayerDied();
        EXPECT_EQ(fail->resultsBase->activeSelf(), c.failure);
        EXPECT_EQ(success->isShown(), !c.failure);
    }
}

// The banner runs on real time, so a slowed or stopped game (scale 0) must not stretch or freeze
// it. The three rewards carry different amounts, which tells from the text alone which one is
// showing.
TEST_F(LiveEventRunController, RewardsQueuedInOneFrameTakeOneBannerEachAtAnyTimeScale) {
    ASSERT_NO_FATAL_FAILURE(begin());
    controller();
    mode<ProbeMode>([](ProbeMode&) {});
    stepFrames(1);
    for (float scale : {1.0f, 0.25f, 0.0f}) {
        SCOPED_TRACE(scale);
        Time::setTimeScale(scale);
        for (int amount : {1, 2, 3}) run->ShowRewardPopup(RewardType::REWARD_COINS, amount);
        stepFrames(1);
        for (int amount : {1, 2, 3}) {
            SCOPED_TRACE(amount);
            // The banner may be between two rewards at this point; one more frame lets the next
            // one take it.
            if (!banner->gameObject()->activeSelf()) stepFrames(1);
            ASSERT_TRUE(banner->gameObject()->activeSelf());
            EXPECT_FALSE(banner->IsReady());
            EXPECT_EQ(banner->RewardAmountTexts[0]->text(), "x" + std::to_string(amount));
            // The shown reward has already left the queue, so the count is 2, 1 and then 0.
            EXPECT_EQ(run->queuedRewards(), static_cast<std::size_t>(3 - amount));
            stepSeconds(2.9f);
            EXPECT_FALSE(banner->IsReady()) << "busy for three real seconds";
            EXPECT_TRUE(banner->gameObject()->activeSelf());
            // Ready again at 3 s: the last one leaves the banner hidden, the others hand over to
            // the next reward in the frame after.
            int frames = 0;
            // Stops when the banner is free or has gone on to the next amount, since with rewards
            // waiting it may never be seen as ready. The limit of ten frames keeps a stuck banner
            // from looping forever; the check below then fails.
            while (frames < 10 && !banner->IsReady() && banner->RewardAmountTexts[0]->text() == "x" + std::to_string(amount)) {
                stepFrames(1);
                ++frames;
            }
            EXPECT_LE(frames, 7) << "within 3.04 s";
            if (amount == 3) {
                EXPECT_TRUE(banner->IsReady());
                EXPECT_FALSE(banner->gameObject()->activeSelf());
            }
        }
    }
    // The scale is global, and a value of 0 left behind would stop game time for the tests that
    // follow.
    Time::setTimeScale(1.0f);
}

// Tile orders outside 1 to 3 are brought to the nearest end: 0 shows the first key and 7 the
// third.
TEST_F(LiveEventRunController, AKeyRewardShowsTheKeyOfTheTournamentsTileOrder) {
    const struct {
        int tileOrder;
        int key;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {7, 3}};
    ASSERT_NO_FATAL_FAILURE(begin());
    controller();
    // The three sprites look the same but are separate objects, so the comparison below is about
    // which one is shown.
    banner->rewardIconKeyA = Sprite::create(Texture2D::create(2, 2), Rect(0, 0, 2, 2));
    banner->rewardIconKeyB = Sprite::create(Texture2D::create(2, 2), Rect(0, 0, 2, 2));
    banner->rewardIconKeyC = Sprite::create(Texture2D::create(2, 2), Rect(0, 0, 2, 2));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tileOrder);
        Tournament t = tournament;
        t.tileOrderValue = c.tileOrder;
        gd->setSessionLiveEvent(t);
        banner->SetReward(RewardType::REWARD_KEYS, 5, nullptr, false);
        const auto& expected = c.key == 1 ? banner->rewardIconKeyA : c.key == 2 ? banner->rewardIconKeyB : banner->rewardIconKeyC;
        EXPECT_EQ(banner->RewardIcon->sprite(), expected);
        EXPECT_EQ(banner->RewardAmountTexts[0]->text(), "x5");
        EXPECT_TRUE(banner->Reward->activeSelf());
    }
    banner->SetReward(RewardType::REWARD_COINS, 9, nullptr, true);
    EXPECT_FALSE(banner->Reward->activeSelf()) << "an already won reward hides the reward part";
}

TEST_F(LiveEventRunController, TheArrowPointsAtAFewFarEnemiesOnly) {
    ASSERT_NO_FATAL_FAILURE(begin());
    GameObject* levelInfo = GameObject::create("LevelInfo");
    levelInfo->addComponent<LevelInfo>();
    hero->transform()->setPosition(Vector3::zero());
    GameObject* enemy = GameObject::create("Enemy");
    enemy->addComponent<CapsuleCollider>();
    enemy->addComponent<HealthHandler>()->type = HealthType::TYPE_HOSTILE;
    enemy->addComponent<AttackTarget>();
    enemy->transform()->setPosition(Vector3(8, 0, 0));
    auto* arrow = GameObject::create("Arrow")->addComponent<IndicateClosestEnemy>();
    stepFrames(2);
    const struct {
        int alive;
        float distance;
        bool shows;
    } cases[] = {{0, 8.0f, false}, {11, 8.0f, false}, {1, 8.0f, true}, {10, 8.0f, true}, {1, 7.3f, false}, {1, 7.5f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.alive) + " at " + std::to_string(c.distance));
        // The count is set by hand while the same enemy stays in the scene, so the cases with 0
        // and 11 show that the count decides even when a far enemy is there to point at.
        SpawnerUtils::EnemiesSpawnedCount = c.alive;
        enemy->transform()->setPosition(Vector3(c.distance, 0, 0));
        stepFrames(1);
        EXPECT_EQ(arrow->isIndicating(), c.shows);
    }
    SpawnerUtils::EnemiesSpawnedCount = 1;
    // The enemy moves from the +x side to the +z side at the same distance, so only the direction
    // changes. The arrow gets time to travel, and just the side it ends on and its height are
    // checked.
    enemy->transform()->setPosition(Vector3(0, 0, 8));
    stepSeconds(1.5f);
    const Vector3 at = arrow->transform()->position();
    EXPECT_GT(at.z, 0.5f) << "it goes round to the enemy's side";
    EXPECT_NEAR(at.y, 0.2f, 1e-3f);
    // The count is static and is not tied to this test's objects, so it is put back for the tests
    // that follow.
    SpawnerUtils::EnemiesSpawnedCount = 0;
}

// ---- the endless rewards bar ----

EndlessRewardsReward* slotTemplate() {
    GameObject* root = RectTransform::create("Slot")->gameObject();
    // Kept inactive while its parts are attached; it serves only as the pattern from which the bar
    // makes its slots.
    root->setActive(false);
    // The width of 100 is the distance between neighbouring slots, and the positions checked in
    // the bar test come from it.
    static_cast<RectTransform*>(root->transform())->setSizeDelta(Vector2(100, 60));
    auto* slot = root->addComponent<EndlessRewardsReward>();
    slot->rewardGO = GameObject::create("Reward", root->transform());
    slot->rewardBG = RectTransform::create("Background", root->transform())->gameObject()->addComponent<Image>();
    slot->rewardIcon = RectTransform::create("Icon", slot->rewardGO->transform())->gameObject()->addComponent<Image>();
    slot->rewardAmount = RectTransform::create("Amount", slot->rewardGO->transform())->gameObject()->addComponent<Text>();
    slot->doneStateGO.emplace_back(GameObject::create("Done", root->transform()));
    slot->progressbar = RectTransform::create("Fill", root->transform())->gameObject()->addComponent<Image>();
    slot->emptyProgressbar = RectTransform::create("EmptyFill", root->transform())->gameObject()->addComponent<Image>();
    return slot;
}

TEST_F(LiveEventRunController, TheRewardsBarShiftsTheWonRewardIntoTheFirstSlotAndQueuesItsBanner) {
    ASSERT_NO_FATAL_FAILURE(begin());
    controller();
    mode<ProbeMode>([](ProbeMode&) {});
    GameObject* go = RectTransform::create("Bar")->gameObject();
    // The bar is inactive until its slot template is set, because activating it is what makes the
    // five slots.
    go->setActive(false);
    auto* bar = go->addComponent<EndlessRewardsBar>();
    bar->templateToSpawn = slotTemplate();
    go->setActive(true);
    ASSERT_EQ(bar->slots().size(), 5u);
    // Only two rewards are given for the four slots after the empty first one. The last reward
    // repeats, so slots 2 to 4 all show the 3 gems.
    bar->AddReward(RewardType::REWARD_COINS, 10, nullptr, 0);
    bar->AddReward(RewardType::REWARD_GEMS, 3, nullptr, 0);
    bar->InitializePanel();
    auto amount = [&](int i) { return bar->slots()[static_cast<std::size_t>(i)]->Amount(); };
    EXPECT_FALSE(bar->slots()[0]->rewardGO->activeSelf()) << "slot 0 starts empty";
    EXPECT_EQ(amount(1), 10);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(amount(i), 3) << i;
    EXPECT_FLOAT_EQ(bar->slots()[1]->transform()->localPosition().x, 100.0f) << "one slot width apart";

    bar->setProgress(0.4f);
    // The reward is returned at once and its banner is queued, while the slide on the bar runs on
    // for about two seconds.
    const CustomReward won = bar->RewardGiven();
    EXPECT_EQ(won.rewardType, RewardType::REWARD_COINS);
    EXPECT_EQ(won.amount, 10);
    EXPECT_EQ(run->queuedRewards(), 1u) << "the banner shows it when it is free";
    stepSeconds(1.0f);
    // Half of the way from 100 to 0 after one second; the tolerance allows for a frame or so of
    // movement.
    EXPECT_NEAR(bar->slots()[1]->transform()->localPosition().x, 50.0f, 2.5f) << "half-way through the slide";
    stepSeconds(1.1f);
    EXPECT_EQ(bar->runningSlides(), 0);
    EXPECT_FALSE(bar->isFirstReward());
    // The slots do not stay shifted. When the slide ends they return to their old positions and
    // their contents move on by one instead, so slot 0 now holds the 10 coins and slot 1 the gems.
    EXPECT_FLOAT_EQ(bar->slots()[1]->transform()->localPosition().x, 100.0f);
    EXPECT_TRUE(bar->slots()[0]->rewardGO->activeSelf());
    EXPECT_EQ(amount(0), 10);
    EXPECT_TRUE(bar->slots()[0]->rewardBG->gameObject()->activeSelf());
    EXPECT_FALSE(bar->slots()[0]->doneStateGO[0]->activeSelf()) << "reached, without the won look";
    for (int i = 1; i < 5; ++i) EXPECT_EQ(amount(i), 3) << i;
    // The progress set before the reward was given survives the slide, and it now appears on the
    // fill of slot 0.
    EXPECT_FLOAT_EQ(bar->slots()[0]->progressbar->fillAmount(), 0.4f) << "the progress is restored on the new fill";
}

} // namespace
} // namespace hm::game::test
