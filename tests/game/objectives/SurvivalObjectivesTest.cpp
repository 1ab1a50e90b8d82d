/*
 * Runs timed survival and area-defence objectives frame by frame in a simulated level and checks
 * when they complete, what the counter shows and what happens to the hero. Each test builds its
 * objective through a helper or by hand, calls play() to start the level and then steps frames
 * until a time or a condition is reached. Timing is measured in game time, with tolerances that
 * leave room for events landing on frame boundaries. Enemies are announced through the static
 * SpawnerUtils::EnemySpawned event, which the poisoned variant listens to, so the fixture empties
 * it after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/text/Format.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "game/combat/Airstrike.h"
#include "game/core/Localizer.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/objectives/DefendArea.h"
#include "game/objectives/SurviveGivenTime.h"
#include "tests/game/objectives/ObjectivesTestSupport.h"

namespace hm::game::test {

namespace {

class SurvivalObjectivesTest : public ObjectivesFixture {
protected:
    // The base set-up has to run first, because missionsObject, missions and level are used right
    // after it. The counter text must be assigned before an objective runs, as the tests read the
    // remaining time from it.
    void SetUp() override {
        ObjectivesFixture::SetUp();
        GameObject* panel = GameObject::create("TopObjectiveCounterPanel", missionsObject->transform());
        counter = GameObject::create("Counter", panel->transform())->addComponent<Text>();
        missions->TopObjectiveCounter = counter;
        // Hits and heals land only while play runs.
        level->gameRunning = true;
    }
    void TearDown() override {
        // The event is static and outlives the fixture, so a listener left by one test would still
        // be called in the next.
        SpawnerUtils::EnemySpawned.clear();
        ObjectivesFixture::TearDown();
    }

    // Builds an objective that starts inactive, configures it and registers it with the stage. T
    // comes from the explicit argument or the default, never from configure: type_identity_t
    // blocks deduction there, which is what lets callers pass a plain lambda.
    template <class T = SurviveGivenTime>
    T* survive(float seconds, const char* completion = "StandardEndObjectiveCallback",
               const std::type_identity_t<std::function<void(T&)>>& configure = {}) {
        GameObject* go = GameObject::create("Survive", missionsObject->transform());
        // Kept off until the fields are filled in, so that activation already sees the name, the
        // time, the callback and whatever configure changes.
        go->setActive(false);
        T* o = go->addComponent<T>();
        o->objectiveGeneralData.ObjectiveName = "OBJECTIVE_SURVIVE";
        o->surviveGivenTimeSpecificData.SurviveTime = seconds;
        o->objectiveCompletedCallback.addPersistentListener(o, completion);
        // The default argument is an empty std::function, and calling one throws
        // std::bad_function_call, hence the test first.
        if (configure) configure(*o);
        go->setActive(true);
        stage.add(o, false);
        return o;
    }
    // Asks done() before each step, so a condition that already holds costs no frame. It asks once
    // more on return, so the predicate must give the same answer when repeated. A false result
    // means the frame budget ran out.
    bool stepUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames && !done(); ++i) stepFrames(1);
        return done();
    }
    // Stands in for a spawner: the enemy is fully set up and active before EnemySpawned announces
    // it, so listeners can attach to a finished HealthHandler. Each call makes a new enemy.
    HealthHandler* spawnedEnemy() {
        GameObject* go = GameObject::create("Zombie");
        go->setActive(false);
        auto* health = go->addComponent<HealthHandler>();
        health->type = HealthType::TYPE_HOSTILE;
        health->healthBase = 10.0f;
        go->setActive(true);
        SpawnerUtils::EnemySpawned.invoke(go);
        return health;
    }
    // The damage of 10 equals the healthBase given in spawnedEnemy(), so one hit is enough. Raise
    // one and the other must follow.
    static void kill(HealthHandler* enemy) { enemy->getHit(Vector3::zero(), 10.0f, DamageType::TYPE_DEFAULT, nullptr); }

    Text* counter = nullptr;
};

TEST_F(SurvivalObjectivesTest, TheCounterShowsWholeSecondsLeftTruncatedAndTheTrackerCountsUp) {
    SurviveGivenTime* o = survive(30.0f);
    EXPECT_EQ(o->trackerStates().size(), 32u) << "30 down to 0, then the completed text";
    // State i stands for 30 - i seconds left, so state 1 is the text for 29.
    EXPECT_EQ(o->trackerStates()[1], Format::format(Localizer::text("SURVIVE_X_SECONDS"), 29));
    play();
    ASSERT_TRUE(o->IsObjectiveActive());
    const float start = o->startTimeStamp();
    struct Case {
        float elapsed;
        const char* counter;
        int trackerState;
    };
    // At 1.5 s there are 28.5 s left, shown as 28, and the tracker stands at 30 - 28 = 2. At 29.5
    // s the half second left shows as 0, yet the objective is still open. The cases must stay in
    // rising order, because the clock is not reset between them.
    for (const Case c : {Case{0.5f, "29s", 1}, Case{1.5f, "28s", 2}, Case{29.5f, "0s", 30}}) {
        SCOPED_TRACE(c.elapsed);
        ASSERT_TRUE(stepUntil([&] { return Time::time() - start >= c.elapsed; }));
        EXPECT_EQ(counter->text(), c.counter);
        EXPECT_EQ(o->TrackerState(), c.trackerState);
    }
    EXPECT_FALSE(o->IsObjectiveCompleted());
    ASSERT_TRUE(stepUntil([&] { return o->IsObjectiveCompleted(); }));
    EXPECT_NEAR(Time::time() - start, 30.0f, 0.021f) << "complete in the frame the time is reached";
    EXPECT_EQ(level->endGameCalls.size(), 1u);
}

TEST_F(SurvivalObjectivesTest, TenSecondsLyingDeadDelayTheCompletionByTenSeconds) {
    // Twenty seconds are needed: 5 pass alive, 10 dead and 15 alive again, so completion falls 30
    // s after the start.
    SurviveGivenTime* o = survive(20.0f);
    play();
    const float start = o->startTimeStamp();
    stepSeconds(5.0f);
    heroHealth->setHealth(0.0f);
    stepSeconds(10.0f);
    heroHealth->setHealth(100.0f);
    // One frame with the hero alive again, so the check that follows also covers the step out of
    // death: the ten dead seconds must not be added in one go.
    stepFrames(1);
    EXPECT_NEAR(o->elapsed(), 5.0f, 0.05f) << "the clock stood still";
    ASSERT_TRUE(stepUntil([&] { return o->IsObjectiveCompleted(); }));
    EXPECT_NEAR(Time::time() - start, 30.0f, 0.05f);
}

TEST_F(SurvivalObjectivesTest, TheEvacuationEndingStrikesAlwaysAndCompletesAfterTheRide) {
    GameObject* strikeObject = GameObject::create("EvacuationStrike");
    // Starts off, so that activeSelf() later tells whether the ending launched the strike.
    strikeObject->setActive(false);
    auto* strike = strikeObject->addComponent<Airstrike>();
    // Capturing by reference is fine here, since survive() runs the lambda before it returns.
    SurviveGivenTime* o = survive(2.0f, "EvacuateEndCallback", [&](SurviveGivenTime& s) { s.Airstike = strike; });
    int evacuations = 0;
    missions->EvacuationStartedAction.add([&] { ++evacuations; });
    play();
    ASSERT_TRUE(stepUntil([&] { return o->IsObjectiveCompleted(); }));
    const float at = Time::time();
    EXPECT_EQ(evacuations, 1) << "at once, without a ring to shrink";
    EXPECT_FALSE(o->IsObjectiveActive());
    EXPECT_TRUE(strikeObject->activeSelf()) << "no enemy near, the strike comes anyway";
    EXPECT_TRUE(heroController->isDisabled());
    bool unhurtable = false;
    // Invulnerability is a list of named elements, so the test looks for the one this objective
    // adds instead of a single flag.
    for (const auto& e : heroHealth->godModeElements()) unhurtable |= e.ElementId == "Mission.SurviveGivenTime";
    EXPECT_TRUE(unhurtable);
    // Completion and the end of the game are separate moments in this ending: the objective is
    // complete now, while the end-of-game call follows only after the ride, about 9.25 s later.
    EXPECT_TRUE(level->endGameCalls.empty());
    ASSERT_TRUE(stepUntil([&] { return !level->endGameCalls.empty(); }, 700));
    // Each of the ride's waits ends on a frame.
    EXPECT_NEAR(Time::time() - at, 9.25f, 0.08f);
}

TEST_F(SurvivalObjectivesTest, ThePoisonDrainsPerSecondOfGameTimeOnlyWhileTheHeroIsThereAndKillsHeal) {
    GameObject* sun = GameObject::create("Sun");
    sun->addComponent<Light>();
    // Set before the objective is created, so the light is there to be found when the poison tints
    // it.
    level->directionalLightObject = sun;
    auto* o = survive<SurviveGivenTimePoisoned>(60.0f, "StandardEndObjectiveCallback", [](SurviveGivenTimePoisoned& p) {
        p.surviveGivenTimePoisonedSpecificData.PoisonDamagePerSecond = 5.0f;
        p.surviveGivenTimePoisonedSpecificData.HealPerKill = 10.0f;
    });
    // A kill before the controller's first pass has activated the objective.
    heroHealth->setHealth(50.0f);
    HealthHandler* early = spawnedEnemy();
    // The heal listener is in place as soon as the objective's object is active, before play()
    // activates the objective itself: 50 + 10 gives 60.
    kill(early);
    EXPECT_FALSE(o->IsObjectiveActive());
    EXPECT_FLOAT_EQ(heroHealth->getHealth(), 60.0f) << "a kill before the activation heals too";
    play();
    EXPECT_TRUE(sun->getComponent<Light>()->color == Color(0.25f, 0.6f, 0.3f, 1.0f));
    EXPECT_NEAR(Quaternion::angle(sun->transform()->localRotation(), Quaternion::euler(90, 0, 0)), 0.0f, 1e-3f);
    // The poison has a grace period. It is still off after 2.8 s and on after 3.1 s, so the two
    // steps bracket its start.
    stepSeconds(2.8f);
    EXPECT_FALSE(o->isPoisonActive());
    EXPECT_FLOAT_EQ(heroHealth->getHealth(), 60.0f);
    stepSeconds(0.3f);
    EXPECT_TRUE(o->isPoisonActive());
    EXPECT_EQ(heroText->currentText(), Localizer::text("KILL_ZOMBIES_TO_HEAL"));
    const float before = heroHealth->getHealth();
    stepSeconds(2.0f);
    // Two seconds at 5 damage per second take 10 health; the tolerance covers frame rounding.
    EXPECT_NEAR(before - heroHealth->getHealth(), 10.0f, 0.15f);
    hero->setActive(false);
    const float hidden = heroHealth->getHealth();
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(heroHealth->getHealth(), hidden) << "no poison while the hero's object is off";
    hero->setActive(true);
    // Ten points of healing on 95 would make 105 without a cap.
    heroHealth->setHealth(95.0f);
    kill(spawnedEnemy());
    EXPECT_LE(heroHealth->getHealth(), static_cast<float>(heroHealth->getMaxHealth())) << "never above the maximum";
}

TEST_F(SurvivalObjectivesTest, APoisonedSurvivalInASceneWithoutALightStillPoisons) {
    auto* o = survive<SurviveGivenTimePoisoned>(60.0f, "StandardEndObjectiveCallback", [](SurviveGivenTimePoisoned& p) {
        p.surviveGivenTimePoisonedSpecificData.PoisonDamagePerSecond = 5.0f;
    });
    // No directionalLightObject is set in this test, so the tint has nothing to work on, and the
    // drain must not depend on it.
    play();
    EXPECT_EQ(o->tintedLight(), nullptr);
    stepSeconds(4.0f);
    EXPECT_TRUE(o->isPoisonActive());
    EXPECT_LT(heroHealth->getHealth(), 100.0f);
}

TEST_F(SurvivalObjectivesTest, AGonePoisonedSurvivalNoLongerHearsOfSpawnedEnemies) {
    auto* o = survive<SurviveGivenTimePoisoned>(60.0f);
    EXPECT_EQ(spawnedEnemy()->deathCallbackCount(), 1u) << "every spawned enemy heals on death";
    // Destroyed immediately, not at the end of a frame, because the next enemy is announced
    // without a frame in between.
    destroyImmediate(o->gameObject());
    EXPECT_EQ(spawnedEnemy()->deathCallbackCount(), 0u);
}

TEST_F(SurvivalObjectivesTest, DefendingCountsFromTheFirstEntryWhereverTheHeroGoesAfter) {
    GameObject* go = GameObject::create("Defend", missionsObject->transform());
    go->setActive(false);
    auto* d = go->addComponent<DefendArea>();
    d->objectiveGeneralData.ObjectiveName = "OBJECTIVE_DEFEND_AREA";
    d->areaSpecificData.AreaRadius = 5.0f;
    d->defendAreaSpecificData.DefendTime = 4.0f;
    d->objectiveCompletedCallback.addPersistentListener(d, "StandardEndObjectiveCallback");
    d->lineRenderer = go->addComponent<LineRenderer>();
    go->setActive(true);
    stage.add(d, false);
    // Thirty units out is well beyond the radius of 5, so the timer must stay at zero.
    hero->transform()->setPosition({30, 0, 0});
    play();
    stepSeconds(2.0f);
    EXPECT_FLOAT_EQ(d->defendTimer(), 0.0f) << "not before the first entry";
    hero->transform()->setPosition({0, 0, 0});
    stepSeconds(1.0f);
    EXPECT_TRUE(d->HasObjectiveStarted());
    hero->transform()->setPosition({30, 0, 0});
    stepSeconds(2.0f);
    // One second inside plus two outside make 3. Another 1.1 s brings the timer past the required
    // 4.
    EXPECT_NEAR(d->defendTimer(), 3.0f, 0.05f) << "it keeps counting outside";
    EXPECT_FALSE(d->IsObjectiveCompleted());
    stepSeconds(1.1f);
    EXPECT_TRUE(d->IsObjectiveCompleted());
}

} // namespace

} // namespace hm::game::test
