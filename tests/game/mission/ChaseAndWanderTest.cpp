// Chasers keeping to their distance band, and props wandering around their start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/templates/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/RandomMovement.h"
#include "game/mission/TargetChaseHandler.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// Distance in the x-z plane; a difference in height does not count.
float flatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// At the default 720 degrees per second a chaser turns right round in 0.25 s, so the turn hardly
// affects the timings unless a test asks for a slower one.
class Chasing : public test::EngineFixture {
protected:
    TargetChaseHandler* makeChaser(Vector3 at, float speed = 4.0f, float turn = 720.0f) {
        GameObject* go = GameObject::create("Chaser");
        go->transform()->setPosition(at);
        auto* chaser = go->addComponent<TargetChaseHandler>();
        chaser->speed = speed;
        chaser->maxAngleDelta = turn;
        return chaser;
    }
    GameObject* makeTarget(Vector3 at) {
        GameObject* go = GameObject::create("Target");
        go->transform()->setPosition(at);
        return go;
    }
};

TEST_F(Chasing, TooCloseToItsTargetItBacksStraightAwayUntilInsideTheBand) {
    TargetChaseHandler* chaser = makeChaser({0, 0, 0});
    chaser->transform()->setRotation(Quaternion::lookRotation({1, 0, 0}));  // side-on to the target
    GameObject* target = makeTarget({0, 0, 2});
    chaser->minDistance = 5;
    chaser->maxDistance = 8;
    chaser->setTarget(target);
    // It starts 2 units away and needs 5, so at 4 units per second the gap takes roughly 0.75 s
    // plus the turn. The rest of the time shows that it stops there.
    stepSeconds(3);
    const Vector3 p = chaser->transform()->position();
    // Backing off in a straight line from z = 2 would end at z = -3. The looser bound leaves room
    // for the sideways drift while it is still turning.
    EXPECT_LT(p.z, -2.0f);  // away from the target, once it has turned round
    EXPECT_NEAR(chaser->transform()->forward().z, -1.0f, 0.05f);
    const float d = chaser->getTargetDistance();
    EXPECT_GE(d, 5.0f);
    // The bound is the inner edge plus speed times one 0.02 s frame, 5 + 0.08, and a thousandth
    // for rounding.
    EXPECT_LE(d, 5.0f + 4.0f * 0.02f + 1e-3f);  // stops within a step of entering the band
    EXPECT_TRUE(chaser->hasReachedTarget());
}

TEST_F(Chasing, TooFarItClosesInAndStopsInsideTheBand) {
    TargetChaseHandler* chaser = makeChaser({0, 0, 0});
    GameObject* target = makeTarget({10, 0, 0});
    chaser->minDistance = 2;
    chaser->maxDistance = 3;
    chaser->setTarget(target);
    // From 10 units to the outer edge at 3 is 7 units, or 1.75 s at speed 4. The time left over
    // would carry it to the target if it did not stop.
    stepSeconds(4);
    const float d = chaser->getTargetDistance();
    EXPECT_LE(d, 3.0f);
    EXPECT_GE(d, 2.0f);
    const Vector3 stopped = chaser->transform()->position();
    stepSeconds(1);
    // Exact equality is meant: inside the band not even a tiny correction may be applied.
    EXPECT_EQ(chaser->transform()->position(), stopped);
}

TEST_F(Chasing, ADestinationPointIsReachedAtMinDistanceAndThenForgotten) {
    TargetChaseHandler* chaser = makeChaser({0, 0, 0});
    chaser->minDistance = 1;
    chaser->setTarget(Vector3(6, 0, 0));
    EXPECT_TRUE(chaser->hasTarget());
    stepSeconds(3);
    EXPECT_LE(flatDistance(chaser->transform()->position(), {6, 0, 0}), 1.0f);
    // A point target lives in this optional, which is emptied on arrival. That is why hasTarget()
    // turns false, whereas a chaser that has reached an object keeps it.
    EXPECT_FALSE(chaser->movementVector.has_value());
    EXPECT_FALSE(chaser->hasTarget());
}

