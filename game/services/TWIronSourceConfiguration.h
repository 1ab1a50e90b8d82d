#pragma once

#include <string>

namespace hm::game::TWPlugins::TWFramework::AdsImplementations {

// The game's account at the ad-mediation service. The application key is a setting of the build
// ("AppKey" in Platform/AdMediationSettings.json), read when the class is first used.
class TWIronSourceConfiguration {
public:
    TWIronSourceConfiguration() = delete;

    static const std::string& APP_KEY();
};

} // namespace hm::game::TWPlugins::TWFramework::AdsImplementations
