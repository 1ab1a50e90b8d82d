/*
 * Fixes the rotation conventions of Quaternion: which way positive angles turn, the order of Euler
 * axes, and how products, look rotations and interpolation behave. Since q and -q describe the
 * same rotation and several Euler triples can too, results are mostly checked by turning vectors
 * or by comparing rotations, seldom by components. Degenerate input such as zero vectors, zero
 * quaternions, opposite directions and gimbal lock has its own expected result. One test also
 * listens to the log through Debug.
 */
#include "engine/app/Debug.h"
#include "engine/math/Quaternion.h"
#include "tests/engine/math/MathExpect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using hm::Quaternion;
using hm::Vector3;

TEST(Quaternion, RotatesVectorsTheEngineWay) {
    struct Case {
        Vector3 euler;
        Vector3 in;
        Vector3 out;
    };
    // These rows define the signs: positive yaw turns forward to the right, positive pitch turns
    // forward down, and positive roll turns right up.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{0, 180, 0}, Vector3::forward(), Vector3::back()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 0, 90}, Vector3::up(), Vector3::left()},
        {{0, 90, 0}, Vector3::right(), Vector3::back()},
        {{0, 0, 0}, Vector3{1, 2, 3}, Vector3{1, 2, 3}},
    };
    for (const Case& c : cases) EXPECT_TRUE(hm::near3(Quaternion::euler(c.euler) * c.in, c.out)) << "euler " << c.euler;
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // The right operand acts first, so reading the product from right to left gives Z, X, Y.
    const Quaternion composed = Quaternion::euler(0, 40, 0) * Quaternion::euler(30, 0, 0) * Quaternion::euler(0, 0, 20);
    EXPECT_TRUE(hm::sameRotation(Quaternion::euler(30, 40, 20), composed));
    // Pitch down then yaw right: the forward axis ends up down and to the right.
    Vector3 f = Quaternion::euler(45, 90, 0) * Vector3::forward();
    EXPECT_TRUE(hm::near3(f, Vector3{1, -1, 0}.normalized()));
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Negative angles come back with 360 added, so a pitch of -30 reads 330. Pitch therefore lands
    // in 0 to 90 or 270 to 360, and a pitch of 180 has to be expressed as yaw and roll.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{30, 60, 45}, {30, 60, 45}},     {{-30, -60, -45}, {330, 300, 315}},
        {{10, 370, 0}, {10, 10, 0}},      {{0, 359.5f, 0}, {0, 359.5f, 0}}, {{89, 10, 20}, {89, 10, 20}},
        {{90, 30, 0}, {90, 30, 0}},       {{-90, 30, 0}, {270, 30, 0}},
        {{180, 0, 0}, {0, 180, 180}}, // same rotation, pitch kept within [-90, 90]
    };
    for (const Case& c : cases) {
        Vector3 e = Quaternion::euler(c.in).eulerAngles();
        // The tolerance is wider than usual because near a pitch of 90 degrees a tiny error in the
        // sine becomes a much larger one in the angle.
        EXPECT_TRUE(hm::near3(e, c.out, 2e-3f)) << "euler " << c.in;
        EXPECT_GE(e.x, 0.0f);
        // The strict bound matters: a tiny negative angle such as -1e-6f plus 360 rounds to
        // exactly 360.0f, which is outside the range.
        EXPECT_LT(e.x, 360.0f);
        EXPECT_GE(e.y, 0.0f);
        EXPECT_LT(e.y, 360.0f);
        EXPECT_TRUE(hm::sameRotation(Quaternion::euler(e), Quaternion::euler(c.in))) << "euler " << c.in;
    }
}

TEST(Quaternion, GimbalLockFoldsRollIntoYaw) {
    // At a pitch of 90 the roll axis points straight down, so a roll of 30 equals a yaw of -30.
    // Yaw and roll merge into 20 - 30 = -10, or 350, with zero roll.
    Quaternion q = Quaternion::euler(90, 20, 30);
    Vector3 e = q.eulerAngles();
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
    EXPECT_TRUE(hm::sameRotation(Quaternion::euler(e), q));
}

