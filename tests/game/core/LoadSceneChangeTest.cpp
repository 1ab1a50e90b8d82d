/*
 * Runs the loading flow frame by frame and checks when it leaves, for which scene, and which popup
 * holds it back. load() builds a scene from the flow's parts and stores pointers to them. After
 * that, helpers such as backendUp() and answeredConsentBefore() supply the conditions the flow
 * waits for, and stepUntil() lets time pass. The helpers use pointers that load() sets, so it
 * comes first; only remote values, memory size and reachability are set before it. Part of the
 * state is static and outlives a scene, so SetUp resets it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/SceneUi.h"
#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/backend/DefaultConnectionService.h"
#include "game/backend/QUORManager.h"
#include "game/core/LoadSceneChange.h"
#include "game/core/TransitionManager.h"
#include "game/core/Utils.h"
#include "game/menus/popups/PopupHandlerGDPR.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/DeviceMemoryVerification.h"
#include "game/services/ErrorReporting.h"
#include "game/services/InternetConnectionManager.h"
#include "game/services/SocialManager.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

using test::flow::buttonShown;
using test::flow::english;
using test::flow::textOf;
using test::flow::upperEnglish;

// A loading scene of the flow's own parts, without the social start-up (so that nothing starts
// a real back-end client) unless a test asks for it.
struct FlowSceneOptions {
    bool socialManager = false;
};

class LoadingFlow : public test::EngineFixture {
protected:
    // The helpers turn seconds into frames with this value: at 0.05 s a frame, the 40-second wait
    // takes 800 frames.
    float frameTime() const override { return 0.05f; }

    void SetUp() override {
        EngineFixture::SetUp();
        test::flow::resetProcessState();
        // Well above the 1600 at which the memory check passes, so that only the memory test meets
        // the low-memory popup.
        SystemInfo::setSystemMemorySize(4096);
        for (const char* name : {"MainMenu", "Game", "EmptyTransitionScene"}) {
            std::string scene = name;
            SceneManager::registerScene(scene, [scene](Scene) { GameObject::create(scene + "Marker"); });
        }
        SceneManager::sceneLoaded().add([this](Scene s, LoadSceneMode) { loads.push_back(s.name()); });
    }

    void load(FlowSceneOptions options = {}) {
        // The options are captured by value because the scene system keeps this builder beyond the
        // call.
        SceneManager::registerScene("FlowTestLoading", [options](Scene) {
            test::flow::coreServices();
            GameObject* tmObject = GameObject::create("TransitionManager");
            auto* transitions = tmObject->addComponent<TransitionManager>();
            Transform* fadeCanvas = content::ui::canvas("TransitionCanvas", 1000, tmObject->transform());
            RectTransform* fade = content::ui::stretch("FadeImage", fadeCanvas);
            transitions->fadeImage = content::ui::panel(fade, Color(0, 0, 0, 1));
            fade->gameObject()->setActive(false);
            GameObject::create("QUORManager")->addComponent<QUORManager>();
            GameObject::create("InternetConnectionManager")->addComponent<InternetConnectionManager>();
            if (options.socialManager) GameObject::create("SocialManager")->addComponent<SocialManager>();
            GameObject* ads = GameObject::create("AdvertisementManager");
            auto* adsManager = ads->addComponent<AdvertisementManager>();
            // The ads object waits inactive while the flow holds its manager; the menu test
            // expects it to be started once the flow has left.
            ads->setActive(false);
            Transform* dialogs = content::ui::canvas("PopupCanvas", 100);
            PopupHandler* popup = content::ui::popup(dialogs);
            PopupHandlerGDPR* consent = content::ui::consentPopup(dialogs);
            GameObject* controller = GameObject::create("LoadSceneChange");
            auto* memory = controller->addComponent<DeviceMemoryVerification>();
            auto* flow = controller->addComponent<LoadSceneChange>();
            flow->popupHandler = popup;
            flow->popupHandlerGDPR = consent;
            flow->adsManager = adsManager;
            // Carries a memory shortfall from the check to the flow's popup; the memory test
            // depends on this link.
            memory->OnInsufficientMemory.add(flow, &LoadSceneChange::ShowLowMemoryPopup);
        });
        // The scene is built before this returns, so the lookups below find its objects without a
        // frame being stepped.
        SceneManager::loadScene("FlowTestLoading");
        flow = findObjectOfType<LoadSceneChange>();
        ASSERT_NE(flow, nullptr);
        popup = flow->popupHandler.get();
        consent = flow->popupHandlerGDPR.get();
        manager = QUORManager::Instance();
        gd = GameData::Instance();
        // Forgets the loading scene itself, so that loads holds only what the flow goes to.
        loads.clear();
    }

    // What the back-end manager's start-up leaves: a connection service; profile sync off, so no
    // server clock is needed.
    std::shared_ptr<DefaultConnectionService> backendUp() {
        // Call after load(), which sets manager. The sync switch must be set to false and not left
        // unknown, because an unknown switch counts as not ready. The service is returned so that
        // a test can put an error or a ban on it.
        auto service = std::make_shared<DefaultConnectionService>();
        manager->ConnectionService = service;
        QUORManager::IsInitialized = true;
        manager->IsProfileSyncFeaturesEnabled = false;
        return service;
    }

    // Back-end error messages open a popup only for a player past the tutorial, so tests of those
    // popups call this first.
    void completeTutorial() {
        PlayerData* p = gd->getPlayerData();
        p->tutorialAbilityUpgradeCompleted = p->tutorialGearUpgradeCompleted = p->tutorialFirstGameplayCompleted =
            p->tutorialMedkitGameplayCompleted = p->tutorialDailyRewardsCompleted = true;
    }

    // Without this the flow stops at the consent popup, even when everything else is ready.
    void answeredConsentBefore() {
        gd->SetGetGDPRPopupWasShown(true);
        gd->SetGDPRAnalyticsAndSupport(true);
    }

    // Remote values the build does not ship (the device's downloaded overlay).
    void remoteOverlay(const std::string& json) {
        // Write the file before load(), so that it is in place when the scene's services start.
        Files::writeText(Application::persistentDataPath() + "/" + platform::AnalyticsSDK::kOverlayFileName, json);
    }

    // Tests the condition before each step, so one that already holds costs no frame, and once
    // more after the last. Two seconds allow at most 41 steps. Under ASSERT_FALSE it serves the
    // other way round, to show that something does not happen within the time.
    bool stepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frameTime()) + 1; ++i) {
            if (done()) return true;
            stepFrames(1);
        }
        return done();
    }

    // The flow shows its different messages through one popup object and renames it to the
    // message's id, so the name tells which one is open.
    bool popupShows(const std::string& popupId) const {
        return popup && popup->IsOpened() && popup->gameObject()->name() == popupId;
    }
    bool consentOpen() const { return consent && consent->PopupHandler->IsOpened(); }
    // The flow disables itself when it leaves, and its object may be gone after the scene change.
    // Both count, so the answer stays true across the change.
    bool left() const { return !flow || !flow->enabled(); }

    // These are Refs because the scene change can destroy the objects while a test still asks
    // about them.
    Ref<LoadSceneChange> flow;
    Ref<PopupHandler> popup;
    Ref<PopupHandlerGDPR> consent;
    QUORManager* manager = nullptr;
    GameData* gd = nullptr;
    std::vector<std::string> loads;
};

TEST_F(LoadingFlow, TheBackEndIsReadyByItsProfileSyncSwitch) {
    load();
    struct Case {
        bool initialized;
        std::optional<bool> sync;
        bool ready;
    };
    // Only the third case is ready. A switch that is still unknown blocks the start just as a
    // missing initialization does.
    for (const Case& c : std::vector<Case>{{false, false, false},
                                           {true, std::nullopt, false},
                                           {true, false, true},
                                           {true, true, false}}) {  // sync on, but no server clock yet
        QUORManager::IsInitialized = c.initialized;
        manager->IsProfileSyncFeaturesEnabled = c.sync;
        EXPECT_EQ(LoadSceneChange::isBackendReady(), c.ready)
            << c.initialized << " " << (c.sync ? (*c.sync ? "on" : "off") : "unknown");
    }
}

TEST_F(LoadingFlow, AnsweredConsentLeavesForTheMenuWithoutATransition) {
    load();
    backendUp();
    answeredConsentBefore();
    // Progress sends the player to the menu; the next test leaves it out and ends up in the first
    // mission.
    gd->getPlayerData()->highestCompletedLevelIndex = 2;
    ASSERT_TRUE(stepUntil([&] { return left(); }, 5));
    EXPECT_FALSE(consentOpen());
    stepFrames(1);
    EXPECT_TRUE(AdvertisementManager::Instance() && AdvertisementManager::Instance()->isStarted());
    ASSERT_TRUE(stepUntil([&] { return SceneManager::getActiveScene().name() == "MainMenu"; }, 2));
    EXPECT_EQ(TransitionManager::Instance()->activeScene, "MainMenu");
    // Comparing the whole list also rules out a scene that was loaded and left again between two
    // checks.
    EXPECT_EQ(loads, (std::vector<std::string>{"MainMenu"})) << "straight in, no buffer scene";
    auto events = test::flow::analyticsEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "general.sessionStart"), 1);
}

TEST_F(LoadingFlow, APlayerWithNothingDoneGoesStraightIntoTheFirstMission) {
    load();
    backendUp();
    answeredConsentBefore();
    ASSERT_TRUE(stepUntil([&] { return SceneManager::getActiveScene().name() == "Game"; }, 6));
    for (const std::string& scene : loads) EXPECT_NE(scene, "EmptyTransitionScene");
    EXPECT_EQ(gd->getPlayerData()->equippedActiveSkills[0], EquipmentIds::GRENADE) << "the starter loadout";
}

TEST_F(LoadingFlow, TheConsentPopupOpensOnceEverythingIsReadyAndItsAnswerLetsTheStartGoOn) {
    load();
    backendUp();
    ASSERT_TRUE(stepUntil([&] { return consentOpen(); }, 5));
    EXPECT_FALSE(left());
    // One second with the popup open and no answer.
    stepFrames(20);
    EXPECT_FALSE(left()) << "the flow waits for the answer";
    consent->Accept();
    ASSERT_TRUE(stepUntil([&] { return left(); }, 1));
    EXPECT_TRUE(gd->GetGDPRPopupWasShown());
}

TEST_F(LoadingFlow, ConsentSwitchedOffRemotelyCountsAsGivenAndLeavesOneFrameLater) {
    remoteOverlay(R"({"GDPR_Popup_Android": {"Enabled": "false"}})");
    load();
    backendUp();
    // Stops at the first frame in which the consent counts as given. The flow is still there in
    // that frame and leaves in the next, so a longer wait here would miss the step between.
    ASSERT_TRUE(stepUntil([&] { return gd->GetGDPRPopupWasShown(); }, 5));
    EXPECT_FALSE(consentOpen());
    EXPECT_TRUE(gd->GetGDPRPersonalizedAds());
    EXPECT_TRUE(gd->GetGDPRAnalyticsAndSupport());
    EXPECT_FALSE(left());
    stepFrames(1);
    EXPECT_TRUE(left());
}

TEST_F(LoadingFlow, WithoutAConnectionServiceThePopupComesAfterFortySecondsAndItsRetryGoesOn) {
    load();
    // With consent settled, the missing connection service is what keeps the flow from leaving.
    answeredConsentBefore();
    // The pair of waits brackets the limit: nothing for about 39.5 s, then the popup within the
    // next second.
    ASSERT_FALSE(stepUntil([&] { return popup->IsOpened(); }, 39.5f)) << "not before 40 s";
    ASSERT_TRUE(stepUntil([&] { return popup->IsOpened(); }, 1.0f));
    EXPECT_TRUE(popupShows("SWRVE_MAITANANCE"));
    EXPECT_EQ(textOf(popup->HeaderText), english("INFO"));
    EXPECT_EQ(textOf(popup->PopupText), upperEnglish("SYS_NO_CONNECTION_MESSAGE") + "\n(error: 2.100.0)");
    EXPECT_EQ(textOf(popup->OkButtonText), english("SYS_NO_CONNECTION_RETRY"));
    EXPECT_TRUE(buttonShown(popup->BackButton)) << "exit stays available";
    EXPECT_EQ(textOf(popup->BackButtonText), english("EXIT"));
    EXPECT_TRUE(buttonShown(popup->AdditionalButton));
    EXPECT_EQ(textOf(popup->AdditionalButtonText), english("REPORT_ISSUE"));
    // This popup does not set the hold flag, unlike those for missing remote configuration and
    // back-end errors.
    EXPECT_FALSE(LoadSceneChange::holdOnLoading);

    // A retry with nothing fixed: the popup goes, and comes back after another 40 s.
    popup->OnOkClick();
    EXPECT_FALSE(popup->IsOpened());
    // The retry starts the 40 seconds afresh, so the same bracket holds a second time.
    ASSERT_FALSE(stepUntil([&] { return popup->IsOpened(); }, 39.5f));
    ASSERT_TRUE(stepUntil([&] { return popup->IsOpened(); }, 1.0f));

    // The back end comes up; the retry lets the start go on.
    backendUp();
    popup->OnOkClick();
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_TRUE(stepUntil([&] { return left(); }, 3));
}

TEST_F(LoadingFlow, WithoutABackEndManagerThePlayerIsToldToo) {
    load();
    // Removes the manager before the next frame. The manager pointer dangles from here on, so
    // backendUp() cannot be used in this test.
    destroyImmediate(manager->gameObject());
    ASSERT_TRUE(stepUntil([&] { return popup->IsOpened(); }, 41));
    EXPECT_NE(textOf(popup->PopupText).find("(error: 2.100.0)"), std::string::npos);
}

TEST_F(LoadingFlow, RemoteConfigurationMissingForFiftySecondsHoldsTheStartWithItsCode) {
    struct Case {
        int sdkError;
        std::string message;
        std::string code;
    };
    // The SDK's error number becomes the middle part of the code, so 42 gives 1.42.0, while -1
    // without a message gives 1.503.0.
    for (const Case& c : std::vector<Case>{{-1, "", "1.503.0"}, {42, "quota exceeded", "1.42.0"}}) {
        SCOPED_TRACE(c.code);
        // The test framework has already run SetUp once, so each case first tears that down.
        // Without a fresh start, the clock and the hold flag of the first case would run on into
        // the second.
        TearDown();
        SetUp();
        load();
        platform::AnalyticsSDK::instance()->setErrorMode(c.sdkError, c.message);
        // Needed to see the right popup: without a connection service, the one after 40 seconds
        // would open before this one at 50.
        backendUp();
        ASSERT_FALSE(stepUntil([&] { return popup->IsOpened(); }, 49.5f));
        ASSERT_TRUE(stepUntil([&] { return popup->IsOpened(); }, 1.5f));
        EXPECT_TRUE(LoadSceneChange::holdOnLoading);
        EXPECT_EQ(textOf(popup->PopupText), upperEnglish("SWRVE_MAINTENANCE") + "\n(error: " + c.code + ")");
        // The additional button hands the bare code and the SDK's own message to the error report,
        // not the text shown to the player.
        popup->OnAdditionalClick();
        auto* reporting = popup->getComponent<ErrorReporting>();
        EXPECT_EQ(reporting->ErrorCodeToReport, c.code);
        EXPECT_EQ(reporting->AdditionalDataToReport, c.message);
    }
}

TEST_F(LoadingFlow, RemoteConfigurationArrivingLateGoesOnAfterTheRetry) {
    load();
    platform::AnalyticsSDK::instance()->setErrorMode(-1, "");
    backendUp();
    answeredConsentBefore();
    ASSERT_TRUE(stepUntil([&] { return popup->IsOpened(); }, 51));
    platform::AnalyticsSDK::instance()->clearErrorMode();
    // Two seconds for the resources to arrive. The flow stays held all the same, because the open
    // popup must be answered first.
    stepFrames(40);
    EXPECT_TRUE(Utils::isSwrveInitializedAndDownloadedResources());
    EXPECT_FALSE(left()) << "late configuration alone does not unblock the start";
    popup->OnOkClick();
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_TRUE(stepUntil([&] { return left(); }, 2));
}

TEST_F(LoadingFlow, OfflineTheRemoteConfigurationClockStands) {
    Application::setInternetReachability(NetworkReachability::NotReachable);
    load();
    platform::AnalyticsSDK::instance()->setErrorMode(-1, "");
    backendUp();
    // These 1200 frames go well past the 50-second limit, yet the clock stays at 0 and no popup
    // opens.
    stepFrames(static_cast<int>(60 / frameTime()));
    EXPECT_FLOAT_EQ(flow->swrveResponseTime, 0.0f);
    EXPECT_FALSE(popup->IsOpened());
}

struct BackendErrorCase {
    const char* name;
    bool maintenance;
    std::string serverMessage;
    // Left empty when the server sends no text; the test then builds the expected text from the
    // default maintenance message.
    std::string expectedText;  // with the English texts in
    const char* okLabelId;
    // False where OK means exit, so the test ends that case at the popup.
    bool retry;
};

TEST_F(LoadingFlow, BackEndErrorsAfterTheTutorialHoldTheStartWithTheirPopup) {
    const std::vector<BackendErrorCase> cases = {
        {"maintenance", true, "Back at noon", "Back at noon\n(error: 2.510.0)", "EXIT", false},
        {"maintenance without text", true, "", "", "EXIT", false},
        {"not connected", false, "Lost the servers", "Lost the servers\n(error: 2.100.0)", "SYS_NO_CONNECTION_RETRY",
         true},
    };
    for (const BackendErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        load();
        completeTutorial();
        auto service = backendUp();
        // The maintenance flag is enough to open the popup by itself, as the case with the empty
        // message shows. It also decides the code: 2.510.0 with it, 2.100.0 without.
        service->ErrorIsMaitananceMessage = c.maintenance;
        service->ServerErrorMessage = c.serverMessage;
        ASSERT_TRUE(stepUntil([&] { return popup->IsOpened(); }, 2));
        EXPECT_TRUE(popupShows("QUOR_MAITANANCE"));
        const std::string expected =
            c.expectedText.empty() ? english("SWRVE_MAINTENANCE") + "\n(error: 2.510.0)" : c.expectedText;
        EXPECT_EQ(textOf(popup->PopupText), expected);
        EXPECT_EQ(textOf(popup->OkButtonText), english(c.okLabelId));
        EXPECT_FALSE(buttonShown(popup->BackButton));
        EXPECT_TRUE(LoadSceneChange::holdOnLoading);
        EXPECT_TRUE(service->ServerErrorMessage.empty()) << "each message opens one popup";
        EXPECT_FALSE(AdvertisementManager::InterstitialSystemActive) << "no interstitials over an error";
        if (!c.retry) continue;
        popup->OnOkClick();
        EXPECT_FALSE(LoadSceneChange::holdOnLoading);
        EXPECT_FALSE(popup->IsOpened());
        // Consent is settled only now, after the error popup has closed, so that nothing else
        // keeps the flow from leaving.
        answeredConsentBefore();
        ASSERT_TRUE(stepUntil([&] { return left(); }, 3));
        EXPECT_TRUE(AdvertisementManager::InterstitialSystemActive) << "restored when leaving";
    }
}

TEST_F(LoadingFlow, ANewPlayerJustWaitsForTheBackEnd) {
    load();
    auto service = backendUp();
    service->ServerErrorMessage = "Lost the servers";
    // The same two seconds in which the test above sees its popup open. Here the tutorial is not
    // completed, so the message opens nothing.
    stepFrames(40);
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_FALSE(LoadSceneChange::holdOnLoading);
}

TEST_F(LoadingFlow, ABannedPlayerIsToldEvenBeforeTheTutorial) {
    load();
    auto service = backendUp();
    service->QuorPlayerIsBanned = true;
    // The report goes into the error report exactly as it stands, spaces included; the popup
    // itself shows only the general text and the code.
    service->QuorPlayerBannedReport = "Player 7 Banned! (Reason: cheat  ) ";
    ASSERT_TRUE(stepUntil([&] { return popup->IsOpened(); }, 2));
    EXPECT_EQ(textOf(popup->PopupText), english("PLAYER_BANNED") + "\n(error: 2.403.90)");
    popup->OnAdditionalClick();
    auto* reporting = popup->getComponent<ErrorReporting>();
    EXPECT_EQ(reporting->ErrorCodeToReport, "2.403.90");
    EXPECT_EQ(reporting->AdditionalDataToReport, service->QuorPlayerBannedReport);
    popup->OnOkClick();  // back from the copy dialog
    // Once told, the ban does not reopen the popup by itself after a retry.
    popup->OnOkClick();
    // The ban is still set on the service during these frames, so it is the flow that remembers
    // having told the player.
    stepFrames(10);
    EXPECT_FALSE(popup->IsOpened());
}

TEST_F(LoadingFlow, BelowTheMemoryMinimumOnlyTheQuitPopupShows) {
    struct Case {
        int memory;
        bool passes;
    };
    // The limit itself passes: 1600 goes on, and 1599 is stopped.
    for (const Case& c : std::vector<Case>{{1600, true}, {1599, false}}) {
        SCOPED_TRACE(c.memory);
        TearDown();
        SetUp();
        SystemInfo::setSystemMemorySize(c.memory);
        // The social manager is included so that the test can see whether sign-in was started.
        load({.socialManager = true});
        backendUp();
        answeredConsentBefore();
        stepFrames(60);
        EXPECT_EQ(left(), c.passes);
        EXPECT_EQ(FBManager::fbSDKInitializedEventRaised, c.passes) << "sign-in starts only on a good device";
        if (c.passes) continue;
        EXPECT_TRUE(popupShows("DeviceConfiguractionPopup"));
        EXPECT_EQ(textOf(popup->HeaderText), upperEnglish("DEVICE_CONFIGURATION_TITLE"));
        EXPECT_FALSE(buttonShown(popup->BackButton));
        EXPECT_FALSE(buttonShown(popup->AdditionalButton));
        popup->OnOkClick();
        EXPECT_TRUE(Application::isQuitRequested());
    }
}

TEST_F(LoadingFlow, SignInStartsOnceAsSoonAsTheMemoryCheckPassesEvenBeforeTheBackEnd) {
    load({.socialManager = true});
    int raised = 0;
    FBManager::OnFBSDKInitialized.add([&] { ++raised; });
    ASSERT_TRUE(stepUntil([&] { return FBManager::fbSDKInitializedEventRaised; }, 2));
    EXPECT_FALSE(LoadSceneChange::isBackendReady());
    // backendUp() is not called in this test, and the flow keeps waiting. These two seconds would
    // show a second raise if the flow repeated the call on each frame.
    stepFrames(40);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(LoadSceneChange::socialManagerInitCalled);
}

TEST_F(LoadingFlow, TheLoadingBarFollowsTheStepsUpToTheEnd) {
    load();
    answeredConsentBefore();
    std::vector<float> seen;
    auto run = [&](int frames) {
        // Each value is read before its frame is stepped, and the loop ends once the flow has
        // left, so the last value is from just before leaving and a destroyed flow is never read.
        for (int i = 0; i < frames && !left(); ++i) {
            seen.push_back(flow->loadingProgress());
            stepFrames(1);
        }
    };
    run(20);
    const float beforeBackEnd = seen.back();
    // Only the flag is set, without a connection service, so a single step of the start is
    // completed and the bar must move for that alone.
    QUORManager::IsInitialized = true;
    run(3);
    const float initialised = seen.back();
    backendUp();
    run(60);
    EXPECT_TRUE(left());
    // The bar may stand still between steps but must not go back.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]) << "frame " << i;
    EXPECT_LT(seen.front(), 0.3f);
    EXPECT_GT(initialised, beforeBackEnd);
    // Seven of eight steps make 0.875.
    EXPECT_GE(seen.back(), 7.0f / 8.0f) << "every step but leaving is done just before the flow leaves";
}

} // namespace
} // namespace hm::game
