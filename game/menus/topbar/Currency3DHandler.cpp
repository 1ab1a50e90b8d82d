/*
 * Shows the model of the named currency in place of the other one and lets it grow from half size.
 * A call for the currency already on show plays the growth again.
 */
#include "game/menus/topbar/Currency3DHandler.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace hm::game {

void Currency3DHandler::ShowCurrencyModel(GameCurrency currency) {
    GameObject* shown = nullptr;
    GameObject* hidden = nullptr;
    if (currency == GameCurrency::GEMS) {
        shown = hc.get();
        hidden = coin.get();
    } else if (currency == GameCurrency::COINS) {
        shown = coin.get();
        hidden = hc.get();
    } else {
        return;
    }
    // The other model goes even when the wanted one is not assigned.
    if (hidden) hidden->setActive(false);
    if (!shown) return;
    shown->setActive(true);
    Transform* t = shown->transform();
    // A growth left from an earlier call is stopped before the scale is reset, so two tweens do
    // not work on it.
    tween::Tweens::kill(t);
    t->setLocalScale(Vector3(0.5f, 0.5f, 0.5f));
    // OutBack swells a little past full size before it settles.
    tween::DOScale(t, 1.0f, 0.25f)->SetEase(tween::Ease::OutBack)->SetDelay(0.02f);
}

} // namespace hm::game
