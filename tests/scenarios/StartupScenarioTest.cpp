// The game's start as a player meets it: the loading scene with the embedded back end, the consent
// popup of the first start, the first mission, later starts into the main menu, and the error
// popups of the start-up, driven by the stand-ins' error modes on a fixed frame clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/backend/DefaultConnectionService.h"
#include "game/backend/QUORManager.h"
#include "game/backend/SocialSDK.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/core/CheckInternetConnection.h"
#include "game/core/LoadSceneChange.h"
#include "game/core/LoadingProgressBar.h"
#include "game/core/TransitionManager.h"
#include "game/menus/popups/PopupHandlerGDPR.h"
#include "game/mission/LevelController.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/FBManager.h"
#include "game/services/InternetConnectionManager.h"
#include "server/Database.h"
#include "server/Schema.h"
#include "server/Store.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/menus/MenuStateManager.h"
#include "game/menus/navigation/MenuPanelsManager.h"
#include "game/progression/maps/GalaxyMapPanel.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/scenarios/ScenarioSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

using test::flow::english;
using test::flow::textOf;

constexpr float kFrame = 0.05f;

class Startup : public test::EngineFixture {
protected:
    float frameTime() const override { return kFrame; }

    void SetUp() override {
        EngineFixture::SetUp();
        freshProcessState();
        content::registerScenes();
        // The runs leave the mission through the developer's shortcut buttons, in every build.
        Application::setDevelopmentBuild(true);
    }
    void TearDown() override {
        engine.reset();
        cleanLibrary();
        EngineFixture::TearDown();
    }

    static void cleanLibrary() {
        if (internal::NativeLibrary::isLoaded()) QUOR_NATIVE(CleanUp)();
    }
    void freshProcessState() {
        test::flow::resetProcessState();
        cleanLibrary();
        SystemInfo::setSystemMemorySize(4096);
        loads.clear();
        fbRaisedAt.reset();
        emulatedStart = false;
    }
    void watchProcess() {
        SceneManager::sceneLoaded().add([this](Scene s, LoadSceneMode) { loads.push_back(s.name()); });
        FBManager::OnFBSDKInitialized.add([this] { fbRaisedAt = Time::timeAsDouble(); });
    }

    // The player starts the game.
    void startGame() {
        watchProcess();
        SceneManager::loadScene(content::kLoadingScene);
    }
    // The player quits and starts again: a new process on the same device (same data folder).
    void restartGame() {
        engine.reset();
        freshProcessState();
        Engine::Options opts;
        opts.fixedFrameTime = true;
        opts.frameTime = frameTime();
        opts.headless = true;
        engine = std::make_unique<Engine>(opts);
        startGame();
    }

    // The back-end manager's start-up as it goes once the social network is up: a client with its
    // connection service, connected to the embedded back end with profile sync on from Connected.
    // A manager that starts by itself makes this unnecessary; it is only done when, a second after
    // the social start-up, the manager has not started.
    void backEndStartUp() {
        emulatedStart = true;
        scenario::emulateBackEndStartUp();
    }

