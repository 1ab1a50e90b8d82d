/*
 * Checks the static helpers of Mathf with literal inputs, chiefly at the edges: ties, signed zero,
 * NaN, values too large for an int, zero lengths and empty lists. The tests share no variables, so
 * they can run in any order. Smooth damping is the one helper here with carried state: the caller
 * owns a velocity that each call takes in and may update. The noise tests go from range to
 * repeatability, pinned values and extreme inputs.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

using hm::Mathf;

TEST(Mathf, RoundToIntSendsHalvesToTheEvenNeighbour) {
    struct Case {
        float in;
        int out;
    };
    // Adding 0.5 and flooring fails on several of these: 0.49999997f + 0.5f rounds to 1.0f, which
    // would give 1 instead of 0. 8388607.5f is the largest float with a fractional part, and its
    // even neighbour is 8388608.
    const Case cases[] = {
        {0.5f, 0},   {1.5f, 2},   {-0.5f, 0},  {2.5f, 2},     {3.5f, 4},     {-1.5f, -2},
        {-2.5f, -2}, {0.49999997f, 0}, {0.50000006f, 1}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3},
        {0.0f, 0},   {-0.0f, 0},  {8388607.5f, 8388608}, {1e9f, 1000000000},
    };
    for (const Case& c : cases) EXPECT_EQ(Mathf::roundToInt(c.in), c.out) << "input " << c.in;
}

TEST(Mathf, ToIntConversionsSaturateInsteadOfOverflowing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Casting a NaN or an out-of-range float to int is undefined in C++, so such input has to be
    // handled before the cast. 3e9f lies above INT_MAX, which is about 2.147e9.
    EXPECT_EQ(Mathf::roundToInt(nan), 0);
    EXPECT_EQ(Mathf::floorToInt(3e9f), INT_MAX);
    EXPECT_EQ(Mathf::ceilToInt(-3e9f), INT_MIN);
    EXPECT_EQ(Mathf::roundToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::roundToInt(-Mathf::Infinity), INT_MIN);
    EXPECT_EQ(Mathf::floorToInt(-2147483648.0f), INT_MIN);
}

TEST(Mathf, FloorAndCeilToIntRoundTowardTheirSides) {
    EXPECT_EQ(Mathf::floorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::floorToInt(1.999f), 1);
    EXPECT_EQ(Mathf::ceilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::ceilToInt(1.001f), 2);
}

TEST(Mathf, RoundKeepsTheSignOfZero) {
    EXPECT_EQ(Mathf::round(2.5f), 2.0f);
    EXPECT_EQ(Mathf::round(-3.5f), -4.0f);
    // -0.0f == 0.0f is true, so an equality check would miss a lost sign.
    EXPECT_TRUE(std::signbit(Mathf::round(-0.4f)));
}

TEST(Mathf, SignOfZeroIsPlusOne) {
    EXPECT_EQ(Mathf::sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::sign(1e-30f), 1.0f);
    EXPECT_EQ(Mathf::sign(-1e-30f), -1.0f);
}

TEST(Mathf, ClampAndLerpFamilies) {
    EXPECT_EQ(Mathf::clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::clamp(-1, 0, 3), 0);
    EXPECT_EQ(Mathf::clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::lerp(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_EQ(Mathf::lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_EQ(Mathf::lerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
    EXPECT_EQ(Mathf::inverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(Mathf::inverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    EXPECT_EQ(Mathf::inverseLerp(5.0f, 5.0f, 5.0f), 0.0f); // no division by zero
    EXPECT_EQ(Mathf::smoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::smoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(Mathf, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(Mathf::moveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::moveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::moveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(Mathf::moveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The gap across 0 is 20 degrees, less than the step of 50, so the result is the target as
    // given: 10, not 370.
    EXPECT_EQ(Mathf::moveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(Mathf, AnglesWrapTheShortWay) {
    struct Case {
        float current, target, delta;
    };
    // A half turn comes out as +180, not -180. From 720 to -90 the raw difference is -810; adding
    // three turns gives 270, which is -90 the short way.
    const Case cases[] = {{0, 90, 90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 540, 180}, {720, -90, -90}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Mathf::deltaAngle(c.current, c.target), c.delta) << c.current << "->" << c.target;
    EXPECT_FLOAT_EQ(Mathf::lerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
}

TEST(Mathf, RepeatAndPingPong) {
    EXPECT_FLOAT_EQ(Mathf::repeat(7.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::repeat(-1.0f, 3.0f), 2.0f);
    // The value climbs to 3 and falls back with a period of 6: 4 is one past the top, so 2, and 7
    // is one into the next period, so 1.
    EXPECT_FLOAT_EQ(Mathf::pingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::pingPong(7.0f, 3.0f), 1.0f);
    // A zero length would divide by zero; it answers 0.
    EXPECT_EQ(Mathf::repeat(5.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::pingPong(5.0f, 0.0f), 0.0f);
}

TEST(Mathf, SmoothDampArrivesWithoutOvershoot) {
    float velocity = 0;
    float x = 0;
    float previous = 0;
    for (int i = 0; i < 200; ++i) {
        // The velocity has to outlive each step, as resetting it would restart the motion every
        // time. 200 steps of 0.02 cover 4 seconds, over 13 times the smoothing time of 0.3.
        x = Mathf::smoothDamp(x, 10.0f, velocity, 0.3f, 0.02f);
        ASSERT_LE(x, 10.0f);
        ASSERT_GE(x, previous);
        previous = x;
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeed) {
    float velocity = 0;
    // This form takes the speed limit before the time step: 5 units per second for 0.1 seconds
    // allows a move of 0.5.
    float x = Mathf::smoothDamp(0.0f, 100.0f, velocity, 0.1f, 5.0f, 0.1f);
    EXPECT_LE(x, 0.5f + 1e-4f);
}

TEST(Mathf, SmoothDampWithZeroDeltaTimeStaysFinite) {
    // A paused game passes dt = 0, including when already at the target.
    float velocity = 2.0f;
    EXPECT_EQ(Mathf::smoothDamp(3.0f, 3.0f, velocity, 0.3f, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 2.0f);
    EXPECT_EQ(Mathf::smoothDamp(1.0f, 3.0f, velocity, 0.3f, 0.0f), 1.0f);
    EXPECT_FALSE(std::isnan(velocity));
}

TEST(Mathf, Approximately) {
    EXPECT_TRUE(Mathf::approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::approximately(0.0f, 0.0f));
    // The tolerance grows with the magnitude: a gap of 0.5 passes at a million, while 0.001 fails
    // at 1.
    EXPECT_TRUE(Mathf::approximately(1e6f, 1e6f + 0.5f));
}

TEST(Mathf, MinMaxOfListsAndEmptyLists) {
    EXPECT_EQ(Mathf::min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::max({3, 7, 2}), 7);
    EXPECT_EQ(Mathf::max(std::initializer_list<float>{}), 0.0f);
    // INT_MIN has no positive counterpart in int, so a plain negation would overflow; the result
    // saturates instead.
    EXPECT_EQ(Mathf::abs(INT_MIN), INT_MAX);
}

TEST(Mathf, PowersOfTwo) {
    EXPECT_EQ(Mathf::nextPowerOfTwo(100), 128);
    EXPECT_EQ(Mathf::nextPowerOfTwo(128), 128);
    EXPECT_EQ(Mathf::closestPowerOfTwo(100), 128);
    // The midpoint of 64 and 128 is 96, so 90 goes down while 100 goes up.
    EXPECT_EQ(Mathf::closestPowerOfTwo(90), 64);
    EXPECT_TRUE(Mathf::isPowerOfTwo(64));
    EXPECT_FALSE(Mathf::isPowerOfTwo(0));
}

TEST(MathfPerlinNoise, StaysInUnitRangeEverywhere) {
    float lo = 1, hi = 0;
    for (int i = 0; i < 300; ++i) {
        for (int j = 0; j < 300; ++j) {
            float v = Mathf::perlinNoise(i * 0.173f - 30.0f, j * 0.119f - 20.0f);
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
            lo = std::fmin(lo, v);
            hi = std::fmax(hi, v);
        }
    }
    // Not a constant: the noise uses a good part of its range.
    EXPECT_LT(lo, 0.25f);
    EXPECT_GT(hi, 0.75f);
}

TEST(MathfPerlinNoise, IsDeterministicAndSmooth) {
    const float a = Mathf::perlinNoise(12.34f, 56.78f);
    EXPECT_EQ(Mathf::perlinNoise(12.34f, 56.78f), a);
    EXPECT_NEAR(Mathf::perlinNoise(12.341f, 56.78f), a, 0.01f);
    EXPECT_EQ(Mathf::perlinNoise(3.0f, -7.0f), 0.5f); // lattice points
}

// Pinned once from this implementation: terrain and effects seeded from the noise
// change if the table or the gradients do.
TEST(MathfPerlinNoise, GoldenValues) {
    EXPECT_FLOAT_EQ(Mathf::perlinNoise(0.25f, 0.75f), 0.677721024f);
    EXPECT_FLOAT_EQ(Mathf::perlinNoise(12.34f, 56.78f), 0.645622075f);
    EXPECT_FLOAT_EQ(Mathf::perlinNoise(-3.3f, 1.7f), 0.764724493f);
    EXPECT_FLOAT_EQ(Mathf::perlinNoise(100.5f, -0.2f), 0.618144035f);
}

TEST(MathfPerlinNoise, BadAndHugeInputsGiveFiniteValues) {
    EXPECT_EQ(Mathf::perlinNoise(std::numeric_limits<float>::quiet_NaN(), 1.0f), 0.5f);
    float v = Mathf::perlinNoise(1e20f, -1e20f);
    // Comparisons with NaN are false, so these two bounds also rule out a NaN result.
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
}