TEST_F(Chasing, AnObjectSetWhileHeadingForAPointLeavesThePointInCharge) {
    TargetChaseHandler* chaser = makeChaser({0, 0, 0});
    chaser->minDistance = 0.5f;
    chaser->setTarget(Vector3(0, 0, 5));
    // The object lies at right angles to the way to the point, so a chaser that turned to it would
    // show up in x. At speed 4 the half second below gives at most 2 units along z.
    GameObject* target = makeTarget({-20, 0, 0});
    chaser->setTarget(target);
    ASSERT_TRUE(chaser->movementVector.has_value());
    stepSeconds(0.5f);
    const Vector3 p = chaser->transform()->position();
    EXPECT_GT(p.z, 1.0f);
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    // The object is remembered all the same; the point only takes precedence in the movement.
    EXPECT_EQ(chaser->movementTarget(), target);
}

TEST_F(Chasing, ATargetSwitchedOffIsDroppedOnTheNextFrame) {
    TargetChaseHandler* chaser = makeChaser({0, 0, 0});
    GameObject* target = makeTarget({10, 0, 0});
    chaser->setTarget(target);
    stepFrames(2);
    // The object is switched off, not destroyed, so a check for a null reference alone would not
    // drop it.
    target->setActive(false);
    stepFrames(1);
    EXPECT_EQ(chaser->movementTarget(), nullptr);
    EXPECT_FALSE(chaser->hasTarget());
    const Vector3 p = chaser->transform()->position();
    // Ten frames are 0.2 s, enough for 0.8 units of travel if any movement were left over.
    stepFrames(10);
    EXPECT_EQ(chaser->transform()->position(), p);
}

TEST_F(Chasing, TurnsNoFasterThanItsAngularSpeed) {
    TargetChaseHandler* chaser = makeChaser({0, 0, 0}, 1.0f, 90.0f);
    chaser->transform()->setRotation(Quaternion::lookRotation({0, 0, 1}));
    chaser->setTarget(Vector3(0, 0, -10));  // right behind it
    stepFrames(1);
    const float turned = Vector3::angle({0, 0, 1}, chaser->transform()->forward());
    // 90 degrees per second over one 0.02 s frame is 1.8 degrees of the 180 it has to turn.
    EXPECT_NEAR(turned, 90.0f * 0.02f, 0.05f);
    // The half turn uses up 2 s, which leaves about 1 s of travel toward the point at 1 unit per
    // second; -0.5 leaves a margin on that.
    stepSeconds(3);
    EXPECT_LT(chaser->transform()->position().z, -0.5f);
}

TEST_F(Chasing, ABodyIsMovedThroughItsRigidbody) {
    GameObject* go = GameObject::create("Chaser");
    auto* body = go->addComponent<Rigidbody>();
    // Kinematic and free of gravity, the body is not pushed by the simulation, so its movement
    // comes from the chaser.
    body->setIsKinematic(true);
    body->setUseGravity(false);
    auto* chaser = go->addComponent<TargetChaseHandler>();
    chaser->speed = 4;
    chaser->maxAngleDelta = 720;
    chaser->minDistance = 0.5f;
    chaser->setTarget(Vector3(5, 0, 0));
    stepSeconds(2);
    // Transform and body are both checked, because moving one and leaving the other behind would
    // pass a single check.
    EXPECT_LE(flatDistance(go->transform()->position(), {5, 0, 0}), 0.5f);
    EXPECT_LE(flatDistance(body->position(), {5, 0, 0}), 0.5f);
}

// RandomMovement picks the points and TargetChaseHandler does the walking, so a prop needs both to
// wander. Tests that depend on the drawn points seed the random generator first to get the same
// run each time.
class Wandering : public test::EngineFixture {};

