// The shop's free chests: their saved records, the growing waits, the notification and a slot's opening.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Utils.h"
#include "game/progression/FreeChestsHandler.h"
#include "game/progression/chests/FreeChest.h"
#include "tests/game/progression/ChestTestSupport.h"

namespace hm::game::test {
namespace {

// Fixture that runs the free chest code on a clock the test moves by hand. Later steps build on
// earlier ones: startChests first, then makeHandler, then makeSlot, then InitFreeChests, which
// times the records from the current clock.
class FreeChests : public ChestFixture {
protected:
    void SetUp() override {
        ChestFixture::SetUp();
        // The clock in Utils is static and outlives a test, so it is reset before this fixture's
        // own is put in.
        Utils::resetGameClockForTests();
        // The lambda captures this and reads now on each call, so a plain now += moves the server
        // time. It must not outlive the fixture, hence the reset in TearDown.
        Utils::setServerClockForTests({[this](bool) { return static_cast<std::uint64_t>(now); }, [] { return true; }});
    }
    void TearDown() override {
        Utils::resetGameClockForTests();
        ChestFixture::TearDown();
    }

    FreeChestsHandler* makeHandler() {
        handler = GameObject::create("FreeChests")->addComponent<FreeChestsHandler>();
        return handler;
    }

    FreeChest* makeSlot(int index) {
        GameObject* go = GameObject::create("Slot" + std::to_string(index));
        // The slot stays inactive while its fields are filled. Tests switch it on themselves, once
        // everything it refers to is in place.
        go->setActive(false);
        auto* slot = go->addComponent<FreeChest>();
        slot->SlotIndex = index;
        slot->FreeChestsHandler = handler;
        slot->ChestConfig = &chest;
        slot->ChestOpeningPanel = panel;
        // Uses the handler directly, so makeHandler must have run before, or this dereferences
        // null.
        handler->FreeChests.emplace_back(slot);
        return slot;
    }

    // Server time in seconds. Only differences from it matter to the tests.
    std::int64_t now = 1'800'000'000;
    FreeChestsHandler* handler = nullptr;
};

TEST_F(FreeChests, AFreshProfileGetsTwoRecordsReadyAfterFiveAndFifteenMinutes) {
    startChests();
    makeHandler()->InitFreeChests();
    const std::vector<FreeChestData>& records = gd->GetFreeChests();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].openTimestamp, now + 5 * 60);
    EXPECT_EQ(records[1].openTimestamp, now + 15 * 60);
    EXPECT_FALSE(records[0].isOpened);
    EXPECT_EQ(gd->GetTotalFreeChests(), 2);
    // The two waits are 300 and 900 seconds, and the smaller one sets the notification.
    EXPECT_EQ(handler->scheduledNotificationDelay(), 5 * 60) << "the nearest chest";
    EXPECT_TRUE(gd->isSavePending());
}

TEST_F(FreeChests, OpeningASlotStartsItsNextLongerWaitAtOnce) {
    startChests();
    makePanel();
    makeHandler();
    FreeChest* slot = makeSlot(0);
    handler->InitFreeChests();
    slot->gameObject()->setActive(true);
    slot->OnClick();
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "not before its time";
    // Lands exactly on the record's openTimestamp, so this also checks that a chest is ready at
    // equality and not one second later.
    now += 5 * 60;
    slot->OnClick();
    ASSERT_TRUE(panel->gameObject()->activeSelf()) << "the slot's chest is opened";
    EXPECT_EQ(panel->ChestsConfigs.size(), 1u);
    const std::vector<FreeChestData>& records = gd->GetFreeChests();
    EXPECT_FALSE(records[0].isOpened) << "replaced by a new record";
    // The first two records used the 5 and 15 minute entries, so the third chest takes the 30
    // minute one, counted from the moment of opening.
    EXPECT_EQ(records[0].openTimestamp, now + 30 * 60);
    EXPECT_EQ(gd->GetTotalFreeChests(), 3);
    const auto opened = events("shop.openedFreeChest");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].payload.at("index"), "0");
    EXPECT_TRUE(purchases().empty()) << "a free chest is no purchase";
}

TEST_F(FreeChests, ASlotTappedBeforeTheRecordsExistOpensNothing) {
    startChests();
    makePanel();
    makeHandler();
    FreeChest* slot = makeSlot(0);
    slot->gameObject()->setActive(true);
    // A new profile's placeholder records are due at 0, but no chest was timed yet.
    ASSERT_LE(slot->GetFreeChestRemainingTime(), 0);
    // The remaining time alone would let this click through, so the slot also has to know that no
    // chest has been timed.
    slot->OnClick();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(gd->GetFreeChests()[0].isOpened);
    handler->InitFreeChests();
    EXPECT_GT(slot->GetFreeChestRemainingTime(), 0) << "the first real wait";
}

