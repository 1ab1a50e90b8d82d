/*
 * Reads the ad-mediation application key from a JSON settings file on first use and keeps it for
 * the rest of the process.
 */
#include "game/services/TWIronSourceConfiguration.h"

#include "engine/core/Resources.h"
#include "engine/text/Json.h"
#include "game/core/Debug.h"

namespace hm::game::TWPlugins::TWFramework::AdsImplementations {

namespace {
constexpr const char* kSettingsFile = "resources/Platform/AdMediationSettings.json";

std::string readAppKey() {
    auto text = Resources::readContentFile(kSettingsFile);
    if (!text) {
        Debug::LogError(std::string("No ad-mediation settings in ") + kSettingsFile + "; ads cannot start");
        return {};
    }
    auto json = Json::parse(*text);
    // The order matters, as each test relies on the ones before it; a top-level array or a numeric
    // AppKey ends here with an error line.
    if (!json || !json->is_object() || !json->contains("AppKey") || !(*json)["AppKey"].is_string()) {
        Debug::LogError(std::string("The ad-mediation settings in ") + kSettingsFile + " hold no \"AppKey\" text");
        return {};
    }
    return (*json)["AppKey"].get<std::string>();
}
} // namespace

const std::string& TWIronSourceConfiguration::APP_KEY() {
    // Initialised once, on the first call, even with several threads. A failed read is kept too:
    // the file is not tried again.
    static const std::string key = readAppKey();
    return key;
}

} // namespace hm::game::TWPlugins::TWFramework::AdsImplementations
