#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/menus/topbar/NotificationHandler.h"

namespace hm::game {

// The shop's badge: the number of its notifications that are active, hidden when none is.
class ShopNotificationHandler : public Behaviour {
    HM_COMPONENT(ShopNotificationHandler)

public:
    Ref<Text> NotificationsAmountText;
    Ref<GameObject> NotificationObject;
    std::vector<Ref<NotificationHandler>> NotificationHandlers;
    int prevNumberOfNotifications = -1;

    int countActive() const;

protected:
    void update() override;
};

} // namespace hm::game
