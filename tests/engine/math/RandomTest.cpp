/*
 * Guards the random number sequences: the values drawn for a seed, how many draws a call uses, and
 * the bounds of each kind of result. Random is the shared global source, reached through static
 * calls, and RandomGenerator is an independent one with its own state. Tests that use Random seed
 * it first, because its state carries over from whatever ran before. With fixed seeds the
 * statistical checks give the same outcome on every run.
 */
#include "engine/app/Debug.h"
#include "engine/math/Random.h"
#include "engine/math/RandomGenerator.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

using hm::Random;
using hm::RandomGenerator;
using hm::RandomState;

// The exact draws for a seed are part of the game's content: maps, spawn points and
// names are generated from them. These values were produced once by this generator
// and pinned; if one changes, every seeded piece of content changes with it.
TEST(Random, GoldenSequenceForSeed42) {
    Random::initState(42);
    const int ints[] = {413, 969, 3, 539, 650};
    // Integers and floats come from one stream, so the floats below depend on these five draws
    // having been made first.
    for (int expected : ints) EXPECT_EQ(Random::range(0, 1000), expected);
    const float values[] = {0.59479624f, 0.684602022f, 0.52260381f, 0.830647528f, 0.681839108f};
    for (float expected : values) EXPECT_EQ(Random::value(), expected);
}

TEST(Random, GoldenRawOutputAndShapesForSeed7) {
    RandomGenerator g(42);
    // The same seed links these to the integers pinned above: 1776835114 * 1000 / 2^32 is 413.7,
    // giving 413, and 4165204688 gives 969.
    const std::uint32_t raw[] = {1776835114u, 4165204688u, 17111135u, 2317295270u};
    for (std::uint32_t expected : raw) EXPECT_EQ(g.nextUInt(), expected);

    // Each shape continues where the previous one stopped, so changing the order of these calls,
    // or how many draws one of them uses, changes the values that follow.
    g.initState(7);
    hm::Vector2 c = g.insideUnitCircle();
    EXPECT_EQ(c.x, -0.161298931f);
    EXPECT_EQ(c.y, -0.276210606f);
    hm::Vector3 s = g.insideUnitSphere();
    EXPECT_EQ(s.x, 0.393631577f);
    EXPECT_EQ(s.y, 0.67124939f);
    EXPECT_EQ(s.z, -0.032795012f);
    hm::Vector3 o = g.onUnitSphere();
    EXPECT_EQ(o.x, -0.802516699f);
    EXPECT_EQ(o.y, -0.244529113f);
    EXPECT_EQ(o.z, 0.544217348f);
    hm::Quaternion q = g.rotation();
    EXPECT_EQ(q.x, -0.492449105f);
    EXPECT_EQ(q.y, -0.0323262699f);
    EXPECT_EQ(q.z, 0.478292465f);
    EXPECT_EQ(q.w, 0.726419449f);
}

TEST(Random, ReseedingRestartsTheSequence) {
    Random::initState(1234);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::range(0, 100000));
    Random::range(0, 10); // anything drawn in between is forgotten
    Random::initState(1234);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::range(0, 100000), first[static_cast<std::size_t>(i)]);
    Random::initState(1235);
    int same = 0;
    // Each comparison adds 0 or 1. Unrelated sequences agree at a given position about once in
    // 100000, so three matches in 20 would mean that the seeds are not really separate.
    for (int i = 0; i < 20; ++i) same += Random::range(0, 100000) == first[static_cast<std::size_t>(i)];
    EXPECT_LT(same, 3);
}

TEST(Random, IntRangeExcludesTheUpperEnd) {
    RandomGenerator g(5);
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        int v = g.range(0, 3);
        // These asserts also protect the array index below, since they leave the test before an
        // out-of-range v is used.
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++seen[v];
    }
    // About 1000 hits each are expected with a standard deviation near 26, so 800 leaves ample
    // room and still exposes a biased mapping.
    for (int n : seen) EXPECT_GT(n, 800);
    for (int i = 0; i < 1000; ++i) {
        int v = g.range(-5, -3);
        ASSERT_TRUE(v == -5 || v == -4) << v;
    }
}

