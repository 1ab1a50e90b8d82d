/*
 * Keeps one list of pending local notifications and makes the device agree with it. An accepted
 * request replaces the entry of the same kind; ScheduleAndroidNotifications then cancels
 * everything at the device, sends the entries still ahead and stores the list. At start the stored
 * list is read back before the purge coroutine begins to drop entries about to fire. Fire times
 * are system timestamps, while the permitted hours are judged on the local clock.
 */
#include "game/services/PushNotificationsManager.h"

#include <cstdio>
#include <pugixml.hpp>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/text/Base64.h"
#include "engine/text/Xml.h"
#include "game/core/ColorConfig.h"
#include "game/core/Debug.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/PersistentInstance.h"
#include "game/core/Utils.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/services/SWRVE.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "platform/notifications/LocalNotificationsSDK.h"

namespace hm::game {

namespace {
Ref<PushNotificationsManager> g_instance;

std::string colourText(Color c) {
    // Clamping keeps a channel to two hex digits, and adding 0.5 rounds instead of cutting: 0.5
    // gives 128, written as 80.
    auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return text;
}
} // namespace

PushNotificationsManager* PushNotificationsManager::Instance() { return g_instance.get(); }

const char* PushNotificationsManager::channelSuffix(LocalPushNotificationIds id) {
    switch (id) {
    case LocalPushNotificationIds::NOTIFY_CHEST: return "rewards";
    // Events and event ends have separate channels here but share one display name in
    // channelNameId.
    case LocalPushNotificationIds::NOTIFY_EVENTS: return "events";
    case LocalPushNotificationIds::NOTIFY_EVENTS_END: return "eventsend";
    default: return "common";
    }
}

const char* PushNotificationsManager::channelNameId(LocalPushNotificationIds id) {
    switch (id) {
    case LocalPushNotificationIds::NOTIFY_CHEST: return "NOTIF_CHANNEL_REWARDS";
    case LocalPushNotificationIds::NOTIFY_EVENTS:
    case LocalPushNotificationIds::NOTIFY_EVENTS_END: return "NOTIF_CHANNEL_EVENTS";
    default: return "NOTIF_CHANNEL_COMMON";
    }
}

// A set LocalClock replaces the device clock for the permitted-hours check; the stored fire times
// do not use it.
std::int64_t PushNotificationsManager::localNow() { return LocalClock ? LocalClock() : Utils::getLocalTimestamp(); }

// ---------------------------------------------------------------- lifecycle

void PushNotificationsManager::awake() { _isInstance = claimPersistentInstance(g_instance, this); }

void PushNotificationsManager::onDestroy() {
    // Only the owner clears the pointer, so destroying a later copy leaves the surviving instance
    // reachable.
    if (g_instance.get() == this) g_instance = nullptr;
}

void PushNotificationsManager::start() {
    if (!_isInstance) return;
    RegisterTestCommand();
    if (GameData* gd = GameData::Instance()) gd->allowedNotifications(true);
    // Has to come before new scheduling, because scheduling writes the list in memory over the
    // stored one.
    LoadAndroidNotificationsFromPrefs();
    startCoroutine(PurgeNotifications());
    if (platform::AnalyticsSDK* sdk = platform::AnalyticsSDK::instance()) sdk->setPushRegistrationEvents({"custom_event"});
}

void PushNotificationsManager::RegisterTestCommand() {
    // The console command can outlive this component, so the handler holds a Ref and checks it
    // when it runs.
    Ref<PushNotificationsManager> self(this);
    ConsoleCommandManager::RegisterConsoleCommand(
        "testnot", ConsoleCommandManager::NoArgHandler([self] {
            PushNotificationsManager* m = self.get();
            if (!m) return;
            using Id = LocalPushNotificationIds;
            using std::chrono::seconds;
            // The delays here exceed the 20 seconds that the default interval demands, but the
            // permitted-hours rule applies to these tests too.
            m->ScheduleLocalNotification(Id::NOTIFY_TEST, seconds(30), "Hollowmarch", "Test 1 after 30 seconds");
            m->ScheduleLocalNotification(Id::NOTIFY_BASE_ATTACK, seconds(50), "Hollowmarch", "Test 2 after 50 seconds");
            m->ScheduleLocalNotification(Id::NOTIFY_BASE_UPGRADECOMPLETE, seconds(70), "Hollowmarch",
                                         "Test 3 after 70 seconds");
            m->ScheduleLocalNotification(Id::NOTIFY_CHEST, seconds(90), "Hollowmarch", "Test 4 after 90 seconds");
            m->ScheduleLocalNotification(Id::NOTIFY_EVENTS, seconds(110), "Hollowmarch", "Test 5 after 110 seconds");
            m->ScheduleLocalNotification(Id::NOTIFY_BASE_CLAIMCRYSTALS, seconds(30), "Hollowmarch",
                                         "Test 5 after 110 seconds");
        }),
        "TestNot");
}

void PushNotificationsManager::Register() {
    if (platform::AnalyticsSDK* sdk = platform::AnalyticsSDK::instance()) sdk->setPushRegistrationEvents({"custom_event"});
}

// ---------------------------------------------------------------- scheduling

void PushNotificationsManager::ScheduleLocalNotification(LocalPushNotificationIds Id, std::chrono::seconds delay,
                                                         const std::string& title, const std::string& message) {
    const std::int64_t fireLocal = localNow() + delay.count();
    // The second modulo keeps the result non-negative for a local time before 1970: -1 becomes the
    // last second of a day.
    const std::int64_t secondOfDay = ((fireLocal % Utils::DAY_IN_SECONDS) + Utils::DAY_IN_SECONDS) % Utils::DAY_IN_SECONDS;
    const std::int64_t hour = secondOfDay / 3600;
    GameData* gd = GameData::Instance();
    // Hours 8 to 22 pass, so the window runs from 08:00:00 to 22:59:59. A request at 21:30 with a
    // two-hour delay lands at 23:30 and is refused. The refusal returns before the list is
    // touched, so an earlier entry of the same kind stays pending.
    if (hour < 8 || hour > 22 || !gd || !gd->allowedNotifications()) return;

    // Removing the previous entry first keeps one entry per kind. Walking from the end means an
    // erase shifts only entries already visited.
    for (std::size_t i = AndroidNotifications.size(); i-- > 0;)
        if (AndroidNotifications[i].Id == Id) AndroidNotifications.erase(AndroidNotifications.begin() + static_cast<std::ptrdiff_t>(i));
    ScheduleAndroidNotifications();

    // With an interval of 10, a delay of 20 seconds is dropped and 21 is kept. A dropped request
    // has still removed the earlier entry of its kind, and the hand-over above has already told
    // the device.
    if (delay.count() > NotificationsCheckInterval + 10) {
        AndroidPushNotification entry;
        entry.Id = Id;
        // System time rather than local time, because the hand-over and the purge compare it with
        // getSystemTimestamp.
        entry.ScheduledTime = Utils::getSystemTimestamp() + delay.count();
        entry.Title = title;
        entry.Message = message;
        AndroidNotifications.push_back(std::move(entry));
        ScheduleAndroidNotifications();
    }
}

void PushNotificationsManager::CancelNotification(LocalPushNotificationIds Id) {
    for (std::size_t i = AndroidNotifications.size(); i-- > 0;)
        if (AndroidNotifications[i].Id == Id) AndroidNotifications.erase(AndroidNotifications.begin() + static_cast<std::ptrdiff_t>(i));
    ScheduleAndroidNotifications();
}

void PushNotificationsManager::CancelAllNotifications() {
    // Notifications already sent stay with the device until the next hand-over, which cancels them
    // first.
    AndroidNotifications.clear();
    SaveAndroidNotificationsToPrefs();
}

void PushNotificationsManager::CancelAndroidNotifications() {
    platform::LocalNotificationsSDK::cancelAll();
    AndroidNotificationsScheduled = false;
}

void PushNotificationsManager::ScheduleAndroidNotifications() {
    // Starting from nothing makes entries removed from the list vanish from the device too, and
    // keeps the remaining ones from being sent twice.
    platform::LocalNotificationsSDK::cancelAll();
    AndroidNotificationsScheduled = false;
    if (AndroidNotifications.empty()) {
        SaveAndroidNotificationsToPrefs();
        return;
    }
    const std::int64_t now = Utils::getSystemTimestamp();
    // Without a colour configuration, or without this colour in it, the icon tint is opaque white.
    const ColorSpecs* galactic = ColorConfig::hasInstance() ? ColorConfig::getSpecs(ColorIds::COLOR_GALACTIC) : nullptr;
    const std::string iconColour = colourText(galactic ? galactic->color : Color(1, 1, 1, 1));
    for (std::size_t i = AndroidNotifications.size(); i-- > 0;) {
        const AndroidPushNotification& n = AndroidNotifications[i];
        // A due entry has no delay left to send. After the erase n no longer refers to it, hence
        // the continue. Entries that get past this have at least one second left.
        if (n.ScheduledTime <= now) {
            AndroidNotifications.erase(AndroidNotifications.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        platform::LocalNotificationsSDK::Notification out;
        // The kind doubles as the device-side id, which fits a list with one entry per kind.
        out.id = static_cast<int>(n.Id);
        out.title = n.Title;
        out.message = n.Message;
        out.ticker = n.Message;
        out.sound = out.vibrate = out.lights = true;
        out.smallIcon = "notify_icon_small";
        out.smallIconColor = iconColour;
        out.largeIcon = "app_icon";
        out.group = AndroidNofiticationsGroupName;
        out.groupSummary = Localizer::text("NOTIF_GROUP_SUMMARY");
        out.multiline = true;
        out.channelId = Application::identifier() + "." + channelSuffix(n.Id);
        out.channelName = Localizer::text(channelNameId(n.Id));
        out.customSound = "notify";
        platform::LocalNotificationsSDK::send(std::move(out), n.ScheduledTime - now);
    }
    AndroidNotificationsScheduled = true;
    SaveAndroidNotificationsToPrefs();
}

Coroutine PushNotificationsManager::PurgeNotifications() {
    while (true) {
        co_await waitForSecondsRealtime(static_cast<float>(NotificationsCheckInterval));
        // Picks what would fire before the next pass: at time 1000 with an interval of 10, an
        // entry for 1009 goes and one for 1010 stays. The hand-over below then cancels it at the
        // device as well.
        const std::int64_t limit = Utils::getSystemTimestamp() + NotificationsCheckInterval;
        bool removed = false;
        for (std::size_t i = AndroidNotifications.size(); i-- > 0;) {
            if (AndroidNotifications[i].ScheduledTime < limit) {
                AndroidNotifications.erase(AndroidNotifications.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
        // A pass that removes nothing leaves both the device and the stored setting untouched.
        if (removed) ScheduleAndroidNotifications();
    }
}

// ---------------------------------------------------------------- the stored list

std::string PushNotificationsManager::encodeList(const std::vector<AndroidPushNotification>& list) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("ArrayOfAndroidPushNotification");
    root.append_attribute("xmlns:i") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns") = "http://schemas.datacontract.org/2004/07/";
    auto textElement = [](pugi::xml_node parent, const char* name, const std::string& value) {
        pugi::xml_node e = parent.append_child(name);
        if (value.empty()) e.append_attribute("i:nil") = "true";
        else e.text().set(value.c_str());
    };
    for (const AndroidPushNotification& n : list) {
        pugi::xml_node item = root.append_child(AndroidPushNotification::xmlName);
        // The child elements are written in alphabetical order, which data-contract XML expects.
        textElement(item, "ChannelName", n.ChannelName);
        const auto idName = enumToName(n.Id);
        // An id without a name is written as its number. The temporary strings live until the end
        // of this statement, long enough for pugixml to copy the text.
        item.append_child("Id").text().set(idName ? std::string(*idName).c_str() : std::to_string(static_cast<int>(n.Id)).c_str());
        textElement(item, "Message", n.Message);
        item.append_child("ScheduledTime").text().set(std::to_string(n.ScheduledTime).c_str());
        textElement(item, "Title", n.Title);
    }
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return Base64::encode(out.str());
}

std::optional<std::vector<AndroidPushNotification>> PushNotificationsManager::decodeList(const std::string& stored) {
    auto xml = Base64::decodeToString(stored);
    if (!xml) return std::nullopt;
    // Valid Base64 of nothing counts as an empty list, not as an error, so loading it gives no
    // warning.
    if (xml->empty()) return std::vector<AndroidPushNotification>{};
    return Xml::fromXmlList<AndroidPushNotification>(*xml);
}

void PushNotificationsManager::LoadAndroidNotificationsFromPrefs() {
    const std::string stored = PlayerPrefs::getString(AndroidNotificationsKey, "");
    if (stored.empty()) return;
    // Cleared before decoding, so an unreadable setting leaves an empty list and not a stale one.
    AndroidNotifications.clear();
    if (auto list = decodeList(stored)) {
        AndroidNotifications = std::move(*list);
    } else {
        Debug::LogWarning("PushNotificationsManager: the stored pending notifications are unreadable; none are kept");
    }
}

void PushNotificationsManager::SaveAndroidNotificationsToPrefs() {
    // A failed save is only logged; the list in memory stays in use and is written again at the
    // next change.
    PlayerPrefs::setString(AndroidNotificationsKey, encodeList(AndroidNotifications));
    if (!PlayerPrefs::save()) Debug::LogError("PushNotificationsManager: the pending notifications could not be stored");
}

} // namespace hm::game
