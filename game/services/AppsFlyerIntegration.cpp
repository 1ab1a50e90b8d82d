#include "game/services/AppsFlyerIntegration.h"

#include "engine/app/Debug.h"
#include "game/core/GameData.h"

namespace hm::game::TWAppsFlyer {

void AppsFlyerIntegration::TrackEvent(const std::string& eventName,
                                      const std::optional<std::map<std::string, std::string>>& eventPayload) {
    GameData* gd = GameData::Instance();
    if (!gd || !gd->GetGDPRAnalyticsAndSupport()) return;
    std::string line = "AppsFlyer event " + eventName;
    if (eventPayload)
        for (const auto& [k, v] : *eventPayload) line += " " + k + "=" + v;
    // No attribution SDK is linked yet: the event is only visible in development logs.
    HM_LOG(line);
}

std::optional<ConversionData>& AppsFlyerIntegration::conversionData() {
    static std::optional<ConversionData> data;
    return data;
}

} // namespace hm::game::TWAppsFlyer