    void frame() {
        stepFrames(1);
        if (autoBackEnd && !emulatedStart && fbRaisedAt && !QUORManager::IsInitialized &&
            Time::timeAsDouble() - *fbRaisedAt > 1.0)
            backEndStartUp();
    }
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) + 1; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    void runFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) frame();
    }

    PopupHandler* sharedPopup() const {
        auto* flow = findObjectOfType<LoadSceneChange>(true);
        return flow ? flow->popupHandler.get() : nullptr;
    }
    PopupHandlerGDPR* consent() const { return findObjectOfType<PopupHandlerGDPR>(true); }
    bool consentOpen() const {
        PopupHandlerGDPR* c = consent();
        return c && c->PopupHandler && c->PopupHandler->IsOpened();
    }
    // The loading screen's popup shows this error code in its last line.
    bool errorShown(const std::string& code) const {
        PopupHandler* p = sharedPopup();
        return p && p->IsOpened() && textOf(p->PopupText).find("(error: " + code + ")") != std::string::npos;
    }
    std::string activeScene() const { return SceneManager::getActiveScene().name(); }
    bool loaded(const std::string& scene) const { return std::count(loads.begin(), loads.end(), scene) > 0; }
    static void click(const std::string& buttonObject) {
        GameObject* go = GameObject::find(buttonObject);
        ASSERT_NE(go, nullptr) << buttonObject;
        go->getComponent<Button>()->click();
    }

    // The embedded back end's operator switches (the storage the service reads).
    template <class F>
    void operatorDoes(F&& change) {
        server::Database db(Files::join(Application::persistentDataPath(), "backend.sqlite"));
        server::Schema::migrate(db);
        server::Store store(db);
        change(store);
    }
    static std::int64_t now() {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    // From a fresh install into the first mission, accepting the consent popup.
    void firstStartIntoTheMission() {
        startGame();
        ASSERT_TRUE(runUntil([&] { return consentOpen(); }, 10)) << "no consent popup";
        consent()->PopupHandler->OkButton->click();
        ASSERT_TRUE(runUntil([&] { return activeScene() == content::kGameScene && !transitioning(); }, 5));
    }
    static bool transitioning() {
        TransitionManager* tm = TransitionManager::Instance();
        return tm && tm->isTransitioning();
    }

    std::vector<std::string> loads;
    std::optional<double> fbRaisedAt;
    bool emulatedStart = false;
    bool autoBackEnd = true;
};

TEST_F(Startup, AFirstStartAsksForConsentAndGoesStraightIntoTheFirstMission) {
    startGame();
    ASSERT_TRUE(runUntil([&] { return consentOpen(); }, 10));
    EXPECT_LT(Time::time(), 5.0f) << "a few seconds at most";
    auto* bar = findObjectOfType<LoadingProgressBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_GE(bar->loadSceneChange->loadingProgress(), 6.0f / 8.0f) << "all but the consent and leaving are done";
    EXPECT_GT(bar->shownProgress(), 0.0f) << "the bar follows";
    EXPECT_EQ(textOf(consent()->PopupHandler->PopupText).empty(), false);
    EXPECT_FALSE(SceneManager::getSceneByName(content::kGameScene).isLoaded());

    consent()->PopupHandler->OkButton->click();
    ASSERT_TRUE(runUntil([&] { return activeScene() == content::kGameScene; }, 5));
    EXPECT_FALSE(loaded(content::kEmptyTransitionScene)) << "the first mission loads without the buffer";
    EXPECT_FALSE(SceneManager::getSceneByName(content::kLoadingScene).isLoaded());
    EXPECT_NE(GameObject::find("GameCanvas"), nullptr);

    // The process-wide services came along.
    EXPECT_NE(GameData::Instance(), nullptr);
    EXPECT_NE(TransitionManager::Instance(), nullptr);
    EXPECT_NE(QUORManager::Instance(), nullptr);
    EXPECT_NE(InternetConnectionManager::Instance(), nullptr);
    ASSERT_NE(AdvertisementManager::Instance(), nullptr);
    EXPECT_TRUE(AdvertisementManager::Instance()->isStarted());
    EXPECT_TRUE(GameData::Instance()->GetGDPRPopupWasShown());

    const auto events = test::flow::analyticsEvents();
    auto at = [&](const char* name) { return std::find(events.begin(), events.end(), name) - events.begin(); };
    ASSERT_LT(at("popup.SettingsGDPR"), static_cast<long>(events.size()));
    ASSERT_LT(at("general.sessionStart"), static_cast<long>(events.size()));
    EXPECT_LT(at("popup.SettingsGDPR"), at("general.sessionStart"));
}

