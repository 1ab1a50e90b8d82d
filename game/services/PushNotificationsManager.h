#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// The local-notification scheduler. Only its place in the forced quit exists so far; scheduling,
// channels and the stored list arrive with the notifications service.
class PushNotificationsManager : public Behaviour {
    HM_COMPONENT(PushNotificationsManager)

public:
    // None while no scheduler object exists.
    static PushNotificationsManager* Instance();

    // The scheduler's step before the app quits (nothing to flush yet).
    void OnApplicationQuit() {}

protected:
    void awake() override;
    void onDestroy() override;
};

} // namespace hm::game
