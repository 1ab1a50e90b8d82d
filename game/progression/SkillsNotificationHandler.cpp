#include "game/progression/SkillsNotificationHandler.h"

namespace hm::game {

void SkillsNotificationHandler::UpdateNotificationStatus() {
    if (GameObject* badge = notificationBadge.get()) badge->setActive(_readyToUpgrade > 0);
}

} // namespace hm::game