TEST(Quaternion, AngleAxisAndBack) {
    Quaternion q = Quaternion::angleAxis(90, Vector3::up());
    EXPECT_TRUE(hm::near3(q * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(hm::sameRotation(q, Quaternion::euler(0, 90, 0)));
    float deg;
    Vector3 axis;
    // The axis goes in with length 1.41 and comes back with unit length, so callers need not
    // normalize it first.
    Quaternion::angleAxis(70, Vector3{1, 1, 0}).toAngleAxis(deg, axis);
    EXPECT_NEAR(deg, 70.0f, 1e-3f);
    EXPECT_TRUE(hm::near3(axis, Vector3{1, 1, 0}.normalized()));
    // A zero axis gives no direction to turn about, so the angle is dropped.
    EXPECT_EQ(Quaternion::angleAxis(45, Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, LookRotationPointsForwardAlongTheGivenDirection) {
    EXPECT_TRUE(hm::sameRotation(Quaternion::lookRotation(Vector3::forward()), Quaternion::identity()));
    EXPECT_TRUE(hm::sameRotation(Quaternion::lookRotation(Vector3::right()), Quaternion::euler(0, 90, 0)));
    EXPECT_TRUE(hm::sameRotation(Quaternion::lookRotation(Vector3::down()), Quaternion::euler(90, 0, 0)));
    // None of these has unit length, and the third is almost straight down, close to where the
    // default up direction stops being useful.
    const Vector3 directions[] = {{1, 2, 3}, {-4, 0.5f, 1}, {0, -1, 0.01f}, {0.3f, 0, -5}};
    for (Vector3 d : directions) {
        Quaternion q = Quaternion::lookRotation(d);
        EXPECT_TRUE(hm::near3(q * Vector3::forward(), d.normalized())) << d;
        // Up stays in the plane of forward and world up, on the upper side.
        EXPECT_NEAR(Vector3::dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-5f) << d;
        EXPECT_GE((q * Vector3::up()).y, 0.0f) << d;
    }
}

TEST(Quaternion, LookRotationHonoursTheUpHint) {
    Quaternion q = Quaternion::lookRotation(Vector3::forward(), Vector3::right());
    EXPECT_TRUE(hm::near3(q * Vector3::up(), Vector3::right()));
    EXPECT_TRUE(hm::near3(q * Vector3::forward(), Vector3::forward()));
    // Up parallel to forward: forward is still honoured.
    Quaternion straightUp = Quaternion::lookRotation(Vector3::up(), Vector3::up());
    // With up parallel to forward the roll is undetermined, so no particular up or right axis is
    // expected.
    EXPECT_TRUE(hm::near3(straightUp * Vector3::forward(), Vector3::up()));
}

TEST(Quaternion, LookRotationOfZeroLogsAndGivesIdentity) {
    std::vector<std::string> errors;
    // The listener holds a reference to the local vector, so it has to be removed before this test
    // returns.
    int id = hm::Debug::addListener([&](const std::string& text, const std::string&, hm::LogType type) {
        if (type == hm::LogType::Error) errors.push_back(text);
    });
    Quaternion q = Quaternion::lookRotation(Vector3::zero());
    // Removal comes before the ASSERT below, which returns from the test on failure and would
    // otherwise leave the listener registered with a dangling reference.
    hm::Debug::removeListener(id);
    EXPECT_EQ(q, Quaternion::identity());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("lookRotation"), std::string::npos);
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother) {
    // Opposite directions have a zero cross product, so it yields no axis. Any perpendicular axis
    // does for the half turn, hence the check on where the vector lands and not on the components.
    const std::pair<Vector3, Vector3> cases[] = {
        {Vector3::forward(), Vector3::right()},
        {{1, 2, 3}, {-3, 1, 0.5f}},
        {Vector3::forward(), Vector3::back()}, // opposite
        {Vector3::up(), Vector3::down()},
        {{1, 1, 1}, {2, 2, 2}}, // same direction
    };
    for (auto [from, to] : cases) {
        Quaternion q = Quaternion::fromToRotation(from, to);
        EXPECT_TRUE(hm::near3(q * from.normalized(), to.normalized())) << from << " -> " << to;
        // A result that is already of unit length keeps its w when normalized.
        EXPECT_NEAR(q.normalized().w, q.w, 1e-6f);
    }
}

TEST(Quaternion, AngleAndEquality) {
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::euler(0, 90, 0)), 90.0f, 1e-3f);
    // The short way across 0 is 20 degrees, not 340.
    EXPECT_NEAR(Quaternion::angle(Quaternion::euler(0, 10, 0), Quaternion::euler(0, 350, 0)), 20.0f, 1e-3f);
    Quaternion q = Quaternion::euler(10, 20, 30);
    Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    // Exactly zero is expected. Through a plain acos, a dot product one float step below 1 would
    // already read as about 0.04 degrees.
    EXPECT_EQ(Quaternion::angle(q, negated), 0.0f);
    EXPECT_EQ(q, negated); // the same rotation
    EXPECT_NE(q, Quaternion::euler(10, 21, 30));
}

TEST(Quaternion, ProductAppliesRightOperandFirst) {
    Quaternion yaw = Quaternion::euler(0, 90, 0), pitch = Quaternion::euler(90, 0, 0);
    Vector3 v = Vector3::forward();
    EXPECT_TRUE(hm::near3((yaw * pitch) * v, yaw * (pitch * v)));
    EXPECT_TRUE(hm::near3((yaw * yaw) * v, Vector3::back()));
    EXPECT_TRUE(hm::near3((Quaternion::inverse(yaw) * yaw) * Vector3{1, 2, 3}, Vector3{1, 2, 3}));
    // A zero quaternion has no inverse, as its squared length would be the divisor; the identity
    // stands in for it.
    EXPECT_EQ(Quaternion::inverse(Quaternion{0, 0, 0, 0}), Quaternion::identity());
}

TEST(Quaternion, InterpolationTakesTheShortWay) {
    Quaternion a = Quaternion::euler(0, 10, 0), b = Quaternion::euler(0, 350, 0);
    Quaternion mid = Quaternion::slerp(a, b, 0.5f);
    // Halfway between 10 and 350 is 0 the short way; the long way would end at 180.
    EXPECT_TRUE(hm::sameRotation(mid, Quaternion::identity()));
    EXPECT_TRUE(hm::sameRotation(Quaternion::lerp(a, b, 0.5f), Quaternion::identity()));
    EXPECT_TRUE(hm::sameRotation(Quaternion::slerp(a, b, 5.0f), b)); // clamped
    // A quarter of 120 degrees is 30. This point needs slerp, since a normalized lerp does not
    // turn at constant speed and agrees with it at the ends and the middle.
    Quaternion quarter = Quaternion::slerp(Quaternion::identity(), Quaternion::euler(0, 120, 0), 0.25f);
    EXPECT_TRUE(hm::sameRotation(quarter, Quaternion::euler(0, 30, 0)));
}

TEST(Quaternion, RotateTowardsStepsByAtMostMaxDegrees) {
    Quaternion from = Quaternion::identity(), to = Quaternion::euler(0, 90, 0);
    Quaternion step = Quaternion::rotateTowards(from, to, 30.0f);
    EXPECT_NEAR(Quaternion::angle(from, step), 30.0f, 1e-2f);
    EXPECT_TRUE(hm::sameRotation(step, Quaternion::euler(0, 30, 0)));
    // The 500 degree limit exceeds the 90 degree gap, so the turn stops at the target. In the next
    // check no angle is left, where a fraction of step over angle would be 5 / 0.
    EXPECT_TRUE(hm::sameRotation(Quaternion::rotateTowards(from, to, 500.0f), to));
    EXPECT_TRUE(hm::sameRotation(Quaternion::rotateTowards(to, to, 5.0f), to));
}

TEST(Quaternion, NormalizeOfZeroIsIdentity) {
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
    // Unlike normalized() above, normalize() changes the object itself: length 2 becomes 1.
    Quaternion q{0, 2, 0, 0};
    q.normalize();
    EXPECT_FLOAT_EQ(q.y, 1.0f);
}
