/*
 * Exercises the SWRVE facade from both sides: what it sends and what it reads from the remote
 * configuration. The analytics SDK below it writes each record as a line of JSON to an events
 * file, and the tests read that file back, together with the log for the AppsFlyer side and for
 * errors. Remote values come from a defaults file which the fixture writes before any service
 * exists, and they become readable only after a delay. Consent, that delay and the static memory
 * of user properties decide the results, so each test starts the services itself with the settings
 * it needs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/services/AppsFlyerIntegration.h"
#include "game/services/SWRVE.h"
#include "game/shop/ShopManager.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// SetUp prepares files and static state but starts no service, so a test can still choose consent,
// waiting and the moment of the first frame.
class SWRVETest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        contentDir = dataDir / "content";
        std::filesystem::create_directories(contentDir / "remote");
        Resources::setContentRoot(contentDir.string());
        // Every value is text, so the typed reads have to parse it. The numbers for one attribute
        // differ between resources, which shows where an answer came from: Speed is 7 in the plain
        // resources and 9 in the versioned one, while the tests pass 3 as the default.
        writeDefaults(R"({
            "Gameplay": {"Speed": "7", "UseVersioned": "false"},
            "Versioned": {"Speed": "7", "UseVersioned": "TRUE"},
            "Versioned_0.1.0": {"Speed": "9"},
            "AdsInterstitial": {"Cooldown": "30"},
            "AdsInterstitial_Android": {"Cooldown": "45"},
            "Lists": {"Ints": "1,2,3", "Blank": "4, 5,6", "Hole": "1,,3", "Word": "1,two,3", "Floats": "0.5,1.25,-2",
                      "Comma": "0,5", "Texts": "a,,b", "Empty": ""},
            "Scalars": {"Int": "12", "BadInt": "12abc", "Float": "2.5", "BadFloat": "2,5", "Bool": "True",
                        "BadBool": "yes", "Long": "9000000000", "Text": "hello", "EmptyText": ""},
            "Player": {"PlayerBloodDefaultVisibility": "true"}
        })");
        // Has to match the suffix of Versioned_0.1.0 above, or the versioned reads find no
        // resource.
        Application::setVersion("0.1.0");
        // This delay, the conversion data and the property memory are static and would carry over
        // from an earlier test.
        platform::AnalyticsSDK::setDefaultRemoteDelay(platform::AnalyticsSDK::kDefaultRemoteDelay);
        TWAppsFlyer::AppsFlyerIntegration::conversionData().reset();
        SWRVE::resetUserPropertiesForTests();
    }
    void TearDown() override {
        Resources::setContentRoot("");
        TWAppsFlyer::AppsFlyerIntegration::conversionData().reset();
        EngineFixture::TearDown();
    }

    void writeDefaults(const std::string& json) { Files::writeText((contentDir / "remote" / "defaults.json").string(), json); }

    // The loading scene's services: the SDK with the facade, then the profile hub.
    void startServices(bool consent = true, bool waitForRemote = true) {
        GameObject* go = GameObject::create("SWRVE");
        // The SDK goes on the object before the facade that works through it.
        sdk = go->addComponent<platform::AnalyticsSDK>();
        go->addComponent<SWRVE>();
        gd = GameObject::create("GameData")->addComponent<GameData>();
        // Set before any frame runs, so that the work of the first frame already sees the player's
        // choice.
        gd->SetGDPRAnalyticsAndSupport(consent);
        // Just longer than the remote delay; the test on early reads shows that 0.2 seconds is too
        // short.
        if (waitForRemote) stepSeconds(0.35f);
    }

    // Reads the file anew on each call, so the result holds all records of that kind since the
    // test began, oldest first. No file yet counts as nothing sent, and an unreadable line fails
    // the test.
    std::vector<JsonValue> sent(const std::string& kind) {
        std::vector<JsonValue> out;
        auto text = Files::readText(platform::AnalyticsSDK::eventsFilePath());
        if (!text) return out;
        for (const auto& line : Strings::split(*text, '\n')) {
            // The text ends in a line break, so splitting leaves an empty last piece.
            if (line.empty()) continue;
            auto j = Json::parse(line);
            EXPECT_TRUE(j) << line;
            if (j && (*j)["kind"] == kind) out.push_back(*j);
        }
        return out;
    }

    std::vector<JsonValue> events(const std::string& name) {
        std::vector<JsonValue> out;
        for (auto& e : sent("event"))
            if (e["name"] == name) out.push_back(e);
        return out;
    }

    // An update holds only what changed since the one before, so this is the latest set of changes
    // and not the full state of the player. It is null when no update has been sent.
    JsonValue lastUserUpdate() {
        auto updates = sent("userUpdate");
        return updates.empty() ? JsonValue() : updates.back()["attributes"];
    }

    std::filesystem::path contentDir;
    platform::AnalyticsSDK* sdk = nullptr;
    GameData* gd = nullptr;
};

TEST_F(SWRVETest, WithoutConsentNothingIsSentAndThePropertyMemoryStaysAsItWas) {
    startServices(false);
    // Taken after the first frames, so the comparison shows whether the forced collection below
    // adds properties without consent.
    const auto before = SWRVE::userPropertiesBuilder()->userPropertiesDictionary.size();
    SWRVE::EventBuilder b;
    b.AddParam("k", 1);
    SWRVE::SendEvent("mission.start", b);
    SWRVE::SendEvent("menu.enterMain");
    SWRVE::SendCurrencyGiven("SC", 10, "test", 1);
    SWRVE::SendPurchase("SHOP_X", "SC", 100, 1);
    SWRVE::SendUserAttributes(true);
    SWRVE::SendIAPEvent(1, "gems_small", 1.99f, "USD", "r", "s", "t", {});
    SWRVE::CollectUserProperties(true);
    EXPECT_TRUE(sent("event").empty());
    EXPECT_TRUE(sent("currencyGiven").empty());
    EXPECT_TRUE(sent("purchase").empty());
    EXPECT_TRUE(sent("userUpdate").empty());
    EXPECT_TRUE(sent("iap").empty());
    // The events passed on to AppsFlyer obey the same consent.
    EXPECT_FALSE(log->contains("AppsFlyer event", LogType::Log));
    EXPECT_EQ(SWRVE::userPropertiesBuilder()->userPropertiesDictionary.size(), before);
}

TEST_F(SWRVETest, EventsCarryTheirPayloadAsTextInTheOrderItWasAdded) {
    startServices();
    SWRVE::EventBuilder b;
    // The second "level" is refused with an error and the first value, 3, stays. The other
    // parameters cover each type that is turned into text.
    b.AddParam("level", 3).AddParam("ratio", 0.25f).AddParam("won", true).AddParam("lost", false)
        .AddParam("who", std::string("Ann")).AddParam("none", nullptr).AddParam("big", 9000000000LL).AddParam("level", 4);
    EXPECT_TRUE(log->containsError("\"level\" was added twice"));
    SWRVE::SendEvent("mission.end", b);
    SWRVE::SendEvent("menu.enterMain");
    auto ends = events("mission.end");
    ASSERT_EQ(ends.size(), 1u);
    // Comparing the dumped text also checks the order. Booleans come out as True and False, and
    // null as an empty text.
    EXPECT_EQ(Json::dump(ends[0]["payload"]),
              R"({"level":"3","ratio":"0.25","won":"True","lost":"False","who":"Ann","none":"","big":"9000000000"})");
    auto menus = events("menu.enterMain");
    ASSERT_EQ(menus.size(), 1u);
    // An event without parameters leaves the field out and doesn't send an empty object.
    EXPECT_FALSE(menus[0].contains("payload"));
}

TEST_F(SWRVETest, CurrencyGrantsGoToTheCurrencyCallAndAsAnEconomyEvent) {
    startServices();
    // One call makes two records: the currency record keeps the amount as a number, while the
    // event's payload carries it as text.
    SWRVE::SendCurrencyGiven(SWRVE::Currency::HC, 25, "chest", 4);
    auto given = sent("currencyGiven");
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0]["currency"], "HC");
    EXPECT_EQ(given[0]["amount"], 25);
    auto ev = events("economy.currencyGiven");
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(Json::dump(ev[0]["payload"]), R"({"currency":"HC","amount":"25","source":"chest","topMission":"4"})");
}

TEST_F(SWRVETest, PurchasesRenameShopItemsAndSkipZeroCostsOrQuantities) {
    startServices();
    // The start of the name decides. This one begins with SHOP_, so each SHOP_ in it becomes
    // Shop_, while Chest_SHOP_C below begins otherwise and stays whole.
    SWRVE::SendPurchase("SHOP_X_SHOP_Y", "SC", 100, 1);
    SWRVE::SendPurchase("SHOP_A", "SC", 0, 1);
    SWRVE::SendPurchase("SHOP_B", "SC", 10, 0);
    SWRVE::SendPurchase("Chest_SHOP_C", "HC", 5, 2);
    auto purchases = sent("purchase");
    ASSERT_EQ(purchases.size(), 2u);
    EXPECT_EQ(purchases[0]["item"], "Shop_X_Shop_Y");
    EXPECT_EQ(purchases[1]["item"], "Chest_SHOP_C");
    EXPECT_TRUE(log->contains("AppsFlyer event af_spent_credits cost=100 currency=SC item=Shop_X_Shop_Y", LogType::Log));
    // A skipped purchase must not reach AppsFlyer either.
    EXPECT_FALSE(log->contains("item=SHOP_A", LogType::Log));
}

TEST_F(SWRVETest, UserPropertiesGoOutOnceAndThenOnlyWhenTheyChange) {
    startServices();
    SWRVE::SendUserAttributes(false);
    JsonValue first = lastUserUpdate();
    for (const char* name : {"currentSC", "currentHC", "currentCrystals", "spentSC", "spentHC", "spentCrystals",
                             "playerLevel", "isLowend", "totalKills", "totalDeaths", "totalStars", "topMission",
                             "currentRank", "quor_account_id", "device_ram", "device_cpu_freq", "device_cpu_cores",
                             "app_store"})
        EXPECT_TRUE(first.contains(name)) << name;
    EXPECT_EQ(first["isLowend"], "false");
    EXPECT_EQ(first["topMission"], "0");
    EXPECT_EQ(first["app_store"], "google");
    // These four have no source yet: no advertising id, no verified purchase, no conversion data
    // and no real-money purchase.
    EXPECT_FALSE(first.contains("gaid"));
    EXPECT_FALSE(first.contains("avgPurchaseCostCents"));
    EXPECT_FALSE(first.contains("af_af_status"));
    EXPECT_FALSE(first.contains("Frequency"));

    // The count is compared because an unchanged profile must write no record at all, not even an
    // empty one.
    const auto updates = sent("userUpdate").size();
    SWRVE::SendUserAttributes(false);
    EXPECT_EQ(sent("userUpdate").size(), updates);

    // The balance and the total rise together, so the amount spent stays the same and currentSC is
    // the only property to go out.
    gd->getPlayerData()->coins += 1;
    gd->getPlayerData()->totalCoins += 1;
    SWRVE::SendUserAttributes(false);
    EXPECT_EQ(Json::dump(lastUserUpdate()), R"({"currentSC":"1"})");
}

TEST_F(SWRVETest, AValueThatChangesAndChangesBackBeforeASendIsStillSentOnce) {
    startServices();
    SWRVE::SendUserAttributes(false);
    auto& b = *SWRVE::userPropertiesBuilder();
    gd->getPlayerData()->gems = 5;
    // Collecting notes the change to 5 and marks the property. Going back to 0 does not lift the
    // mark, so the next send delivers 0, though 0 was also the last value sent.
    SWRVE::CollectUserProperties(false);
    gd->getPlayerData()->gems = 0;
    SWRVE::SendUserAttributes(false);
    auto last = lastUserUpdate();
    EXPECT_EQ(last["currentHC"], "0");
    // Sending clears the marks; otherwise each later send would repeat the property.
    EXPECT_TRUE(b.propertiesMarkedToSend.empty());
}

TEST_F(SWRVETest, OptionalPropertiesAppearOnlyWhenTheirSourceExists) {
    startServices();
    gd->advertisingID = "ad-id-1";
    // The shop front exists only once the first mission has been played through.
    gd->tutorialFirstGameplayCompleted(true);
    GameObject::create("Shop")->addComponent<ShopManager>();
    gd->getPlayerData()->verifiedPurchasesIds = {"a", "b"};
    // The average of 1.00 and 4.00 is 2.50, sent as 250 cents.
    gd->getPlayerData()->verifiedPurchasesDollarPrices = {1.0f, 4.0f};
    TWAppsFlyer::ConversionData cd;
    // Only this and the media source are set, so the checks below show three outcomes for the
    // rest: the status goes out as Organic, the agency is left out and the ad group is sent as
    // "empty". The capitals check that case doesn't matter.
    cd.is_fb = "TRUE";
    cd.media_source = "ads";
    TWAppsFlyer::AppsFlyerIntegration::conversionData() = cd;
    SWRVE::SendUserAttributes(false);
    JsonValue props = lastUserUpdate();
    EXPECT_EQ(props["gaid"], "ad-id-1");
    EXPECT_EQ(props["avgPurchaseCostCents"], "250");
    EXPECT_EQ(props["af_af_status"], "Organic");
    EXPECT_EQ(props["af_media_source"], "ads");
    EXPECT_FALSE(props.contains("af_agency")) << "an absent value is remembered but never sent";
    EXPECT_EQ(props["af_adgroup"], "empty");

    // With the memory cleared the next send is a full one, so a missing af_adgroup means that it
    // was not collected, not that it was unchanged.
    SWRVE::resetUserPropertiesForTests();
    cd.is_fb = "false";
    TWAppsFlyer::AppsFlyerIntegration::conversionData() = cd;
    SWRVE::SendUserAttributes(false);
    props = lastUserUpdate();
    EXPECT_TRUE(props.contains("af_is_fb"));
    EXPECT_FALSE(props.contains("af_adgroup"));
}

TEST_F(SWRVETest, PurchasePropertiesNeedARealMoneyPurchase) {
    startServices();
    SWRVE::SendUserAttributes(true);
    // Even a forced send leaves these out while no purchase has been made.
    EXPECT_FALSE(lastUserUpdate().contains("Recency"));
    PlayerData& p = *gd->getPlayerData();
    const std::int64_t now = Utils::getSystemTimestamp();
    // Both figures are in hours. Three purchases in the 7200 seconds since the profile began give
    // 3 / 2 = 1.5 an hour, and 1800 seconds since the last one give 0.5. The tolerance covers a
    // second passing between this and the send.
    p.profileCreationTimestamp = now - 7200;
    p.lastIAPTimestamp = now - 1800;
    p.totalNumberOfPurchasedIAPS = 3;
    SWRVE::SendUserAttributes(true);
    JsonValue props = lastUserUpdate();
    ASSERT_TRUE(props.contains("Frequency"));
    EXPECT_NEAR(std::stof(props["Frequency"].get<std::string>()), 1.5f, 0.01f);
    EXPECT_NEAR(std::stof(props["Recency"].get<std::string>()), 0.5f, 0.01f);
}

TEST_F(SWRVETest, TheFirstFrameCollectsEveryPropertyAndSetsThePushSwitch) {
    startServices(true, false);
    stepFrames(1);
    // After one frame the properties are collected and marked but still wait for a send.
    EXPECT_FALSE(SWRVE::userPropertiesBuilder()->propertiesMarkedToSend.empty());
    auto push = sent("push");
    ASSERT_EQ(push.size(), 1u);
    // Push starts switched off, as the tutorial isn't complete.
    EXPECT_EQ(push[0]["enabled"], false);
    // Completing the tutorial switches push on within the call; no frame runs before the next
    // check.
    gd->completeTutorialWithoutUltraBossAnimation();
    push = sent("push");
    ASSERT_EQ(push.size(), 2u);
    EXPECT_EQ(push[1]["enabled"], true);
    EXPECT_EQ(sent("pushRegistration").size(), 1u);
}

TEST_F(SWRVETest, RemoteReadsBeforeTheResourcesArriveGiveTheDefaults) {
    startServices(true, false);
    EXPECT_FALSE(Utils::isSwrveInitializedAndDownloadedResources());
    EXPECT_EQ(SWRVE::GetResourceAttribute<int>("Gameplay", "Speed", 3), 3);
    // Still inside the delay: the services are up, but reads must go on giving the caller's
    // default.
    stepSeconds(0.2f);
    EXPECT_EQ(SWRVE::GetResourceAttribute<int>("Gameplay", "Speed", 3), 3);
    stepSeconds(0.15f);
    EXPECT_TRUE(Utils::isSwrveInitializedAndDownloadedResources());
    EXPECT_EQ(SWRVE::GetResourceAttribute<int>("Gameplay", "Speed", 3), 7);
}

TEST_F(SWRVETest, VersionedAndPlatformSpecificResourcesAreReadUnderTheirOwnNames) {
    startServices();
    EXPECT_EQ(SWRVE::GetResourceAttribute<int>("Gameplay", "Speed", 3), 7);
    // UseVersioned is TRUE here, in any case of letters, so the value comes from Versioned_0.1.0.
    // Gameplay has it set to false and is read under its plain name.
    EXPECT_EQ(SWRVE::GetResourceAttribute<int>("Versioned", "Speed", 3), 9);
    EXPECT_EQ(SWRVE::GetResourceAttribute<int>("Versioned", "Missing", 3), 3);
    // No resource carries this version, so the read falls to the caller's 3 and not to the 7 of
    // the plain resource.
    Application::setVersion("0.2.0");
    EXPECT_EQ(SWRVE::GetResourceAttribute<int>("Versioned", "Speed", 3), 3) << "the unversioned value is never used";
    EXPECT_EQ(SWRVE::GetResourceAttribute<int>("Absent", "Speed", 3), 3);
    EXPECT_EQ(SWRVE::GetPlatformSpecificResourceAttribute<int>("AdsInterstitial", "Cooldown", 10), 45);
    // Gameplay has no Android resource, and the platform read doesn't fall back to the plain one,
    // which holds 7.
    EXPECT_EQ(SWRVE::GetPlatformSpecificResourceAttribute<int>("Gameplay", "Speed", 10), 10);
    EXPECT_EQ(SWRVE::GetTierAndPlatformSpecificResourceAttribute<int>("AdsInterstitial", "Cooldown", 10, false), 45);
    EXPECT_EQ(SWRVE::versionedResourceName("Versioned"), "Versioned_0.2.0");
}

TEST_F(SWRVETest, ScalarReadsConvertInvariantlyAndFallBackWithALogLine) {
    startServices();
    EXPECT_EQ(SWRVE::GetResourceAttribute<int>("Scalars", "Int", 0), 12);
    EXPECT_FLOAT_EQ(SWRVE::GetResourceAttribute<float>("Scalars", "Float", 0.0f), 2.5f);
    EXPECT_TRUE(SWRVE::GetResourceAttribute<bool>("Scalars", "Bool", false));
    // Too large for 32 bits, so a read through int would lose the value.
    EXPECT_EQ(SWRVE::GetResourceAttribute<std::int64_t>("Scalars", "Long", 0), 9000000000LL);
    EXPECT_EQ(SWRVE::GetResourceAttribute("Scalars", "Text", "x"), "hello");
    // An attribute that is present but empty is a value; the default is for a missing one.
    EXPECT_EQ(SWRVE::GetResourceAttribute("Scalars", "EmptyText", "x"), "");
    // Checked before the bad values, so the errors found below can only come from them.
    EXPECT_EQ(log->count(LogType::Error), 0u);

    // A number followed by other characters is refused whole; the leading 12 is not used.
    EXPECT_EQ(SWRVE::GetResourceAttribute<int>("Scalars", "BadInt", 4), 4);
    EXPECT_TRUE(log->containsError("SWRVE parsing error: Scalars BadInt"));
    // The decimal sign is a point, whatever the locale, so "2,5" doesn't parse.
    EXPECT_FLOAT_EQ(SWRVE::GetResourceAttribute<float>("Scalars", "BadFloat", 1.0f), 1.0f);
    EXPECT_TRUE(log->containsError("SWRVE parsing error: Scalars BadFloat"));
    // The default is true here, so a result of false would show that "yes" had been read as a
    // value.
    EXPECT_TRUE(SWRVE::GetResourceAttribute<bool>("Scalars", "BadBool", true));
    EXPECT_TRUE(log->containsError("SWRVE parsing error: Scalars BadBool"));
}

TEST_F(SWRVETest, ArrayReadsTakeEveryPieceOrNone) {
    startServices();
    const std::vector<int> fallback = {9};
    EXPECT_EQ(SWRVE::GetResourceAttributeArray<int>("Lists", "Ints", fallback), (std::vector<int>{1, 2, 3}));
    // The blank before the 5 is ignored.
    EXPECT_EQ(SWRVE::GetResourceAttributeArray<int>("Lists", "Blank", fallback), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(SWRVE::GetResourceAttributeArray<float>("Lists", "Floats", {}), (std::vector<float>{0.5f, 1.25f, -2.0f}));
    // An empty piece is a valid text, whereas the same gap in a list of numbers, Hole below,
    // spoils the whole list.
    EXPECT_EQ(SWRVE::GetResourceAttributeArray<std::string>("Lists", "Texts", {}), (std::vector<std::string>{"a", "", "b"}));
    // An empty list and a missing one both give the fallback, and neither counts as an error.
    EXPECT_EQ(SWRVE::GetResourceAttributeArray<int>("Lists", "Empty", fallback), fallback);
    EXPECT_EQ(SWRVE::GetResourceAttributeArray<int>("Lists", "Missing", fallback), fallback);
    EXPECT_EQ(log->count(LogType::Error), 0u);
    struct Bad {
        const char* attribute;
    };
    for (Bad b : {Bad{"Hole"}, Bad{"Word"}}) {
        // Clearing the log makes each round find its own error and not the one before.
        log->clear();
        EXPECT_EQ(SWRVE::GetResourceAttributeArray<int>("Lists", b.attribute, fallback), fallback) << b.attribute;
        EXPECT_TRUE(log->containsError(std::string("SWRVE parsing error: Lists ") + b.attribute));
    }
    EXPECT_EQ(SWRVE::GetResourceAttributeArray<float>("Lists", "Comma", {7.0f}), (std::vector<float>{0.0f, 5.0f}))
        << "a comma is always a separator, never a decimal point";
}

TEST_F(SWRVETest, TheProfileTakesItsBloodDefaultFromRemoteConfigurationWhenItIsThere) {
    // At the very first start the resources have not arrived: the build default (false) holds.
    startServices(true, true);
    // The profile was made before the resources arrived, and their arrival alone doesn't change
    // it; the value is taken when the load is called again.
    EXPECT_FALSE(gd->getPlayerData()->PlayerBloodVisible);
    gd->LoadPlayerBloodDefaultVisibility();
    EXPECT_TRUE(gd->getPlayerData()->PlayerBloodVisible);
}

TEST_F(SWRVETest, TheSessionEndsWithAnEventWhenTheApplicationQuits) {
    startServices();
    engine->sendApplicationQuit();
    EXPECT_EQ(events("general.sessionEnd").size(), 1u);
}

TEST_F(SWRVETest, DestroyShutsTheSdkDown) {
    startServices();
    SWRVE::Destroy();
    EXPECT_EQ(platform::AnalyticsSDK::instance(), nullptr);
    EXPECT_EQ(SWRVE::GetUserId(), "");
    // The 7 had already arrived, yet once the SDK is gone the reads return the default again.
    EXPECT_EQ(SWRVE::GetResourceAttribute<int>("Gameplay", "Speed", 3), 3);
    // Sending after the shutdown has to be harmless: no crash and no record.
    SWRVE::SendEvent("menu.enterMain");
    EXPECT_TRUE(events("menu.enterMain").empty());
}

TEST_F(SWRVETest, ALaterFacadeDestroysItself) {
    startServices();
    SWRVE* first = SWRVE::Instance();
    GameObject::create("SWRVE 2")->addComponent<SWRVE>();
    stepFrames(1);
    EXPECT_EQ(SWRVE::Instance(), first);
    // The whole object goes, not just the component.
    EXPECT_EQ(GameObject::find("SWRVE 2"), nullptr);
}

}  // namespace
}  // namespace hm::game
