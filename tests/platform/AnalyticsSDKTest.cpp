#include <gtest/gtest.h>

#include <limits>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "tests/support/EngineFixture.h"

namespace hm::platform {
namespace {

// Gives each test its own content root below the data folder, so only the defaults that test
// writes are found there.
class AnalyticsStandIn : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        content = dataDir / "content";
        std::filesystem::create_directories(content / "remote");
        Resources::setContentRoot(content.string());
    }
    void TearDown() override {
        Resources::setContentRoot("");
        // The delay is static and would carry over from the test that changes it.
        AnalyticsSDK::setDefaultRemoteDelay(AnalyticsSDK::kDefaultRemoteDelay);
        EngineFixture::TearDown();
    }

    void defaults(const std::string& file, const std::string& json) {
        Files::writeText((content / "remote" / file).string(), json);
    }
    // The overlay lies in the data folder itself, not beside the defaults.
    void overlay(const std::string& json) { Files::writeText(dataDir.string() + "/remote-config.json", json); }

    AnalyticsSDK* makeSdk() { return GameObject::create("Analytics")->addComponent<AnalyticsSDK>(); }

    // Returns the events in the order written; a file that does not exist yet counts as no events.
    std::vector<JsonValue> lines() {
        std::vector<JsonValue> out;
        auto text = Files::readText(AnalyticsSDK::eventsFilePath());
        if (!text) return out;
        for (const auto& l : Strings::split(*text, '\n'))
            if (!l.empty()) out.push_back(*Json::parse(l));
        return out;
    }

    std::filesystem::path content;
};

TEST_F(AnalyticsStandIn, EveryCallIsOneJsonLineWithARisingSequenceNumber) {
    AnalyticsSDK* sdk = makeSdk();
    sdk->namedEvent("mission.start", AnalyticsSDK::Payload{{"level", "3"}});
    sdk->currencyGiven("SC", 50);
    sdk->purchase("Shop_X", "HC", 10, 2);
    sdk->userUpdate({{"currentSC", "50"}});
    sdk->setPushEnabled(true);
    auto all = lines();
    // Five calls give six lines, because creating the SDK writes a start line with number 1. The
    // named event is therefore number 2.
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[0]["kind"], "start");
    EXPECT_EQ(all[0]["userId"], sdk->userId());
    EXPECT_FALSE(sdk->userId().empty());
    EXPECT_EQ(Json::dump(all[1]), R"({"seq":2,"kind":"event","name":"mission.start","payload":{"level":"3"}})");
    EXPECT_EQ(all[2]["kind"], "currencyGiven");
    EXPECT_EQ(Json::dump(all[3]), R"({"seq":4,"kind":"purchase","item":"Shop_X","currency":"HC","cost":10,"quantity":2})");
    EXPECT_EQ(Json::dump(all[4]), R"({"seq":5,"kind":"userUpdate","attributes":{"currentSC":"50"}})");
    EXPECT_EQ(all[5]["enabled"], true);
}

TEST_F(AnalyticsStandIn, TheSequenceNumberGoesOnAfterARestartOnceItWasKept) {
    AnalyticsSDK* sdk = makeSdk();
    sdk->namedEvent("a", std::nullopt);
    sdk->persistEventSequence();
    destroyImmediate(sdk->gameObject());
    AnalyticsSDK* again = makeSdk();
    // The first start takes 1 and the event 2, so the start line of the second SDK takes 3.
    EXPECT_EQ(again->eventSequence(), 3);
}

// The kept file holds 41, so the new start line takes 42. The leftover holds 40, a different
// number, so reading it by mistake would show in the result.
TEST_F(AnalyticsStandIn, LeftoversOfAnInterruptedSequenceWriteAreClearedAtStart) {
    const std::string kept = dataDir.string() + "/" + AnalyticsSDK::kSequenceFileName;
    ASSERT_TRUE(Files::writeText(kept, "41"));
    const std::string leftover = kept + ".tmp-" + std::to_string(std::numeric_limits<int>::max() - 3) + "-0";
    ASSERT_TRUE(Files::writeText(leftover, "40"));
    AnalyticsSDK* sdk = makeSdk();
    EXPECT_FALSE(Files::exists(leftover));
    EXPECT_EQ(sdk->eventSequence(), 42);
}

