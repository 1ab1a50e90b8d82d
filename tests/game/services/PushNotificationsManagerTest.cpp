/*
 * Checks that three records of pending notifications agree: the manager's own list, the facility's
 * schedule and the list stored in the preferences. Time is held by the fixture: the game clock and
 * the facility read one member, now, and a separate local clock decides the hour of day for the
 * night rule. A test starts the manager itself, schedules through it, moves time where needed and
 * then compares the records. The clocks and the facility's schedule are static, so the fixture
 * sets them before and clears them after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/text/Base64.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/services/PushNotificationsManager.h"
#include "platform/notifications/LocalNotificationsSDK.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

using Id = LocalPushNotificationIds;
using std::chrono::seconds;
using Facility = platform::LocalNotificationsSDK;

// The game clock and the device clock both stand at this moment; the device's local time of day
// is set per test.
constexpr std::int64_t kNow = 1'800'000'000;

// The clock functions installed here capture this fixture, so a test moves time just by changing
// now, and the functions must be gone before the fixture is.
class LocalNotifications : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Facility::resetForTests();
        Utils::resetGameClockForTests();
        Utils::setServerClockForTests({[this](bool) { return static_cast<std::uint64_t>(now); }, [] { return true; }});
        Facility::setClock([this] { return now; });
        // Noon keeps the delays used here inside the allowed hours: the longest, 7200 seconds,
        // fires at 14:00.
        setLocalTime(12, 0);
        createCoreServices();
    }
    void TearDown() override {
        // This clock is static and captures the fixture, so it would point at a dead object if it
        // stayed set.
        PushNotificationsManager::LocalClock = nullptr;
        Facility::resetForTests();
        Utils::resetGameClockForTests();
        EngineFixture::TearDown();
    }

    // The device's local wall clock shows hh:mm now.
    void setLocalTime(int hh, int mm) {
        // Any whole number of days is a midnight, to which the wanted hours and minutes are added.
        const std::int64_t midnight = 20000 * Utils::DAY_IN_SECONDS;
        const std::int64_t local = midnight + hh * 3600 + mm * 60;
        const std::int64_t start = now;
        // The clock starts at hh:mm and then follows now: set to 12:00, it reads 12:00:12 once now
        // has grown by 12.
        PushNotificationsManager::LocalClock = [this, local, start] { return local + (now - start); };
    }

    // The frame lets the new component start before a test uses it; the restart test reads the
    // restored list straight afterwards.
    PushNotificationsManager* startManager() {
        manager = GameObject::create("PushNotificationsManager")->addComponent<PushNotificationsManager>();
        stepFrames(1);
        return manager;
    }

    // Looks at the manager's list and not at the facility, so that a test can check the two apart.
    int count(Id id) const {
        int n = 0;
        for (const auto& e : manager->AndroidNotifications) n += e.Id == id ? 1 : 0;
        return n;
    }

    // Moves both clocks on (the game's held clock reads the server clock each time).
    void advance(float secondsOfRealTime) {
        // Frames count as 0.02 seconds and the half rounds to the nearest: 10.1 seconds give 505
        // frames.
        const int frames = static_cast<int>(secondsOfRealTime / 0.02f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // Fifty frames make one second. Frame 0 is left out, so 505 frames move now by 10, at
            // frames 50, 100 and on to 500.
            if (i % 50 == 0 && i > 0) now += 1;
            stepFrames(1);
        }
    }

    std::int64_t now = kNow;
    PushNotificationsManager* manager = nullptr;
};

TEST_F(LocalNotifications, ASecondChestNotificationReplacesTheFirst) {
    startManager();
    manager->ScheduleLocalNotification(Id::NOTIFY_CHEST, seconds(3600), "Hollowmarch", "first");
    // The id is the key: a later call with the same id takes the place of the earlier entry, in
    // the list and at the facility.
    manager->ScheduleLocalNotification(Id::NOTIFY_CHEST, seconds(7200), "Hollowmarch", "second");
    ASSERT_EQ(count(Id::NOTIFY_CHEST), 1);
    EXPECT_EQ(manager->AndroidNotifications[0].Message, "second");
    EXPECT_EQ(manager->AndroidNotifications[0].ScheduledTime, kNow + 7200);
    const auto atFacility = Facility::scheduled();
    ASSERT_EQ(atFacility.size(), 1u);
    EXPECT_EQ(atFacility[0].fireTime, kNow + 7200);
    EXPECT_EQ(atFacility[0].channelId, "com.hollowmarch.game.rewards");
    EXPECT_EQ(atFacility[0].customSound, "notify");
}

TEST_F(LocalNotifications, TwentySecondsOnlyRemovesTwentyOneAdds) {
    startManager();
    manager->ScheduleLocalNotification(Id::NOTIFY_EVENTS, seconds(3600), "Hollowmarch", "end");
    // The older entry is removed before the delay is judged, and 20 seconds is too short to be
    // added, so the id ends with no entry at all.
    manager->ScheduleLocalNotification(Id::NOTIFY_EVENTS, seconds(20), "Hollowmarch", "soon");
    EXPECT_EQ(count(Id::NOTIFY_EVENTS), 0);
    EXPECT_TRUE(Facility::scheduled().empty());
    EXPECT_FALSE(manager->AndroidNotificationsScheduled) << "an empty list leaves the flag down";
    manager->ScheduleLocalNotification(Id::NOTIFY_EVENTS, seconds(21), "Hollowmarch", "soon");
    EXPECT_EQ(count(Id::NOTIFY_EVENTS), 1);
    EXPECT_TRUE(manager->AndroidNotificationsScheduled);
}

// The local time at which the newer notification would fire, and whether it may.
struct NightCase {
    int hh, mm;
    bool accepted;
};

class NightRule : public LocalNotifications, public ::testing::WithParamInterface<NightCase> {};

// A fire time at night is refused before the older entry is touched, unlike a delay that is too
// short, which still removes it.
TEST_P(NightRule, NotificationsFireOnlyFromEightToTwentyTwoFiftyNine) {
    // The fire time is an hour from now: the local time now is an hour earlier than the case.
    startManager();
    // Scheduled while the local clock shows noon, so it is accepted in each case and gives a
    // refusal something to leave behind.
    manager->ScheduleLocalNotification(Id::NOTIFY_CHEST, seconds(7200), "Hollowmarch", "older");
    // Adding 23 modulo 24 goes back one hour without a negative result: 8 becomes 7, and 0 would
    // become 23.
    setLocalTime((GetParam().hh + 23) % 24, GetParam().mm);
    manager->ScheduleLocalNotification(Id::NOTIFY_CHEST, seconds(3600), "Hollowmarch", "newer");
    ASSERT_EQ(count(Id::NOTIFY_CHEST), 1);
    EXPECT_EQ(manager->AndroidNotifications[0].Message, GetParam().accepted ? "newer" : "older");
}

// The cases sit in pairs on both edges of the allowed hours, one minute apart.
INSTANTIATE_TEST_SUITE_P(FireTimes, NightRule,
                         ::testing::Values(NightCase{22, 59, true}, NightCase{23, 0, false}, NightCase{7, 59, false},
                                           NightCase{8, 0, true}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so an h
                             // stands where the colon would be, as in At22h59.
                             return "At" + std::to_string(info.param.hh) + "h" + std::to_string(info.param.mm);
                         });

TEST_F(LocalNotifications, WithoutPermissionNothingIsScheduled) {
    startManager();
    GameData::Instance()->allowedNotifications(false);
    manager->ScheduleLocalNotification(Id::NOTIFY_CHEST, seconds(3600), "Hollowmarch", "x");
    EXPECT_TRUE(manager->AndroidNotifications.empty());
}

TEST_F(LocalNotifications, ThePurgeDropsWhatIsDueWithinTenSecondsAndResendsTheRest) {
    startManager();
    manager->ScheduleLocalNotification(Id::NOTIFY_CHEST, seconds(25), "Hollowmarch", "chest");
    manager->ScheduleLocalNotification(Id::NOTIFY_EVENTS, seconds(3600), "Hollowmarch", "end");
    // The jump leaves the chest 13 seconds away, still outside the limit; the ten seconds that
    // pass during the frames bring it to 3.
    now += 12;
    advance(10.1f);
    EXPECT_EQ(count(Id::NOTIFY_CHEST), 0) << "due in under ten seconds";
    ASSERT_EQ(count(Id::NOTIFY_EVENTS), 1);
    const auto atFacility = Facility::scheduled();
    ASSERT_EQ(atFacility.size(), 1u);
    EXPECT_EQ(atFacility[0].id, static_cast<int>(Id::NOTIFY_EVENTS));
    // The fire time is now plus the remaining delay, so re-sending must not shift it: after 22
    // seconds the delay is 3578 and the sum is still 3600.
    EXPECT_EQ(atFacility[0].fireTime, kNow + 3600) << "re-sent with the shortened delay";
}

TEST_F(LocalNotifications, ThePendingListSurvivesARestartAndTheNextSchedulingKeepsIt) {
    startManager();
    manager->ScheduleLocalNotification(Id::NOTIFY_CHEST, seconds(3600), "Hollowmarch", "chest");
    manager->ScheduleLocalNotification(Id::NOTIFY_EVENTS_END, seconds(5000), "Hollowmarch", "soon over");
    ASSERT_TRUE(PlayerPrefs::hasKey("HLMANDROIDNOTS"));

    // A new process: the setting is read back from the stored file.
    destroyImmediate(manager->gameObject());
    PlayerPrefs::reload();
    startManager();
    ASSERT_EQ(manager->AndroidNotifications.size(), 2u);
    manager->ScheduleLocalNotification(Id::NOTIFY_EVENTS, seconds(4000), "Hollowmarch", "end");
    EXPECT_EQ(manager->AndroidNotifications.size(), 3u);
    // The facility was not reset with the manager, so its two entries must still be there beside
    // the new one.
    EXPECT_EQ(Facility::scheduled().size(), 3u) << "the first scheduling after the restart cancels nothing pending";
}

TEST_F(LocalNotifications, TheStoredFormIsBase64OfTheXmlListWithIdsByName) {
    AndroidPushNotification n;
    n.Id = Id::NOTIFY_CHEST;
    n.ScheduledTime = 1700000000;
    n.Title = "Hollowmarch";
    n.Message = "A chest";
    const std::string stored = PushNotificationsManager::encodeList({n});
    auto xml = Base64::decodeToString(stored);
    ASSERT_TRUE(xml);
    // Pins the order of the elements and the nil mark for an unset channel name, which reads back
    // below as an empty string.
    EXPECT_NE(xml->find("<ChannelName i:nil=\"true\"/><Id>NOTIFY_CHEST</Id><Message>A chest</Message>"
                        "<ScheduledTime>1700000000</ScheduledTime><Title>Hollowmarch</Title>"),
              std::string::npos)
        << *xml;
    auto back = PushNotificationsManager::decodeList(stored);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 1u);
    EXPECT_EQ((*back)[0].Id, Id::NOTIFY_CHEST);
    EXPECT_EQ((*back)[0].ScheduledTime, 1700000000);
    EXPECT_EQ((*back)[0].ChannelName, "");
}

TEST_F(LocalNotifications, AnUnreadableStoredListGivesAnEmptyList) {
    // One value fails at the Base64 step, the other decodes well and fails as XML.
    for (const std::string& bad : {std::string("%%% not base64"), Base64::encode(std::string("<oops"))}) {
        PlayerPrefs::setString("HLMANDROIDNOTS", bad);
        PushNotificationsManager* m = startManager();
        EXPECT_TRUE(m->AndroidNotifications.empty()) << bad;
        // Without this the manager of the next round would be a second copy.
        destroyImmediate(m->gameObject());
    }
}

TEST_F(LocalNotifications, ADueNotificationIsLoggedAndLeavesTheFacility) {
    startManager();
    manager->ScheduleLocalNotification(Id::NOTIFY_CHEST, seconds(3600), "Hollowmarch", "Open your chest");
    // Exactly the fire time, so an entry is due at that second and not only after it.
    now += 3600;
    EXPECT_EQ(Facility::fireDue(), 1);
    EXPECT_TRUE(log->contains("Local notification 1 \"Hollowmarch\": Open your chest", LogType::Log));
    EXPECT_TRUE(Facility::scheduled().empty());
}

TEST_F(LocalNotifications, TheTestCommandSchedulesSixAndTheLaterCopyGoes) {
    startManager();
    ConsoleCommandManager::CallConsoleCommand("testnot");
    EXPECT_EQ(manager->AndroidNotifications.size(), 6u);
    GameObject* second = GameObject::create("PushNotificationsManager2");
    second->addComponent<PushNotificationsManager>();
    // The later copy takes its whole object with it, which is why the search by name finds
    // nothing.
    stepFrames(1);
    EXPECT_EQ(PushNotificationsManager::Instance(), manager);
    EXPECT_EQ(GameObject::find("PushNotificationsManager2"), nullptr);
}

} // namespace
} // namespace hm::game