TEST_F(Startup, ALaterStartGoesToTheMainMenuAndTheScenesGoBackAndForth) {
    firstStartIntoTheMission();
    click("FinishButton");
    ASSERT_TRUE(runUntil([&] { return activeScene() == content::kMainMenuScene && !TransitionManager::Instance()->isTransitioning(); }, 5));
    EXPECT_TRUE(loaded(content::kEmptyTransitionScene)) << "a transition passes through the buffer";
    runFor(1);

    restartGame();
    ASSERT_TRUE(runUntil([&] { return activeScene() == content::kMainMenuScene; }, 10));
    EXPECT_LT(Time::time(), 5.0f);
    EXPECT_FALSE(loaded(content::kEmptyTransitionScene)) << "the loading screen loads the menu directly";
    EXPECT_FALSE(loaded(content::kGameScene));
    EXPECT_NE(GameObject::find("MainMenuCanvas"), nullptr);

    // Play opens the galaxy map; the next planet's details start the mission.
    click("PlayButton");
    GalaxyMapPanel* map = nullptr;
    ASSERT_TRUE(runUntil([&] {
        map = findObjectOfType<GalaxyMapPanel>();
        return map != nullptr;
    }, 3));
    const int next = GameData::Instance()->getCampaign()->GetPlayerCurrentMissionNumber();
    map->ChaptersScrollView->map(1)->GetPlanetHandler(next)->PlanetSelectButton->click();
    ASSERT_TRUE(map->PlanetDetailsPopup->gameObject()->activeInHierarchy());
    map->PlanetDetailsPopup->startMissionButton->click();
    ASSERT_TRUE(runUntil([&] { return activeScene() == content::kGameScene && !transitioning(); }, 5));
    click("MenuButton");
    ASSERT_TRUE(runUntil([&] { return activeScene() == content::kMainMenuScene; }, 5));
    EXPECT_FALSE(SceneManager::getSceneByName(content::kGameScene).isLoaded());
}

TEST_F(Startup, RemoteConfigurationThatNeverArrivesStopsTheStartAfterFiftySeconds) {
    struct Case {
        int sdkError;
        std::string code;
    };
    for (const Case& c : std::vector<Case>{{-1, "1.503.0"}, {17, "1.17.0"}}) {
        SCOPED_TRACE(c.code);
        restartGame();
        platform::AnalyticsSDK::instance()->setErrorMode(c.sdkError, "no resources");
        runFor(49.0f);
        EXPECT_FALSE(errorShown(c.code));
        EXPECT_FALSE(consentOpen());
        ASSERT_TRUE(runUntil([&] { return errorShown(c.code); }, 2.0f));
        EXPECT_TRUE(LoadSceneChange::holdOnLoading);

        // The analytics service recovers; the retry lets the start go on.
        platform::AnalyticsSDK::instance()->clearErrorMode();
        sharedPopup()->OkButton->click();
        EXPECT_TRUE(runUntil([&] { return consentOpen(); }, 5));
    }
}

TEST_F(Startup, WithoutABackEndAddressThePlayerIsToldAfterFortySecondsAndTheRetryGoesOn) {
    autoBackEnd = false;
    Files::writeText(Application::persistentDataPath() + "/" + platform::AnalyticsSDK::kOverlayFileName,
                     R"({"QUOR": {"ServerAddress": ""}})");
    startGame();
    runFor(39.0f);
    EXPECT_FALSE(errorShown("2.100.0"));
    ASSERT_TRUE(runUntil([&] { return errorShown("2.100.0"); }, 2.0f));
    EXPECT_EQ(textOf(sharedPopup()->OkButtonText), english("SYS_NO_CONNECTION_RETRY"));

    // The address is back; the retry alone starts the back end and the start goes on.
    Files::remove(Application::persistentDataPath() + "/" + platform::AnalyticsSDK::kOverlayFileName);
    platform::AnalyticsSDK::instance()->reloadRemoteResources();
    EXPECT_FALSE(QUORManager::IsInitialized);
    sharedPopup()->OkButton->click();
    EXPECT_TRUE(runUntil([&] { return consentOpen(); }, 8));
    EXPECT_TRUE(QUORManager::IsInitialized);
    ASSERT_NE(SocialSDK::Instance(), nullptr);
    EXPECT_EQ(SocialSDK::Instance()->gameObject()->transform()->parent(), QUORManager::Instance()->transform())
        << "the manager's own client, not one the test made";
}

