#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/menus/topbar/NotificationHandler.h"

namespace hm::game {

// One hint for the two free-chest slots: on while the first chest's badge shows, or while the
// second one's shows and this player opens the second chest by video.
class FreeChestHintHandler : public Behaviour {
    HM_COMPONENT(FreeChestHintHandler)

public:
    Ref<NotificationHandler> FreeChestHandler1;
    Ref<NotificationHandler> FreeChestHandler2;
    Ref<GameObject> NotificationHint;

protected:
    void update() override;
};

} // namespace hm::game
