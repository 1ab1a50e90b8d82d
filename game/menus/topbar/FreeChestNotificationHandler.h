#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/topbar/NotificationHandler.h"

namespace hm::game {

// The ready badge of a free-chest slot: on while that chest can be opened.
class FreeChestNotificationHandler : public NotificationHandler {
    HM_COMPONENT(FreeChestNotificationHandler)

public:
    int FreeChestDataIndex = 0;
    bool disabledNotification = false;
    bool IsNotificationActive() override;
};

} // namespace hm::game
