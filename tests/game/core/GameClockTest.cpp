/*
 * Tests the game clock in Utils: the time it reports while the back end confirms it, while it does
 * not, and in local-time mode. The fixture installs a fake back end, so a test sets serverTime and
 * actual by hand and then reads the clock through Utils. Utils keeps a held timestamp from one
 * reading to the next, which is why the clock is reset before the fake goes in and again after the
 * test. Tests that need a profile or local-time mode create their own GameData, and the fixture
 * destroys it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ctime>

#include "engine/core/GameObject.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// A back end whose clock and confirmation the test moves by hand; it counts how often it is asked.
struct FakeBackEndClock {
    std::uint64_t serverTime = 0;
    bool actual = false;
    int timeReads = 0;
    int actualReads = 0;
    bool lastEnsureFlag = false;

    // Both lambdas capture this, so the fake has to live as long as it is installed. The fixture
    // resets the clock in TearDown, while its clock member still exists.
    void install() {
        Utils::setServerClockForTests({[this](bool ensure) {
                                           ++timeReads;
                                           lastEnsureFlag = ensure;
                                           return serverTime;
                                       },
                                       [this] {
                                           ++actualReads;
                                           return actual;
                                       }});
    }
};

class GameClock : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Utils::resetGameClockForTests();
        clock.install();
    }
    void TearDown() override {
        // Only some tests create a GameData, so there may be no instance to destroy.
        if (GameData* gd = GameData::Instance()) destroyImmediate(gd->gameObject());
        Utils::resetGameClockForTests();
        EngineFixture::TearDown();
    }

    FakeBackEndClock clock;
};

TEST_F(GameClock, FollowsTheServerWhileConfirmedAndHoldsThroughALostConfirmation) {
    clock.serverTime = 1'700'000'000;
    clock.actual = true;
    EXPECT_EQ(Utils::getSystemTimestamp(), 1'700'000'000);
    clock.serverTime += 30;
    EXPECT_EQ(Utils::getSystemTimestamp(), 1'700'000'030);

    // Ten minutes without confirmation: every reading is the last confirmed value.
    clock.actual = false;
    // The server moves on to 1'700'000'630 by the tenth minute, yet the reading stays at
    // 1'700'000'030.
    for (int minute = 1; minute <= 10; ++minute) {
        clock.serverTime = 1'700'000'030 + 60 * minute;
        EXPECT_EQ(Utils::getSystemTimestamp(), 1'700'000'030) << "minute " << minute;
    }

    // The confirmation returns: the clock jumps to the current server time.
    clock.actual = true;
    clock.serverTime = 1'700'000'700;
    EXPECT_EQ(Utils::getSystemTimestamp(), 1'700'000'700);
}

TEST_F(GameClock, TheFirstUnconfirmedReadingIsHeldButZeroIsReadAgain) {
    clock.actual = false;
    clock.serverTime = 0;
    EXPECT_EQ(Utils::getSystemTimestamp(), 0);
    // A held value of 0 also means that nothing is held, so the next unconfirmed reading takes the
    // server's value.
    EXPECT_EQ(Utils::heldTimestampForTests(), 0);

    clock.serverTime = 1'650'000'000;
    EXPECT_EQ(Utils::getSystemTimestamp(), 1'650'000'000) << "a reading of 0 is never held";
    clock.serverTime = 1'650'000'500;
    EXPECT_EQ(Utils::getSystemTimestamp(), 1'650'000'000) << "later unconfirmed readings repeat the first";
}

TEST_F(GameClock, EachReadingAsksForAnActualTimeThenForTheConfirmation) {
    clock.serverTime = 1'600'000'000;
    clock.actual = true;
    Utils::getSystemTimestamp();
    Utils::getSystemTimestamp();
    // Two readings make two calls of each kind: a confirmed time is not cached either.
    EXPECT_EQ(clock.timeReads, 2);
    EXPECT_EQ(clock.actualReads, 2);
    EXPECT_TRUE(clock.lastEnsureFlag);
}

TEST_F(GameClock, LocalTimeModeReturnsTheWallClockAndLeavesTheHeldValueAlone) {
    clock.serverTime = 1'600'000'000;
    clock.actual = true;
    Utils::getSystemTimestamp();

    GameObject* go = GameObject::create("GameData");
    auto* gd = go->addComponent<GameData>();
    gd->getLocalTime = true;
    const int readsBefore = clock.timeReads;
    clock.serverTime = 1'600'009'999;

    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // timegm reads the local calendar fields as if they were UTC, so the result is shifted by the
    // zone offset: at UTC+2 it is 7200 more than now.
    const auto expected = static_cast<std::int64_t>(timegm(&local));
    EXPECT_NEAR(static_cast<double>(Utils::getSystemTimestamp()), static_cast<double>(expected), 2.0);
    EXPECT_EQ(clock.timeReads, readsBefore) << "the back end is not asked in local-time mode";
    EXPECT_EQ(Utils::heldTimestampForTests(), 1'600'000'000);

    // The back end still confirms, so the first reading after the mode ends takes the new server
    // time and not the held 1'600'000'000.
    gd->getLocalTime = false;
    EXPECT_EQ(Utils::getSystemTimestamp(), 1'600'009'999);
}

TEST_F(GameClock, PlayerTimestampSubtractsTheProfilesTimeDifference) {
    clock.serverTime = 1'700'000'000;
    clock.actual = true;
    GameObject* go = GameObject::create("GameData");
    auto* gd = go->addComponent<GameData>();
    gd->SetPlayerTimeDiff(-3600);
    EXPECT_EQ(gd->GetPlayerTimeDiff(), -3600);
    // The difference is subtracted, so a negative one puts the player ahead: 1'700'000'000 -
    // (-3600) = 1'700'003'600.
    EXPECT_EQ(Utils::getPlayerTimestamp(), 1'700'003'600);
}

TEST_F(GameClock, ActualTimeIgnoresTheHoldingRule) {
    clock.serverTime = 1'700'000'000;
    clock.actual = false;
    Utils::getSystemTimestamp();
    clock.serverTime = 1'700'000'123;
    EXPECT_EQ(Utils::GetGTMActualTime().time_since_epoch().count(), 1'700'000'123);
    EXPECT_EQ(Utils::getSystemTimestamp(), 1'700'000'000);
}

TEST_F(GameClock, DateTimeFromTimestampIsUtc) {
    using namespace std::chrono;
    // 1970 has 365 days, so the day part ends on 1 January 1971; the remaining 3661 seconds are
    // 3600 + 60 + 1, or 01:01:01.
    const Utils::DateTime t = Utils::getDateTimeFromTimestamp(86400 * 365 + 3661);
    const year_month_day day{floor<days>(t)};
    EXPECT_EQ(day, year{1971} / January / 1);
    const hh_mm_ss time{t - floor<days>(t)};
    EXPECT_EQ(time.hours().count(), 1);
    EXPECT_EQ(time.minutes().count(), 1);
    EXPECT_EQ(time.seconds().count(), 1);
}

TEST_F(GameClock, WithoutTheBackEndLibraryTheDeviceClockStandsIn) {
    // No test clock: the real client library answers (the device clock before any sync), and a
    // missing library falls back to the device clock; either way the reading is near now.
    Utils::resetGameClockForTests();
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    EXPECT_NEAR(static_cast<double>(Utils::getSystemTimestamp()), static_cast<double>(now), 5.0);
}

} // namespace
} // namespace hm::game