TEST_F(Startup, MaintenanceOfTheBackEndShowsItsPopupToAReturningPlayer) {
    firstStartIntoTheMission();
    // A returning player who has finished the tutorial.
    PlayerData* profile = GameData::Instance()->getPlayerData();
    profile->tutorialAbilityUpgradeCompleted = profile->tutorialGearUpgradeCompleted =
        profile->tutorialFirstGameplayCompleted = profile->tutorialMedkitGameplayCompleted =
            profile->tutorialDailyRewardsCompleted = true;
    GameData::Instance()->savePlayerData();
    runFor(0.5f);
    operatorDoes([](server::Store& store) { store.setMaintenance({true, "Back soon", now() + 3600}); });

    restartGame();
    ASSERT_TRUE(runUntil([&] { return errorShown("2.510.0"); }, 10));
    EXPECT_NE(textOf(sharedPopup()->PopupText).find("Back soon"), std::string::npos);
    EXPECT_EQ(textOf(sharedPopup()->OkButtonText), english("EXIT"));
    runFor(5);
    EXPECT_EQ(activeScene(), content::kLoadingScene) << "the start holds";
}

TEST_F(Startup, ABackEndErrorOffersARetryThatReconnects) {
    firstStartIntoTheMission();
    PlayerData* profile = GameData::Instance()->getPlayerData();
    profile->tutorialAbilityUpgradeCompleted = profile->tutorialGearUpgradeCompleted =
        profile->tutorialFirstGameplayCompleted = profile->tutorialMedkitGameplayCompleted =
            profile->tutorialDailyRewardsCompleted = true;
    GameData::Instance()->savePlayerData();
    runFor(0.5f);
    // Maintenance without an announced end reads as the servers being down.
    operatorDoes([](server::Store& store) { store.setMaintenance({true, "", 0}); });

    restartGame();
    ASSERT_TRUE(runUntil([&] { return sharedPopup() && sharedPopup()->IsOpened(); }, 10));
    const std::string text = textOf(sharedPopup()->PopupText);
    EXPECT_NE(text.find("(error: 2.503.0)"), std::string::npos) << text;
    EXPECT_EQ(textOf(sharedPopup()->OkButtonText), english("SYS_NO_CONNECTION_RETRY"));
    runFor(3);
    EXPECT_EQ(activeScene(), content::kLoadingScene);

    operatorDoes([](server::Store& store) { store.setMaintenance({false, "", 0}); });
    sharedPopup()->OkButton->click();
    EXPECT_TRUE(runUntil([&] { return activeScene() == content::kMainMenuScene; }, 10)) << "reconnected";
}

