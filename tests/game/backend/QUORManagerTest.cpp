/*
 * Checks how the game's back-end manager starts its client, synchronises the profile and acts on
 * inbox messages, and that inbox grants stay bounded and come from the service alone. A test
 * writes the remote configuration, creates the services, raises the social network's ready event
 * and steps the loop until the client has checked in; that order matters, because the manager
 * reads the configuration on its way to creating the client. Most of the state is process-wide
 * (the manager's hooks, the client instance, the request counter), so the fixtures reset it around
 * each test. Some tests use the embedded service, others a scripted server or a real one on
 * loopback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Strings.h"
#include "game/backend/AddNetworkAsk.h"
#include "game/backend/Ask.h"
#include "game/backend/QUORInboxCommands.h"
#include "game/backend/QUORManager.h"
#include "game/backend/SendMessagesToMany.h"
#include "game/backend/SetNameAsk.h"
#include "game/core/GameData.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/services/FBManager.h"
#include "game/services/SWRVE.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopOffersManager.h"
#include "platform/store/InAppStore.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "tests/game/backend/BackendTestSupport.h"

namespace hm::test::backend {
namespace {

using game::QUORManager;

// SetUp writes this into the service's config under network 1, and tokenFor() passes the same
// config to the admin command, so the tokens it issues are ones the service accepts.
constexpr const char* kFacebookSecret = "fb-provider-secret-0123456789";

// The loading scene's services with the back-end manager on the embedded service.
class QUORManagerTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // These are statics that outlive a test; what an earlier test in the same process left in
        // them would decide whether this one starts.
        QUORManager::resetProcessStateForTests();
        game::FBManager::resetProcessState();
        gameContentDir = Resources::contentRoot(); // the game's own, before this test's folder replaces it
        contentDir = dataDir / "content";
        std::filesystem::create_directories(contentDir / "remote");
        Resources::setContentRoot(contentDir.string());
        // The delay is a process-wide default that one test raises to 2 seconds, so it is put back
        // here before each test.
        platform::AnalyticsSDK::setDefaultRemoteDelay(platform::AnalyticsSDK::kDefaultRemoteDelay);
        config = writeServiceConfig("backend-config.json", {{"identitySecrets", {{"1", kFacebookSecret}}}});
    }
    void TearDown() override {
        // Looks the manager up instead of using the member, because some tests have already
        // destroyed theirs and the member would then point at a dead object.
        if (QUORManager* m = QUORManager::Instance()) destroyImmediate(m->gameObject());
        sdk = nullptr; // the manager's object held the client
        QUORManager::resetProcessStateForTests();
        game::FBManager::resetProcessState();
        Resources::setContentRoot("");
        BackendFixture::TearDown();
    }

    // Takes the value of the "QUOR" resource as JSON text and wraps it in the defaults file. Call
    // it before startServices(), so that the file is there when the configuration is loaded.
    void remote(const std::string& quor) {
        Files::writeText((contentDir / "remote" / "defaults.json").string(), "{\"QUOR\": " + quor + "}");
    }
    // The values are strings, numbers and booleans included. The port has to be positive even
    // though the address is "embedded": the same settings with port "0" create no client.
    static std::string enabledEmbedded() {
        return R"({"ProfileSyncEnabled": "true", "ServerAddress": "embedded", "ServerPort": "1"})";
    }

    // Builds the services in dependency order, with the manager last. No client exists when this
    // returns; that takes socialReady() and some steps. An empty profileName leaves the player's
    // name as GameData set it.
    void startServices(const std::string& profileName = "Hero") {
        GameObject* go = GameObject::create("SWRVE");
        go->addComponent<platform::AnalyticsSDK>();
        go->addComponent<game::SWRVE>();
        gd = GameObject::create("GameData")->addComponent<game::GameData>();
        if (!profileName.empty()) gd->setPlayerName(profileName);
        manager = GameObject::create("QUORManager")->addComponent<QUORManager>();
    }
    // The social network finished its start-up; the manager goes on from there.
    void socialReady() { game::FBManager::RaiseInitializationEvent(); }
    // The manager creates the client, so the fixture's sdk pointer can be filled in only after
    // stepping. On a timeout it is still assigned and may be null, so callers assert the result
    // before they use it.
    bool startedAndCheckedIn() {
        bool ok = stepUntil([&] { return game::SocialSDK::Instance() && game::SocialSDK::Instance()->IsCheckedIn(); },
                            10.0f);
        sdk = game::SocialSDK::Instance();
        return ok;
    }
    // Gets an identity token for network 1 from the server program's admin command. The output is
    // trimmed because a line end would otherwise become part of the token.
    std::string tokenFor(const std::string& id) {
        CommandResult r = runServerCommand({"--config", config, "admin", "identity-token", "--network", "1", "--id", id});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return Strings::trim(r.output);
    }
    template <class T>
    std::shared_ptr<T> finish(std::shared_ptr<T> ask) {
        // A null request is reported as a failure and handed back, so a caller that reads the
        // result has to check for null first.
        EXPECT_TRUE(ask);
        if (ask) {
            EXPECT_TRUE(stepUntil([&] { return ask->IsFinished(); }, 5.0f)) << ask->askName();
        }
        return ask;
    }
    // A message in this account's inbox as the service (and its operator) sends them.
    void postAsService(const std::string& title, const std::string& body) {
        // Writes through the admin command into the embedded service's storage, not through the
        // client. The account id comes from the client, so it must have checked in before.
        admin(embeddedStorage(), {"message", "post", std::to_string(sdk->AccountID()), "--title", title, "--body", body});
    }
    // Reads the inbox; the completion's answer, or none when it was not called.
    std::optional<bool> readInbox() {
        std::optional<bool> answer;
        manager->RequestTournamentMessages([&](bool ok) { answer = ok; });
        stepUntil([&] { return answer.has_value(); }, 5.0f);
        // A predicate that stays false turns stepUntil into a plain wait: the loop is stepped for
        // the full 0.3 seconds. The wait is needed because the completion may be called before the
        // deletion has been answered, and the grants come after that.
        stepUntil([] { return false; }, 0.3f); // the deletion and what runs after it
        return answer;
    }

    std::filesystem::path contentDir;
    std::filesystem::path gameContentDir;
    std::string config;
    game::GameData* gd = nullptr;
    QUORManager* manager = nullptr;
};

TEST_F(QUORManagerTest, StartsAfterTheSocialNetworkConnectsAndPushesTheNameTheBackEndLacks) {
    remote(enabledEmbedded());
    startServices("Hero");
    stepSeconds(1.0f);
    EXPECT_FALSE(QUORManager::IsInitialized) << "nothing starts before the social network is ready";
    EXPECT_EQ(game::SocialSDK::Instance(), nullptr);

    socialReady();
    ASSERT_TRUE(startedAndCheckedIn());
    EXPECT_TRUE(QUORManager::IsInitialized);
    EXPECT_EQ(sdk->gameObject()->transform()->parent(), manager->transform()) << "the client lives under the manager";
    EXPECT_EQ(sdk->AppID(), QUORManager::CorvaleAppID);
    EXPECT_EQ(manager->IsProfileSyncFeaturesEnabled, std::optional<bool>(true));
    ASSERT_TRUE(manager->ConnectionService);
    ASSERT_TRUE(manager->LoginService);
    // The check-in finds no name on the back end, so the manager sends the local one. That is a
    // request of its own and finishes some steps after the check-in.
    ASSERT_TRUE(stepUntil([&] { return sdk->UserName() == "Hero"; }, 5.0f));
    EXPECT_TRUE(QUORManager::IsRuntimeCountryCodeAvailable());
    EXPECT_GT(manager->GetAccountId(), 0);

    auto info = std::make_shared<game::QUORDebugInfo>();
    manager->RegisterDebugInfo(info);
    EXPECT_EQ(info->AccountID, sdk->AccountID());
    EXPECT_EQ(info->EnvironmentType, "PRODUCTION");
    EXPECT_EQ(info->QUORConnectionState, "CheckedIn");
    EXPECT_EQ(info->ServerAddress, "embedded");
    EXPECT_EQ(info->ServerPort, "1");
    // The debug info was registered after the first check-in and so has not seen its event; a
    // second check-in produces one for it to record.
    sdk->CheckIn("");
    ASSERT_TRUE(stepUntil([&] { return info->LastQUORSocialEvent == "CheckInComplete"; }, 5.0f));
    manager->UnregisterDebugInfo();
}

TEST_F(QUORManagerTest, ACheckInWhereTheBackEndHasANameSendsNone) {
    remote(enabledEmbedded());
    startServices("Hero");
    socialReady();
    ASSERT_TRUE(startedAndCheckedIn());
    ASSERT_TRUE(stepUntil([&] { return sdk->UserName() == "Hero"; }, 5.0f));
    // Gives the back end a name that differs from the local "Hero". If the next check-in pushed
    // the local name again, both the request counter and the user name would show it.
    finish(game::SocialSDK::RunAsk<game::SetNameAsk>([](game::SetNameAsk& a) { a.NewName = "Server"; }, {}));
    // Each new request raises this counter, so an equal value afterwards proves that none was
    // created, not merely that none succeeded.
    const auto asksBefore = game::Ask::LastAskID;
    sdk->CheckIn("");
    stepUntil([] { return false; }, 0.5f);
    EXPECT_EQ(game::Ask::LastAskID, asksBefore) << "no set-name request";
    EXPECT_EQ(sdk->UserName(), "Server");
}

// One configuration that must not create a client. The expected switch has three values: false
// when synchronisation is off or its setting is missing, and empty when it is on but the address
// or port can't be used, since the switch is then never decided.
struct OffCase {
    const char* name;
    const char* quor;
    std::optional<bool> expectedSwitch;
};

TEST_F(QUORManagerTest, ASwitchedOffOrIncompleteBackEndCreatesNoClient) {
    const OffCase cases[] = {
        {"switched off", R"({"ProfileSyncEnabled": "false", "ServerAddress": "embedded", "ServerPort": "1"})", false},
        {"no resource", R"({})", false},
        {"port 0", R"({"ProfileSyncEnabled": "true", "ServerAddress": "embedded", "ServerPort": "0"})", std::nullopt},
        {"negative port", R"({"ProfileSyncEnabled": "true", "ServerAddress": "embedded", "ServerPort": "-4"})",
         std::nullopt},
        {"no address", R"({"ProfileSyncEnabled": "true", "ServerAddress": "", "ServerPort": "1"})", std::nullopt},
    };
    // SetUp and TearDown run once for the whole loop, so each pass builds its own services and
    // takes them down again at the end.
    for (const OffCase& c : cases) {
        SCOPED_TRACE(c.name);
        remote(c.quor);
        startServices();
        socialReady();
        stepSeconds(1.0f);
        // Compares the optional itself, so an undecided switch is told apart from one that is
        // false.
        EXPECT_EQ(manager->IsProfileSyncFeaturesEnabled, c.expectedSwitch);
        EXPECT_FALSE(QUORManager::IsInitialized);
        EXPECT_EQ(game::SocialSDK::Instance(), nullptr);
        EXPECT_FALSE(manager->IsCurrentServerTimeActual());
        EXPECT_EQ(QUORManager::GetRuntimeCountryCode(), "");
        EXPECT_FALSE(QUORManager::IsRuntimeCountryCodeAvailable());
        // Failing requests report at once; the inbox without a client does not call back.
        int fails = 0;
        manager->UploadProfileToRemote("x", [] {}, [&] { ++fails; });
        manager->DownloadRemoteProfile([](const std::string&) {}, [&] { ++fails; });
        EXPECT_EQ(fails, 2);
        bool called = false;
        manager->RequestTournamentMessages([&](bool) { called = true; });
        EXPECT_FALSE(called);

        // The objects go before the statics are reset; the next pass then creates its services
        // with no instance left from this one.
        destroyImmediate(manager->gameObject());
        destroyImmediate(gd->gameObject());
        if (game::SWRVE* swrve = game::SWRVE::Instance()) destroyImmediate(swrve->gameObject());
        QUORManager::resetProcessStateForTests();
        game::FBManager::resetProcessState();
    }
}

TEST_F(QUORManagerTest, RemoteConfigurationThatArrivesLateStartsTheClientOnce) {
    // With the configuration 2 seconds late, the check after 1.5 seconds must find nothing started
    // although the social network is ready. The client may appear only after that, and the child
    // count shows that the late arrival did not create a second one.
    platform::AnalyticsSDK::setDefaultRemoteDelay(2.0f);
    remote(enabledEmbedded());
    startServices();
    socialReady();
    stepSeconds(1.5f);
    EXPECT_FALSE(QUORManager::IsInitialized);
    ASSERT_TRUE(startedAndCheckedIn());
    EXPECT_EQ(manager->gameObject()->transform()->childCount(), 1) << "one client";
}

TEST_F(QUORManagerTest, WithoutProfileSyncTheServerTimeIsTheDeviceUtcClock) {
    remote(R"({"ProfileSyncEnabled": "false"})");
    startServices();
    socialReady();
    stepSeconds(1.0f);
    const auto utc = static_cast<std::int64_t>(std::time(nullptr));
    EXPECT_NEAR(static_cast<double>(manager->GetCurrentServerTimestamp()), static_cast<double>(utc), 2.0);
    // The tick count is compared directly with a time in seconds, so the returned time point has
    // to count whole seconds. A finer unit would miss the 2-second tolerance by far.
    EXPECT_NEAR(static_cast<double>(manager->GetCurrentServerTime().time_since_epoch().count()),
                static_cast<double>(utc), 2.0);
}

// Starts each test with a checked-in client on the embedded service and the player name already
// sent. Tests that count requests depend on that quiet state.
class QUORManagerOnline : public QUORManagerTest {
protected:
    void SetUp() override {
        QUORManagerTest::SetUp();
        remote(enabledEmbedded());
        startServices("Hero");
        socialReady();
        ASSERT_TRUE(startedAndCheckedIn());
        // Lets the requests that follow a check-in, such as the one sending the name, run out
        // before a test reads the request counter.
        stepUntil([] { return false; }, 0.3f);
    }
    // The player logged in to the social network as `id` and the account carries that identity.
    void linkFacebook(const std::string& id) {
        // Three things have to agree before an automatic upload runs: the login hook, the player's
        // id in the profile, and the identity on the account. The token is set before the request
        // is sent, because the service checks the identity against it.
        QUORManager::isSocialLoggedIn = [] { return true; };
        gd->SetPlayerFaceBookID(id);
        sdk->SetNetworkAccessToken(game::ENetworkType::Facebook, tokenFor(id));
        auto link = finish(game::SocialSDK::RunAsk<game::AddNetworkAsk>(
            [&](game::AddNetworkAsk& a) {
                a.NetworkType = game::ENetworkType::Facebook;
                a.NetworkID = id;
            },
            {}));
        ASSERT_TRUE(link && link->Result_Succeded());
    }
    // Counts each request started by the action or within the 0.3 seconds after it, not uploads
    // alone. The number equals the uploads only while nothing else is sending.
    int uploadsDuring(const std::function<void()>& action) {
        const auto before = game::Ask::LastAskID;
        action();
        stepUntil([] { return false; }, 0.3f);
        return static_cast<int>(game::Ask::LastAskID - before);
    }
};

TEST_F(QUORManagerOnline, TheAutomaticUploadWaitsMoreThanAMinute) {
    linkFacebook("fb-5");
    auto now = std::chrono::system_clock::now();
    // Puts the manager on a clock the test moves by hand. The hook refers to the local variable,
    // so advancing `now` is enough and no real minute has to pass.
    QUORManager::deviceNow = [&] { return now; };
    EXPECT_EQ(uploadsDuring([&] { manager->SyncProfile(); }), 1) << "the first one of the process";
    now += std::chrono::seconds(30);
    EXPECT_EQ(uploadsDuring([&] { manager->SyncProfile(); }), 0);
    // Now 61 seconds after the first upload but only 31 after the refused attempt. The upload goes
    // out, so a refused attempt must not restart the wait.
    now += std::chrono::seconds(31);
    EXPECT_EQ(uploadsDuring([&] { manager->SyncProfile(); }), 1);
}

TEST_F(QUORManagerOnline, NoAutomaticUploadWithoutASocialLoginOrWithAnotherIdentity) {
    EXPECT_EQ(uploadsDuring([&] { manager->SyncProfile(); }), 0) << "not logged in";
    linkFacebook("fb-5");
    // Changes the id in the local profile alone; the account still carries "fb-5". The login hook
    // still answers true, so the mismatch is the sole reason for sending nothing.
    gd->SetPlayerFaceBookID("fb-other");
    EXPECT_EQ(uploadsDuring([&] { manager->SyncProfile(); }), 0) << "the account carries another identity";
}

TEST_F(QUORManagerOnline, AnUploadedProfileComesBackAndOnlyAReadableOneIsInstalled) {
    gd->setPlayerName("Stored");
    gd->savePlayerData();
    stepFrames(1); // the upload carries the profile as last written
    // This exact text is compared with the download later, so it is taken once and kept; encoding
    // the profile again after a change would give another text.
    const std::string text = gd->getPlayerDataAsBase64();
    int uploaded = 0;
    manager->UploadProfileToRemote(text, [&] { ++uploaded; }, [] { ADD_FAILURE() << "upload failed"; });
    ASSERT_TRUE(stepUntil([&] { return uploaded == 1; }, 5.0f));
    std::optional<std::string> downloaded;
    manager->DownloadRemoteProfile([&](const std::string& t) { downloaded = t; }, [] { ADD_FAILURE() << "no package"; });
    ASSERT_TRUE(stepUntil([&] { return downloaded.has_value(); }, 5.0f));
    EXPECT_EQ(*downloaded, text);

    // A name that differs from the uploaded "Stored" makes an installation visible: it must
    // survive each refused text and be replaced by the good one.
    gd->setPlayerName("Local");
    for (const char* bad : {"", "not base64 at all!", "QUJD"}) {
        EXPECT_FALSE(QUORManager::InstallRemoteProfile(bad)) << bad;
        EXPECT_EQ(gd->getPlayerName(), "Local") << "the local profile stays";
    }
    EXPECT_TRUE(QUORManager::InstallRemoteProfile(*downloaded));
    EXPECT_EQ(gd->getPlayerName(), "Stored");
}

TEST_F(QUORManagerOnline, ADownloadWithoutAPackageOfTheAccountFails) {
    int fails = 0;
    manager->DownloadRemoteProfile([](const std::string&) { ADD_FAILURE() << "no package was stored"; },
                                   [&] { ++fails; });
    ASSERT_TRUE(stepUntil([&] { return fails == 1; }, 5.0f));
}

TEST_F(QUORManagerOnline, TheInboxStoresResultsDeletesAndThenRunsTheRestSkippingBadBodies) {
    const int coins = gd->getCoins();
    const int gems = gd->getGems();
    // The order is deliberate. A broken message stands between the two results, and messages that
    // do their work stand after broken ones, so a reader that stopped at the first bad body would
    // fail here. The second result has no "tcfg" and is stored all the same.
    for (const auto& [title, body] : std::vector<std::pair<std::string, std::string>>{
             {"control:tournament-end", R"({"tid":7,"sv":120,"bp":0,"tcfg":{"gamemode":"HORDE"}})"},
             {"note", "this is not JSON"},
             {"control:tournament-end", R"({"tid":8,"sv":30,"bp":4})"},
             {"gift", R"({"cmd":"addcoins 250"})"},
             {"gift", R"({"op":"add-gold"})"},
             {"gift", R"({"op":"add-diamonds","prms":{"v":5}})"}})
        postAsService(title, body);
    EXPECT_EQ(readInbox(), std::optional<bool>(true));
    // A reference, not a copy, so the size check after the second read sees the list as it is
    // then.
    const auto& results = gd->getPlayerData()->TournamentEndMessages;
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].tid, 7);
    EXPECT_EQ(results[0].sv, 120);
    EXPECT_EQ(results[0].tcfg.gamemode, "HORDE");
    EXPECT_EQ(results[1].bp, 4);
    EXPECT_EQ(gd->getCoins(), coins + 250) << "the messages after the bad ones still run";
    EXPECT_EQ(gd->getGems(), gems + 5);
    EXPECT_TRUE(log->containsError("not a JSON object"));
    // The "add-gold" message without "prms" is logged and grants nothing; the 250 coins come from
    // the "addcoins" command alone.
    EXPECT_TRUE(log->containsError("has no parameters"));

    // Emptied: a second read applies nothing again.
    EXPECT_EQ(readInbox(), std::optional<bool>(true));
    EXPECT_EQ(gd->getCoins(), coins + 250);
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(QUORManagerOnline, AResultThatComesAgainIsStoredOnce) {
    postAsService("control:tournament-end", R"({"tid":9,"sv":1,"bp":2})");
    EXPECT_EQ(readInbox(), std::optional<bool>(true));
    // The first copy has been read before this one is posted, so the repeat arrives in a separate
    // read. It has to be recognised from the results already stored, not from other messages of
    // the same read.
    postAsService("control:tournament-end", R"({"tid":9,"sv":1,"bp":2})");
    EXPECT_EQ(readInbox(), std::optional<bool>(true));
    EXPECT_EQ(gd->getPlayerData()->TournamentEndMessages.size(), 1u);
}

TEST_F(QUORManagerOnline, AnEmptyInboxReportsTrueAndDeletesNothing) {
    const auto before = game::Ask::LastAskID;
    EXPECT_EQ(readInbox(), std::optional<bool>(true));
    // A deletion would be a second request and make the difference 2.
    EXPECT_EQ(game::Ask::LastAskID - before, 1u) << "only the read";
}

TEST_F(QUORManagerOnline, ACheckInAsksTheLiveEventServiceForTournaments) {
    // The controller has to exist before the check-in, as the manager turns to it when the
    // check-in completes.
    auto* live = GameObject::create("LiveEvents")->addComponent<game::LiveEventsController>();
    sdk->CheckIn("");
    ASSERT_TRUE(stepUntil([&] { return live->requestCount() == 1; }, 5.0f));
    sdk->CheckIn("");
    stepUntil([] { return false; }, 0.5f);
    EXPECT_EQ(live->requestCount(), 1) << "the service's own throttle holds the second";
}

TEST_F(QUORManagerOnline, ConnectedTurnsTheSwitchOnAndClearsMaintenance) {
    manager->IsQuorInMaintenanceMode = true;
    // Calls the client's callback directly, so the manager's reaction is tested without a real
    // change of connection. States travel through it as integers.
    game::SocialSDK::Callback_OnConnectionStateChanged(static_cast<int>(game::EConnectionState::Connected), "", 0);
    EXPECT_FALSE(manager->IsQuorInMaintenanceMode);
    game::SocialSDK::Callback_OnConnectionStateChanged(static_cast<int>(game::EConnectionState::Disconnected), "", 0);
    EXPECT_EQ(manager->IsProfileSyncFeaturesEnabled, std::optional<bool>(true)) << "never set back";
}

// The back end's command set for the inbox: grants only, bounded per message, never the console.
class InboxCommands : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gd = GameObject::create("GameData")->addComponent<game::GameData>();
        // Registers a console command under the same name as an inbox grant. If an inbox line were
        // passed on to the console, this handler would count it.
        game::ConsoleCommandManager::RegisterConsoleCommand(
            "addcoins", game::ConsoleCommandManager::NoArgHandler([this] { ++consoleCalls; }), "test");
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture, so it must be gone before the fixture is.
        game::ConsoleCommandManager::UnregisterConsoleCommand("addcoins");
        EngineFixture::TearDown();
    }
    game::GameData* gd = nullptr;
    int consoleCalls = 0;
};

// One inbox line with its expected outcome. The coins and gems are the change the line makes, not
// totals, because the balance carries over from case to case.
struct CommandCase {
    const char* line;
    bool runs;
    int coins;
    int gems;
};

TEST_F(InboxCommands, OnlyBoundedGrantsRunAndARefusedLineGrantsNothing) {
    const int maxCoins = game::QUORInboxCommands::kDefaultMaxCoins;
    // A line may hold several grants split by ";", in any letter case, each with a positive whole
    // number: "addgems 5; addgems 7" gives 12 gems. The line is accepted or refused as a whole.
    // "addcoins 10; quit" gives 0 coins, not 10, so the parts have to be checked before the first
    // one is applied.
    const CommandCase cases[] = {
        {"addcoins 250", true, 250, 0},
        {"addgems 5; addgems 7", true, 0, 12},
        {"ADDCOINS 3", true, 3, 0},
        {"addcoins", false, 0, 0},
        {"addcoins -5", false, 0, 0},
        {"addcoins 0", false, 0, 0},
        {"addcoins 12abc", false, 0, 0},
        {"addcoins 99999999999999999999", false, 0, 0},
        {"addcoins 10; quit", false, 0, 0},
        {"help", false, 0, 0},
        {"", false, 0, 0},
        {"addgems 5001", false, 0, 0},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.line);
        const int coins = gd->getCoins(), gems = gd->getGems();
        EXPECT_EQ(game::QUORInboxCommands::execute(c.line), c.runs);
        EXPECT_EQ(gd->getCoins() - coins, c.coins);
        EXPECT_EQ(gd->getGems() - gems, c.gems);
    }
    const int coins = gd->getCoins();
    // Each half fits within the maximum, but the two together exceed it. With a maximum of 1000,
    // for example, each is 501 and the sum 1002; rounding down in the division doesn't matter, as
    // 1 is added to both.
    EXPECT_FALSE(game::QUORInboxCommands::execute("addcoins " + std::to_string(maxCoins / 2 + 1) + ";addcoins " +
                                                  std::to_string(maxCoins / 2 + 1)))
        << "the maximum bounds the whole message";
    EXPECT_EQ(gd->getCoins(), coins);
    // The "op" form takes its amount from "prms" and grants without a command line; "cmd" hands
    // its text to the command set tested above.
    EXPECT_TRUE(game::QUORManager::ProcessMessage(R"({"op":"add-gold","prms":{"v":250}})"));
    EXPECT_EQ(gd->getCoins(), coins + 250);
    EXPECT_FALSE(game::QUORManager::ProcessMessage(R"({"cmd":"maquor"})"));
    EXPECT_EQ(consoleCalls, 0) << "nothing reaches the developer console";
}

TEST_F(InboxCommands, APopupWithoutAMenuIsDroppedAndWithOneShowsItsText) {
    // With no hook set there is nothing to show the text, and the message counts as not carried
    // out. The same message succeeds once the hook is there.
    EXPECT_FALSE(game::QUORManager::ProcessMessage(R"({"op":"popup","prms":{"text":"Hello"}})"));
    std::string shown;
    game::QUORManager::showInboxPopup = [&](const std::string& text) { shown = text; };
    EXPECT_TRUE(game::QUORManager::ProcessMessage(R"({"op":"popup","prms":{"text":"Hello"}})"));
    EXPECT_EQ(shown, "Hello");
    // The hook refers to a local string, so it is cleared before the test ends.
    game::QUORManager::showInboxPopup = nullptr;
    EXPECT_FALSE(game::QUORManager::ProcessMessage(R"({"op":"unknown"})"));
}

} // namespace
} // namespace hm::test::backend

namespace hm::test::backend {
namespace {

// A deletion that fails leaves the messages on the server; they come again and nothing of them
// is applied twice.
TEST_F(QUORManagerTest, MessagesThatComeAgainAfterAFailedDeletionAreAppliedOnce) {
    // Counts in the server's handler and is read by the test's loop; atomic because the two may
    // run on different threads.
    std::atomic<int> deletes{0};
    FakeServer fake([&](const JsonValue& request) -> std::vector<std::string> {
        // Requests that the standard reply covers are answered there; the code below deals with
        // the rest.
        if (auto r = FakeServer::standardReply(request)) return {*r};
        const std::string op = request.value("op", "");
        JsonValue reply = JsonValue::object();
        // Repeats the request's id, so that the client can match the reply to what it asked.
        reply["re"] = request.value("id", 0);
        if (op == "get_messages") {
            reply["ok"] = true;
            // Both messages are sent on each read, whatever was deleted before. That is how
            // messages left behind by a failed deletion look to the client.
            reply["messages"] = JsonValue::array();
            reply["messages"].push_back({{"id", "5"}, {"accountId", 0}, {"title", "gift"},
                                         {"body", R"({"cmd":"addcoins 10"})"}, {"timeStamp", 1}, {"isDurable", true}});
            reply["messages"].push_back({{"id", "6"}, {"accountId", 0}, {"title", "control:tournament-end"},
                                         {"body", R"({"tid":3,"sv":9,"bp":1})"}, {"timeStamp", 1}, {"isDurable", true}});
        } else if (op == "delete_messages") {
            // The first deletion is refused and later ones succeed, so the test's two reads see
            // one outcome each.
            if (deletes++ == 0) {
                reply["ok"] = false;
                reply["error"] = "bad_request";
                reply["message"] = "refused for the test";
            } else {
                reply["ok"] = true;
                reply["deleted"] = 2;
            }
        } else {
            reply["ok"] = true;
        }
        return {Json::dump(reply)};
    });
    remote(R"({"ProfileSyncEnabled": "true", "ServerAddress": "127.0.0.1", "ServerPort": ")" +
           std::to_string(fake.port()) + "\"}");
    startServices();
    socialReady();
    // The answers come through a real socket, so the wait is measured in real time, not in game
    // time.
    ASSERT_TRUE(stepUntilReal([&] { return game::SocialSDK::Instance() && game::SocialSDK::Instance()->IsCheckedIn(); },
                              20.0f));
    sdk = game::SocialSDK::Instance();
    const int coins = gd->getCoins();

    // On the first read the result is stored but the deletion fails, so the coins stay at +0. On
    // the second the deletion succeeds and the coins rise by 10, while the result is recognised
    // and the list stays at 1. Grants therefore wait for a successful deletion: applied earlier,
    // they would be paid again with each repeat.
    for (int read = 0; read < 2; ++read) {
        std::optional<bool> answer;
        manager->RequestTournamentMessages([&](bool ok) { answer = ok; });
        // Waits for the deletion as well as the answer, because the completion can come first. The
        // short wait that follows lets the client take in the deletion's reply and run what
        // depends on it.
        ASSERT_TRUE(stepUntilReal([&] { return answer.has_value() && deletes.load() == read + 1; }, 20.0f));
        stepUntilReal([] { return false; }, 0.3f);
        EXPECT_EQ(answer, std::optional<bool>(true));
        EXPECT_EQ(gd->getCoins(), coins + (read == 0 ? 0 : 10)) << "read " << read;
        EXPECT_EQ(gd->getPlayerData()->TournamentEndMessages.size(), 1u) << "read " << read;
    }
}

// A second player's forgeries, sent over each transport to this game's account: the service
// refuses them, and the game's inbox grants, stores and shows nothing.
class ForgedInbox : public QUORManagerTest {
protected:
    // Plays both sides: the game's client checks in, then a second device sends its account the
    // forged messages, and the game reads its inbox. The flag picks a server process on loopback
    // or the embedded service; the expectations are the same for both.
    void forgeAndRead(bool loopback) {
        // Without a cipher, so that the second device can speak the protocol directly.
        const JsonValue open = {{"cipherKey", ""}, {"cipherPassword", ""}};
        ServerProcess server;
        std::uint16_t port = 0;
        if (loopback) {
            port = freeLoopbackPort();
            ASSERT_TRUE(server.start((dataDir / "server.sqlite").string(), port, writeServiceConfig("server.json", open)));
            remote(R"({"ProfileSyncEnabled": "true", "ServerAddress": "127.0.0.1", "ServerPort": ")" +
                   std::to_string(port) + "\"}");
        } else {
            // Replaces the config file that SetUp wrote, so it has to happen before the services
            // start.
            writeServiceConfig("backend-config.json", open);
            remote(enabledEmbedded());
        }
        startServices();
        socialReady();
        ASSERT_TRUE(stepUntilReal(
            [&] { return game::SocialSDK::Instance() && game::SocialSDK::Instance()->IsCheckedIn(); }, 20.0f));
        sdk = game::SocialSDK::Instance();
        std::vector<std::string> popups;
        QUORManager::showInboxPopup = [&](const std::string& text) { popups.push_back(text); };
        const int coins = gd->getCoins();
        const int gems = gd->getGems();

        LineClient forger;
        ASSERT_TRUE(loopback ? forger.connect(port) : forger.connectEmbedded());
        auto checkedIn = forger.checkInAsNewDevice(JsonValue::object(), std::string(63, 'f') + '1');
        ASSERT_TRUE(checkedIn && checkedIn->value("ok", false));
        // Covers each effect a message can have here: coins by command and by operation, gems, a
        // stored tournament result and a popup.
        const std::pair<const char*, const char*> forgeries[] = {
            {"gift", R"({"cmd":"addcoins 100000"})"},
            {"gift", R"({"op":"add-gold","prms":{"v":100000}})"},
            {"gift", R"({"op":"add-diamonds","prms":{"v":5000}})"},
            {"control:tournament-end", R"({"tid":77,"sv":99999,"bp":0})"},
            {"", R"({"op":"popup","prms":{"text":"You won"}})"},
        };
        for (const auto& [title, body] : forgeries) {
            auto reply = forger.call({{"op", "send_messages"},
                                      {"accountIds", JsonValue::array({sdk->AccountID()})},
                                      {"messages", JsonValue::array({{{"title", title}, {"body", body}, {"isDurable", true}}})}});
            ASSERT_TRUE(reply);
            // Checks for this particular error, so that a message refused for being malformed
            // would not pass as one refused for its sender.
            EXPECT_EQ(reply->value("error", ""), "forbidden") << body;
        }
        std::optional<bool> answer;
        manager->RequestTournamentMessages([&](bool ok) { answer = ok; });
        ASSERT_TRUE(stepUntilReal([&] { return answer.has_value(); }, 20.0f));
        stepUntilReal([] { return false; }, 0.3f);
        // Reading still succeeds; the refused messages leave an empty inbox, not an error.
        EXPECT_EQ(answer, std::optional<bool>(true));
        EXPECT_EQ(gd->getCoins(), coins);
        EXPECT_EQ(gd->getGems(), gems);
        EXPECT_TRUE(gd->getPlayerData()->TournamentEndMessages.empty());
        EXPECT_TRUE(popups.empty());
        // Removes the client while the server it is connected to still runs, as `server` ends with
        // this function. The cleared pointers keep the teardown from touching dead objects.
        destroyImmediate(manager->gameObject());
        manager = nullptr;
        sdk = nullptr;
    }
};

TEST_F(ForgedInbox, GrantNothingOverTheEmbeddedService) { forgeAndRead(false); }
TEST_F(ForgedInbox, GrantNothingOverLoopback) { forgeAndRead(true); }

// An inbox holding what a player sent (a service that let it through, or an old message): the
// reader grants, stores and shows nothing of it, and still empties the inbox of it.
TEST_F(QUORManagerTest, TheInboxActsOnlyOnTheServicesOwnMessages) {
    std::atomic<int> deletes{0};
    FakeServer fake([&](const JsonValue& request) -> std::vector<std::string> {
        if (auto r = FakeServer::standardReply(request)) return {*r};
        const std::string op = request.value("op", "");
        JsonValue reply = JsonValue::object();
        reply["re"] = request.value("id", 0);
        reply["ok"] = true;
        if (op == "get_messages") {
            reply["messages"] = JsonValue::array();
            // The sender is the part that matters: account 0 is the service itself, 77 another
            // player. Ids are sent as strings.
            auto add = [&](int id, int sender, const char* title, const char* body) {
                reply["messages"].push_back({{"id", std::to_string(id)}, {"accountId", sender}, {"title", title},
                                             {"body", body}, {"timeStamp", 1}, {"isDurable", true}});
            };
            add(1, 77, "gift", R"({"cmd":"addcoins 100000"})");
            add(2, 77, "gift", R"({"op":"add-gold","prms":{"v":100000}})");
            add(3, 77, "gift", R"({"op":"add-diamonds","prms":{"v":5000}})");
            add(4, 77, "control:tournament-end", R"({"tid":5,"sv":99999,"bp":0})");
            add(5, 77, "", R"({"op":"popup","prms":{"text":"You won"}})");
            // The two genuine messages come last, so the reader must pass over the five before
            // them without giving up on the rest.
            add(6, 0, "gift", R"({"cmd":"addcoins 10"})");
            add(7, 0, "control:tournament-end", R"({"tid":6,"sv":3,"bp":2})");
        } else if (op == "delete_messages") {
            ++deletes;
            reply["deleted"] = request.contains("ids") ? request["ids"].size() : 0;
        }
        return {Json::dump(reply)};
    });
    remote(R"({"ProfileSyncEnabled": "true", "ServerAddress": "127.0.0.1", "ServerPort": ")" +
           std::to_string(fake.port()) + "\"}");
    startServices();
    socialReady();
    ASSERT_TRUE(stepUntilReal([&] { return game::SocialSDK::Instance() && game::SocialSDK::Instance()->IsCheckedIn(); },
                              20.0f));
    sdk = game::SocialSDK::Instance();
    std::vector<std::string> popups;
    QUORManager::showInboxPopup = [&](const std::string& text) { popups.push_back(text); };
    const int coins = gd->getCoins();
    const int gems = gd->getGems();

    std::optional<bool> answer;
    manager->RequestTournamentMessages([&](bool ok) { answer = ok; });
    // The genuine grant runs only after the deletion, so waiting for the answer alone would be too
    // early to check the coins.
    ASSERT_TRUE(stepUntilReal([&] { return answer.has_value() && deletes.load() == 1; }, 20.0f));
    stepUntilReal([] { return false; }, 0.3f);
    EXPECT_EQ(gd->getCoins(), coins + 10) << "only the service's grant";
    EXPECT_EQ(gd->getGems(), gems);
    ASSERT_EQ(gd->getPlayerData()->TournamentEndMessages.size(), 1u);
    EXPECT_EQ(gd->getPlayerData()->TournamentEndMessages[0].tid, 6);
    EXPECT_TRUE(popups.empty());
    std::vector<JsonValue> deletions;
    // Goes through what the server received, to check the ids the client sent and not only the
    // number of deletions. One request has to name 7 ids: five from the player and two from the
    // service.
    for (const JsonValue& r : fake.requests())
        if (r.value("op", "") == "delete_messages") deletions.push_back(r);
    ASSERT_EQ(deletions.size(), 1u);
    EXPECT_EQ(deletions[0]["ids"].size(), 7u) << "the forgeries leave the inbox too";
}

// A signed-in player's purchase reaches his copy on the back end, and that copy already knows the
// transaction: installed on another device, a repeated store report grants nothing more.
TEST_F(QUORManagerOnline, APurchaseUploadsTheProfileHoldingItsGrantAndTransaction) {
    linkFacebook("fb-5");
    gd->tutorialFirstGameplayCompleted(true); // the shop opens after the first mission
    // Automatic uploads are at least a minute apart; the sign-in may have sent one.
    auto now = std::chrono::system_clock::now() + std::chrono::minutes(2);
    QUORManager::deviceNow = [&] { return now; };
    // The shop's catalogue, items and the store's products, from the game's content.
    std::filesystem::create_directories(contentDir / "resources");
    // The content root points at this test's own folder, which holds nothing but the remote
    // configuration, so the shop's data is copied in before the shop starts.
    for (const char* folder : {"resources/Config", "resources/Platform"})
        std::filesystem::copy(gameContentDir / folder, contentDir / folder,
                              std::filesystem::copy_options::recursive);
    using Store = platform::InAppStore;
    Store::resetForTests();
    GameObject::create("ShopOffersManager")->addComponent<game::ShopOffersManager>();
    GameObject* go = GameObject::create("ShopManager");
    // The object stays inactive while the component is added and given its scene list, so that the
    // shop comes alive with the list already filled.
    go->setActive(false);
    game::ShopManager* shop = go->addComponent<game::ShopManager>();
    shop->sceneAssignedToTheShop = {SceneManager::getActiveScene().name()};
    go->setActive(true);
    ASSERT_TRUE(stepUntil([&] { return shop->IsInitialized(); }, 2.0f));

    const std::string suffix = "medium_hc";
    // The suffix links the two sides: the offer carries it alone, while the store knows the
    // product by prefix and suffix together.
    const std::string productId = game::ShopManager::GetProductIdPrefix() + suffix;
    game::ShopOffer offer;
    offer.Name = "GEMS_OFFER";
    offer.TransactionIdSuffix(suffix);
    offer.ShopItems.push_back(game::ShopOffer::shared(game::ShopItem::load("GemsPackMedium")));
    const int gemsBefore = gd->getPlayerData()->gems;
    // The offer is generated and saved before the purchase starts, so that its items are on record
    // when the store answers.
    shop->IsPurchase = true;
    shop->GeneratePotencialPurchaseOffer(suffix, productId, &offer);
    shop->SavePotencialPurchaseOffer(offer.Name, offer.ShopItems);
    const game::ShopManager::Product* product = shop->GetProduct(productId);
    ASSERT_NE(product, nullptr);
    // Sets the store's answer in advance; the purchase then goes through with no one to confirm
    // it.
    Store::recordAnswer(Store::Answer::Buy);
    shop->InitiatePurchaseOnShopManager(*product);
    // The rise in gems marks the grant. Only then is the transaction id read, as the last one in
    // the profile's list.
    ASSERT_TRUE(stepUntil([&] { return gd->getPlayerData()->gems > gemsBefore; }, 2.0f));
    const int gemsAfter = gd->getPlayerData()->gems;
    ASSERT_FALSE(gd->getPlayerData()->grantedPurchaseTransactionIds.empty());
    const std::string transaction = gd->getPlayerData()->grantedPurchaseTransactionIds.back();

    // The upload runs on its own: until it has arrived the account holds the copy of the sign-in.
    std::optional<game::PlayerData> remote;
    const auto holdsTransaction = [&] {
        if (!remote) return false;
        const auto& ids = remote->grantedPurchaseTransactionIds;
        return std::find(ids.begin(), ids.end(), transaction) != ids.end();
    };
    // Each pass downloads the account's copy and looks for the transaction, with a pause of 0.25
    // seconds between tries, at most 20 times. A failed download also counts as answered, so it
    // costs one try and doesn't end the test.
    for (int attempt = 0; attempt < 20 && !holdsTransaction(); ++attempt) {
        bool answered = false;
        manager->DownloadRemoteProfile(
            [&](const std::string& t) {
                remote = game::GameData::decodeProfileText(t);
                answered = true;
            },
            [&] { answered = true; });
        ASSERT_TRUE(stepUntil([&] { return answered; }, 5.0f));
        if (!holdsTransaction()) stepUntil([] { return false; }, 0.25f);
    }
    ASSERT_TRUE(holdsTransaction()) << "the purchase uploaded the profile";
    // Grant and transaction have to be in the same copy. Gems without the id could be granted
    // again on another device, and the id without the gems would lose the purchase.
    EXPECT_EQ(remote->gems, gemsAfter);

    // These objects don't belong to the manager, so the fixture's own teardown doesn't name them.
    // The store's static state is reset last, once nothing that uses it is left.
    destroyImmediate(go);
    if (GameObject* offers = GameObject::find("ShopOffersManager")) destroyImmediate(offers);
    if (GameObject* storeObject = GameObject::find(Store::kObjectName)) destroyImmediate(storeObject);
    Store::resetForTests();
}

} // namespace
} // namespace hm::test::backend
