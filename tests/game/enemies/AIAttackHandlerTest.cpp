/*
 * Tests how an enemy decides to attack, turns, strikes and shoots at a hero. A test builds both
 * with make(), which leaves the enemy without a target; SetTarget then lets the following frames
 * start an attack if range, angle and delay allow it. Starting an attack does no damage: that
 * comes with AttackStartEvent, and AttackEndEvent finishes the attack. The tests call these two
 * events themselves, so they control the moment of the hit. The volley test adds the real
 * projectile pool on top of the same fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/templates/Templates.h"
#include "engine/math/Quaternion.h"
#include "game/combat/BulletHandler.h"
#include "game/mission/MovementHandler.h"
#include "game/core/PoolConfig.h"
#include "tests/game/enemies/EnemyTestSupport.h"

namespace hm::game::test {
namespace {

using AttackType = AIAttackHandler::AttackType;

class AIAttackHandlerTest : public EnemyFixture {
protected:
    // An enemy at the origin facing +z (no navigation: the brain stays out of these) and a hero.
    void make(AttackType type, const std::function<void(AIAttackHandler*)>& configure = {}) {
        enemy = makeEnemy({0, 0, 0}, [&](GameObject* go) {
            auto* a = go->getComponent<AIAttackHandler>();
            // Type and further settings are applied in the creation callback, so they are in place
            // before the first frame is stepped.
            a->attackType = type;
            if (configure) configure(a);
        }, false);
        attack = enemy->getComponent<AIAttackHandler>();
        // One metre ahead is inside the default melee reach, so a test that needs distance has to
        // move the hero before it steps a frame.
        hero = makeHero({0, 0, 1.0f});
        heroHealth = hero->getComponent<HealthHandler>();
        // No target is set yet, so this frame cannot start an attack.
        stepFrames(1);
    }
    void heroAt(Vector3 p) { hero->transform()->setPosition(p); }
    // Where a point at `degrees` off the enemy's facing, `distance` away, lies.
    static Vector3 off(float degrees, float distance) {
        return Quaternion::angleAxis(degrees, Vector3::up()) * Vector3(0, 0, distance);
    }

    GameObject* enemy = nullptr;
    AIAttackHandler* attack = nullptr;
    GameObject* hero = nullptr;
    HealthHandler* heroHealth = nullptr;
};

TEST_F(AIAttackHandlerTest, RangesAddBothCollidersAndTheTestsAreStrict) {
    make(AttackType::MELEE_AND_RANGED);
    attack->SetTarget(hero);
    // Both bodies are 0.4 deep: melee reach is 0.4 + 1 x 0.5 + 0.4, ranged 0.4 + 6 + 0.4.
    EXPECT_FLOAT_EQ(attack->GetMeleeAttackRangeWithCollider(hero, 0.5f), 1.3f);
    EXPECT_FLOAT_EQ(attack->GetRangedAttackRangeWithCollider(hero, 1.0f), 6.8f);
    EXPECT_FLOAT_EQ(attack->GetMeleeAttackRangeWithCollider(nullptr, 0.5f), 0.9f) << "no target, no target radius";

    const float melee = attack->GetMeleeAttackRangeWithCollider(hero, 0.5f);
    const float ranged = attack->GetRangedAttackRangeWithCollider(hero, 1.0f);
    struct Case {
        float distance;
        bool inMelee;
        bool inRanged;
    };
    // The rows at exactly the melee and ranged reach use the computed values, not literals, so the
    // comparison is truly between equal numbers. Equal counts as out of range.
    const Case cases[] = {{1.0f, true, true}, {melee, false, true}, {3.0f, false, true}, {ranged, false, false}};
    for (const Case& c : cases) {
        heroAt({0, 0, c.distance});
        EXPECT_EQ(attack->IsInMeleeRange(hero), c.inMelee) << c.distance;
        EXPECT_EQ(attack->IsInRangedRange(hero), c.inRanged) << c.distance;
        EXPECT_EQ(attack->IsInAttackRange(hero), c.inMelee || c.inRanged) << c.distance;
    }
}

TEST_F(AIAttackHandlerTest, RangeTestsFollowTheAttackType) {
    struct Case {
        AttackType type;
        bool melee;
        bool ranged;
    };
    const Case cases[] = {{AttackType::NONE, false, false},
                          {AttackType::MELEE, true, false},
                          {AttackType::RANGED, false, true},
                          {AttackType::MELEE_AND_RANGED, true, true}};
    make(AttackType::NONE);
    attack->SetTarget(hero);
    // At one metre both distances are satisfied, so the results below depend on the attack type
    // alone.
    heroAt({0, 0, 1.0f});
    for (const Case& c : cases) {
        // The type is read at each query, so changing it needs neither a new target nor a frame.
        attack->attackType = c.type;
        EXPECT_EQ(attack->IsInMeleeRange(hero), c.melee);
        EXPECT_EQ(attack->IsInRangedRange(hero), c.ranged);
    }
}

TEST_F(AIAttackHandlerTest, AnEnemyWithoutAttacksNeverAttacks) {
    make(AttackType::NONE);
    attack->SetTarget(hero);
    stepSeconds(2.0f);
    EXPECT_FALSE(attack->IsAttacking());
    EXPECT_FALSE(attack->IsRunAttacking());
}

TEST_F(AIAttackHandlerTest, AMeleeAttackRootsTheEnemyAndItsStrikeLandsWithinOneAndAHalfReaches) {
    int attacks = 0;
    make(AttackType::MELEE, [](AIAttackHandler* a) { a->meleeDamage = 7.0f; });
    attack->AttackAction.add(Callback<>([&attacks] { ++attacks; }));
    attack->SetDifficultyDamageMultiplier(2.0f);
    attack->SetTarget(hero);
    // One frame is enough to start the attack, as the hero already stands in reach and straight
    // ahead.
    stepFrames(1);
    ASSERT_TRUE(attack->IsAttacking());
    EXPECT_TRUE(attack->WasMeleeAttack());
    // While one attack runs, no second one may begin.
    EXPECT_FALSE(attack->CanMakeAttack());
    EXPECT_EQ(attacks, 1);

    // Stepped back past the start reach, still within 1.5 reaches (0.4 + 1.5 + 0.4): hit.
    heroAt({0, 0, 2.2f});
    const float before = heroHealth->getHealth();
    // The reach is measured again at the moment of the strike, with a longer limit than for the
    // start. 2.2 is inside 0.4 + 1.5 + 0.4 = 2.3, and the damage is 7 x 2 = 14.
    attack->AttackStartEvent();
    EXPECT_FLOAT_EQ(heroHealth->getHealth(), before - 14.0f);
    // 2.4 lies beyond the 2.3, so the same event must leave the health unchanged.
    heroAt({0, 0, 2.4f});
    attack->AttackStartEvent();
    EXPECT_FLOAT_EQ(heroHealth->getHealth(), before - 14.0f) << "out of reach: nothing";

    attack->AttackEndEvent();
    EXPECT_FALSE(attack->IsAttacking());
}

TEST_F(AIAttackHandlerTest, AnAttackWhoseEndEventNeverComesEndsAfterItsBound) {
    make(AttackType::MELEE, [](AIAttackHandler* a) {
        a->maxAttackDuration = 1.5f;
        // No second attack within this test.
        a->meleeDelayBetweenAttacks = 10.0f;
    });
    attack->SetTarget(hero);
    stepFrames(1);
    ASSERT_TRUE(attack->IsAttacking());
    stepSeconds(1.4f);
    EXPECT_TRUE(attack->IsAttacking());
    // The checks fall at about 1.42 s and 1.62 s after the start, on either side of the 1.5 s
    // bound. AttackEndEvent is deliberately not called in between.
    stepSeconds(0.2f);
    EXPECT_FALSE(attack->IsAttacking()) << "the enemy is not rooted for ever";
}

TEST_F(AIAttackHandlerTest, AMovingTargetIsStruckOnTheRunAndAStillOneStanding) {
    make(AttackType::MELEE, [](AIAttackHandler* a) {
        a->allowAttackWhileRunning = true;
        a->meleeDelayBetweenAttacks = 0.5f;
    });
    auto* body = hero->getComponent<Rigidbody>();
    // A kinematic body is treated as standing still, so it has to be off for the velocity to count
    // as movement.
    body->setIsKinematic(false);
    body->setVelocity({1, 0, 0});
    attack->SetTarget(hero);
    stepFrames(1);
    EXPECT_TRUE(attack->IsRunAttacking());
    // A running strike does not root the enemy, which is why IsAttacking stays false and a
    // separate query exists.
    EXPECT_FALSE(attack->IsAttacking());
    // The running strike must be finished before another attack can start.
    attack->AttackEndEvent();

    body->setIsKinematic(true);
    // Long enough for both conditions: the 0.5 s delay between attacks and the count of frames in
    // which the target stood still.
    stepSeconds(0.6f);
    EXPECT_GE(attack->inPlaceAttackCounter(), AIAttackHandler::kRunAttackStillFrames);
    EXPECT_TRUE(attack->IsAttacking()) << "still for six frames: a standing strike";
    EXPECT_FALSE(attack->IsRunAttacking());
}

TEST_F(AIAttackHandlerTest, ATargetWithoutABodyIsNeverStruckOnTheRun) {
    make(AttackType::MELEE, [](AIAttackHandler* a) { a->allowAttackWhileRunning = true; });
    // Removed at once and before SetTarget, so the handler never sees the body.
    destroyImmediate(hero->getComponent<Rigidbody>());
    attack->SetTarget(hero);
    // Without a body there is no velocity to watch, so the counter starts far above the
    // still-frame threshold. The first frame can then choose a standing strike, although running
    // ones are allowed.
    EXPECT_EQ(attack->inPlaceAttackCounter(), 100);
    stepFrames(1);
    EXPECT_TRUE(attack->IsAttacking());
}

TEST_F(AIAttackHandlerTest, ATargetThatMayNoLongerBeTargetedIsDropped) {
    make(AttackType::MELEE, [](AIAttackHandler* a) { a->allowAttackWhileRunning = true; });
    // Out of melee reach, so no attack gets in the way while the still frames are counted.
    heroAt({0, 0, 5});
    attack->SetTarget(hero);
    stepFrames(3);
    ASSERT_GT(attack->inPlaceAttackCounter(), 0);
    // A negative priority marks the hero as no longer targetable. The next frame has to notice
    // that by itself, without a call to SetTarget.
    hero->getComponent<AttackTarget>()->defaultPriority = -1;
    stepFrames(1);
    EXPECT_EQ(attack->GetTarget(), nullptr);
    // The count belongs to the dropped target; kept, it would make the next target look as if it
    // had already stood still.
    EXPECT_EQ(attack->inPlaceAttackCounter(), 0);
}

TEST_F(AIAttackHandlerTest, FacingLimitsTheStartAndABothWaysEnemyInRangedRangeUsesTheRangedLimit) {
    make(AttackType::MELEE_AND_RANGED, [](AIAttackHandler* a) {
        // A turning speed of zero keeps the enemy facing +z, so the angle to the hero stays the
        // one the test sets.
        a->meleeRotateTowardsTargetAngleDelta = 0.0f;
        a->rangedRotateTowardsTargetAngleDelta = 0.0f;
    });
    attack->SetTarget(hero);
    heroAt(off(45, 1.0f));
    // In both ranges: the ranged limit (30) applies though the melee one (60) would allow it.
    EXPECT_FALSE(attack->IsAllowedAttackAngle(hero));
    attack->attackType = AttackType::MELEE;
    EXPECT_TRUE(attack->IsAllowedAttackAngle(hero));
    attack->attackType = AttackType::MELEE_AND_RANGED;
    // Range and delay would allow an attack here; only the angle of 45 degrees holds it back.
    stepFrames(2);
    EXPECT_FALSE(attack->IsAttacking());
    // 20 degrees is within the ranged limit of 30, so the next frame may start the attack.
    heroAt(off(20, 1.0f));
    stepFrames(1);
    EXPECT_TRUE(attack->IsAttacking());
    EXPECT_TRUE(attack->WasMeleeAttack()) << "close enough for both: melee";
}

TEST_F(AIAttackHandlerTest, TheEnemyTurnsTowardItsTargetAtItsTurningSpeed) {
    make(AttackType::MELEE, [](AIAttackHandler* a) { a->meleeRotateTowardsTargetAngleDelta = 90.0f; });
    attack->SetTarget(hero);
    heroAt(off(90, 1.0f));
    stepFrames(25);  // half a second at 90 degrees a second
    const float yaw = enemy->transform()->rotation().eulerAngles().y;
    // 0.5 s x 90 gives 45 degrees. The tolerance covers one frame more or less, as a frame turns
    // the enemy by 1.8 degrees.
    EXPECT_NEAR(yaw, 45.0f, 2.5f);
    attack->meleeRotateTowardsTargetAngleDelta = -1.0f;
    stepFrames(1);
    EXPECT_NEAR(enemy->transform()->rotation().eulerAngles().y, 90.0f, 0.5f) << "negative: at once";
}

TEST_F(AIAttackHandlerTest, OnlyTheUnturnedProjectileLeadsAMovingTarget) {
    make(AttackType::RANGED, [](AIAttackHandler* a) {
        a->applyPredictionToTargetPoint = true;
        a->bulletMovementSpeed = 30.0f;
    });
    auto* body = hero->getComponent<Rigidbody>();
    body->setIsKinematic(false);
    // The target moves sideways, so any lead shows up in x alone, while z keeps the plain
    // distance.
    body->setVelocity({3, 0, 0});
    heroAt({0, 0, 5});
    attack->SetTarget(hero);
    attack->reset();
    attack->SetTarget(hero);
    EXPECT_FLOAT_EQ(attack->bulletMovementSpeedPredictionMultiplier(), 1.3f);
    const Vector3 from(0, 1, 0);
    const Vector3 straight = attack->aimPointFor(from, 0.0f);
    // Lead: direction only, with k1 = 1 and k2 = 1 + 25 / 50 = 1.5, times 1.3.
    EXPECT_NEAR(straight.x, 1.5f * 1.3f, 1e-3f);
    EXPECT_NEAR(straight.z, 5.0f, 1e-3f);
    EXPECT_NEAR(straight.y, 0.9f, 1e-3f) << "at the height of the target's body centre";
    const Vector3 turned = attack->aimPointFor(from, 15.0f);
    // A shot turned by 15 degrees ignores the movement and rotates the plain line to the target.
    // That gives about x = 5 x sin 15 = 1.29 and z = 5 x cos 15 = 4.83, with no 1.95 added.
    const Vector3 expected = Quaternion::angleAxis(15.0f, Vector3::up()) * Vector3(0, 0.9f, 5);
    EXPECT_NEAR(turned.x, expected.x, 1e-3f);
    EXPECT_NEAR(turned.z, expected.z, 1e-3f);
}

// A volley from the real enemy projectile pool.
class AIVolleyTest : public AIAttackHandlerTest {
protected:
    void SetUp() override {
        // The base set-up comes first, as the engine has to run before templates are registered
        // and the tables with the projectile pool are created.
        AIAttackHandlerTest::SetUp();
        content::registerTemplates();
        content::createConfigTables();
    }
};

TEST_F(AIVolleyTest, AVolleyFansOutSymmetricallyAndHurtsTheHero) {
    make(AttackType::RANGED, [](AIAttackHandler* a) {
        a->bulletPoolId = PoolIds::POOLED_HOUSEWIFE_KNIFE_BULLET;
        a->numberOfBullets = 3;
        // The angle is the width of the whole fan, not the gap between shots: three shots over 30
        // degrees leave two gaps of 15, from -15 to 15.
        a->bulletsSpreadAngle = 30.0f;
        a->rangedDamage = 4.0f;
        a->bulletMovementSpeed = 12.0f;
    });
    ASSERT_TRUE(PoolConfig::hasInstance());
    heroAt({0, 0, 5});
    attack->SetTarget(hero);
    const float before = heroHealth->getHealth();
    // Fires the volley directly, without waiting for an attack to start. No frame is stepped
    // before the shots are inspected, so they have not moved or hit anything yet.
    attack->AttackStartEvent();
    std::vector<float> angles;
    for (const Ref<GameObject>& shot : PoolConfig::getInstance()->pool->at(static_cast<int>(PoolIds::POOLED_HOUSEWIFE_KNIFE_BULLET))) {
        // The pool also holds idle projectiles that are waiting for use; only the active ones
        // belong to this volley.
        if (!shot || !shot->activeSelf()) continue;
        auto* mover = shot->getComponent<MovementHandler>();
        ASSERT_NE(mover, nullptr);
        ASSERT_TRUE(mover->movementVector.has_value());
        const Vector3 aim = *mover->movementVector;
        // The height is left out, because the shots also aim up or down at the body centre, and
        // that would distort the sideways angle.
        angles.push_back(Vector3::signedAngle(Vector3::forward(), Vector3(aim.x, 0, aim.z), Vector3::up()));
        // The projectile gets the bare range setting, without the collider depths that the range
        // tests add.
        EXPECT_EQ(shot->getComponent<BulletHandler>()->maxRange, attack->rangedAttackRange);
    }
    ASSERT_EQ(angles.size(), 3u);
    // The order within the pool says nothing about the order in the fan.
    std::sort(angles.begin(), angles.end());
    EXPECT_NEAR(angles[0], -15.0f, 0.01f);
    EXPECT_NEAR(angles[1], 0.0f, 0.01f);
    EXPECT_NEAR(angles[2], 15.0f, 0.01f);
    // At 12 metres a second the 5 metres take about 0.42 s, so one second is ample. The outer
    // knives pass roughly 1.3 metres to either side, which is why the hero loses 4 and not 12.
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(heroHealth->getHealth(), before - 4.0f) << "the middle knife flies into the hero";
}

} // namespace
} // namespace hm::game::test
