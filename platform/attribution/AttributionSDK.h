#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace hm::platform {

// Stand-in for the install-attribution SDK. It tells the game where an install came from (the
// conversion data of the first launch, with the campaign's deep link) and receives the game's
// attribution events.
//
// start() makes a persistent object "AttributionSDK". A moment later (`conversionDelay` seconds of
// real time) the SDK sends its conversion data as JSON to the scene object named at
// getConversionData(), through that object's "didReceiveConversionData" message. The first
// launch in a data folder is the install: "is_first_launch" is "true" and, when an install link
// was given (the runner's --install-link, e.g. "hollowmarch://campaignA"), the data is
// non-organic with that link in "af_dp" and the link's remainder as the campaign. Later launches
// repeat the install's data with "is_first_launch" "false". A link opened while the game runs
// (openLink) arrives as "onAppOpenAttribution" with {"host": ...}.
//
// Every call is appended, one JSON line each, to <data folder>/attribution.jsonl:
//   {"seq":1,"kind":"start","devKey":"...","appId":"...","callbackObject":"AppsFlyerIntegration"}
//   {"seq":3,"kind":"event","name":"AppLaunch","payload":{}}
//   {"seq":4,"kind":"conversion","json":"{...}"}
// The install is remembered in <data folder>/attribution-install.json.
class AttributionSDK : public Behaviour {
    HM_COMPONENT(AttributionSDK)

public:
    static constexpr const char* kLogFileName = "attribution.jsonl";
    static constexpr const char* kInstallFileName = "attribution-install.json";
    static constexpr const char* kObjectName = "AttributionSDK";

    // The link the app was installed from (the store's referrer); empty for an organic install.
    static void setInstallLink(const std::string& link);
    static std::string installLink();

    static AttributionSDK* instance();
    static void setDevKey(const std::string& devKey);
    static void setAppId(const std::string& appId);
    // Starts once per process; later calls are logged and ignored.
    static void start(const std::string& devKey, const std::string& callbackObjectName);
    static bool isStarted();
    // Asks for the conversion data to go to this scene object.
    static void getConversionData(const std::string& objectName);
    static void sendEvent(const std::string& eventName, const std::map<std::string, std::string>& eventValues);
    // A link opened while the game runs (for example from a notification or a web page).
    static void openLink(const std::string& link);

    float conversionDelay = 0.5f;

    static std::string logFilePath();
    // Forgets the instance and the install link (tests; a new process as far as attribution goes).
    static void resetForTests();

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    static void record(const std::string& kind, const std::map<std::string, std::string>& fields,
                       const std::optional<std::map<std::string, std::string>>& payload = std::nullopt);
    std::string conversionJson();
    void deliver(const std::string& message, const std::string& json);

    double startTime_ = 0;
    bool conversionSent_ = false;
    std::string callbackObject_;
};

} // namespace hm::platform
