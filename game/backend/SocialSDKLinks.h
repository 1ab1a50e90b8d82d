#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace hm::game {

// What the back-end client asks of subsystems whose classes are not part of the game yet: the
// localiser, the date text of the game's utilities, the connectivity monitor and the back-end
// manager's maintenance flag. Each link has a safe default; the owner of the real service sets
// the link when it starts (and tests set them to watch).
struct SocialSDKLinks {
    // The localised text of an id (the localiser's `text`); by default the id itself.
    static inline std::function<std::string(const std::string&)> localizedText;
    // The device's reachability as the connectivity monitor last measured it; by default the
    // application's reachability.
    static inline std::function<bool()> internetReachability;
    // A time (seconds since 1970 UTC) in the default date-and-time text of the device's culture.
    static inline std::function<std::string(std::int64_t)> dateTimeText;
    // The back-end manager's IsQuorInMaintenanceMode; by default nothing.
    static inline std::function<void(bool)> setMaintenanceMode;

    static std::string text(const std::string& id);
    static bool isReachable();
    static std::string formatDateTime(std::int64_t secondsSince1970);
    static void maintenanceMode(bool on);
    // Back to the defaults (tests).
    static void reset();
};

} // namespace hm::game
