/*
 * Tests the watcher that tells the player about a lost connection, a ban or maintenance. Each test
 * builds a small scene with the core services, the connection manager and the watcher, then
 * switches the reported reachability and steps frames. The watcher may open its popup by itself or
 * through showPopup with a caller's retry action. Results are read from the popup's texts, the
 * recorded analytics events and the recorded native dialogs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/SceneUi.h"
#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/backend/DefaultConnectionService.h"
#include "game/backend/QUORManager.h"
#include "game/core/CheckInternetConnection.h"
#include "game/core/Utils.h"
#include "game/services/ErrorReporting.h"
#include "game/services/InternetConnectionManager.h"
#include "platform/dialog/NativeDialog.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

using test::flow::buttonShown;
using test::flow::english;
using test::flow::textOf;
using test::flow::upperEnglish;

class ConnectionWatcher : public test::EngineFixture {
protected:
    // Long frames keep the waits short: 30 frames are 1.5 seconds of game time and 200 are 10
    // seconds.
    float frameTime() const override { return 0.05f; }

    void SetUp() override {
        EngineFixture::SetUp();
        test::flow::resetProcessState();
        platform::NativeDialog::resetForTests();
        // In this mode dialogs are kept in a list and answered with press(), so no test waits for
        // a person. The mode is process-wide, hence the reset in TearDown.
        platform::NativeDialog::setMode(platform::NativeDialog::Mode::Recorded);
    }
    void TearDown() override {
        platform::NativeDialog::resetForTests();
        EngineFixture::TearDown();
    }

    void build(const std::string& overlay = {}) {
        // The overlay has to be on disk before the scene creates the services that read remote
        // configuration.
        if (!overlay.empty())
            Files::writeText(Application::persistentDataPath() + "/" + platform::AnalyticsSDK::kOverlayFileName, overlay);
        SceneManager::registerScene("WatcherTest", [](Scene) {
            // The services and managers are created before the watcher, so they exist by the time
            // it first looks for them.
            test::flow::coreServices();
            GameObject::create("QUORManager")->addComponent<QUORManager>();
            GameObject::create("InternetConnectionManager")->addComponent<InternetConnectionManager>();
            Transform* dialogs = content::ui::canvas("PopupCanvas", 100);
            auto* w = GameObject::create("CheckInternetConnection")->addComponent<CheckInternetConnection>();
            w->noConnectionPopup = content::ui::popup(dialogs);
            GameObject* maintenance = GameObject::create("MaintenanceNotice");
            // Starts switched off, so that finding it active later proves the watcher switched it
            // on.
            maintenance->setActive(false);
            w->maintenanceObject = maintenance;
        });
        SceneManager::loadScene("WatcherTest");
        stepFrames(1);
        // Looked up only after the frame has been stepped, when the scene's builder has run and
        // its objects exist.
        watcher = findObjectOfType<CheckInternetConnection>();
        popup = watcher->noConnectionPopup.get();
        GameData::Instance()->SetGDPRAnalyticsAndSupport(true);  // so that analytics events go out
    }

    // Counts over all events recorded so far in the test, so a second loss reads as 2, not 1.
    int connectionOffEvents() const {
        auto events = test::flow::analyticsEvents();
        return static_cast<int>(std::count(events.begin(), events.end(), "internet.connectionOff"));
    }
    static void reachable(bool on) {
        Application::setInternetReachability(on ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                : NetworkReachability::NotReachable);
    }

    CheckInternetConnection* watcher = nullptr;
    PopupHandler* popup = nullptr;
};

TEST_F(ConnectionWatcher, LosingTheConnectionShowsThePopupAndSendsTheEventOncePerLoss) {
    build();
    reachable(false);
    stepFrames(30);
    ASSERT_TRUE(popup->IsOpened());
    EXPECT_EQ(popup->gameObject()->name(), "InternetConnectionCheckPopup");
    EXPECT_EQ(textOf(popup->HeaderText), upperEnglish("SYS_NO_CONNECTION_TITLE"));
    EXPECT_EQ(textOf(popup->PopupText), upperEnglish("SYS_NO_CONNECTION_MESSAGE") + "\n(error: 0.100.0)");
    EXPECT_EQ(textOf(popup->OkButtonText), upperEnglish("SYS_NO_CONNECTION_RETRY"));
    EXPECT_FALSE(buttonShown(popup->BackButton));
    EXPECT_EQ(textOf(popup->AdditionalButtonText), english("REPORT_ISSUE"));
    stepFrames(200);
    EXPECT_EQ(connectionOffEvents(), 1) << "however long the popup stays";

    reachable(true);
    // Reachability is restored before the click, so the new measurement started by the retry
    // succeeds and the popup stays closed.
    popup->OnOkClick();
    EXPECT_FALSE(popup->IsOpened()) << "the retry closes it";
    stepFrames(30);
    EXPECT_TRUE(InternetConnectionManager::Instance()->isConnected());
    EXPECT_FALSE(popup->IsOpened());

    reachable(false);
    stepFrames(120);
    EXPECT_TRUE(popup->IsOpened());
    EXPECT_EQ(connectionOffEvents(), 2) << "a second loss is a second event";
}

TEST_F(ConnectionWatcher, TheRetryMeasuresAgainAndRunsTheCallersAction) {
    build();
    reachable(false);
    stepFrames(30);
    ASSERT_TRUE(popup->IsOpened());
    // The popup the watcher opened by itself carries no action of the test, so it is closed first
    // and reopened with one.
    popup->ClosePopup();
    int retried = 0;
    ASSERT_TRUE(watcher->showPopup(Callback<>([&] { ++retried; })));
    reachable(true);
    popup->OnOkClick();
    EXPECT_EQ(retried, 1);
    // Read before another frame runs: the click itself has to discard the old result. Otherwise
    // the next frame could still see "not connected" and reopen the popup.
    EXPECT_FALSE(InternetConnectionManager::Instance()->wasConnectionChecked()) << "the stale answer is dropped";
    stepFrames(3);
    EXPECT_FALSE(popup->IsOpened()) << "no popup on the old answer";
    EXPECT_TRUE(InternetConnectionManager::Instance()->isConnected());
}

TEST_F(ConnectionWatcher, ABannedPlayerIsToldWhyAndTheEventGoesOut) {
    build();
    auto service = std::make_shared<DefaultConnectionService>();
    service->QuorPlayerIsBanned = true;
    service->QuorPlayerBannedReport = "Player 3 Banned! (Reason: x y z) ";
    // The service is replaced after the scene is built, with reachability untouched, so the ban
    // alone decides what the popup shows.
    QUORManager::Instance()->ConnectionService = service;
    EXPECT_TRUE(watcher->showPopup(Callback<>()));
    EXPECT_EQ(popup->gameObject()->name(), "BAN_REPORT");
    EXPECT_EQ(textOf(popup->PopupText), upperEnglish("PLAYER_BANNED") + "\n(error: 2.403.90)");
    EXPECT_EQ(textOf(popup->OkButtonText), english("OK"));
    EXPECT_EQ(connectionOffEvents(), 1);
    popup->OnOkClick();
    EXPECT_FALSE(popup->IsOpened());
    // Opened a second time because OK closed it. The additional button has to hand the full ban
    // report, not the shortened popup text, to the error reporting on the same object.
    ASSERT_TRUE(watcher->showPopup(Callback<>()));
    popup->OnAdditionalClick();
    EXPECT_EQ(popup->getComponent<ErrorReporting>()->AdditionalDataToReport, service->QuorPlayerBannedReport);
}

TEST_F(ConnectionWatcher, APopupSwitchedOffShowsNothingAndSendsNothing) {
    build();
    watcher->showNoConnectionPopup = false;
    reachable(false);
    stepFrames(40);
    // The return value tells the caller whether anything was shown; here it is false although the
    // connection is down.
    EXPECT_FALSE(watcher->showPopup(Callback<>()));
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_EQ(connectionOffEvents(), 0);
}

TEST_F(ConnectionWatcher, TheNativeDialogWhenRemoteAsksForIt) {
    build(R"({"InternetConnectionPopup": {"ShowNativePopup": "true"}})");
    // The switch is read when a watcher starts: this one starts after remote configuration came.
    stepSeconds(0.5f);
    watcher = GameObject::create("LaterWatcher")->addComponent<CheckInternetConnection>();
    // The later watcher shares the first one's popup, so the check below that it stays closed
    // covers both of them.
    watcher->noConnectionPopup = popup;
    stepFrames(1);
    int retried = 0;
    ASSERT_TRUE(watcher->showPopup(Callback<>([&] { ++retried; })));
    ASSERT_TRUE(platform::NativeDialog::isOpen());
    const auto& shown = platform::NativeDialog::shownDialogs().back();
    EXPECT_EQ(shown.title, english("SYS_NO_CONNECTION_TITLE"));
    EXPECT_EQ(shown.buttons, (std::vector<std::string>{english("SYS_NO_CONNECTION_RETRY")}));
    EXPECT_FALSE(popup->IsOpened());
    // Index 0 is the only button, the retry. Pressing it must run the caller's action and also
    // clear the flag that a native dialog is showing.
    platform::NativeDialog::press(0);
    EXPECT_EQ(retried, 1);
    EXPECT_FALSE(Utils::isNativePopupShowing());
}

TEST_F(ConnectionWatcher, DuringMaintenanceTheNoticeShowsInsteadOfThePopup) {
    build();
    // Set before the connection drops, so the watcher already knows of the maintenance when it
    // notices the loss.
    QUORManager::Instance()->IsQuorInMaintenanceMode = true;
    reachable(false);
    stepFrames(30);
    EXPECT_TRUE(watcher->maintenanceObject->activeSelf());
    EXPECT_FALSE(popup->IsOpened());
}

} // namespace
} // namespace hm::game
