#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/time/Coroutine.h"
#include "game/services/AndroidPushNotification.h"
#include "game/services/LocalPushNotificationIds.h"

namespace hm::game {

// Schedules the game's local notifications: a free chest is ready, a tournament ends, a tournament
// ends in an hour, plus developer tests. It keeps the pending list, hands the whole list to the
// device's notification facility again after every change (cancel all, then each pending one with
// its remaining delay), drops entries that are due, and refuses notifications that would fire at
// night or too soon.
//
// The pending list is kept in the stored setting "HLMANDROIDNOTS" (Base64 of its XML) whenever it
// changes, so what is pending survives a restart and the first scheduling after it does not cancel
// the rest.
//
// A process-wide service: the first instance survives scene loads, later copies destroy their
// scene objects.
class PushNotificationsManager : public Behaviour {
    HM_COMPONENT(PushNotificationsManager)

public:
    int NotificationsCheckInterval = 10;
    std::string AndroidNotificationsKey = "HLMANDROIDNOTS";
    std::string AndroidNofiticationsGroupName = "Hollowmarch";
    std::string AndroidNofiticationsChannelId = "Hollowmarch";
    bool ApplicationHasFocus = true;
    // False when the list must be handed to the facility again.
    bool AndroidNotificationsScheduled = true;
    std::vector<AndroidPushNotification> AndroidNotifications;

    // None while no scheduler object exists.
    static PushNotificationsManager* Instance();

    // The only way in for the game.
    void ScheduleLocalNotification(LocalPushNotificationIds Id, std::chrono::seconds delay, const std::string& title,
                                   const std::string& message);
    void CancelNotification(LocalPushNotificationIds Id);
    // Empties the pending list without touching the facility.
    void CancelAllNotifications();
    // Cancels everything at the facility; the list is handed over again at the next change.
    void CancelAndroidNotifications();
    // The analytics SDK asks for remote-push permission after "custom_event".
    void Register();

    // The scheduler's step before the app quits: the list is already stored at every change.
    void OnApplicationQuit() {}
    // Writes the pending list to its stored setting.
    void SaveAndroidNotificationsToPrefs();

    // The stored form of a list: Base64 of the XML list (ids by name, empty texts as nil).
    static std::string encodeList(const std::vector<AndroidPushNotification>& list);
    // None when the text is not Base64 of such a list.
    static std::optional<std::vector<AndroidPushNotification>> decodeList(const std::string& stored);

    // The device's local wall clock as seconds since 1970 (its offset included); tests may set it.
    static inline std::function<std::int64_t()> LocalClock;

    // Channel suffix and channel-name text id of a notification kind.
    static const char* channelSuffix(LocalPushNotificationIds id);
    static const char* channelNameId(LocalPushNotificationIds id);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void ScheduleAndroidNotifications();
    void LoadAndroidNotificationsFromPrefs();
    Coroutine PurgeNotifications();
    void RegisterTestCommand();
    static std::int64_t localNow();

    bool _isInstance = false;
};

} // namespace hm::game
