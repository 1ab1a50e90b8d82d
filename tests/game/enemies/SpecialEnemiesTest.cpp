#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/math/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/enemies/BigMechAI.h"
#include "game/enemies/ExploderSpiderAI.h"
#include "game/enemies/GorillaAI.h"
#include "game/enemies/HealingDroneAI.h"
#include "game/enemies/LavaGolemAI.h"
#include "game/enemies/PlantAI.h"
#include "game/enemies/ScientistAI.h"
#include "game/enemies/ScoutAI.h"
#include "game/enemies/TurretAI.h"
#include "tests/game/enemies/HandlerAITestSupport.h"

namespace hm::game::test {
namespace {

class SpecialEnemiesTest : public HandlerAIFixture {
protected:
    // Reaches the scripted component behind an AI, so a test can set or read what the plain
    // handler accessors don't offer, such as reached, movementVector or targetCalls.
    static ScriptedMover* moverOf(AIHandler* ai) { return ai->getComponent<ScriptedMover>(); }
    static ScriptedAttack* attackOf(AIHandler* ai) { return ai->getComponent<ScriptedAttack>(); }
};

// ---- the healing drone ----

TEST_F(SpecialEnemiesTest, ADroneHealsItsTargetTenPerSecondAndFallsWithIt) {
    HealthHandler* patient = makeActor("Patient", 100, HealthType::TYPE_HOSTILE, {2, 0, 0});
    // Leaves the patient at 40 of 100, far enough from full that the 25 points healed later can't
    // be cut off by the maximum.
    patient->getHit(Vector3::zero(), 60.0f, DamageType::TYPE_DEFAULT, nullptr);
    HealthHandler* drone = makeActor("Drone", 40, HealthType::TYPE_HOSTILE, {}, true, [](GameObject* go) {
        go->addComponent<HealingDroneAI>();
    });
    drone->useGenericDeath = true;
    auto* ai = drone->getComponent<HealingDroneAI>();
    stepSeconds(1.0f);
    EXPECT_TRUE(drone->gameObject()->activeSelf()) << "a drone that was never given anyone waits";

    ai->SetTarget(patient->gameObject());
    // Heals fall at about 0, 0.5, 1, 1.5 and 2 seconds: five times 5 is 25, so 40 becomes 65. The
    // extra 0.1 second lets the fifth heal land and stays well short of a sixth.
    stepSeconds(2.1f);
    // 5 at once, then 5 every half second.
    EXPECT_NEAR(patient->getHealth(), 40.0f + 25.0f, 0.01f);
    // The patient is switched off, not killed, so an inactive target alone is enough to bring the
    // drone down by the next frame.
    patient->gameObject()->setActive(false);
    stepFrames(1);
    EXPECT_FALSE(drone->gameObject()->activeSelf());
}

// ---- the big mech ----

TEST_F(SpecialEnemiesTest, TheBigMechChargesAtWhereTheTargetStoodAndAKilledMechLetsOutItsPilot) {
    createCoreServices();
    stepFrames(1);
    GameData* data = GameData::Instance();
    ASSERT_NE(data, nullptr);
    // A single pilot is pooled, so that an empty pool at the end proves this one was taken.
    makePools({{PoolIds::POOLED_BIG_MECH_BOMB, 2}, {PoolIds::POOLED_MECH_PILOT, 1}});
    auto* mech = makeEnemy<BigMechAI>("BigMech", {}, 100.0f, HealthType::TYPE_HOSTILE, [](GameObject* go) {
        auto* ai = go->getComponent<BigMechAI>();
        // With both times at one second, 1.2 seconds of stepping lands inside the charge, and 1.1
        // more lands past its end.
        ai->laserAttackCooldown = 1.0f;
        ai->laserAttackDelay = 1.0f;
        ai->laserExplosion = PoolIds::POOLED_BIG_MECH_BOMB;
        ai->primaryLineRenderer = GameObject::create("Beam", go->transform())->addComponent<LineRenderer>();
        ai->secondaryLineRenderer = GameObject::create("Ring", go->transform())->addComponent<LineRenderer>();
    });
    // Far outside any reach: the charge starts all the same once the cool-down has passed.
    GameObject* target = makeFriend("Target", {0, 0, 20});
    mech->attackHandler()->setTarget(target);
    stepSeconds(1.2f);
    ASSERT_TRUE(mech->isLaserAttackActive());
    ASSERT_TRUE(mech->laserTarget().has_value());
    EXPECT_EQ(*mech->laserTarget(), Vector3(0, 0, 20));
    // Both handlers are off while the charge runs; the attack handler has to come back on once it
    // is over.
    EXPECT_FALSE(mech->attackHandler()->enabled());
    EXPECT_FALSE(mech->movementHandler()->enabled());
    target->transform()->setPosition({6, 0, 20});
    stepSeconds(1.1f);
    EXPECT_FALSE(mech->isLaserAttackActive());
    EXPECT_TRUE(mech->attackHandler()->enabled());

    // Read just before the second charge, so the difference of one at the end can only come from
    // what the mech's death spawns.
    const int spawned = data->GetSessionEnemySpawnCount();
    mech->attackHandler()->setTarget(target);
    stepSeconds(1.2f);
    ASSERT_TRUE(mech->isLaserAttackActive());
    // The kill lands in mid-charge: death has to end the laser attack as well as release the
    // pilot.
    mech->healthHandler()->getHit(Vector3::zero(), 500.0f, DamageType::TYPE_DEFAULT, hero);
    stepFrames(1);
    EXPECT_FALSE(mech->isLaserAttackActive());
    EXPECT_FALSE(mech->gameObject()->activeSelf());
    EXPECT_EQ(PoolConfig::getFromPool(PoolIds::POOLED_MECH_PILOT), nullptr) << "the one pilot is out";
    EXPECT_EQ(data->GetSessionEnemySpawnCount(), spawned + 1);
}

// ---- the exploding spider ----

TEST_F(SpecialEnemiesTest, AnExplodingSpiderThatArrivesBurstsOnceOnTheHerosSideAndNeutrals) {
    auto* spider = makeEnemy<ExploderSpiderAI>("Spider", {});
    spider->explosionDmg = 30;
    HealthHandler* heroSide = makeActor("Friend", 100, HealthType::TYPE_FRIENDLY, {1.5f, 0, 0});
    HealthHandler* crate = makeActor("Crate", 100, HealthType::TYPE_NEUTRAL, {0, 0, -2.5f});
    // At about 1.4 units the zombie is nearer than the friend at 1.5 and the crate at 2.5, so its
    // full health comes from its hostile type and not from distance. The friend at 5 units is
    // spared by distance alone.
    HealthHandler* otherEnemy = makeActor("Zombie", 100, HealthType::TYPE_HOSTILE, {1, 0, 1});
    HealthHandler* far = makeActor("Far", 100, HealthType::TYPE_FRIENDLY, {5, 0, 0});
    moverOf(spider)->target = heroSide->gameObject();
    stepFrames(2);
    EXPECT_TRUE(spider->gameObject()->activeSelf()) << "not there yet";
    // Arrival is the trigger: with a target but without this flag, the spider ran two frames
    // unharmed.
    moverOf(spider)->reached = true;
    stepFrames(2);
    EXPECT_TRUE(spider->hasExploded());
    EXPECT_FALSE(spider->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(heroSide->getHealth(), 70.0f);
    EXPECT_FLOAT_EQ(crate->getHealth(), 70.0f);
    EXPECT_FLOAT_EQ(otherEnemy->getHealth(), 100.0f);
    EXPECT_FLOAT_EQ(far->getHealth(), 100.0f);

    // Back from its pool it runs again, but it has had its burst.
    spider->gameObject()->setActive(false);
    spider->healthHandler()->reset();
    // The resets are done while the spider is inactive, before it is switched on again. They don't
    // give back the burst: a second one would take the friend from 70 to 40.
    spider->reset();
    spider->gameObject()->setActive(true);
    stepFrames(1);
    spider->kill();
    EXPECT_FLOAT_EQ(heroSide->getHealth(), 70.0f);
}

// ---- the scout ----

TEST_F(SpecialEnemiesTest, AScoutShotBeforeItSawAnyoneCountsDownTurnsHostileAndAttacks) {
    auto* scout = makeEnemy<ScoutAI>("Scout", {}, 80.0f, HealthType::TYPE_NEUTRAL, [](GameObject* go) {
        auto* ai = go->getComponent<ScoutAI>();
        ai->scoutTimeSeconds = 1.0f;
        // The scout starts with 80 health, and 80 times 1.5 gives the maximum of 120 expected once
        // it turns hostile.
        ai->healthIncreaseModifier = 1.5f;
        ai->scoutIndicator = GameObject::create("Marker", go->transform());
    });
    EXPECT_EQ(scout->healthHandler()->type, HealthType::TYPE_NEUTRAL);
    EXPECT_FALSE(scout->isSpotted());
    GameObject* shooter = makeFriend("Shooter", {30, 0, 0});
    // The hit itself marks the scout as spotted, with no frame in between, and the one-second
    // countdown runs from here: still open at 0.5 seconds, done at 1.1.
    scout->healthHandler()->getHit(Vector3::zero(), 1.0f, DamageType::TYPE_DEFAULT, shooter);
    EXPECT_TRUE(scout->isSpotted());
    EXPECT_TRUE(scout->scoutIndicator->activeSelf());
    stepSeconds(0.5f);
    EXPECT_FALSE(scout->isScoutingComplete());
    stepSeconds(0.6f);
    EXPECT_TRUE(scout->isScoutingComplete());
    EXPECT_EQ(scout->healthHandler()->type, HealthType::TYPE_HOSTILE);
    EXPECT_EQ(scout->healthHandler()->getMaxHealth(), 120);
    EXPECT_TRUE(scout->attackHandler()->enabled());
    EXPECT_FALSE(scout->scoutIndicator->activeSelf());
}

TEST_F(SpecialEnemiesTest, AScoutWandersToPointsFifteenToTwentyNineUnitsAwayOnEachAxis) {
    auto* scout = makeEnemy<ScoutAI>("Scout", {50, 0, 50}, 80.0f, HealthType::TYPE_NEUTRAL);
    ScriptedMover* mover = moverOf(scout);
    Random::initState(7);
    for (int i = 0; i < 40; ++i) {
        // Cleared each round so that a point left from the round before can't pass for a new one.
        mover->movementVector.reset();
        mover->target = nullptr;
        scout->findTarget();
        ASSERT_TRUE(mover->movementVector.has_value());
        // No frame is stepped in the loop, so the scout stays at 50, 50 and the difference is the
        // offset just drawn. Each axis may go either way but never by less than 15, which puts the
        // point at least about 21 units off.
        const Vector3 d = *mover->movementVector - scout->transform()->position();
        EXPECT_GE(std::abs(d.x), 15.0f);
        EXPECT_LE(std::abs(d.x), 29.0f);
        EXPECT_GE(std::abs(d.z), 15.0f);
        EXPECT_LE(std::abs(d.z), 29.0f);
        EXPECT_EQ(d.x, std::round(d.x));
    }
}

// ---- the turret ----

TEST_F(SpecialEnemiesTest, ATurretSearchesOnlyEveryHalfSecondWithNothingInRange) {
    auto* turret = makeEnemy<TurretAI>("Turret", {}, 100.0f, HealthType::TYPE_FRIENDLY);
    stepSeconds(1.0f);
    const float first = turret->lastTargetCheckStamp();
    EXPECT_GT(first, 0.0f) << "its search stamps its time";
    stepFrames(5);
    EXPECT_FLOAT_EQ(turret->lastTargetCheckStamp(), first) << "no search every frame";
    // Longer than the half-second interval, so a new search must fall inside it wherever the last
    // one stood.
    stepSeconds(0.6f);
    EXPECT_GT(turret->lastTargetCheckStamp(), first);
}

TEST_F(SpecialEnemiesTest, AnIdleLockedTurretTurnsBackToItsFacingAndStops) {
    for (bool locked : {true, false}) {
        auto* turret = makeEnemy<TurretAI>("Turret", {}, 100.0f, HealthType::TYPE_FRIENDLY, [locked](GameObject* go) {
            auto* ai = go->getComponent<TurretAI>();
            ai->lockRotation = locked;
            ai->idleRotationSpeed = 90.0f;
            go->getComponent<ScriptedMover>()->setEnabled(false);
        });
        // The turret was made facing forward, and this turns it 30 degrees away afterwards. At 90
        // degrees a second the locked one needs about a third of a second to come back.
        turret->transform()->setRotation(Quaternion::euler(0, 30, 0));
        stepSeconds(4.0f);
        const Vector3 facing = turret->transform()->forward();
        if (locked) {
            // A squared difference of 0.002 between unit vectors is an angle of about 2.6 degrees;
            // the 0.1 used for the unlocked turret is about 18.
            EXPECT_LT((facing - Vector3::forward()).sqrMagnitude(), 0.002f) << "back at its first facing";
            stepSeconds(1.0f);
            EXPECT_EQ(turret->transform()->forward(), facing) << "and stays there";
        } else {
            stepSeconds(1.0f);
            EXPECT_GT((turret->transform()->forward() - facing).sqrMagnitude(), 0.1f) << "it keeps turning";
        }
        destroyImmediate(turret->gameObject());
    }
}

// ---- the gorilla, the plant, the scientist ----

TEST_F(SpecialEnemiesTest, InAPlayersFirstMissionTheGorillaMovesAtThree) {
    createCoreServices();
    stepFrames(1);
    ASSERT_EQ(GameData::Instance()->getHighestCompletedLevel(), -1);
    auto* gorilla = makeEnemy<GorillaAI>("Gorilla", {}, 100.0f, HealthType::TYPE_HOSTILE, [](GameObject* go) {
        // Starts at 5 so that the 3 read afterwards must have been set by the gorilla's own code,
        // after this lambda ran.
        go->getComponent<ScriptedMover>()->speed = 5.0f;
    });
    EXPECT_FLOAT_EQ(gorilla->movementHandler()->speed, 3.0f);
}

TEST_F(SpecialEnemiesTest, APlantLetsGoOfATargetOutOfItsReach) {
    auto* plant = makeEnemy<PlantAI>("Plant");
    GameObject* far = makeFriend("Walker", {9, 0, 0});
    plant->attackHandler()->setTarget(far);
    stepFrames(1);
    EXPECT_EQ(plant->attackHandler()->getTarget(), nullptr);
}

TEST_F(SpecialEnemiesTest, AScientistNeitherSearchesNorCallsAnyoneNorDiesByItsBrain) {
    auto* scientist = makeEnemy<ScientistAI>("Scientist", {}, 50.0f, HealthType::TYPE_NEUTRAL);
    // Two units away, so the absence of target calls isn't for want of somebody near.
    makeFriend("Hero", {2, 0, 0});
    stepSeconds(1.0f);
    EXPECT_EQ(moverOf(scientist)->targetCalls, 0);
    scientist->healthHandler()->getHit(Vector3::zero(), 500.0f, DamageType::TYPE_DEFAULT, hero);
    stepFrames(2);
    EXPECT_TRUE(scientist->gameObject()->activeSelf()) << "its health's own death decides";
}

// ---- the lava golem ----

TEST_F(SpecialEnemiesTest, TheGolemThrowsOnlyAtMiddleRangeAndAtMostEveryThreeSeconds) {
    auto* golem = makeEnemy<LavaGolemAI>("Golem", {});
    GameObject* target = makeFriend("Target", {0, 0, 3});
    // Waits out the three-second throw interval first, so that the missing throw at 3 units is due
    // to range and not to a cool-down.
    stepSeconds(3.5f);
    attackOf(golem)->setTarget(target);
    stepSeconds(1.0f);
    EXPECT_EQ(golem->throws(), 0) << "3 units is too close to throw";
    target->transform()->setPosition({0, 0, 8});
    attackOf(golem)->setTarget(target);
    stepSeconds(0.21f);
    EXPECT_EQ(golem->throws(), 1);
    const float first = golem->lastThrowStamp();
    EXPECT_FALSE(golem->movementHandler()->enabled()) << "it stands still to throw";
    // The target is handed over again every frame, so only the interval can hold back the second
    // throw. The cap of 400 frames makes a golem that never throws fail the assertion instead of
    // looping forever.
    for (int i = 0; i < 400 && golem->throws() < 2; ++i) {
        attackOf(golem)->setTarget(target);
        stepFrames(1);
    }
    ASSERT_EQ(golem->throws(), 2);
    EXPECT_GE(golem->lastThrowStamp() - first, 3.0f);
}

} // namespace
} // namespace hm::game::test
