/*
 * Switches a panel and its listed objects on and off together, with isShown turning a repeated
 * Show or Hide into a no-op.
 */
#include "game/menus/navigation/MenuPanel.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/shop/ShopKeysTilesHandler.h"

namespace hm::game {

void MenuPanel::setListedObjectsActive(bool active) {
    for (const Ref<GameObject>& object : ObjectsVisibleWithThisPanel)
        if (GameObject* go = object.get()) go->setActive(active);
}

void MenuPanel::Show() {
    if (isShown) return;
    setListedObjectsActive(true);
    gameObject()->setActive(true);
    isShown = true;
    // Runs last, when the panel and its listed objects have been activated.
    if (ShopKeysTilesHandler* keys = ShopKeysTilesHandlerRef.get()) keys->ShowOrHideDependingOnRank();
}

void MenuPanel::ShowWithoutAnimation() {
    if (isShown) return;
    setListedObjectsActive(true);
    gameObject()->setActive(true);
    tween::Tweens::kill(transform());
    isShown = true;
}

void MenuPanel::Hide() {
    // isShown starts false, so a panel never shown through this class is left as it is.
    if (!isShown) return;
    setListedObjectsActive(false);
    tween::Tweens::kill(transform());
    isShown = false;
    gameObject()->setActive(false);
}

} // namespace hm::game
