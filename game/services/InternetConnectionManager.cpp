#include "game/services/InternetConnectionManager.h"

#include <exception>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/backend/SocialSDK.h"
#include "game/backend/SocialSDKLinks.h"
#include "game/devtools/ConsoleCommandManager.h"

namespace hm::game {

namespace {

Ref<InternetConnectionManager> g_instance;

// Clears the running mark when the routine is stopped before its last step (its host went away):
// the periodic checks would otherwise wait for it for good.
struct RunningMark {
    Ref<InternetConnectionManager> owner;
    bool* flag;
    bool armed = true;
    ~RunningMark() {
        if (armed && owner) *flag = false;
    }
};

// The client's state, or none when there is no client or its library cannot answer.
std::optional<EConnectionState> clientState() {
    SocialSDK* sdk = SocialSDK::Instance();
    if (!sdk) return std::nullopt;
    try {
        return sdk->ConnectionState();
    } catch (const std::exception& e) {
        Debug::logError(std::string("InternetConnectionManager: the back-end state cannot be read: ") + e.what());
        return EConnectionState::Disconnected;
    }
}

} // namespace

InternetConnectionManager* InternetConnectionManager::Instance() { return g_instance.get(); }

bool InternetConnectionManager::deviceReachable() {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

void InternetConnectionManager::awake() {
    const bool first = !g_instance || g_instance.get() == this;
    if (first) {
        _isInstance = true;
        g_instance = this;
        dontDestroyOnLoad(gameObject());
        // The back-end client asks the monitor before it reconnects.
        Ref<InternetConnectionManager> self(this);
        SocialSDKLinks::internetReachability = [self] {
            return self ? self->getInternetReachability() : deviceReachable();
        };
    }
    // Every copy, a duplicate about to go included, sets the period of the surviving instance.
    const bool inMission = GameObject::find("LevelController") != nullptr;
    g_instance->setCheckConnectionInterval(inMission ? ingameConnectionCheckInterval : connectionCheckInterval);
    if (!first) destroy(gameObject());
}

void InternetConnectionManager::start() {
    if (!_isInstance) return;
    ConsoleCommandManager::RegisterConsoleCommand("net", ConsoleCommandManager::NoArgHandler([] {}),
                                                  "display information about connection");
    _connectionCheckTime = Time::timeAsDouble() + 1.0;
    _internetReachability = true;
    _isConnected = true;
    _connectionChecked = false;
    _checkConnectionRunning = false;
}

void InternetConnectionManager::onDestroy() {
    if (g_instance.get() != this) return;
    g_instance = nullptr;
    SocialSDKLinks::internetReachability = nullptr;
}

void InternetConnectionManager::forceCheckConnection(float delay) {
    _connectionCheckTime = Time::timeAsDouble() + delay;
    _connectionChecked = false;
}

void InternetConnectionManager::update() {
    if (!_isInstance) return;
    const double now = Time::timeAsDouble();
    if (now < _connectionCheckTime) return;
    _connectionCheckTime = now + _connectionCheckInterval;
    if (!deviceReachable()) {
        _internetReachability = false;
        _isConnected = false;
        _connectionChecked = true;
        return;
    }
    _internetReachability = true;
    if (!_checkConnectionRunning) startCoroutine(checkConnection());
}

Coroutine InternetConnectionManager::checkConnection(Action isOnlineAction, Action isOfflineAction) {
    return checkConnectionRoutine(Ref<InternetConnectionManager>(this), std::move(isOnlineAction),
                                  std::move(isOfflineAction));
}

Coroutine InternetConnectionManager::checkConnectionRoutine(Ref<InternetConnectionManager> self, Action isOnlineAction,
                                                            Action isOfflineAction) {
    if (!self) co_return;
    self->_checkConnectionRunning = true;
    RunningMark mark{self, &self->_checkConnectionRunning};
    co_await waitForEndOfFrame();
    for (;;) {
        if (!self) co_return;
        auto state = clientState();
        if (!state || !SocialSDK::IsAnyConnectingState(*state)) break;
        co_await nextFrame();
    }
    auto state = clientState();
    // Sampled again: a caller's check may come long after the last periodic sample, and without a
    // back-end client the device's reachability is all there is to go on.
    const bool reach = deviceReachable();
    self->_internetReachability = reach;
    const bool online = reach && (!state || static_cast<int>(*state) > 9);
    self->_isConnected = online;
    try {
        if (online && isOnlineAction) isOnlineAction();
        if (!online && isOfflineAction) isOfflineAction();
    } catch (const std::exception& e) {
        Debug::logError(std::string("InternetConnectionManager: a check's action failed: ") + e.what());
    }
    mark.armed = false;
    if (!self) co_return;
    self->_connectionChecked = true;
    self->_checkConnectionRunning = false;
}

} // namespace hm::game
