#include "game/shop/ShopNotificationHandler.h"

#include <string>

namespace hm::game {

int ShopNotificationHandler::countActive() const {
    int count = 0;
    for (const Ref<NotificationHandler>& handler : NotificationHandlers)
        if (NotificationHandler* h = handler.get(); h && h->IsNotificationActive()) ++count;
    return count;
}

void ShopNotificationHandler::update() {
    const int count = countActive();
    if (count == prevNumberOfNotifications) return;
    // Every change is remembered, none only the positive ones: a badge that went to none and back
    // to the count it had before must show again.
    prevNumberOfNotifications = count;
    if (count > 0)
        if (Text* amount = NotificationsAmountText.get()) amount->setText(std::to_string(count));
    if (GameObject* badge = NotificationObject.get()) badge->setActive(count > 0);
}

} // namespace hm::game
