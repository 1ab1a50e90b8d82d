#include "game/presentation/ObjectivePopup.h"

#include "engine/core/GameObject.h"

namespace hm::game {

void ObjectivePopup::onEnable() { startCoroutine(hideLater()); }

Coroutine ObjectivePopup::hideLater() {
    co_await waitForSecondsRealtime(kShowSeconds);
    gameObject()->setActive(false);
}

} // namespace hm::game
