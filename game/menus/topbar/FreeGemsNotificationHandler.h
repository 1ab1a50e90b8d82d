#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/topbar/NotificationHandler.h"

namespace hm::game {

// On once the free-gems interval has passed since the shop's free gems were last claimed.
class FreeGemsNotificationHandler : public NotificationHandler {
    HM_COMPONENT(FreeGemsNotificationHandler)

public:

    bool IsNotificationActive() override;
};

} // namespace hm::game
