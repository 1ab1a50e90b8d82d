/*
 * Drives the memory checker through stepped engine time while Profiler reports a total dictated by
 * the test, so the leak figures come out exact whatever the real heap does. A test sets the
 * override, spawns a checker, steps past its one-second collections and reads the texts it would
 * draw. The override is static state shared by the tests, so the fixture resets it in teardown.
 */
#include <gtest/gtest.h>

#include "engine/app/Profiler.h"
#include "engine/math/Color.h"
#include "game/devtools/MemoryChecker.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

constexpr long long kMiB = 1048576;

class MemoryCheck : public test::EngineFixture {
protected:
    void TearDown() override {
        // Must not outlive the test, or later tests would read this total instead of their own.
        Profiler::setTotalAllocatedMemoryOverride(-1);
        EngineFixture::TearDown();
    }
};

TEST_F(MemoryCheck, ChecksInProgressInYellowForTwoSecondsThenOneLeakCheckASecond) {
    Profiler::setTotalAllocatedMemoryOverride(100 * kMiB);
    MemoryChecker* checker = MemoryChecker::Spawn();
    EXPECT_EQ(checker->gameObject()->name(), "MEMORY CHECKER");
    // 1.9 s stops just short of the second collection, so there is nothing to compare yet.
    stepSeconds(1.9f);
    EXPECT_FALSE(checker->measured);
    EXPECT_EQ(checker->leakLine().text, "LEAKS: Not detected - O.K Checking / In Progress ...");
    EXPECT_EQ(checker->leakLine().color, Color::yellow());
    // 100 MiB is 104857600 bytes, and divided by 1024 that gives 102400.00 kB.
    EXPECT_EQ(checker->allocatedLine(), "Allocated: 102400.00 kB");

    stepSeconds(0.2f);  // the second collection compares
    EXPECT_TRUE(checker->measured);
    EXPECT_EQ(checker->leakChecks, 1);
    EXPECT_EQ(checker->leakLine().text, "LEAKS: Not detected - O.K ");
    EXPECT_EQ(checker->leakLine().color, Color::green());
    stepSeconds(3.0f);
    EXPECT_EQ(checker->leakChecks, 4);
    EXPECT_EQ(checker->checkedLine(), "Checked: 4 times");
}

TEST_F(MemoryCheck, GrowthShowsAsALeakRateAndFallingMemoryLowersTheTotal) {
    Profiler::setTotalAllocatedMemoryOverride(100 * kMiB);
    MemoryChecker* checker = MemoryChecker::Spawn();
    stepSeconds(1.5f);  // the first collection: 100 MiB
    Profiler::setTotalAllocatedMemoryOverride(100 * kMiB + 10240);
    stepSeconds(1.0f);  // +10 kB
    EXPECT_EQ(checker->totalLeaked, 10240);
    EXPECT_EQ(checker->totalLine(), "TOTAL LEAKAGE: 10.00 kB");
    // 10.5 s have now passed. The 10240 bytes gained, spread over the ten-second window, make 1024
    // bytes a second.
    stepSeconds(8.0f);  // the first ten-second window closes
    EXPECT_DOUBLE_EQ(checker->leakPerS, 1024.0);
    EXPECT_EQ(checker->leakLine().text, "LEAKS: 1.00 kB/s");
    EXPECT_EQ(checker->leakLine().color, Color::red());

    // Falling back by the same 10240 bytes cancels the total, and the negative rate is drawn green
    // like no leak.
    Profiler::setTotalAllocatedMemoryOverride(100 * kMiB);
    stepSeconds(10.0f);
    EXPECT_EQ(checker->totalLeaked, 0);
    EXPECT_LT(checker->leakPerS, 0.0);
    EXPECT_EQ(checker->leakLine().color, Color::green());
}

TEST_F(MemoryCheck, TwoCheckersDrawTwoOverlays) {
    MemoryChecker* a = MemoryChecker::Spawn();
    MemoryChecker* b = MemoryChecker::Spawn();
    EXPECT_NE(a->gameObject(), b->gameObject());
    stepFrames(3);  // both draw headless without trouble
    EXPECT_TRUE(a->isActiveAndEnabled());
    EXPECT_TRUE(b->isActiveAndEnabled());
}

} // namespace
} // namespace hm::game
