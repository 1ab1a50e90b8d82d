/*
 * Follows attribution data from the SDK into the game's list of rewards to check, and tracked
 * events from the game out to the SDK. The integration component starts the SDK, takes in the
 * conversion JSON and adds the campaign named in the link when the launch flag and the scheme
 * allow it. Outgoing events depend on the player's analytics consent and are read back from the
 * SDK's log file. The SDK and the integration both hold process-wide state, so it is reset before
 * and after a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/GameObject.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/services/AppsFlyerIntegration.h"
#include "platform/attribution/AttributionSDK.h"
#include "tests/support/EngineFixture.h"

namespace hm::game::TWAppsFlyer {
namespace {

using SDK = platform::AttributionSDK;

// Grants analytics consent up front, since without it no event reaches the log. A test of the
// refusal has to withdraw it before starting the integration.
class InstallAttribution : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SDK::resetForTests();
        AppsFlyerIntegration::resetForTests();
        createCoreServices();
        gd = GameData::Instance();
        gd->SetGDPRAnalyticsAndSupport(true);
    }
    void TearDown() override {
        SDK::resetForTests();
        AppsFlyerIntegration::resetForTests();
        EngineFixture::TearDown();
    }

    // Adds the component without stepping a frame, so the caller can still decide how much time
    // passes or call the handlers directly.
    AppsFlyerIntegration* startIntegration() {
        GameObject* go = GameObject::create(AppsFlyerIntegration::kObjectName);
        auto* integration = go->addComponent<AppsFlyerIntegration>();
        integration->DevKey = "key";
        integration->AndroidPackageName = "com.hollowmarch.game";
        return integration;
    }

    // What reached the SDK, as "kind:name" for events and "kind" for the rest.
    std::vector<std::string> sdkEvents() {
        std::vector<std::string> out;
        auto text = Files::readText(SDK::logFilePath());
        // A missing log file means that nothing was sent, which is an empty result and not an
        // error.
        if (!text) return out;
        for (const auto& line : Strings::split(*text, '\n')) {
            if (line.empty()) continue;
            auto j = Json::parse(line);
            // Returns bare event names in log order. Entries of another kind and lines that do not
            // parse are passed over.
            if (j && (*j)["kind"] == "event") out.push_back((*j)["name"].get<std::string>());
        }
        return out;
    }

    GameData* gd = nullptr;
};

TEST_F(InstallAttribution, AFirstLaunchFromACampaignLinkOffersTheCampaignsReward) {
    SDK::setInstallLink("hollowmarch://campaignA");
    startIntegration();
    stepSeconds(1.0f);
    ASSERT_TRUE(AppsFlyerIntegration::conversionData());
    EXPECT_EQ(AppsFlyerIntegration::conversionData()->af_status, "Non-organic");
    EXPECT_EQ(gd->appsFlyerRewardsToCheck, std::vector<std::string>{"campaignA"});
}

TEST_F(InstallAttribution, ALaterLaunchRepeatsTheInstallButOffersNothing) {
    SDK::setInstallLink("hollowmarch://campaignA");
    // An install file that is already there makes this a later launch: the SDK repeats the stored
    // link but reports the first-launch flag as false.
    Files::writeText(Application::persistentDataPath() + "/" + SDK::kInstallFileName, R"({"link":"hollowmarch://campaignA"})");
    startIntegration();
    stepSeconds(1.0f);
    ASSERT_TRUE(AppsFlyerIntegration::conversionData());
    // The flag is optional text, not a boolean, so its exact spelling and its absence both matter
    // to the rules tested below.
    EXPECT_EQ(AppsFlyerIntegration::conversionData()->is_first_launch, std::optional<std::string>("false"));
    EXPECT_TRUE(gd->appsFlyerRewardsToCheck.empty());
}

struct ConversionCase {
    const char* json;
    // Expected content of the reward list after the JSON was handled; empty when the data must be
    // ignored.
    std::vector<std::string> rewards;
};

class ConversionRules : public InstallAttribution, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(ConversionRules, OnlyAFirstLaunchWithTheGamesSchemeAddsAReward) {
    AppsFlyerIntegration* integration = startIntegration();
    // Called directly and without stepping frames, so the list holds just what this JSON produced.
    integration->didReceiveConversionData(GetParam().json);
    EXPECT_EQ(gd->appsFlyerRewardsToCheck, GetParam().rewards) << GetParam().json;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionRules,
    ::testing::Values(ConversionCase{R"({"is_first_launch":"true","af_dp":"hollowmarch://campaignA"})", {"campaignA"}},
                      ConversionCase{R"({"is_first_launch":"True","af_dp":"hollowmarch://promo"})", {"promo"}},
                      ConversionCase{R"({"is_first_launch":"False","af_dp":"hollowmarch://promo"})", {"promo"}},
                      ConversionCase{R"({"is_first_launch":"true","af_dp":"hollowmarch://"})", {}},
                      ConversionCase{R"({"is_first_launch":"false","af_dp":"hollowmarch://campaignA"})", {}},
                      ConversionCase{R"({"is_first_launch":"empty","af_dp":"hollowmarch://campaignA"})", {}},
                      ConversionCase{R"({"af_dp":"hollowmarch://campaignA"})", {}},
                      ConversionCase{R"({"is_first_launch":"true","af_dp":"otherapp://campaignA"})", {}},
                      ConversionCase{R"({"is_first_launch":"true"})", {}},
                      ConversionCase{R"(not json)", {}}));

TEST_F(InstallAttribution, AnAppOpenWithAHostAddsIt) {
    AppsFlyerIntegration* integration = startIntegration();
    // The word "empty" stands for no host, just like the missing field in the next call, so of the
    // three calls just the last adds a reward.
    integration->onAppOpenAttribution(R"({"host":"empty"})");
    integration->onAppOpenAttribution(R"({})");
    integration->onAppOpenAttribution(R"({"host":"promo7"})");
    EXPECT_EQ(gd->appsFlyerRewardsToCheck, std::vector<std::string>{"promo7"});
}

TEST_F(InstallAttribution, WithoutConsentNothingIsSentButTheSdkStillStarts) {
    gd->SetGDPRAnalyticsAndSupport(false);
    startIntegration();
    // Runs past the two-second mark at which the launch event would go out, so an empty log shows
    // the consent check and not a wait that was too short.
    stepSeconds(2.5f);
    EXPECT_TRUE(SDK::isStarted());
    EXPECT_TRUE(sdkEvents().empty());
    // Direct calls are held back as well, so the consent rule covers explicit tracking and not
    // just the automatic launch event.
    AppsFlyerIntegration::TrackEvent("ad_show");
    AppsFlyerIntegration::TrackPurchase("x", "purchase", 1.99, "usd");
    EXPECT_TRUE(sdkEvents().empty());
    EXPECT_TRUE(AppsFlyerIntegration::conversionData()) << "conversion data is kept all the same";
}

TEST_F(InstallAttribution, TheLaunchEventGoesTwoSecondsAfterTheStart) {
    startIntegration();
    stepSeconds(1.9f);
    EXPECT_TRUE(sdkEvents().empty());
    // 1.9 s and 0.2 s make 2.1 s, which brackets the two-second delay from both sides.
    stepSeconds(0.2f);
    EXPECT_EQ(sdkEvents(), std::vector<std::string>{"AppLaunch"});
}

TEST_F(InstallAttribution, TwoComponentsStartTheSdkOnce) {
    startIntegration();
    // Lets the first component start before the second one appears.
    stepFrames(1);
    GameObject* second = GameObject::create("AppsFlyerIntegration2");
    second->addComponent<AppsFlyerIntegration>();
    // Long enough for a launch event from either component; a second start would put "AppLaunch"
    // in the list twice.
    stepSeconds(2.2f);
    EXPECT_EQ(sdkEvents(), std::vector<std::string>{"AppLaunch"});
}

TEST_F(InstallAttribution, TheDeveloperPurchaseCarriesTwoDecimals) {
    startIntegration();
    stepFrames(1);
    ConsoleCommandManager::CallConsoleCommand("appsflyerpurchase");
    auto text = Files::readText(SDK::logFilePath());
    ASSERT_TRUE(text);
    // Searches the raw log text, since the quotes around 1.99 matter: the revenue is sent as a
    // string with two decimals, not as a JSON number.
    EXPECT_NE(text->find(R"("af_revenue":"1.99")"), std::string::npos);
    EXPECT_NE(text->find(R"("af_content_id":"com.tarnwick.oakmere.test")"), std::string::npos);
}

} // namespace
} // namespace hm::game::TWAppsFlyer