TEST(FreeChestSpawnTimes, OnlyACommaListOfWholeMinutesIsTaken) {
    struct Case {
        const char* text;
        std::optional<std::vector<int>> minutes;
    };
    // One bad entry rejects the whole list: "5,abc,30" gives no value, not {5, 30}. Spaces around
    // a number are accepted, and the last case does not fit an int.
    const Case cases[] = {
        {"10", std::vector<int>{10}},
        {" 1, 2 ,3", std::vector<int>{1, 2, 3}},
        {"5,15,30,60,240", std::vector<int>{5, 15, 30, 60, 240}},
        {"5,abc,30", std::nullopt},
        {"5.5,15", std::nullopt},
        {"5,,15", std::nullopt},
        {"", std::nullopt},
        {"-5", std::nullopt},
        {"99999999999999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FreeChestsHandler::parseSpawnTimes(c.text), c.minutes) << "\"" << c.text << "\"";
}

TEST_F(FreeChests, ARemoteListOfOneEntryMakesEveryWaitTheSame) {
    startChests(R"({"FreeChests": {"SpawnTimes": "10"}})");
    makeHandler()->InitFreeChests();
    EXPECT_EQ(gd->GetFreeChests()[0].openTimestamp, now + 600);
    EXPECT_EQ(gd->GetFreeChests()[1].openTimestamp, now + 600);
    // Index 7 is past a list of one, so the last entry is used again: 10 * 60 = 600.
    EXPECT_EQ(handler->GetTimeInterval(7), 600);
}

TEST_F(FreeChests, ABadRemoteListFallsBackToTheDefaultInTheGame) {
    startChests(R"({"FreeChests": {"SpawnTimes": "5;15;x"}})");
    makeHandler()->InitFreeChests();
    EXPECT_EQ(handler->spawnTimes(), std::vector<int>({5, 15, 30, 60, 240}));
    // The index counts from zero, so 2 is the third entry, 30 minutes.
    EXPECT_EQ(handler->GetTimeInterval(2), 30 * 60);
    EXPECT_EQ(handler->GetTimeInterval(40), 240 * 60) << "past the end: the last entry";
}

TEST_F(FreeChests, TheNotificationWaitsForTheNearestWaitingRecord) {
    startChests();
    makeHandler()->InitFreeChests();
    gd->GetFreeChests()[0] = FreeChestData(now + 7200);
    gd->GetFreeChests()[1] = FreeChestData(now + 9000);
    // The records were replaced after InitFreeChests had scheduled its own delay, so the schedule
    // has to be computed again.
    handler->ScheduleNotifications();
    EXPECT_EQ(handler->scheduledNotificationDelay(), 7200);

    // Both ready: nothing to announce.
    FreeChestsHandler* other = GameObject::create("Other")->addComponent<FreeChestsHandler>();
    // A fresh handler is used because the first one already holds 7200. A record due exactly now
    // counts as ready, like one a second past.
    gd->GetFreeChests()[0] = FreeChestData(now - 1);
    gd->GetFreeChests()[1] = FreeChestData(now);
    other->ScheduleNotifications();
    EXPECT_EQ(other->scheduledNotificationDelay(), 0);
}

TEST_F(FreeChests, BeforeTheTutorialTheFirstSlotOpensWithoutAVideo) {
    startChests(R"({"FreeChests": {"WatchAd1": "true", "WatchAd2": "true"}})");
    profile().tutorialFirstGameplayCompleted = false;
    makePanel();
    makeHandler();
    FreeChest* first = makeSlot(0);
    FreeChest* second = makeSlot(1);
    handler->InitFreeChests();
    first->gameObject()->setActive(true);
    second->gameObject()->setActive(true);
    // The remote config asks for a video on both slots, and the unfinished tutorial overrides it
    // for slot 0 only.
    EXPECT_FALSE(first->WatchAd);
    EXPECT_TRUE(second->WatchAd);
    // Twenty minutes is past both the 5 and the 15 minute wait, so time cannot be what holds a
    // slot back.
    now += 20 * 60;
    first->OnClick();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
}

TEST(FreeChestTime, HoursRunPastADay) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // 90061 is 25 * 3600 + 60 + 1, so hours keep counting instead of rolling into days. A negative
    // time is shown as zero.
    for (const Case c : {Case{90061, "25:01:01"}, Case{0, "00:00:00"}, Case{59, "00:00:59"}, Case{3600, "01:00:00"},
                         Case{-5, "00:00:00"}})
        EXPECT_EQ(FreeChest::GetFormattedTime(c.seconds), c.text) << c.seconds;
}

} // namespace
} // namespace hm::game::test
