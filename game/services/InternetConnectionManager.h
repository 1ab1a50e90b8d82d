#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/time/Coroutine.h"

namespace hm::game {

// The process-wide answer to "is the game online?": it samples the device's reachability on a fixed
// period and, when the device is reachable, combines it with the back-end client's connection
// state (connected from Connected on). It shows nothing itself: the loading flow and the
// connection watchers poll it and show their popups.
//
// The first copy becomes the instance and survives scene loads. Every copy that is created
// re-chooses the instance's period: the in-mission one when its scene holds an object named
// "LevelController", the menu one otherwise. Checks run on scaled time, so none runs while the
// game is paused.
class InternetConnectionManager : public Behaviour {
    HM_COMPONENT(InternetConnectionManager)

public:
    using Action = std::function<void()>;

    // Settings of the component (seconds).
    float connectionCheckInterval = 5.0f;
    float ingameConnectionCheckInterval = 15.0f;

    static InternetConnectionManager* Instance();

    // A check has completed since start-up (or the last forced recheck) and found the game online.
    bool isConnected() const { return _isConnected && _connectionChecked; }
    bool wasConnectionChecked() const { return _connectionChecked; }
    bool getInternetReachability() const { return _internetReachability; }
    // The next check comes `delay` seconds from now; until it completes the game counts as offline.
    void forceCheckConnection(float delay);
    void setCheckConnectionInterval(float seconds) { _connectionCheckInterval = seconds; }
    float checkConnectionInterval() const { return _connectionCheckInterval; }
    bool isCheckRunning() const { return _checkConnectionRunning; }

    // One check as a frame-stepped routine; exactly one of the actions (when given) runs, once. A
    // caller may host it on its own component: if that component goes away first, the routine
    // stops and the periodic checks go on.
    Coroutine checkConnection(Action isOnlineAction = {}, Action isOfflineAction = {});

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    static Coroutine checkConnectionRoutine(Ref<InternetConnectionManager> self, Action isOnlineAction,
                                            Action isOfflineAction);
    static bool deviceReachable();

    bool _isInstance = false;
    float _connectionCheckInterval = 5.0f;
    double _connectionCheckTime = 0;
    bool _internetReachability = true;
    bool _isConnected = true;
    bool _connectionChecked = false;
    bool _checkConnectionRunning = false;
};

} // namespace hm::game
