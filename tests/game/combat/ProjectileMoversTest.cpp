/*
 * Fires single projectiles at points and colliders, advances the simulated clock and checks where
 * they end up. Each flight test builds its shot inactive, lets it start, then calls setTarget
 * before stepping time, so the path depends on the mover class, the side it fires for and the kind
 * of target. The last test covers a thrown body instead, reading the launch velocity straight
 * after setTarget, before a step can change it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/ConstantYMovementHandler.h"
#include "game/combat/HomingMovementHandler.h"
#include "game/combat/LinearMovementHandler.h"
#include "game/combat/PhysicsLauncher.h"
#include "game/combat/SineMovementHandler.h"
#include "tests/game/combat/CombatTestSupport.h"

namespace hm::game::test {
namespace {

class Movers : public CombatFixture {
protected:
    // The object stays inactive while its components are added and filled in, so they wake with
    // side, life and speed already set. The long maxLife keeps the shot from expiring during a
    // test. On return the mover has started but has no target yet.
    template <class M>
    M* makeShot(Vector3 at, float speed, HealthType side = HealthType::TYPE_FRIENDLY) {
        GameObject* go = GameObject::create("Shot");
        go->setActive(false);
        go->transform()->setPosition(at);
        auto* bullet = go->addComponent<BulletHandler>();
        bullet->type = side;
        bullet->maxLife = 100.0f;
        auto* mover = go->addComponent<M>();
        mover->speed = speed;
        go->setActive(true);
        stepFrames(1);  // started, as pooled projectiles are when they are fired
        return mover;
    }
    GameObject* makeBox(Vector3 at, Vector3 size = {1, 1, 1}) {
        GameObject* go = GameObject::create("Box");
        go->transform()->setPosition(at);
        go->addComponent<BoxCollider>()->setSize(size);
        return go;
    }
};

TEST_F(Movers, AHeroShotAtAPointUphillStaysLevel) {
    auto* mover = makeShot<LinearMovementHandler>({0, 1, 0}, 10.0f);
    mover->setTarget(Vector3(0, 4, 10));
    // Half a second at speed 10 covers 5 units. Aiming along the slope would give about 4.8
    // forward and 1.4 up, so the height check is the strict one here.
    stepSeconds(0.5f);
    EXPECT_NEAR(mover->transform()->position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(mover->transform()->position().z, 5.0f, 0.25f) << "at full speed along the ground";
}

TEST_F(Movers, AnEnemyShotAtAPointUphillClimbs) {
    auto* mover = makeShot<LinearMovementHandler>({0, 1, 0}, 10.0f, HealthType::TYPE_HOSTILE);
    mover->setTarget(Vector3(0, 4, 10));
    // The course rises 3 over 10, a length of about 10.44, so the climb is about 2.87 per second
    // and the shot should be near y = 2.4 by now.
    stepSeconds(0.5f);
    EXPECT_GT(mover->transform()->position().y, 1.5f);
}

TEST_F(Movers, AShotAtAColliderReachesItsCentreExactly) {
    GameObject* target = makeBox({0, 2.5f, 6.0f});
    auto* mover = makeShot<LinearMovementHandler>({0, 1, 0}, 10.0f);
    mover->setTarget(target);
    // The way is sqrt(1.5² + 6²), about 6.2 units, or 0.62 s at speed 10. The remaining time would
    // expose a shot that flies past. A friendly shot does climb here, because its target is a
    // collider and not a point.
    stepSeconds(1.0f);
    EXPECT_EQ(mover->transform()->position(), Vector3(0, 2.5f, 6.0f)) << "no overshoot";
    EXPECT_TRUE(mover->hasReachedTarget());
}

TEST_F(Movers, WithoutTargetLockAShotFliesWhereTheTargetWas) {
    GameObject* target = makeBox({0, 1, 8.0f});
    auto* mover = makeShot<LinearMovementHandler>({0, 1, 0}, 10.0f);
    mover->preventTargetLock = true;
    mover->setTarget(target);
    target->transform()->setPosition({5, 1, 8.0f});
    // Six of the eight units are flown by now, so the shot is still under way and any pull toward
    // the moved box would show in x.
    stepSeconds(0.6f);
    EXPECT_NEAR(mover->transform()->position().x, 0.0f, 1e-4f) << "did not follow";
    EXPECT_EQ(mover->target.get(), nullptr);
}

TEST_F(Movers, AHomingShotTurnsOnlyTowardTargetsWithinItsHomingAngle) {
    struct Case {
        float offDegrees;
        bool turns;
    };
    // The two angles bracket the default homing angle, which must lie between 30 and 70 degrees
    // for both cases to hold.
    for (const Case& c : {Case{30.0f, true}, Case{70.0f, false}}) {
        const float rad = c.offDegrees * 3.14159265f / 180.0f;
        GameObject* target = makeBox({10.0f * std::sin(rad), 1, 10.0f * std::cos(rad)});
        auto* mover = makeShot<HomingMovementHandler>({0, 1, 0}, 5.0f);
        mover->setTarget(Vector3(0, 1, 10));  // its course
        // Home on the object without re-aiming: give it the collider through a target set, then
        // restore the course.
        mover->setTarget(target);
        mover->setTarget(Vector3(0, 1, 10));
        stepSeconds(0.2f);
        EXPECT_EQ(std::fabs(mover->direction().x) > 1e-3f, c.turns) << c.offDegrees << " degrees off";
        destroyImmediate(mover->gameObject());
        destroyImmediate(target);
    }
}

TEST_F(Movers, ASineShotSwingsToBothSidesOfItsCourse) {
    auto* mover = makeShot<SineMovementHandler>({0, 1, 0}, 5.0f, HealthType::TYPE_HOSTILE);
    mover->setTarget(Vector3(0, 1, 100));
    // The swing turns the heading to either side; the path weaves along the course.
    float left = 0.0f, right = 0.0f;
    // Sideways movement is measured frame by frame, since a swing shows as steps of both signs
    // even if the path itself stays on one side of the course.
    for (int i = 0; i < 50; ++i) {
        const float x = mover->transform()->position().x;
        stepFrames(1);
        const float dx = mover->transform()->position().x - x;
        left = std::min(left, dx);
        right = std::max(right, dx);
    }
    EXPECT_LT(left, -0.02f);
    EXPECT_GT(right, 0.02f);
    EXPECT_GT(mover->transform()->position().z, 4.0f) << "and still along its course";
}

TEST_F(Movers, AConstantHeightShotSettlesAtItsHeight) {
    auto* mover = makeShot<ConstantYMovementHandler>({0, 3, 0}, 5.0f, HealthType::TYPE_HOSTILE);
    mover->TargetYPos = 0.5f;
    mover->posApproachSpeed = 2.0f;
    mover->setTarget(Vector3(0, 10, 100));
    EXPECT_FLOAT_EQ(mover->direction().y, 0.0f);
    // Sinking from 3 to 0.5 at 2 units per second takes 1.25 s, which leaves time to settle.
    stepSeconds(2.0f);
    EXPECT_NEAR(mover->transform()->position().y, 0.5f, 2.0f * 0.02f + 1e-4f) << "within one step";
}

TEST_F(Movers, AThrowIsLimitedToItsMaximumDistanceAndRisesWithIt) {
    GameObject* go = GameObject::create("Grenade");
    go->setActive(false);
    go->transform()->setPosition({0, 0, 0});
    auto* body = go->addComponent<Rigidbody>();
    auto* launcher = go->addComponent<PhysicsLauncher>();
    launcher->maxDistance = 10.0f;
    launcher->minArcHeight = 1.0f;
    launcher->maxArcHeight = 5.0f;
    go->setActive(true);
    const float g = std::fabs(Physics::gravity().y);
    // The target at 15 is pulled in to the limit of 10, and the full distance gives the full arc
    // of 5. A rise of h needs an upward speed of sqrt(2h/g) * g, which is the value expected
    // below.
    launcher->setTarget(Vector3(15, 0, 0));
    EXPECT_FLOAT_EQ(launcher->arcHeight(), 5.0f);
    const float t = launcher->getTimeToTarget();
    EXPECT_NEAR(body->velocity().x * t, 10.0f, 1e-3f) << "lands at the maximum distance";
    EXPECT_NEAR(body->velocity().y, std::sqrt(2.0f * 5.0f / g) * g, 1e-3f);
    // A throw at its own position has no distance to scale by: it gets the minimum arc and must
    // yield zero sideways speed, not a division by zero.
    launcher->setTarget(Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(launcher->arcHeight(), 1.0f);
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(body->velocity().z, 0.0f);
}

}  // namespace
}  // namespace hm::game::test
