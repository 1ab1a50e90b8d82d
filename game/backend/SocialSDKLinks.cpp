/*
 * Answers text, reachability, date and maintenance requests through replaceable functions. Each
 * method calls its link if one is set; when the link is empty or throws a std::exception, which is
 * logged, it falls back to a default. Other thrown types pass to the caller.
 */
#include "game/backend/SocialSDKLinks.h"

#include <ctime>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"

namespace hm::game {
namespace {

// "M/d/yyyy h:mm:ss AM" for the US culture, day-month-year with a 24-hour clock elsewhere.
std::string defaultDateTime(std::int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // Broken down as UTC, so the text ignores the device's time zone. 0 gives "1/1/1970 12:00:00
    // AM" for en-US and "01.01.1970 00:00:00" elsewhere.
    gmtime_r(&t, &tm);
    char buf[64];
    std::string culture = Application::cultureName();
    if (culture == "en-US" || culture.empty()) {
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        int hour = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
        std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900, hour,
                      tm.tm_min, tm.tm_sec, tm.tm_hour < 12 ? "AM" : "PM");
    } else {
        std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900,
                      tm.tm_hour, tm.tm_min, tm.tm_sec);
    }
    return buf;
}

} // namespace

std::string SocialSDKLinks::text(const std::string& id) {
    if (localizedText) {
        try {
            return localizedText(id);
        } catch (const std::exception& e) {
            Debug::logException(e);
        }
    }
    return id;
}

// SocialSDK::update calls this each frame once initialised, so a link that keeps throwing logs
// each time.
bool SocialSDKLinks::isReachable() {
    if (internetReachability) {
        try {
            return internetReachability();
        } catch (const std::exception& e) {
            Debug::logException(e);
        }
    }
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

std::string SocialSDKLinks::formatDateTime(std::int64_t secondsSince1970) {
    if (dateTimeText) {
        try {
            return dateTimeText(secondsSince1970);
        } catch (const std::exception& e) {
            Debug::logException(e);
        }
    }
    return defaultDateTime(secondsSince1970);
}

void SocialSDKLinks::maintenanceMode(bool on) {
    // The one link without a fallback: unset, the call does nothing.
    if (!setMaintenanceMode) return;
    try {
        setMaintenanceMode(on);
    } catch (const std::exception& e) {
        Debug::logException(e);
    }
}

void SocialSDKLinks::reset() {
    localizedText = nullptr;
    internetReachability = nullptr;
    dateTimeText = nullptr;
    setMaintenanceMode = nullptr;
}

} // namespace hm::game
