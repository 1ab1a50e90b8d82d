/*
 * Checks animation curves built from keyframes of time, value, in tangent and out tangent: how
 * evaluate interpolates and clamps, and how adding, moving and removing keys keeps them sorted by
 * time with no two at the same time.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

using hm::AnimationCurve;
using hm::Keyframe;

TEST(AnimationCurve, EvaluatesToKeyValuesAtKeys) {
    AnimationCurve c{{0, 1, 0, 2}, {1, 3, -1, 0.5f}, {4, -2, 0, 0}};
    EXPECT_FLOAT_EQ(c.evaluate(0), 1.0f);
    EXPECT_FLOAT_EQ(c.evaluate(1), 3.0f);
    EXPECT_FLOAT_EQ(c.evaluate(4), -2.0f);
}

TEST(AnimationCurve, ClampsOutsideItsKeys) {
    AnimationCurve c = AnimationCurve::linear(1, 10, 3, 30);
    EXPECT_FLOAT_EQ(c.evaluate(-100), 10.0f);
    EXPECT_FLOAT_EQ(c.evaluate(1000), 30.0f);
    // Infinity must be caught by the clamp, since interpolating with it would not give a finite
    // value.
    EXPECT_FLOAT_EQ(c.evaluate(std::numeric_limits<float>::infinity()), 30.0f);
}

TEST(AnimationCurve, LinearCurveIsAStraightLine) {
    AnimationCurve c = AnimationCurve::linear(0, 0, 2, 10);
    const float ts[] = {0.25f, 0.5f, 1.0f, 1.7f};
    // The slope is (10 - 0) / (2 - 0) = 5, so the value at t is 5t.
    for (float t : ts) EXPECT_NEAR(c.evaluate(t), 5.0f * t, 1e-5f) << t;
}

TEST(AnimationCurve, HermiteBetweenKeys) {
    // Flat tangents: the smoothstep shape, symmetric about the middle.
    AnimationCurve ease = AnimationCurve::easeInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.evaluate(0.5f), 0.5f);
    // 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(ease.evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(ease.evaluate(0.25f) + ease.evaluate(0.75f), 1.0f, 1e-6f);
    // Tangents scale with the segment length: keys 2 apart, out slope 1, in slope 0.
    AnimationCurve c{{0, 0, 0, 1}, {2, 0, 0, 0}};
    // h10(0.5) * dt * m0 = 0.125 * 2 * 1
    EXPECT_NEAR(c.evaluate(1.0f), 0.25f, 1e-6f);
}

// An infinite tangent makes the segment a step. Putting it through the Hermite formula would give
// infinity or NaN, so it needs its own path; the jump happens exactly at the right key.
TEST(AnimationCurve, InfiniteTangentHoldsTheLeftValue) {
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step{{0, 1, 0, inf}, {1, 5, inf, 0}};
    EXPECT_EQ(step.evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    AnimationCurve empty;
    EXPECT_EQ(empty.evaluate(3), 0.0f);
    EXPECT_EQ(empty.length(), 0);
    EXPECT_EQ(empty.lastTime(), 0.0f);
    AnimationCurve one{{2, 7}};
    EXPECT_EQ(one.evaluate(-5), 7.0f);
    EXPECT_EQ(one.evaluate(5), 7.0f);
    // Both ends lie at time 1, so only one key can exist.
    EXPECT_EQ(AnimationCurve::linear(1, 2, 1, 9).length(), 1);
    EXPECT_EQ(AnimationCurve::constant(0, 5, 3).evaluate(2.5f), 3.0f);
}

TEST(AnimationCurve, KeysStaySortedAndUniqueInTime) {
    // Keys may come in any order. Two share time 1: the first, with value 10, stays and the one
    // with 99 is dropped.
    AnimationCurve c{{3, 30}, {1, 10}, {2, 20}, {1, 99}};
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c[0].value, 10.0f);
    EXPECT_EQ(c[2].time, 3.0f);
    EXPECT_EQ(c.lastTime(), 3.0f);
    // addKey returns the index where the key landed; 1.5 sorts between 1 and 2.
    EXPECT_EQ(c.addKey(1.5f, 15), 1);
    EXPECT_EQ(c.addKey(2, 0), -1); // time taken: nothing added
    EXPECT_EQ(c.length(), 4);
    EXPECT_EQ(c.addKey(-1, -10), 0);
    EXPECT_EQ(c.keys().front().value, -10.0f);
}

TEST(AnimationCurve, MoveAndRemoveKeys) {
    AnimationCurve c{{0, 0}, {1, 1}, {2, 2}};
    // Moving re-sorts: the times 0, 1, 2 become 1, 2, 5, so the moved key is now at index 2.
    EXPECT_EQ(c.moveKey(0, {5, 50}), 2);
    EXPECT_EQ(c[2].value, 50.0f);
    EXPECT_EQ(c.moveKey(0, {2, 0}), 0); // collides with the key at 2: unchanged
    EXPECT_EQ(c[0].time, 1.0f);
    EXPECT_EQ(c.moveKey(9, {7, 7}), -1);
    // Indexes outside 0 to 2 are ignored, and the length stays 3.
    c.removeKey(-1);
    c.removeKey(3);
    EXPECT_EQ(c.length(), 3);
    c.removeKey(1);
    EXPECT_EQ(c.length(), 2);
    EXPECT_EQ(c[1].time, 5.0f);
}

TEST(AnimationCurve, SmoothTangentsFollowTheNeighbours) {
    AnimationCurve c{{0, 0}, {1, 1}, {2, 4}};
    // The slopes to the neighbours are 1 and 3. Weight 0 gives their mean, 2, on both sides;
    // weight 1 flattens the tangent.
    c.smoothTangents(1, 0.0f);
    EXPECT_FLOAT_EQ(c[1].inTangent, 2.0f);
    EXPECT_FLOAT_EQ(c[1].outTangent, 2.0f);
    c.smoothTangents(1, 1.0f);
    EXPECT_FLOAT_EQ(c[1].outTangent, 0.0f);
}
