#pragma once

// The profile hub with the analytics stand-in and its facade, as the loading scene makes them,
// for the tests of the ledger, the experience and the skill state.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/core/GameObject.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "game/combat/SkillLinks.h"
#include "game/core/GameData.h"
#include "game/services/SWRVE.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "tests/support/EngineFixture.h"

namespace hm::game::test {

// One named analytics event as the stand-in SDK wrote it.
struct SentEvent {
    std::string name;
    std::map<std::string, std::string> payload;
    std::vector<std::string> keys;  // in the order they were added
};

class LedgerFixture : public hm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SkillLinks::reset();
        SWRVE::resetUserPropertiesForTests();
        platform::AnalyticsSDK::setDefaultRemoteDelay(0.0f);
    }
    void TearDown() override {
        SkillLinks::reset();
        platform::AnalyticsSDK::setDefaultRemoteDelay(platform::AnalyticsSDK::kDefaultRemoteDelay);
        EngineFixture::TearDown();
    }

    // Remote values over the build's defaults (the overlay file), then the services.
    void start(const std::string& remoteOverlay = {}, bool consent = true) {
        if (!remoteOverlay.empty()) Files::writeText((dataDir / platform::AnalyticsSDK::kOverlayFileName).string(), remoteOverlay);
        GameObject* services = GameObject::create("SWRVE");
        sdk = services->addComponent<platform::AnalyticsSDK>();
        services->addComponent<SWRVE>();
        gd = GameObject::create("GameData")->addComponent<GameData>();
        gd->SetGDPRAnalyticsAndSupport(consent);
        stepFrames(2);
        ASSERT_TRUE(sdk->resourcesArrived());
    }

    PlayerData& profile() { return *gd->getPlayerData(); }

    std::vector<SentEvent> events(const std::string& name = {}) const {
        std::vector<SentEvent> out;
        auto text = Files::readText(platform::AnalyticsSDK::eventsFilePath());
        if (!text) return out;
        for (const std::string& line : Strings::split(*text, '\n')) {
            if (Strings::trim(line).empty()) continue;
            auto j = Json::parse(line);
            if (!j || j->value("kind", std::string()) != "event") continue;
            SentEvent e;
            e.name = j->value("name", std::string());
            if (!name.empty() && e.name != name) continue;
            if (j->contains("payload"))
                for (auto it = (*j)["payload"].begin(); it != (*j)["payload"].end(); ++it) {
                    e.keys.push_back(it.key());
                    e.payload[it.key()] = it.value().get<std::string>();
                }
            out.push_back(std::move(e));
        }
        return out;
    }

    // Records every value an Event<int> carries while the test runs.
    struct IntRecorder {
        std::vector<int> values;
        void operator()(int v) { values.push_back(v); }
    };

    platform::AnalyticsSDK* sdk = nullptr;
    GameData* gd = nullptr;
};

} // namespace hm::game::test
