/*
 * Binds the back key to the close action while shown and, on disable, releases it only if no one
 * else has bound it since. Rating opens the store page and then leaves by the same close path.
 */
#include "game/menus/popups/RateUsPopupHandler.h"

#include "engine/app/Application.h"
#include "game/core/GameData.h"

namespace hm::game {

void RateUsPopupHandler::onEnable() {
    if (GameData* data = GameData::Instance())
        data->setAndroidBackButtonAction(Callback<>(this, &RateUsPopupHandler::CloseButtonClicked));
}

void RateUsPopupHandler::onDisable() {
    if (GameData* data = GameData::Instance())
        if (data->getAndroidBackButton() == Callback<>(this, &RateUsPopupHandler::CloseButtonClicked))
            data->setAndroidBackButtonAction(Callback<>());
}

void RateUsPopupHandler::RateUsButtonClicked() {
    Application::openURL(GameData::GetStoreGameURL());
    CloseButtonClicked();
}

void RateUsPopupHandler::CloseButtonClicked() {
    // Without GameData nothing is marked, but the prompt still closes.
    if (GameData* data = GameData::Instance()) {
        data->SawRateUsPopup(true);
        data->savePlayerData();
    }
    GameObject* container = PopupContainer.get();
    (container ? container : gameObject())->setActive(false);
}

} // namespace hm::game
