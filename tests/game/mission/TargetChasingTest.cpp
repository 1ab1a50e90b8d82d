// What a chaser does about what stands in its way, about a target it cannot see, about the point it
// defends, and about a target that runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameLayers.h"
#include "game/mission/TargetChaseHandler.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// A mover with a fixed speed and direction, so a chaser can lead it.
class RunningMover : public MovementHandler {
    HM_COMPONENT(RunningMover)

public:
    // Public fields, so a test can change direction or stop the mover between two queries without
    // stepping a frame.
    bool running = true;
    Vector3 direction = Vector3::right();
    // Reports no destination of any kind, so speed, direction and isMoving() are what a chaser has
    // to work with when it predicts this target.
    bool hasReachedTarget() override { return false; }
    bool hasTarget() override { return false; }
    bool isMoving() override { return running; }
    Vector3 getDirectionVector() override { return direction; }
    float getTimeToTarget() override { return -1.0f; }
};

class TargetChasing : public test::EngineFixture {
protected:
    // Layer names must be registered first, because chaserAt() looks up "Enemy" by name.
    void SetUp() override {
        EngineFixture::SetUp();
        GameLayers::registerNames();
    }

    // A hostile chaser 0.8 wide facing +z, optionally with an attack component.
    TargetChaseHandler* chaserAt(Vector3 at, bool withAttack = false) {
        GameObject* go = GameObject::create("Chaser");
        // Kept inactive until every component is attached and configured, so the chaser starts
        // with its health, optional attack component and speed already there.
        go->setActive(false);
        go->setLayer(LayerMask::nameToLayer("Enemy"));
        go->transform()->setPosition(at);
        auto* box = go->addComponent<BoxCollider>();
        box->setSize({0.8f, 1.8f, 0.8f});
        // Half the height of 1.8, so the object's position is at its feet.
        box->setCenter({0, 0.9f, 0});
        go->addComponent<HealthHandler>()->type = HealthType::TYPE_HOSTILE;
        if (withAttack) go->addComponent<AttackHandler>();
        auto* chaser = go->addComponent<TargetChaseHandler>();
        chaser->speed = 3.0f;
        // High enough that turning does not hold back a chase, leaving the results to depend on
        // direction and distance.
        chaser->maxAngleDelta = 3600.0f;
        go->setActive(true);
        return chaser;
    }

    // The collider is centred on the given point, unlike the chaser's, whose position is at its
    // feet.
    GameObject* box(const std::string& name, Vector3 at, Vector3 size) {
        GameObject* go = GameObject::create(name);
        go->transform()->setPosition(at);
        go->addComponent<BoxCollider>()->setSize(size);
        return go;
    }

    GameObject* actor(const std::string& name, Vector3 at, HealthType type, bool dead = false) {
        // Raised by half its height so that callers can pass a ground position, as they do for
        // chasers.
        GameObject* go = box(name, at + Vector3(0, 0.9f, 0), {0.8f, 1.8f, 0.8f});
        auto* h = go->addComponent<HealthHandler>();
        h->type = type;
        // Health gets a frame to start before it may be set to zero, so a dead actor is one that
        // lived and then died. This frame also runs for any chaser already in the scene.
        stepFrames(1);
        if (dead) h->setHealth(0.0f);
        return go;
    }
};

