/*
 * Drives one limiter through a scripted clock, so each expectation depends on the calls before it.
 */
#include <gtest/gtest.h>

#include "server/LogLimiter.h"

namespace hm::server {
namespace {

TEST(LogLimiter, AFewInARowThenOnePerIntervalEachCountingTheHeldBack) {
    LogLimiter limiter(2, 60);
    std::uint64_t held = 99;
    EXPECT_TRUE(limiter.allow(1000, &held));
    EXPECT_EQ(held, 0u);
    EXPECT_TRUE(limiter.allow(1000, &held));
    // The times run from 1000 to 1049, so all 500 calls fall before 1060; with the refused call at
    // 1059 they make the 501 reported later.
    for (int i = 0; i < 500; ++i) EXPECT_FALSE(limiter.allow(1000 + i / 10));
    EXPECT_EQ(limiter.heldBack(), 500u);
    EXPECT_FALSE(limiter.allow(1059)) << "still inside the interval";
    EXPECT_TRUE(limiter.allow(1060, &held));
    EXPECT_EQ(held, 501u) << "the first line after the wait says how many were held back";
    EXPECT_EQ(limiter.heldBack(), 0u);
    EXPECT_TRUE(limiter.allow(1061, &held));
    EXPECT_EQ(held, 0u);
    EXPECT_FALSE(limiter.allow(1062));
    EXPECT_TRUE(limiter.allow(500, &held)) << "a clock that went back starts a new interval";
    EXPECT_EQ(held, 1u);
}

} // namespace
} // namespace hm::server
