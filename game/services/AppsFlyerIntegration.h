#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/text/Fields.h"

namespace hm::game::TWAppsFlyer {

// The install's attribution data, as the attribution SDK reports it at first launch.
struct ConversionData {
    static constexpr const char* ORGANIC = "Organic";
    static constexpr const char* NON_ORGANIC = "Non-organic";
    static constexpr const char* ERROR = "Error";

    std::optional<std::string> is_first_launch;
    std::string af_status = ORGANIC;
    std::optional<std::string> agency;
    std::optional<std::string> media_source;
    std::optional<std::string> campaign;
    std::string is_fb = "false";
    std::string adgroup = "empty";
    std::string adgroup_id = "empty";
    std::string campaign_id = "empty";
    std::string adset = "empty";
    std::string adset_id = "empty";
    std::string ad_id = "empty";
    std::string af_dp = "empty";

    HM_FIELDS(is_first_launch, af_status, agency, media_source, campaign, is_fb, adgroup, adgroup_id, campaign_id,
              adset, adset_id, ad_id, af_dp)
};

// The door to the install-attribution SDK. Its start-up, launch event and deep-link rewards arrive
// with the attribution service; what exists now is the consent-gated event call the analytics
// facade uses and the conversion data the user properties read (none until the SDK reports it).
class AppsFlyerIntegration {
public:
    AppsFlyerIntegration() = delete;

    static inline bool IsInitialized = false;

    // Without the player's analytics consent does nothing.
    static void TrackEvent(const std::string& eventName,
                           const std::optional<std::map<std::string, std::string>>& eventPayload = std::nullopt);

    static std::optional<ConversionData>& conversionData();
};

} // namespace hm::game::TWAppsFlyer
