#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace hm::platform {

// Stand-in for the device's local-notification facility: it keeps what the app scheduled, across
// restarts, and "fires" each one at its time by logging it (a phone would show it in its tray).
//
// The scheduled notifications live in <data folder>/notifications.json (written to a temporary file
// and renamed), each with its absolute fire time in seconds since 1970 by the device's clock.
// A persistent object "LocalNotificationsSDK" made on first use checks once a second for due ones;
// a due notification is logged as
//   Local notification <id> "<title>": <message>
// and removed.
class LocalNotificationsSDK : public Behaviour {
    HM_COMPONENT(LocalNotificationsSDK)

public:
    static constexpr const char* kFileName = "notifications.json";
    static constexpr const char* kObjectName = "LocalNotificationsSDK";

    struct Notification {
        int id = 0;
        std::int64_t fireTime = 0;  // seconds since 1970, the device's clock
        std::string title;
        std::string message;
        std::string ticker;
        bool sound = true;
        bool vibrate = true;
        bool lights = true;
        std::string smallIcon;
        std::string smallIconColor;  // "#RRGGBBAA"
        std::string largeIcon;
        std::string group;
        std::string groupSummary;
        bool multiline = false;
        std::string channelId;
        std::string channelName;
        std::string customSound;
    };

    // Schedules one notification `delaySeconds` from now.
    static void send(Notification notification, std::int64_t delaySeconds);
    static void cancelAll();
    // What is scheduled, in the order it was sent.
    static std::vector<Notification> scheduled();
    // Fires (logs and removes) every notification due by now; the frame update does this each second.
    static int fireDue();

    // The device's clock (tests may set their own; empty goes back to the system clock).
    static void setClock(std::function<std::int64_t()> clock);
    static std::int64_t now();
    static std::string filePath();
    static void resetForTests();

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    static std::vector<Notification> load();
    static void save(const std::vector<Notification>& list);
    static void ensureObject();

    double nextCheck_ = 0;
};

} // namespace hm::platform
