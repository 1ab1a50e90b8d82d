#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/topbar/NotificationHandler.h"

namespace hm::game {

// On once a day has passed since the shop's free coins were last claimed.
class FreeCoinsNotificationHandler : public NotificationHandler {
    HM_COMPONENT(FreeCoinsNotificationHandler)

public:

    bool IsNotificationActive() override;
};

} // namespace hm::game
