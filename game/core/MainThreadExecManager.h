#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/Behaviour.h"

namespace hm::game {

// Runs actions on the main thread in its next frame update. This is the one door for callbacks
// that arrive from outside the frame loop (the ad service's notifications may come from another
// thread): Exec only appends under a lock, and the manager's update drains the queue completely,
// oldest first, so an action queued by another queued action runs in the same frame.
//
// The first manager becomes the instance and survives scene loads; later copies destroy their own
// object when they wake.
class MainThreadExecManager : public Behaviour {
    HM_COMPONENT(MainThreadExecManager)

public:
    static MainThreadExecManager* Instance();

    // Safe from any thread; never fails. Actions queued while no manager exists wait for the next
    // one. An action that throws is logged and the queue goes on.
    static void Exec(std::function<void()> action);
    // Actions waiting for the next drain.
    static std::size_t pendingCount();

    // Runs the queue until it is empty (the frame update calls it).
    void drain();

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    bool _isInstance = false;
};

} // namespace hm::game
