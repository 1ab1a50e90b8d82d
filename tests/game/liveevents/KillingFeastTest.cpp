#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/liveevents/KillingFeastLiveEvent.h"
#include "game/objectives/CollectHandler.h"
#include "tests/game/liveevents/LiveEventEnemies.h"
#include "tests/game/liveevents/LiveEventRunSupport.h"

namespace hm::game::test {
namespace {

class KillingFeast : public LiveEventRunFixture {
protected:
    // A feast under a run controller, with an hourglass template and `thresholds`.
    KillingFeastLiveEvent* feast(const std::string& thresholds = "10, 10, 20", float countdown = 60.0f) {
        controller();
        GameObject* hourglass = GameObject::create("HourglassTemplate");
        hourglass->setActive(false);
        hourglass->addComponent<CollectHandler>();
        return mode<KillingFeastLiveEvent>([&](KillingFeastLiveEvent& m) {
            m.hourGlassTemplate = hourglass;
            m.rewardSetCount = 3;
            m.rewardSetsThresholdsString = thresholds;
            m.killingFeastLiveEventConfiguration = {countdown, 5.0f, 10.0f, 2.0f};
        });
    }

    // Until the start sequence has started the mode.
    void untilActive(KillingFeastLiveEvent* m) {
        for (int i = 0; i < 400 && !m->IsObjectiveActive(); ++i) stepFrames(1);
        ASSERT_TRUE(m->IsObjectiveActive());
    }

    static int hourglassesOnTheGround(const KillingFeastLiveEvent* m) {
        int on = 0;
        for (const Ref<GameObject>& h : m->hourglasses()) on += h && h->activeSelf() ? 1 : 0;
        return on;
    }

    static void collectFirstHourglassOnTheGround(const KillingFeastLiveEvent* m) {
        for (const Ref<GameObject>& h : m->hourglasses())
            if (h && h->activeSelf()) {
                h->getComponent<CollectHandler>()->DelayedCollect();
                return;
            }
        FAIL() << "no hourglass on the ground";
    }
};

TEST_F(KillingFeast, TwoHourglassesOfFiveSecondsMakeASixtySecondCountdownLastSeventy) {
    ASSERT_NO_FATAL_FAILURE(begin({}, TournamentGameMode::KILLING_FEAST));
    KillingFeastLiveEvent* m = feast();
    ASSERT_NO_FATAL_FAILURE(untilActive(m));
    EXPECT_EQ(m->hourglasses().size(), 10u) << "ten wait from the start";
    EXPECT_EQ(hourglassesOnTheGround(m), 0);
    const float activeFrom = Time::time();
    stepSeconds(20.0f);
    for (int i = 0; i < 2; ++i) {
        killEnemy(announcedEnemy(true));
        ASSERT_NO_FATAL_FAILURE(collectFirstHourglassOnTheGround(m));
    }
    while (!m->IsObjectiveCompleted() && Time::time() - activeFrom < 80.0f) stepFrames(1);
    ASSERT_TRUE(m->IsObjectiveCompleted());
    EXPECT_NEAR(Time::time() - activeFrom, 70.0f, 0.05f);
    EXPECT_EQ(m->ObjectiveProgress(), 1.0f);
    EXPECT_EQ(m->GetScore(), 2) << "the two elites count as kills";
    EXPECT_TRUE(success->isShown()) << "the countdown's end is a success";
}

TEST_F(KillingFeast, AnEliteKilledAfterTheCountdownStillDropsAnHourglassThatAddsNothing) {
    ASSERT_NO_FATAL_FAILURE(begin({}, TournamentGameMode::KILLING_FEAST));
    KillingFeastLiveEvent* m = feast("10, 10, 20", 2.0f);
    ASSERT_NO_FATAL_FAILURE(untilActive(m));
    GameObject* elite = announcedEnemy(true);
    stepSeconds(2.5f);
    ASSERT_TRUE(m->IsObjectiveCompleted());
    const std::uint32_t timerAtEnd = m->timerCount();
    killEnemy(elite);
    EXPECT_EQ(hourglassesOnTheGround(m), 1);
    ASSERT_NO_FATAL_FAILURE(collectFirstHourglassOnTheGround(m));
    stepFrames(2);
    EXPECT_EQ(m->timerCount(), timerAtEnd);
    EXPECT_EQ(m->GetScore(), 0) << "a kill after the end does not count";
}

TEST_F(KillingFeast, TwelveElitesDyingWhileTenHourglassesLieOnTheGroundGrowThePoolToTwelve) {
    ASSERT_NO_FATAL_FAILURE(begin({}, TournamentGameMode::KILLING_FEAST));
    KillingFeastLiveEvent* m = feast();
    ASSERT_NO_FATAL_FAILURE(untilActive(m));
    killNewEnemies(12, true);
    EXPECT_EQ(m->hourglasses().size(), 12u);
    EXPECT_EQ(hourglassesOnTheGround(m), 12);
    killNewEnemies(3, false);
    EXPECT_EQ(m->hourglasses().size(), 12u) << "ordinary enemies drop nothing";
    stepSeconds(12.5f);
    EXPECT_EQ(hourglassesOnTheGround(m), 0) << "after 10 s they shrink away over 2 s";
    killEnemy(announcedEnemy(true));
    EXPECT_EQ(m->hourglasses().size(), 12u) << "one put away is used again";
    EXPECT_EQ(hourglassesOnTheGround(m), 1);
}

TEST_F(KillingFeast, KillsClimbTheThresholdsOneSetAFrameAndTheStartSequenceKillsDoNotCount) {
    ASSERT_NO_FATAL_FAILURE(begin({}, TournamentGameMode::KILLING_FEAST));
    KillingFeastLiveEvent* m = feast("10, 10, 20", 600.0f);
    stepFrames(1);
    killNewEnemies(3);
    EXPECT_EQ(m->GetScore(), 0) << "during the start sequence";
    ASSERT_NO_FATAL_FAILURE(untilActive(m));
    const struct {
        int killsTo;
        int rewardIndex;
    } steps[] = {{9, -1}, {10, 0}, {25, 1}, {40, 2}, {55, 2}};
    for (const auto& s : steps) {
        killNewEnemies(s.killsTo - m->GetScore());
        stepFrames(4);
        EXPECT_EQ(m->GetScore(), s.killsTo);
        EXPECT_EQ(m->GetRewardIndex(), s.rewardIndex) << s.killsTo << " kills";
    }
}

TEST_F(KillingFeast, TheHerosDeathWithoutKillsFailsTheRunWithOneKillItEndsOnTheSuccessScreen) {
    ASSERT_NO_FATAL_FAILURE(begin({}, TournamentGameMode::KILLING_FEAST));
    KillingFeastLiveEvent* m = feast();
    ASSERT_NO_FATAL_FAILURE(untilActive(m));
    for (int kills : {0, 1}) {
        SCOPED_TRACE(kills);
        killNewEnemies(kills - m->GetScore());
        success->resultsBase->setActive(false);
        fail->resultsBase->setActive(false);
        run->PlayerDied();
        EXPECT_EQ(fail->resultsBase->activeSelf(), kills == 0);
        EXPECT_EQ(success->isShown(), kills == 1);
    }
}

} // namespace
} // namespace hm::game::test
