/*
 * Puts a single gem pack through the same pending-purchase steps as a larger offer. start() writes
 * the gem amount and ties the screen fade to the purchaser's events. The buy press wraps the pack
 * in a one-item offer and stores it as pending, and PurchaseComplete then grants the pack with the
 * purchase arguments held by ShopManager.
 */
#include "game/shop/ShopGemsTileHandler.h"

#include <string>

#include "engine/app/Debug.h"
#include "engine/text/Strings.h"
#include "game/core/GameData.h"
#include "game/menus/fades/FadeManager.h"
#include "game/shop/ShopManager.h"

namespace hm::game {

void ShopGemsTileHandler::start() {
    purchaser = getComponent<ShopPurchaser>();
    if (Text* amount = CurrencyAmountText.get()) amount->setText(std::to_string(ShopItem ? ShopItem->GemsAmount : 0));
    if (ShopPurchaser* p = purchaser.get()) {
        p->OnPurchaseStarted.add(this, &ShopGemsTileHandler::activateFade);
        // The purchaser switches the fade off after a completion itself; only the failure goes
        // through the tile, so that a completion with nobody bound still grants the pending pack.
        Ref<ShopGemsTileHandler> self(this);
        p->OnPurchaseFailed.add([self](const ShopPurchaser::Product&, ShopPurchaser::FailureReason) {
            if (self) self->deactivateFade();
        });
    }
}

void ShopGemsTileHandler::activateFade() {
    FadeManager* fades = FadeManager::Instance();
    if (!fades) return;
    if (GameObject* fade = fades->Fade.get()) fade->setActive(true);
    // Reached only with a FadeManager; without one the back button isn't disabled either.
    if (GameData* gd = GameData::Instance()) gd->disableAndroidBackButton();
}

void ShopGemsTileHandler::deactivateFade() {
    if (FadeManager* fades = FadeManager::Instance())
        if (GameObject* fade = fades->Fade.get()) fade->setActive(false);
}

void ShopGemsTileHandler::ButtonBuyClicked() {
    ShopManager* shop = ShopManager::Instance();
    // Looks the purchaser up again in case start() hasn't set it.
    if (!purchaser) purchaser = getComponent<ShopPurchaser>();
    ShopPurchaser* p = purchaser.get();
    hm::game::ShopItem* pack = ShopItem.get();
    if (!shop || !p || !pack) {
        Debug::logError("ShopGemsTileHandler: " + gameObject()->name() + " has no shop, purchaser or pack");
        return;
    }
    ShopOffer offer;
    offer.Name = pack->Name;
    // The product id without its prefix, in lower case, becomes the suffix. If parseSuffix doesn't
    // know it, the enum field keeps its default and only the text suffix is set.
    const std::string suffix = Strings::toLower(ShopManager::RemovePrefix(p->ProductID()));
    if (std::optional<TransactionIDSuffix> value = ShopOffer::parseSuffix(suffix)) offer.productTransactionIdSuffix = *value;
    offer.TransactionIdSuffix(suffix);
    offer.ShopItems = {ShopOffer::shared(pack)};
    displayedOffer = offer;
    shop->IsPurchase = true;
    // Takes the address of the member and not of the local offer, which ends with this method.
    shop->GeneratePotencialPurchaseOffer(offer.TransactionIdSuffix(), p->ProductID(), &*displayedOffer);
    shop->SavePotencialPurchaseOffer(kPendingOfferName, displayedOffer->ShopItems);
}

void ShopGemsTileHandler::PurchaseComplete() {
    ShopManager* shop = ShopManager::Instance();
    // Without purchase arguments nothing is granted, but the back-button action is cleared all the
    // same.
    if (shop && shop->GetPurchaseArgs()) CompletePurchase(*shop->GetPurchaseArgs());
    if (GameData* gd = GameData::Instance()) gd->setAndroidBackButtonAction(Callback<>());
}

void ShopGemsTileHandler::CompletePurchase(const ShopPurchaser::Product& purchaseArgs) {
    ShopManager* shop = ShopManager::Instance();
    if (!shop || !ShopItem) return;
    shop->ConsumeItem(purchaseArgs, ShopOffer::shared(ShopItem.get()));
}

} // namespace hm::game
