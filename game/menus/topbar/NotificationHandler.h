#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// A badge on a menu button or shop tile that says something waits there. Its image shows exactly
// while the badge is active; each kind decides when that is (the base: always).
class NotificationHandler : public Behaviour {
    HM_COMPONENT(NotificationHandler)

public:
    Ref<GameObject> NotificationImage;

    virtual bool IsNotificationActive() { return true; }

protected:
    // A single tilt and shrink when the badge appears, so it catches the eye.
    void awake() override;
    void update() override;
};

} // namespace hm::game
