/*
 * Runs while the shop screen is open. Enabling it settles whether the interstitial note stays,
 * starts listening for verified purchases so that buying something can hide the note at once, then
 * reports the visit and fires StoreShown. Disabling it ends the listening. Scroll requests close
 * the chest details first and then move the strip.
 */
#include "game/shop/ShopPanelHandler.h"

#include "game/core/GameData.h"
#include "game/menus/scroll/ScrollToObjectHandler.h"
#include "game/progression/chests/ChestDetailsPanelHandler.h"
#include "game/services/SWRVE.h"
#include "game/shop/ShopManager.h"

namespace hm::game {

void ShopPanelHandler::OpenShop(RectTransform* rectToScroll) {
    CloseChestDetailsIfOpened();
    // -10 asks the scroll handler for its own scroll time.
    if (ScrollToObjectHandler* scroll = scrollHandler.get(); scroll && rectToScroll) scroll->ScrollHorizontally(rectToScroll, -10);
}

// Any other currency does nothing here, not even closing the chest details.
void ShopPanelHandler::OpenShop(GameCurrency currencyToScroll) {
    if (currencyToScroll == GameCurrency::GEMS) OpenShop(hcTile.get());
    else if (currencyToScroll == GameCurrency::COINS) OpenShop(coinsTile.get());
}

void ShopPanelHandler::CloseChestDetailsIfOpened() {
    ChestDetailsPanelHandler* details = chestDetailsPanel.get();
    if (details && details->gameObject()->activeInHierarchy()) details->ClosePanel();
}

void ShopPanelHandler::SendEventEnterStore() {
    SWRVE::SendEvent("menu.store");
    SWRVE::SendUserAttributes(false);
}

// Hides only: nothing in this class shows the note again.
void ShopPanelHandler::ShouldHideInterstitialClosingInfo() {
    GameData* gd = GameData::Instance();
    GameObject* info = interstitialDisablingInfo.get();
    if (!gd || !info) return;
    if (gd->IsPayingUser() || gd->IsRewardedVideoDisabledForGems(-1)) info->setActive(false);
}

void ShopPanelHandler::onEnable() {
    ShouldHideInterstitialClosingInfo();
    // The flag keeps a single subscription and stays false without a manager, so a later enable
    // tries again.
    if (ShopManager* shop = ShopManager::Instance(); shop && !_registered) {
        shop->VerifiedPurchase.add(this, &ShopPanelHandler::ShouldHideInterstitialClosingInfo);
        _registered = true;
    }
    SendEventEnterStore();
    if (!StoreShown.empty()) StoreShown.invoke();
}

void ShopPanelHandler::onDisable() {
    if (!_registered) return;
    if (ShopManager* shop = ShopManager::Instance())
        shop->VerifiedPurchase.remove(this, &ShopPanelHandler::ShouldHideInterstitialClosingInfo);
    _registered = false;
}

} // namespace hm::game