// What is 1 unit ahead of a chaser heading for a target 10 units away.
TEST_F(TargetChasing, OnlyActorsItDoesNotFightOrDeadOnesMakeItStepAside) {
    // A wall and a neutral prop do not make the chaser step aside. Another hostile does, and so
    // does a friendly that is dead; a living friendly is covered by the next test.
    const struct {
        const char* what;
        bool hasHealth;
        HealthType type;
        bool dead;
        bool stepsAside;
    } cases[] = {
        {"wall", false, HealthType::TYPE_NONE, false, false},
        {"neutral prop", true, HealthType::TYPE_NEUTRAL, false, false},
        {"another enemy", true, HealthType::TYPE_HOSTILE, false, true},
        {"a dead ally", true, HealthType::TYPE_FRIENDLY, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TargetChaseHandler* chaser = chaserAt({0, 0, 0});
        GameObject* target = GameObject::create("Target");
        target->transform()->setPosition({0, 0, 10});
        chaser->setTarget(target);
        // Both kinds of blocker end up centred at (0, 0.9, 1.1). The blocker's near face is at z =
        // 0.7 and the chaser's front at 0.4, a gap of 0.3.
        GameObject* blocker = c.hasHealth ? actor("Blocker", {0, 0, 1.1f}, c.type, c.dead)
                                          : box("Blocker", {0, 0.9f, 1.1f}, {0.8f, 1.8f, 0.8f});
        stepFrames(1);
        EXPECT_EQ(chaser->avoidingCollision(), c.stepsAside);
        const Vector3 d = chaser->getDirectionVector();
        if (c.stepsAside) {
            const float turn = std::fabs(Vector3::signedAngle(Vector3::forward(), d, Vector3::up()));
            EXPECT_GT(turn, 19.5f);
            // Accepts turns within half a degree of a multiple of 20. The added 0.5 keeps values
            // just below from wrapping: 19.8 becomes 20.3, leaving 0.3, where a plain remainder
            // would be 19.8.
            EXPECT_NEAR(std::fmod(turn + 0.5f, 20.0f), 0.5f, 0.5f) << "turned in steps of 20 degrees";
        } else {
            EXPECT_NEAR(d.z, 1.0f, 1e-4f) << "straight on";
        }
        // Destroyed at once, because the next case builds its objects in the same place.
        destroyImmediate(blocker);
        destroyImmediate(target);
        destroyImmediate(chaser->gameObject());
    }
}

TEST_F(TargetChasing, AHostileChaserBlockedByTheHeroSideGoesForTheBlocker) {
    // Neither variant steps aside. With an attack component the chaser switches both its movement
    // and its attack to the ally; without one it keeps its original target.
    for (bool withAttack : {true, false}) {
        SCOPED_TRACE(withAttack ? "with an attack component" : "without one");
        TargetChaseHandler* chaser = chaserAt({0, 0, 0}, withAttack);
        GameObject* target = GameObject::create("Target");
        target->transform()->setPosition({0, 0, 10});
        chaser->setTarget(target);
        GameObject* ally = actor("Ally", {0, 0, 1.1f}, HealthType::TYPE_FRIENDLY);
        stepFrames(1);
        EXPECT_FALSE(chaser->avoidingCollision());
        if (withAttack) {
            EXPECT_EQ(chaser->movementTarget(), ally);
            EXPECT_EQ(chaser->getComponent<AttackHandler>()->getTarget(), ally);
        } else {
            EXPECT_EQ(chaser->movementTarget(), target);
        }
        destroyImmediate(ally);
        destroyImmediate(target);
        destroyImmediate(chaser->gameObject());
    }
}

TEST_F(TargetChasing, ATargetBehindAWallIsApproachedFromWhereItCanBeSeen) {
    TargetChaseHandler* chaser = chaserAt({0, 0, 0});
    chaser->requireLineOfSight = true;
    chaser->maxDistance = 30.0f;
    chaser->minDistance = 1.0f;
    GameObject* target = actor("Target", {0, 0, 10}, HealthType::TYPE_FRIENDLY);
    // A wall across the straight line, 3 units wide: a turn of 22 degrees round the target gets past it.
    box("Wall", {0, 1, 5}, {3, 2, 0.5f});
    chaser->setTarget(target);
    stepFrames(1);
    ASSERT_TRUE(chaser->movementVector.has_value()) << "a point it can see from";
    // Turning 22 degrees round the target at distance 10 gives roughly x = 3.75 to one side and z
    // = 0.73. From there the line to the target passes the wall about 1.9 to 2.1 units from the
    // middle, beyond its edge at 1.5.
    const Vector3 p = *chaser->movementVector;
    // The point lies on the ground, although the target's centre is at 0.9.
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    const Vector3 fromTarget(p.x, 0, p.z - 10);
    EXPECT_NEAR(Vector3::angle(Vector3(0, 0, -1), fromTarget), 22.0f, 0.5f);
    EXPECT_NEAR(fromTarget.magnitude(), 10.0f, 0.05f) << "at the same distance";
}

TEST_F(TargetChasing, FromFarAwayNoCandidateSeesTheTarget) {
    TargetChaseHandler* chaser = chaserAt({0, 0, 0});
    chaser->requireLineOfSight = true;
    chaser->maxDistance = 40.0f;
    // There is no wall in this test, so distance alone separates the two halves: 27 units here and
    // 20 below.
    GameObject* target = actor("Target", {0, 0, 27}, HealthType::TYPE_FRIENDLY);
    chaser->setTarget(target);
    stepFrames(1);
    EXPECT_FALSE(chaser->movementVector.has_value()) << "it heads for the target itself";
    target->transform()->setPosition({0, 0.9f, 20});
    // Gives the chaser time to look again after the target has moved. The vector is empty both
    // times, first because no point was found and then because none is needed.
    stepSeconds(0.6f);
    EXPECT_FALSE(chaser->movementVector.has_value()) << "seen straight away: no detour";
}

TEST_F(TargetChasing, ADefenderStraysNoFurtherThanItsAnchorAllows) {
    TargetChaseHandler* chaser = chaserAt({0, 0, 0});
    chaser->minDistance = 0.5f;
    chaser->maxDistance = 2.0f;
    // The anchor is the chaser's own starting point, so its z position is also its distance from
    // home.
    chaser->setDefendPosition({0, 0, 0});
    GameObject* target = GameObject::create("Target");
    target->transform()->setPosition({0, 0, 40});
    chaser->setTarget(target);
    float farthest = 0.0f;
    for (int i = 0; i < 300; ++i) {
        stepFrames(1);
        // The peak is recorded on the way, because the chaser has turned back by the end and its
        // final position would not show how far it went.
        farthest = std::max(farthest, chaser->transform()->position().z);
    }
    // 5 units from home with the target still 35 away: it turns back, and gives up the chase
    // once it is within reach of home again.
    EXPECT_GT(farthest, 5.0f);
    // Half a unit of slack covers the movement made before the limit is noticed.
    EXPECT_LT(farthest, 5.5f);
    EXPECT_FALSE(chaser->movementTarget());
    EXPECT_FALSE(chaser->movementVector.has_value());
    const float z = chaser->transform()->position().z;
    EXPECT_LE(z, 5.0f);
    stepSeconds(1.0f);
    // Compared with the position a second earlier: with the chase given up, it must not move at
    // all, not even the rest of the way home.
    EXPECT_FLOAT_EQ(chaser->transform()->position().z, z) << "it stays";
}

TEST_F(TargetChasing, ARunningTargetIsLedOnlyForwardOrAlongZ) {
    TargetChaseHandler* chaser = chaserAt({0, 0, 0});
    // A target less than this many seconds away is not led. The next field caps how far ahead the
    // prediction may reach.
    chaser->timeCompensationLimit = 1.0f;
    chaser->maxTimeCompensation = 2.0f;
    // Disabled so that it stays at the origin facing +z; the test queries getTargetPosition()
    // directly and steps no frames.
    chaser->setEnabled(false);
    GameObject* target = GameObject::create("Target");
    target->transform()->setPosition({0, 0, 12});
    auto* mover = target->addComponent<RunningMover>();
    mover->speed = 2.0f;
    chaser->setTarget(target);
    // 12 units at speed 3: 4 s away, so the lead spans 2 s; the chaser faces +z, so an x lead
    // counts only toward +x.
    const struct {
        Vector3 direction;
        bool running;
        Vector3 expected;
    } cases[] = {
        {{0, 0, 1}, true, {0, 0, 16}},
        {{0, 0, -1}, true, {0, 0, 8}},
        {{-1, 0, 0}, true, {0, 0, 12}},
        {{0, 0, 1}, false, {0, 0, 12}},
    };
    // The lead is 2 s at speed 2, so 4 units: 12 + 4 = 16 moving away and 12 - 4 = 8 moving
    // closer. The sideways runner and the standing one are aimed at where they are.
    for (const auto& c : cases) {
        mover->direction = c.direction;
        mover->running = c.running;
        const Vector3 p = chaser->getTargetPosition();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
    }
    // The target's motion is the same as in the sideways case; what changes is the chaser's
    // facing, which now has a part toward -x, so the 4 units count.
    chaser->transform()->setRotation(Quaternion::lookRotation(Vector3(-1, 0, 1).normalized()));
    mover->direction = {-1, 0, 0};
    mover->running = true;
    EXPECT_NEAR(chaser->getTargetPosition().x, -4.0f, 1e-4f) << "now the x lead carries it forward";
    // Two units at speed 3 take about 0.67 s, under the limit of 1 s, so the target's own position
    // is returned even though it is running.
    target->transform()->setPosition({0, 0, 2});
    EXPECT_NEAR(chaser->getTargetPosition().x, 0.0f, 1e-4f) << "too close to lead";
}

} // namespace
} // namespace hm::game
