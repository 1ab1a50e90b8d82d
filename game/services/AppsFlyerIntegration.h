#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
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

// What the SDK reports when the app was opened through an attribution link.
struct AttributionData {
    std::string host = "empty";

    HM_FIELDS(host)
};

// The door to the install-attribution SDK: it starts the SDK once per run, sends the launch event,
// forwards the game's attribution events (only with the player's analytics consent), keeps the
// install's conversion data for the analytics user properties, and turns an attribution deep link
// ("hollowmarch://" followed by a campaign-reward id) into a reward the main menu offers to claim.
//
// The component sits on the loading scene's object "AppsFlyerIntegration", which survives scene
// loads once it started; the SDK calls back by that object's name.
class AppsFlyerIntegration : public Behaviour {
    HM_COMPONENT(AppsFlyerIntegration)

public:
    static constexpr const char* kObjectName = "AppsFlyerIntegration";
    static constexpr const char* kDeepLinkScheme = "hollowmarch://";

    // Set on the object template (the game's account and application id).
    std::string DevKey;
    std::string AndroidPackageName;
    std::string IOSAppID;

    static inline bool IsInitialized = false;

    // Without the player's analytics consent does nothing.
    static void TrackEvent(const std::string& eventName,
                           const std::optional<std::map<std::string, std::string>>& eventPayload = std::nullopt);
    static void TrackPurchase(const std::string& contentID, const std::string& contentType, double revenue,
                              const std::string& currency);

    static std::optional<ConversionData>& conversionData();

    void TrackAppLaunch();

    // SDK notifications.
    void didReceiveConversionData(const std::string& json);
    void didReceiveConversionDataWithError(const std::string& error);
    void onAppOpenAttribution(const std::string& json);
    void onAppOpenAttributionFailure(const std::string& error);

    // A new run as far as attribution goes (tests).
    static void resetForTests();

protected:
    void awake() override;
    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game::TWAppsFlyer