// The overlay is merged key by key: Speed changes from 3 to 5, Enabled stays, and null removes
// Name and the whole Gone group. With Extra added, the groups left are Gameplay, QUOR and Extra.
TEST_F(AnalyticsStandIn, ResourcesArriveAfterTheDelayWithTheOverlayOnTop) {
    defaults("a.json", R"({"Gameplay": {"Speed": 3, "Enabled": true, "Name": "x"}, "Gone": {"A": "1"}})");
    defaults("b.json", R"({"QUOR": {"ProfileSyncEnabled": "true"}})");
    overlay(R"({"Gameplay": {"Speed": "5", "Name": null}, "Gone": null, "Extra": {"B": "2"}})");
    AnalyticsSDK* sdk = makeSdk();
    EXPECT_EQ(sdk->resource("Gameplay"), nullptr);
    // Still within the delay; the next step brings the total to 0.35 seconds, which is past it.
    stepSeconds(0.1f);
    EXPECT_FALSE(sdk->resourcesArrived());
    stepSeconds(0.25f);
    ASSERT_TRUE(sdk->resourcesArrived());
    const auto* gameplay = sdk->resource("Gameplay");
    ASSERT_NE(gameplay, nullptr);
    EXPECT_EQ(gameplay->at("Speed"), "5");
    // Values are served as strings whatever their JSON type, so the boolean true reads as text.
    EXPECT_EQ(gameplay->at("Enabled"), "true");
    EXPECT_EQ(gameplay->count("Name"), 0u);
    EXPECT_EQ(sdk->resource("Gone"), nullptr);
    ASSERT_NE(sdk->resource("Extra"), nullptr);
    ASSERT_NE(sdk->resource("QUOR"), nullptr);
    EXPECT_EQ(sdk->resourceCount(), 3u);
}

// One default breaks off in the middle and the overlay is an array instead of an object. Each is
// reported under its file name, and the good file is still served.
TEST_F(AnalyticsStandIn, ABrokenFileIsReportedAndSkipped) {
    defaults("good.json", R"({"Good": {"A": "1"}})");
    defaults("bad.json", R"({"Bad": {"A": )");
    overlay("[1,2]");
    AnalyticsSDK* sdk = makeSdk();
    // Loads at once, so no time has to be stepped.
    sdk->reloadRemoteResources();
    EXPECT_NE(sdk->resource("Good"), nullptr);
    EXPECT_EQ(sdk->resourceCount(), 1u);
    EXPECT_TRUE(log->containsError("bad.json"));
    EXPECT_TRUE(log->containsError("remote-config.json"));
}

TEST_F(AnalyticsStandIn, ErrorModeServesNothingAndReportsItsCode) {
    defaults("a.json", R"({"Gameplay": {"Speed": "3"}})");
    AnalyticsSDK* sdk = makeSdk();
    // The code is -1 while there is no error, and returns to that after the mode is cleared.
    EXPECT_EQ(sdk->lastErrorCode(), -1);
    sdk->setErrorMode(503, "Service unavailable");
    stepSeconds(0.5f);
    EXPECT_EQ(sdk->resourceCount(), 0u);
    EXPECT_EQ(sdk->resource("Gameplay"), nullptr);
    EXPECT_EQ(sdk->lastErrorCode(), 503);
    EXPECT_EQ(sdk->lastErrorMessage(), "Service unavailable");
    sdk->clearErrorMode();
    // Once the error mode is cleared, the settings arrive by themselves after another wait.
    stepSeconds(0.5f);
    EXPECT_NE(sdk->resource("Gameplay"), nullptr);
    EXPECT_EQ(sdk->lastErrorCode(), -1);
}

TEST_F(AnalyticsStandIn, TheDelayIsConfigurable) {
    defaults("a.json", R"({"Gameplay": {"Speed": "3"}})");
    // Must come before makeSdk, as the new SDK starts with this default.
    AnalyticsSDK::setDefaultRemoteDelay(0);
    AnalyticsSDK* sdk = makeSdk();
    stepFrames(1);
    EXPECT_NE(sdk->resource("Gameplay"), nullptr);
}

TEST_F(AnalyticsStandIn, AfterShutdownNothingMoreIsWrittenOrServed) {
    defaults("a.json", R"({"Gameplay": {"Speed": "3"}})");
    AnalyticsSDK* sdk = makeSdk();
    sdk->reloadRemoteResources();
    sdk->shutdown();
    // Counted after shutdown, which writes a last line of its own; the late event must not add
    // another.
    const auto count = lines().size();
    sdk->namedEvent("late", std::nullopt);
    EXPECT_EQ(lines().size(), count);
    EXPECT_EQ(lines().back()["kind"], "shutdown");
    // The instance is given up at shutdown, although the object itself still exists.
    EXPECT_EQ(AnalyticsSDK::instance(), nullptr);
    EXPECT_EQ(sdk->resource("Gameplay"), nullptr);
}

TEST_F(AnalyticsStandIn, MessagesReachTheGlobalListener) {
    struct Listener : AnalyticsSDK::MessageListener {
        int shown = 0, dismissed = 0;
        void onShow() override { ++shown; }
        void onDismiss() override { ++dismissed; }
    };
    AnalyticsSDK* sdk = makeSdk();
    // The test keeps its own shared pointer so it can read the counters afterwards.
    auto listener = std::make_shared<Listener>();
    sdk->setGlobalMessageListener(listener);
    sdk->showMessage();
    sdk->dismissMessage();
    EXPECT_EQ(listener->shown, 1);
    EXPECT_EQ(listener->dismissed, 1);
}

}  // namespace
}  // namespace hm::platform