// The takeover notice reached this device in a mission: it checked out and the mission paused
// behind the "signed in elsewhere" popup. RECONNECT checks in again and the mission goes on; when
// the back end cannot be reached the retry popup takes its place, and its retry gets there later.
TEST_F(Startup, AfterASignInElsewhereReconnectResumesTheMissionOrOffersARetry) {
    firstStartIntoTheMission();
    SocialSDK* sdk = SocialSDK::Instance();
    ASSERT_NE(sdk, nullptr);
    ASSERT_TRUE(runUntil([&] { return sdk->IsCheckedIn(); }, 5));
    Ref<LevelController> level(findObjectOfType<LevelController>());
    ASSERT_TRUE(level);
    Ref<PopupHandler> popup = level->popupScreen;
    ASSERT_TRUE(popup);
    auto signedInElsewhere = [&] {
        if (sdk->IsCheckedIn()) sdk->CheckOut();
        QUORManager::Instance()->ConnectionService->LoginFromAnotherDevice();
        runFor(0.2f);
        ASSERT_TRUE(popup->IsOpened());
        EXPECT_EQ(textOf(popup->OkButtonText), english("RECONNECT"));
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_FALSE(sdk->IsCheckedIn());
    };
    auto resumed = [&] {
        return level && popup && sdk->IsCheckedIn() && Time::timeScale() == 1.0f && level->gameRunning && !popup->IsOpened();
    };

    signedInElsewhere();
    popup->OkButton->click();
    EXPECT_TRUE(runUntil(resumed, 5)) << "checked in again, the mission goes on";
    EXPECT_EQ(activeScene(), content::kGameScene);

    // Now the back end goes down and shuts the connection before the player reconnects.
    operatorDoes([](server::Store& store) { store.setMaintenance({true, "", 0}); });
    ASSERT_TRUE(runUntil([&] { return sdk->HasCriticalError(); }, 60));
    signedInElsewhere();
    popup->OkButton->click();
    ASSERT_TRUE(runUntil([&] { return popup->IsOpened() && textOf(popup->PopupText).find("(error: 2.100.0)") != std::string::npos; },
                         LevelController::kReconnectWaitSeconds + 5))
        << "the retry popup, never a paused mission with nothing on it: " << popup->IsOpened() << " "
        << textOf(popup->PopupText) << " scene " << activeScene() << " scale " << Time::timeScale();
    EXPECT_EQ(textOf(popup->OkButtonText), english("SYS_NO_CONNECTION_RETRY"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    runFor(1);
    EXPECT_TRUE(popup->IsOpened());

    operatorDoes([](server::Store& store) { store.setMaintenance({false, "", 0}); });
    popup->OkButton->click();
    // The library's restart logs in again and goes through the menu, which sends a new player
    // straight back into the first mission: either way the game plays on, checked in.
    auto playing = [&] {
        if (!sdk->IsCheckedIn() || Time::timeScale() != 1.0f || transitioning()) return false;
        if (activeScene() == content::kMainMenuScene) return true;
        auto* current = findObjectOfType<LevelController>();
        return current && current->gameRunning && !(current->popupScreen && current->popupScreen->IsOpened());
    };
    EXPECT_TRUE(runUntil(playing, LevelController::kReconnectWaitSeconds + 5));
}

TEST_F(Startup, ABannedPlayerIsToldWhyAndTheLossIsReported) {
    firstStartIntoTheMission();
    // A player past the tutorial: before it the menu keeps its connection watcher off.
    PlayerData* profile = GameData::Instance()->getPlayerData();
    profile->tutorialAbilityUpgradeCompleted = profile->tutorialGearUpgradeCompleted =
        profile->tutorialFirstGameplayCompleted = profile->tutorialMedkitGameplayCompleted =
            profile->tutorialDailyRewardsCompleted = true;
    GameData::Instance()->savePlayerData();
    SocialSDK* sdk = SocialSDK::Instance();
    ASSERT_NE(sdk, nullptr);
    ASSERT_TRUE(runUntil([&] { return sdk->IsCheckedIn(); }, 5));
    const int account = sdk->AccountID();
    ASSERT_GT(account, 0);
    click("FinishButton");
    ASSERT_TRUE(runUntil([&] { return activeScene() == content::kMainMenuScene && !transitioning(); }, 5));
    runFor(1);
    operatorDoes([account](server::Store& store) { store.setBan(account, {"cheating", "speed hack", ""}, now()); });

    restartGame();
    ASSERT_TRUE(runUntil([&] { return activeScene() == content::kMainMenuScene; }, 10));
    auto* watcher = findObjectOfType<CheckInternetConnection>();
    ASSERT_NE(watcher, nullptr);
    PopupHandler* popup = watcher->noConnectionPopup.get();
    ASSERT_TRUE(runUntil([&] { return popup->IsOpened(); }, 15)) << "the menu shows the ban";
    EXPECT_EQ(popup->gameObject()->name(), "BAN_REPORT");
    EXPECT_NE(textOf(popup->PopupText).find("(error: 2.403.90)"), std::string::npos);
    // The menu's controller may show the ban before the watcher notices the lost connection; the
    // loss is reported all the same, once.
    const auto lossesReported = [] {
        const auto events = test::flow::analyticsEvents();
        return std::count(events.begin(), events.end(), "internet.connectionOff");
    };
    EXPECT_TRUE(runUntil([&] { return lossesReported() > 0; }, 10));
    runFor(5);
    EXPECT_EQ(lossesReported(), 1);
    EXPECT_EQ(popup->gameObject()->name(), "BAN_REPORT");
}

using scenario::tapOn;

TEST_F(Startup, AReturningPlayerTapsThroughEveryPanelOfTheMenuAndBacksOutToTheQuitQuestion) {
    firstStartIntoTheMission();
    // Past the first mission, with the tutorial behind him.
    PlayerData* profile = GameData::Instance()->getPlayerData();
    profile->tutorialAbilityUpgradeCompleted = profile->tutorialGearUpgradeCompleted =
        profile->tutorialFirstGameplayCompleted = profile->tutorialMedkitGameplayCompleted =
            profile->tutorialDailyRewardsCompleted = profile->tutorialMinefieldEquipCompleted = true;
    profile->highestCompletedLevelIndex = 0;
    GameData::Instance()->savePlayerData();
    runFor(0.5f);

    restartGame();
    ASSERT_TRUE(runUntil([&] { return activeScene() == content::kMainMenuScene && !transitioning(); }, 10));
    runFor(0.5f);
    MenuStateManager* menu = MenuStateManager::Instance();
    ASSERT_NE(menu, nullptr);
    MenuPanelsManager* panels = menu->panelsManager();
    auto shown = [&] { return panels->currentActivePanel()->gameObject()->name(); };
    EXPECT_EQ(shown(), "HomePanel");

    const std::pair<const char*, const char*> taps[] = {
        {"NavCampaign", "CampaignPanel"}, {"NavCharacters", "CharactersPanel"}, {"NavGear", "GearPanel"},
        {"NavSkills", "SkillsPanel"},     {"NavShop", "ShopPanel"},             {"NavOptions", "OptionsPanel"},
        {"NavHome", "HomePanel"},         {"NavCampaign", "CampaignPanel"},
    };
    for (auto [button, panel] : taps) {
        tapOn(std::string("NavigationBar/") + button);
        EXPECT_TRUE(runUntil([&] { return shown() == panel; }, 2)) << button << " showed " << shown();
        runFor(0.3f);
    }
    // Live events are locked at this level: the bubble says why and the panel stays.
    tapOn("NavigationBar/NavLiveEvents");
    runFor(0.5f);
    EXPECT_EQ(shown(), "CampaignPanel");
    GameObject* bubble = GameObject::find("LockedEventsHelpBox");
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->activeInHierarchy());

    ScriptedInput::keyPress(KeyCode::Escape);
    runFor(0.2f);
    EXPECT_EQ(shown(), "HomePanel");
    EXPECT_FALSE(menu->PopupScreen->IsOpened());
    ScriptedInput::keyPress(KeyCode::Escape);
    runFor(0.2f);
    ASSERT_TRUE(menu->PopupScreen->IsOpened());
    EXPECT_EQ(menu->PopupScreen->gameObject()->name(), "ApplicationQuitPopup");
    EXPECT_EQ(textOf(menu->PopupScreen->PopupText), english("SYS_QUIT_MESSAGE"));
}

} // namespace
} // namespace hm::game
