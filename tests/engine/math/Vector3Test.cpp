/*
 * Checks the arithmetic, geometry and conversions of the engine's vector types against small cases
 * whose answers can be worked out by hand. The tests share no state, so their order does not
 * matter. Vector comparisons go through the types' own operator==, which forgives tiny
 * differences, so EXPECT_EQ on a Vector3 is an approximate check, and the first test pins down how
 * approximate. Lengths and angles are plain floats and need EXPECT_FLOAT_EQ, or EXPECT_NEAR where
 * rounding costs more digits.
 */
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>

using hm::Vector2;
using hm::Vector2Int;
using hm::Vector3;
using hm::Vector4;

TEST(Vector3, EqualityUsesTheEngineTolerance) {
    const Vector3 p{10.0f, -3.0f, 2.0f};
    struct Case {
        Vector3 offset;
        bool equal;
    };
    // The accepted diagonal offset is about 8.7e-6 long and the smallest refused one is 1.1e-5, so
    // the limit lies between them. Loosening it would weaken the vector checks below as well.
    const Case cases[] = {
        {{0, 0, 0}, true},          {{1e-6f, 0, 0}, true},    {{5e-6f, 5e-6f, 5e-6f}, true},
        {{1.1e-5f, 0, 0}, false},   {{0, 0, 1e-4f}, false},   {{0, 1e-3f, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(p == p + c.offset, c.equal) << c.offset;
        EXPECT_EQ(p != p + c.offset, !c.equal) << c.offset;
    }
}

TEST(Vector3, ConstantsDescribeALeftHandedYUpFrame) {
    // With x right, y up and z forward, (0,1,0) × (0,0,1) is (1,0,0). Swapping the operands flips
    // the sign, which the next line checks.
    EXPECT_EQ(Vector3::cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::cross(Vector3::forward(), Vector3::up()), Vector3::left());
    EXPECT_EQ(-Vector3::forward(), Vector3::back());
    EXPECT_EQ(Vector3::one() - Vector3::one(), Vector3::zero());
}

TEST(Vector3, ArithmeticAndCompoundAssignment) {
    Vector3 v{1, 2, 3};
    v += Vector3{1, 1, 1};
    v *= 2.0f;
    v -= Vector3{0, 0, 8};
    // (1,2,3) becomes (2,3,4), then (4,6,8), then (4,6,0). The extra parentheses are needed
    // because the preprocessor would split the macro's arguments at the commas inside the braces.
    EXPECT_EQ(v, (Vector3{4, 6, 0}));
    EXPECT_EQ(v / 2.0f, (Vector3{2, 3, 0}));
    EXPECT_EQ(0.5f * v, (Vector3{2, 3, 0}));
    EXPECT_EQ(Vector3::scale({1, 2, 3}, {2, 2, -1}), (Vector3{2, 4, -3}));
    EXPECT_EQ(Vector3::min({1, 5, 3}, {2, 4, 3}), (Vector3{1, 4, 3}));
    EXPECT_EQ(Vector3::max({1, 5, 3}, {2, 4, 3}), (Vector3{2, 5, 3}));
}

TEST(Vector3, MagnitudeAndNormalisation) {
    Vector3 v{3, 0, 4};
    EXPECT_FLOAT_EQ(v.magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(v.sqrMagnitude(), 25.0f);
    // The length is 5, so the parts are 3/5 and 4/5. normalized() returns a copy and leaves v
    // alone; normalize() below changes v itself.
    EXPECT_EQ(v.normalized(), (Vector3{0.6f, 0, 0.8f}));
    v.normalize();
    EXPECT_FLOAT_EQ(v.magnitude(), 1.0f);
    // Too short to have a direction: zero, never NaN.
    EXPECT_EQ(Vector3(1e-7f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
}

TEST(Vector3, AnglesUnsignedAndSigned) {
    EXPECT_FLOAT_EQ(Vector3::angle(Vector3::forward(), Vector3::right()), 90.0f);
    // The arc cosine is very steep near 180 degrees, so a small rounding error in the dot product
    // becomes a visible one in the angle; hence the wider tolerance.
    EXPECT_NEAR(Vector3::angle(Vector3::forward(), Vector3::back()), 180.0f, 1e-3f);
    // A zero vector has no direction, and the agreed answer is 0 rather than NaN.
    EXPECT_EQ(Vector3::angle(Vector3::zero(), Vector3::right()), 0.0f);
    // The sign follows the axis: forward × right points up, so the turn is positive about up and
    // negative about down.
    EXPECT_FLOAT_EQ(Vector3::signedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::signedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
    EXPECT_FLOAT_EQ(Vector3::signedAngle(Vector3::forward(), Vector3::right(), Vector3::down()), -90.0f);
}

TEST(Vector3, LerpClampsButLerpUnclampedExtrapolates) {
    const Vector3 a{0, 0, 0}, b{10, 20, 30};
    EXPECT_EQ(Vector3::lerp(a, b, 0.5f), (Vector3{5, 10, 15}));
    // The factor is held to 0..1, so 2 gives b and -1 gives a. The unclamped form goes on past b
    // to a + 2(b - a).
    EXPECT_EQ(Vector3::lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::lerpUnclamped(a, b, 2.0f), (Vector3{20, 40, 60}));
}

TEST(Vector3, SlerpTurnsAndScales) {
    // Direction and length are blended separately: halfway between forward and right is 45
    // degrees, and halfway between lengths 1 and 3 is 2.
    Vector3 half = Vector3::slerp(Vector3::forward(), Vector3::right() * 3.0f, 0.5f);
    EXPECT_TRUE(hm::near3(half.normalized(), Vector3{1, 0, 1}.normalized()));
    EXPECT_NEAR(half.magnitude(), 2.0f, 1e-5f);
    // Opposite vectors still turn (through some perpendicular) instead of collapsing.
    Vector3 turned = Vector3::slerp(Vector3::forward(), Vector3::back(), 0.5f);
    EXPECT_NEAR(turned.magnitude(), 1.0f, 1e-5f);
    // A zero dot product means a quarter turn. Which perpendicular is taken is left open, so the
    // test does not name one.
    EXPECT_NEAR(Vector3::dot(turned, Vector3::forward()), 0.0f, 1e-5f);
}

TEST(Vector3, MoveTowardsStopsAtTheTarget) {
    EXPECT_EQ(Vector3::moveTowards({0, 0, 0}, {10, 0, 0}, 3.0f), (Vector3{3, 0, 0}));
    // One unit is left and the step is 3, so the result is the target and not 12.
    EXPECT_EQ(Vector3::moveTowards({9, 0, 0}, {10, 0, 0}, 3.0f), (Vector3{10, 0, 0}));
    // The distance is zero here, so a direction found by dividing by it would be NaN.
    EXPECT_EQ(Vector3::moveTowards({1, 2, 3}, {1, 2, 3}, 3.0f), (Vector3{1, 2, 3}));
}

TEST(Vector3, RotateTowardsLimitsTurnAndLength) {
    const float quarter = 3.14159265f / 2.0f;
    // The turn limit is in radians while angle() reports degrees. Of the 90 degrees between the
    // vectors an eighth of a circle is allowed, and the length may grow by 1, from 1 to 2.
    Vector3 r = Vector3::rotateTowards(Vector3::forward(), Vector3::right() * 4.0f, quarter / 2.0f, 1.0f);
    EXPECT_NEAR(Vector3::angle(r, Vector3::forward()), 45.0f, 1e-3f);
    EXPECT_NEAR(r.magnitude(), 2.0f, 1e-5f);
    // A big enough step lands on the target exactly.
    EXPECT_EQ(Vector3::rotateTowards(Vector3::forward(), Vector3::right() * 4.0f, 10.0f, 10.0f), Vector3::right() * 4.0f);
    // From zero it only moves.
    EXPECT_EQ(Vector3::rotateTowards(Vector3::zero(), Vector3::right() * 4.0f, 0.1f, 1.0f), Vector3::right());
}

TEST(Vector3, ProjectionsAndClamp) {
    // The axis need not have unit length: the dot product 8 over the squared length 4 gives 2, and
    // twice (0,2,0) is (0,4,0). A zero axis would divide by zero, so it must give zero.
    EXPECT_EQ(Vector3::project({3, 4, 5}, {0, 2, 0}), (Vector3{0, 4, 0}));
    EXPECT_EQ(Vector3::projectOnPlane({3, 4, 5}, Vector3::up()), (Vector3{3, 0, 5}));
    EXPECT_EQ(Vector3::project({3, 4, 5}, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::clampMagnitude({0, 0, 10}, 2.0f), (Vector3{0, 0, 2}));
    EXPECT_EQ(Vector3::clampMagnitude({0, 0, 1}, 2.0f), (Vector3{0, 0, 1}));
    EXPECT_EQ(Vector3::reflect({1, -1, 0}, Vector3::up()), (Vector3{1, 1, 0}));
    EXPECT_FLOAT_EQ(Vector3::distance({1, 1, 1}, {1, 4, 5}), 5.0f);
}

TEST(Vector3, SmoothDampArrivesAndSurvivesAPause) {
    Vector3 v = Vector3::zero(), velocity;
    // velocity carries the motion from one call to the next, so the same variable must be passed
    // each time. 300 steps of 0.02 s make 6 s, thirty times the smoothing time.
    for (int i = 0; i < 300; ++i) v = Vector3::smoothDamp(v, {5, 0, 5}, velocity, 0.2f, 0.02f);
    EXPECT_TRUE(hm::near3(v, {5, 0, 5}, 1e-3f));
    // A zero time step, as in a paused game, must not let a division by it put NaN into velocity,
    // which would spoil the later calls.
    Vector3 paused = Vector3::smoothDamp(v, v, velocity, 0.2f, 0.0f);
    EXPECT_EQ(paused, v);
    EXPECT_FALSE(std::isnan(velocity.x));
}

TEST(Vector3, ConvertsToAndFromVector2AndVector4) {
    Vector3 v = Vector2{1, 2};
    EXPECT_EQ(v, (Vector3{1, 2, 0}));
    Vector2 w = Vector3{3, 4, 5};
    EXPECT_EQ(w, (Vector2{3, 4}));
    Vector4 h{Vector3{1, 2, 3}, 1.0f};
    EXPECT_EQ(static_cast<Vector3>(h), (Vector3{1, 2, 3}));
    EXPECT_EQ(h.w, 1.0f);
}

TEST(Vector2, OperationsAndTolerance) {
    EXPECT_EQ(Vector2(1, 1) + Vector2(1e-6f, 0), Vector2(1, 1));
    EXPECT_NE(Vector2(1, 1), Vector2(1.001f, 1));
    // No axis is passed in two dimensions: a counterclockwise turn is positive.
    EXPECT_FLOAT_EQ(Vector2::signedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::angle(Vector2::right(), Vector2::left()), 180.0f);
    EXPECT_EQ(Vector2::perpendicular(Vector2::right()), Vector2::up());
    EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
    EXPECT_EQ(Vector2::moveTowards({0, 0}, {0, 10}, 4.0f), Vector2(0, 4));
}

TEST(Vector2Int, RoundingHashingAndArithmetic) {
    // Floor goes down and not towards zero, so -0.5 becomes -1; a plain cast to int would give 0.
    EXPECT_EQ(Vector2Int::floorToInt({-0.5f, 1.5f}), Vector2Int(-1, 1));
    EXPECT_EQ(Vector2Int::ceilToInt({-0.5f, 1.5f}), Vector2Int(0, 2));
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(Vector2Int::roundToInt({2.5f, 3.5f}), Vector2Int(2, 4));
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int::up() * 3, Vector2Int(1, 5));
    EXPECT_FLOAT_EQ(Vector2Int::distance({0, 0}, {3, 4}), 5.0f);
    // {1, 0} is listed twice. The set keeps three cells only if equal values also hash alike.
    std::unordered_set<Vector2Int> cells{{0, 0}, {1, 0}, {0, 1}, {1, 0}};
    EXPECT_EQ(cells.size(), 3u);
    Vector2Int c{10, -10};
    c.clamp({0, 0}, {5, 5});
    EXPECT_EQ(c, Vector2Int(5, 0));
}