TEST_F(Wandering, NewPointsNearTheStartThreeTimesASecond) {
    Random::initState(11);
    GameObject* prop = GameObject::create("Prop");
    const Vector3 start(3, 0.5f, -2);
    prop->transform()->setPosition(start);
    auto* chaser = prop->addComponent<TargetChaseHandler>();
    chaser->speed = 2;
    chaser->maxAngleDelta = 360;
    auto* wander = prop->addComponent<RandomMovement>();
    // These frames let the wanderer find the chaser on its own object and note where it began, so
    // the prop has to be in position before them.
    stepFrames(2);
    ASSERT_EQ(wander->targetChaseHander.get(), chaser);
    EXPECT_EQ(wander->initialPosition, start);

    int changes = 0;
    int samples = 0;
    Vector3 last = chaser->getTargetPosition();
    float farthest = 0;
    for (int frame = 0; frame < 150; ++frame) {  // 3 s
        stepFrames(1);
        // There is no point between an early arrival and the next draw. Such frames are skipped,
        // and last keeps the old point so that the gap itself does not count as a change.
        if (chaser->movementVector) {
            const Vector3 point = *chaser->movementVector;
            EXPECT_LE(flatDistance(point, start), 4.0f + 1e-4f);
            EXPECT_FLOAT_EQ(point.y, start.y);
            if (!(point == last)) ++changes;
            last = point;
            ++samples;
        }
        // Each limit is checked by itself against 2 and 3; the order of the two is not tested.
        EXPECT_TRUE(chaser->minDistance == 2.0f || chaser->minDistance == 3.0f);
        EXPECT_TRUE(chaser->maxDistance == 2.0f || chaser->maxDistance == 3.0f);
        farthest = std::max(farthest, flatDistance(prop->transform()->position(), start));
    }
    EXPECT_GT(samples, 0);
    // 3 s at one point per 0.3 s: about ten new points (a point reached early is forgotten).
    EXPECT_GE(changes, 6);
    // One more than ten allows for where the window falls between two draws, while the lower bound
    // rules out a wanderer that has stalled.
    EXPECT_LE(changes, 11);
    // It stays around its start: never further than the farthest point plus its step.
    EXPECT_LT(farthest, 4.0f + 0.2f);
}

TEST_F(Wandering, WithoutAChaseMoverItStaysPut) {
    GameObject* prop = GameObject::create("Prop");
    prop->transform()->setPosition({1, 0, 1});
    auto* wander = prop->addComponent<RandomMovement>();
    stepSeconds(1);
    EXPECT_EQ(prop->transform()->position(), Vector3(1, 0, 1));
    EXPECT_EQ(wander->targetChaseHander.get(), nullptr);
}

TEST_F(Wandering, SwitchedOffAndOnItWandersAgain) {
    Random::initState(3);
    GameObject* prop = GameObject::create("Prop");
    auto* chaser = prop->addComponent<TargetChaseHandler>();
    chaser->speed = 2;
    prop->addComponent<RandomMovement>();
    stepSeconds(0.5f);
    prop->setActive(false);
    stepSeconds(0.5f);
    // Cleared while the prop is off, so a point found after switching on must be a new one and not
    // a leftover.
    chaser->movementVector.reset();
    prop->setActive(true);
    // No frame has been stepped, so the point has to be set during activation.
    EXPECT_TRUE(chaser->movementVector.has_value());
    int fresh = 0;
    Vector3 last = chaser->getTargetPosition();
    // 50 frames are 1 s, or about three drawing intervals; two new points are enough to show that
    // the repeated drawing has started again.
    for (int i = 0; i < 50; ++i) {
        stepFrames(1);
        if (chaser->movementVector && !(*chaser->movementVector == last)) {
            ++fresh;
            last = *chaser->movementVector;
        }
    }
    EXPECT_GE(fresh, 2);
}

TEST_F(Wandering, ADecoyShufflesAboutWhereItWasPut) {
    Random::initState(5);
    // The template has to be registered before it can be loaded by its path.
    content::registerGearTemplates();
    GameObject* decoy = instantiate(Resources::load<GameObject>("Gear/Decoy"));
    ASSERT_NE(decoy, nullptr);
    const Vector3 start(10, 0, 4);
    // Moved before the first frame is stepped, so that the decoy wanders around this place and not
    // around the spot where it was created.
    decoy->transform()->setPosition(start);
    float farthest = 0;
    for (int i = 0; i < 250; ++i) {  // 5 s
        stepFrames(1);
        farthest = std::max(farthest, flatDistance(decoy->transform()->position(), start));
    }
    // The lower bound shows that it moves at all; the upper one is the 4 unit radius plus the same
    // allowance for a step as above.
    EXPECT_GT(farthest, 0.1f);
    EXPECT_LT(farthest, 4.2f);
}

} // namespace
} // namespace hm::game
