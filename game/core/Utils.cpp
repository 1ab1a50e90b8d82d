#include "game/core/Utils.h"

#include <chrono>
#include <ctime>

#include "game/core/GameData.h"
#include "platform/analytics/AnalyticsSDK.h"

namespace hm::game {

std::int64_t Utils::getSystemTimestamp() {
    if (GameData* gd = GameData::Instance(); gd && gd->getLocalTime) return getLocalTimestamp();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t Utils::getLocalTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return static_cast<std::int64_t>(now);
    // The local calendar fields read as if they were UTC give the wall clock with its offset.
    return static_cast<std::int64_t>(timegm(&local));
}

bool Utils::isSwrveInitializedAndDownloadedResources() {
    auto* sdk = platform::AnalyticsSDK::instance();
    return sdk && sdk->resourceCount() > 0;
}

void Utils::repeatAutoRestore() {
    // The in-app purchase store and its cache folder arrive with the shop; until then there is
    // nothing to restore.
    HM_LOG("Utils.repeatAutoRestore: no store to restore purchases from yet");
}

} // namespace hm::game
