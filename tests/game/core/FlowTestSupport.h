#pragma once

// Helpers shared by the tests of the start-up flow, the transitions, the popups and the services
// around them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/backend/QUORManager.h"
#include "game/backend/SocialSDKLinks.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/core/LoadSceneChange.h"
#include "game/core/Localizer.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/BackFromGameplayInterstitial.h"
#include "game/services/FBManager.h"
#include "game/services/FirstInterstitial.h"
#include "game/services/QualityManager.h"
#include "game/services/SWRVE.h"
#include "game/services/TWAds.h"
#include "platform/ads/AdMediationSDK.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "tests/support/ProcessState.h"

namespace hm::test::flow {

using ::hm::test::resetProcessState;

// The analytics SDK with its facade and the profile hub, as the first scene makes them.
inline game::GameData* coreServices() {
    game::createCoreServices();
    return game::GameData::Instance();
}

inline std::string textOf(const Ref<Text>& label) { return label ? label->text() : std::string(); }

inline bool buttonShown(const Ref<Button>& button) { return button && button->gameObject()->activeSelf(); }

// The English text of an id, as the player reads it.
inline std::string english(const std::string& id) { return game::Localizer::text(id); }
inline std::string upperEnglish(const std::string& id) { return Strings::toUpper(english(id)); }

// Every named analytics event the stand-in SDK wrote, in order.
inline std::vector<std::string> analyticsEvents() {
    std::vector<std::string> names;
    auto text = Files::readText(platform::AnalyticsSDK::eventsFilePath());
    if (!text) return names;
    for (const std::string& line : Strings::split(*text, '\n')) {
        if (Strings::trim(line).empty()) continue;
        auto json = Json::parse(line);
        if (json && json->value("kind", std::string()) == "event") names.push_back(json->value("name", std::string()));
    }
    return names;
}

} // namespace hm::test::flow