TEST(Random, IntRangeEdgeCasesGiveTheLowerEndAndStillDrawOnce) {
    struct Case {
        int a, b;
    };
    const Case cases[] = {{7, 7}, {10, 3}, {0, 0}, {INT_MAX, INT_MIN}, {-1, -2}};
    for (const Case& c : cases) {
        // Both generators start from the same seed, so equal states after one raw draw show how
        // far range() advanced. A fixed cost keeps later draws in step whether or not a range
        // happens to be empty.
        RandomGenerator g(99), reference(99);
        EXPECT_EQ(g.range(c.a, c.b), c.a) << c.a << ".." << c.b;
        reference.nextUInt();
        EXPECT_EQ(g.state(), reference.state()) << "an empty range must still advance by one draw";
    }
    // The full int span has no overflow.
    RandomGenerator g(3);
    // The width from INT_MIN to INT_MAX is 2^32 - 1, which does not fit in an int, so the
    // subtraction must not be done in int.
    for (int i = 0; i < 100; ++i) g.range(INT_MIN, INT_MAX);
    EXPECT_EQ(g.range(INT_MIN, INT_MIN + 1), INT_MIN);
}

TEST(Random, FloatRangeIncludesBothEndsAndAcceptsReversedEnds) {
    RandomGenerator g(11);
    for (int i = 0; i < 2000; ++i) {
        float v = g.range(-2.5f, 4.0f);
        ASSERT_GE(v, -2.5f);
        ASSERT_LE(v, 4.0f);
        float r = g.range(4.0f, -2.5f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 4.0f);
    }
    EXPECT_EQ(g.range(3.0f, 3.0f), 3.0f);
    // Extreme ends must not overflow to infinity.
    float big = g.range(-3.4e38f, 3.4e38f);
    // Computing the width first would give 6.8e38, twice the largest float, and so infinity.
    EXPECT_TRUE(std::isfinite(big));
    // Reversed ends are deterministic too.
    RandomGenerator a(8), b(8);
    EXPECT_EQ(a.range(5.0f, 1.0f), b.range(5.0f, 1.0f));
}

TEST(Random, ValueCoversTheUnitInterval) {
    RandomGenerator g(2024);
    double sum = 0;
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = g.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        lo = std::fmin(lo, v);
        hi = std::fmax(hi, v);
    }
    // The mean of 20000 uniform values has a standard deviation of about 0.002, so 0.01 is roughly
    // five of them.
    EXPECT_NEAR(sum / 20000.0, 0.5, 0.01);
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST(Random, ShapesStayInsideTheirBounds) {
    RandomGenerator g(77);
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(g.insideUnitCircle().sqrMagnitude(), 1.0f);
        ASSERT_LE(g.insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(g.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        hm::Quaternion q = g.rotation();
        // The dot product of a quaternion with itself is its squared length.
        ASSERT_NEAR(hm::Quaternion::dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(Random, StateSavesAndRestoresTheSequence) {
    Random::initState(5);
    // Drawing once before saving makes the saved state differ from the freshly seeded one, so a
    // restore that merely reseeded would fail.
    Random::value();
    RandomState saved = Random::state();
    float a = Random::value();
    int b = Random::range(0, 1 << 30);
    Random::setState(saved);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::range(0, 1 << 30), b);
}

TEST(Random, AllZeroStateIsRefusedWithAnError) {
    std::vector<std::string> errors;
    int id = hm::Debug::addListener([&](const std::string& text, const std::string&, hm::LogType type) {
        if (type == hm::LogType::Error) errors.push_back(text);
    });
    RandomGenerator g(1);
    g.setState(RandomState{});
    hm::Debug::removeListener(id);
    EXPECT_EQ(errors.size(), 1u);
    // The refused state does not leave the old one in place: the generator ends up as if seeded
    // with 0, not with its earlier seed of 1.
    EXPECT_EQ(g.state(), RandomGenerator(0).state());
    EXPECT_NE(g.nextUInt(), 0u);
}

TEST(Random, IndependentGeneratorsDoNotDisturbTheGlobalOne) {
    Random::initState(314);
    float expected = Random::value();
    Random::initState(314);
    // Using the same seed as the global source would not hide a shared state: ten draws here would
    // move it on, and the next value would differ.
    RandomGenerator own(314);
    for (int i = 0; i < 10; ++i) own.value();
    EXPECT_EQ(Random::value(), expected);
    EXPECT_EQ(&Random::generator(), &Random::generator());
}
