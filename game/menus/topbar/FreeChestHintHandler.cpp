#include "game/menus/topbar/FreeChestHintHandler.h"

#include "game/core/GameData.h"

namespace hm::game {

namespace {
// A slot counts while its badge is up and showing.
bool on(const Ref<NotificationHandler>& badge) {
    return badge && badge->isActiveAndEnabled() && badge->NotificationImage && badge->NotificationImage->activeSelf();
}
} // namespace

void FreeChestHintHandler::update() {
    GameObject* hint = NotificationHint.get();
    if (!hint) return;
    GameData* data = GameData::Instance();
    const bool active =
        on(FreeChestHandler1) || (on(FreeChestHandler2) && data && !data->IsRewardedVideoDisabledForGems(-1));
    if (hint->activeSelf() != active) hint->setActive(active);
}

} // namespace hm::game
