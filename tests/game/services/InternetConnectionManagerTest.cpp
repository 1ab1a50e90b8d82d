/*
 * Checks how the connectivity monitor reaches its answer and when it renews it. The answer comes
 * from the device's reachability, faked here, and from the state of the back-end client if one
 * exists. It is refreshed by a periodic check on game time, by a forced check, or by a coroutine
 * that a caller runs on an object of its own. Between checks the previous answer stands, so tests
 * change reachability first and then step frames or force a check. One monitor survives scene
 * loads, and later copies only adjust its period.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "game/backend/DefaultConnectionService.h"
#include "game/backend/SocialSDK.h"
#include "game/backend/SocialSDKLinks.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/services/InternetConnectionManager.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// Empty on purpose: it only owns a coroutine, which ends when this object is destroyed.
struct CheckHost : Behaviour {
    HM_COMPONENT(CheckHost)
};

class ConnectivityMonitor : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        test::flow::resetProcessState();
    }
    InternetConnectionManager* makeMonitor() {
        return GameObject::create("InternetConnectionManager")->addComponent<InternetConnectionManager>();
    }
    static void reachable(bool on) {
        Application::setInternetReachability(on ? NetworkReachability::ReachableViaCarrierDataNetwork
                                                : NetworkReachability::NotReachable);
    }
    // Frames until the monitor says online (none when it never does in `seconds`).
    float secondsUntilOnline(InternetConnectionManager* m, float seconds) {
        const double start = Time::timeAsDouble();
        for (int i = 0; i < static_cast<int>(seconds / frameTime()); ++i) {
            // A monitor that is already online gives 0 and one that never gets there gives -1, so
            // the callers' test for a value above 0 demands a real change from offline to online.
            if (m->isConnected()) return static_cast<float>(Time::timeAsDouble() - start);
            stepFrames(1);
        }
        return -1;
    }
};

TEST_F(ConnectivityMonitor, OfflineUntilTheFirstCheckOneSecondAfterStart) {
    InternetConnectionManager* m = makeMonitor();
    EXPECT_FALSE(m->isConnected());
    EXPECT_FALSE(m->wasConnectionChecked());
    float online = secondsUntilOnline(m, 3);
    // The small tolerance absorbs rounding in the summed frame times, and the upper limit leaves
    // room for the frame in which the check falls.
    EXPECT_GE(online, 1.0f - 1e-3f);
    EXPECT_LE(online, 1.1f);
}

TEST_F(ConnectivityMonitor, ALostNetworkIsOfflineAtTheNextDueCheckWithoutARoutine) {
    InternetConnectionManager* m = makeMonitor();
    ASSERT_GT(secondsUntilOnline(m, 3), 0);
    reachable(false);
    // The first check came at about 1 s and the period is 5 s, so the next is due near 6 s. Four
    // seconds more reach about 5 s, before it; another 1.5 s reach about 6.5 s, past it.
    stepSeconds(4.0f);
    EXPECT_TRUE(m->isConnected()) << "the previous answer holds until the next check";
    stepSeconds(1.5f);
    EXPECT_FALSE(m->isConnected());
    EXPECT_TRUE(m->wasConnectionChecked());
    EXPECT_FALSE(m->getInternetReachability());
    EXPECT_FALSE(m->isCheckRunning());
}

TEST_F(ConnectivityMonitor, NoCheckRunsWhilePausedButAForcedOneStillDoes) {
    InternetConnectionManager* m = makeMonitor();
    ASSERT_GT(secondsUntilOnline(m, 3), 0);
    // With a time scale of 0 game time stands still, so the next check never falls due however
    // many frames pass.
    Time::setTimeScale(0);
    reachable(false);
    stepFrames(500);
    EXPECT_TRUE(m->isConnected()) << "paused: no periodic check";
    m->forceCheckConnection(0);
    // The old online answer is gone as soon as the forced call returns, before another frame runs.
    EXPECT_FALSE(m->isConnected());
    stepFrames(1);
    EXPECT_TRUE(m->wasConnectionChecked());
    EXPECT_FALSE(m->isConnected());
}

TEST_F(ConnectivityMonitor, EachCopyChoosesThePeriodOfTheSurvivingInstance) {
    InternetConnectionManager* m = makeMonitor();
    EXPECT_FLOAT_EQ(m->checkConnectionInterval(), 5.0f);
    // The period follows the scene that the copy wakes in: 15 seconds when it holds a
    // LevelController, 5 when it does not. The copy passes this to the surviving monitor and then
    // destroys itself, so the monitor's period changes although it is not created again.
    SceneManager::registerScene("MonitorMission", [](Scene) {
        GameObject::create("LevelController");
        GameObject::create("InternetConnectionManager")->addComponent<InternetConnectionManager>();
    });
    SceneManager::registerScene("MonitorMenu", [](Scene) {
        GameObject::create("InternetConnectionManager")->addComponent<InternetConnectionManager>();
    });
    SceneManager::loadScene("MonitorMission");
    stepFrames(1);
    EXPECT_EQ(InternetConnectionManager::Instance(), m);
    EXPECT_FLOAT_EQ(m->checkConnectionInterval(), 15.0f);
    EXPECT_EQ(findObjectsOfType<InternetConnectionManager>(true).size(), 1u) << "the copy destroyed itself";
    SceneManager::loadScene("MonitorMenu");
    stepFrames(1);
    EXPECT_FLOAT_EQ(m->checkConnectionInterval(), 5.0f);
}

TEST_F(ConnectivityMonitor, ACallersCheckRunsExactlyOneActionOnceAndAnOfflineDeviceIsOffline) {
    InternetConnectionManager* m = makeMonitor();
    stepFrames(1);
    for (bool online : {true, false}) {
        reachable(online);
        // The sampled reachability feeds the answer; the periodic check samples it.
        m->forceCheckConnection(0);
        stepFrames(2);
        int onlineRuns = 0, offlineRuns = 0;
        // The callbacks write to counters local to this round of the loop, so the check has to
        // finish within the three frames that follow.
        m->startCoroutine(m->checkConnection([&] { ++onlineRuns; }, [&] { ++offlineRuns; }));
        stepFrames(3);
        EXPECT_EQ(onlineRuns, online ? 1 : 0);
        EXPECT_EQ(offlineRuns, online ? 0 : 1);
    }
}

TEST_F(ConnectivityMonitor, ACheckStoppedWithItsHostDoesNotBlockThePeriodicChecks) {
    InternetConnectionManager* m = makeMonitor();
    ASSERT_GT(secondsUntilOnline(m, 3), 0);
    GameObject* hostObject = GameObject::create("Host");
    CheckHost* host = hostObject->addComponent<CheckHost>();
    // The coroutine belongs to the host and not to the monitor. It begins within this call, which
    // is why the check already counts as running on the next line.
    host->startCoroutine(m->checkConnection());
    EXPECT_TRUE(m->isCheckRunning());
    // Destroying the host cuts the check off before its end. The monitor has to notice that by
    // itself, for if the check still counted as running, the forced one below could not start.
    destroyImmediate(hostObject);
    stepFrames(1);
    EXPECT_FALSE(m->isCheckRunning());
    reachable(true);
    m->forceCheckConnection(0);
    stepFrames(2);
    EXPECT_TRUE(m->isConnected());
}

TEST_F(ConnectivityMonitor, TheBackEndClientAsksTheMonitorForReachability) {
    InternetConnectionManager* m = makeMonitor();
    stepFrames(1);
    reachable(false);
    m->forceCheckConnection(0);
    stepFrames(1);
    EXPECT_FALSE(SocialSDKLinks::isReachable());
    destroyImmediate(m->gameObject());
    EXPECT_TRUE(!SocialSDKLinks::internetReachability) << "the link goes with the monitor";
}

TEST_F(ConnectivityMonitor, AReachableDeviceCountsTheBackEndFromConnectedOn) {
    // The native library keeps its state for the whole process, so whatever an earlier test left
    // there is cleared, provided the library is loaded at all.
    if (internal::NativeLibrary::isLoaded()) QUOR_NATIVE(CleanUp)();
    InternetConnectionManager* m = makeMonitor();
    stepFrames(1);
    GameObject* clientObject = GameObject::create("SocialSDK");
    auto* sdk = clientObject->addComponent<SocialSDK>();
    sdk->Initialize(ESCLogLevel::None, false);
    auto connection = sdk->AttachService<DefaultConnectionService>();
    // A client that has not started is disconnected: offline at once, without waiting.
    m->forceCheckConnection(0);
    stepFrames(2);
    EXPECT_TRUE(m->wasConnectionChecked());
    EXPECT_FALSE(m->isConnected());

    connection->Connect(13, "embedded", 1);
    m->forceCheckConnection(0);
    bool sawConnecting = false;
    // Watches each frame on the way, because the connecting state is temporary and could be over
    // if only the end were examined. The limit of 250 frames keeps a client that never connects
    // from hanging the test.
    for (int i = 0; i < 250 && !m->isConnected(); ++i) {
        stepFrames(1);
        if (SocialSDK::IsAnyConnectingState(sdk->ConnectionState())) {
            sawConnecting = true;
            EXPECT_FALSE(m->wasConnectionChecked()) << "the check waits while the client connects";
        }
    }
    EXPECT_TRUE(m->isConnected());
    EXPECT_TRUE(sawConnecting);
    EXPECT_GT(static_cast<int>(sdk->ConnectionState()), 9);
    // The service handle and the client object go first, so that neither is left when the native
    // side beneath them is cleaned up.
    connection.reset();
    destroyImmediate(clientObject);
    QUOR_NATIVE(CleanUp)();
}

} // namespace
} // namespace hm::game
