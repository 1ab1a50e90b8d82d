/*
 * Shows the current subscription offer while the popup is enabled and holds the back key for that
 * time. Both the button and the back key lead to ClaimItems, which grants the claim if it is due
 * and then closes the popup.
 */
#include "game/shop/SubscriptionPopupHandler.h"

#include "game/core/GameData.h"
#include "game/menus/fades/FadeManager.h"
#include "game/shop/ShopOffersManager.h"
#include "game/shop/SubscriptionTileHandler.h"

namespace hm::game {

void SubscriptionPopupHandler::onEnable() {
    ShopOffersManager* offers = ShopOffersManager::Instance();
    // Generated anew at each enabling; if none comes back, ClaimItems just closes the popup.
    offer = offers ? offers->GenerateSubscriptionOffer() : std::nullopt;
    if (offer)
        if (Shop3DOfferUIHandler* texts = TextHandler.get()) texts->SetDisplayedOffer(*offer);
    if (GameData* gd = GameData::Instance()) gd->setAndroidBackButtonAction(Callback<>(this, &SubscriptionPopupHandler::ClaimItems));
}

void SubscriptionPopupHandler::onDisable() {
    // Closed by anything else (the menu's popup queue, a scene change): the back key must not
    // keep pointing at a popup that is gone.
    GameData* gd = GameData::Instance();
    // The action is cleared only if it is still this popup's own, so one set since by another
    // screen survives.
    if (gd && gd->getAndroidBackButton() == Callback<>(this, &SubscriptionPopupHandler::ClaimItems))
        gd->setAndroidBackButtonAction(Callback<>());
}

void SubscriptionPopupHandler::ClaimItems() {
    // Tested at the moment of the click, as the state may have changed since the popup opened.
    if (offer && SubscriptionTileHandler::IsSubscriptionActive() && SubscriptionTileHandler::IsClaimDue())
        SubscriptionTileHandler::GrantClaim(*offer);
    if (GameData* gd = GameData::Instance()) gd->setAndroidBackButtonAction(Callback<>());
    ClosePopup();
}

void SubscriptionPopupHandler::ClosePopup() {
    if (FadeManager* fades = FadeManager::Instance())
        if (GameObject* fade = fades->Fade.get()) fade->setActive(false);
    gameObject()->setActive(false);
}

} // namespace hm::game
