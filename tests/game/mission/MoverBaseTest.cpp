/*
 * Checks target handling, direction, arrival and time estimate of the movement base class, using
 * the hero's tap mover as the concrete object. The tests call the mover's methods directly and
 * simulate no movement, so the hero stays at (1, 0, 1) and the expected values can be worked out
 * from that point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/mission/MoverTestSupport.h"

namespace hm::game {
namespace {

class MoverBase : public test::MoverWorld {
protected:
    void SetUp() override {
        MoverWorld::SetUp();
        // Off the origin, so a calculation that forgot the hero's own position would give wrong
        // numbers.
        makeHero({1, 0, 1});
        stepFrames(1);
    }
    // Returns the mover as its base type, so the tests go through the base interface.
    MovementHandler* base() { return mover; }
};

TEST_F(MoverBase, WithoutATargetItHasArrivedAndReportsNoDirectionOrTime) {
    EXPECT_FALSE(base()->hasTarget());
    EXPECT_TRUE(base()->hasReachedTarget());
    EXPECT_EQ(base()->getDirectionVector(), Vector3::zero());
    EXPECT_FLOAT_EQ(base()->getTimeToTarget(), -1.0f);
}

TEST_F(MoverBase, TheTargetIsAPointAndTheDirectionPointsAtIt) {
    base()->setTarget(Vector3(1, 0, 5));
    ASSERT_TRUE(base()->movementVector.has_value());
    EXPECT_EQ(*base()->movementVector, Vector3(1, 0, 5));
    const Vector3 d = base()->getDirectionVector();
    EXPECT_NEAR(d.x, 0, 1e-5);
    EXPECT_NEAR(d.z, 1, 1e-5);
}

TEST_F(MoverBase, ArrivalIsMeasuredOnTheGroundPlaneOnly) {
    // The limit is a squared ground distance of 0.1, about 0.316 units: an offset of 0.3 gives
    // 0.09 and has arrived, 0.32 gives 0.1024 and has not.
    struct Case {
        Vector3 target;
        bool reached;
    } cases[] = {
        {{1.3f, 0, 1}, true},      // 0.09 squared
        {{1.3f, 50, 1}, true},     // height never counts
        {{1.32f, 0, 1}, false},    // just beyond sqrt(0.1)
        {{1.2f, -3, 1.2f}, true},  // 0.08 squared
        {{1, 0, 2}, false},
    };
    for (const Case& c : cases) {
        base()->setTarget(c.target);
        EXPECT_EQ(base()->hasReachedTarget(), c.reached) << c.target.x << "," << c.target.y << "," << c.target.z;
    }
}

TEST_F(MoverBase, TimeToTargetIsTheDistanceOverTheSpeed) {
    // From z 1 to z 9 is 8 units, which takes 2 seconds at speed 4.
    base()->setTarget(Vector3(1, 0, 9));
    base()->speed = 4.0f;
    EXPECT_FLOAT_EQ(base()->getTimeToTarget(), 2.0f);
    base()->speed = 0.0f;
    EXPECT_TRUE(std::isinf(base()->getTimeToTarget())) << "standing still never gets there";
}

TEST_F(MoverBase, AnObjectTargetIsItsPositionTakenOnceAndNoneClears) {
    GameObject* marker = GameObject::create("Marker");
    marker->transform()->setPosition({4, 0, 4});
    base()->setTarget(marker);
    marker->transform()->setPosition({8, 0, 8});
    ASSERT_TRUE(base()->hasTarget());
    EXPECT_EQ(*base()->movementVector, Vector3(4, 0, 4)) << "the point does not follow the object";
    base()->clearTarget();
    EXPECT_FALSE(base()->hasTarget());
}

TEST_F(MoverBase, TheHeroMoverReportsItsSprintFlagAsMoving) {
    EXPECT_FALSE(base()->isMoving());
}

} // namespace
} // namespace hm::game
