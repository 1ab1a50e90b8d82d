/*
 * Sells an offer a second time with richer contents and grants it when the purchase completes.
 * ShowDoubleOfferPopup builds the doubled copy, points the purchaser at the original's product,
 * fills the labels from the copy and opens the popup. The buy press stores the copy as the pending
 * purchase and then starts buying; SpecialOfferPurchaseCompleted grants the pending items only if
 * the ids match, and closes the popup either way. While open, the popup takes over the Android
 * back button, and CloseDoubleOfferPopup clears that action again.
 */
#include "game/shop/ShopDoubleOfferPopup.h"

#include <memory>

#include "engine/render/SpriteAtlas.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/services/InternetConnectionManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopOffersManager.h"
#include "game/shop/ShopPurchaser.h"
#include "game/shop/ShopTileOffer.h"

namespace hm::game {

// Three items of 100 coins, 20 gems and a chest become four: 200 coins, 40 gems and the chest
// twice. Null items are dropped on the way.
ShopOffer ShopDoubleOfferPopup::Double(const ShopOffer& offerToDouble) {
    ShopOffer copy = offerToDouble.Clone();
    copy.ShopItems.clear();
    ShopOffer::Item firstChest;
    for (const ShopOffer::Item& item : offerToDouble.ShopItems) {
        if (!item) continue;
        // A copy of the item with its asset name, so the grant and the saved pending offer still
        // name the item; the shared asset keeps its amounts.
        auto doubled = std::make_unique<ShopItem>(*item);
        doubled->CoinsAmount *= 2;
        doubled->GemsAmount *= 2;
        ShopOffer::Item owned = ShopOffer::owned(std::move(doubled));
        if (!firstChest && !owned->Chest.empty()) firstChest = owned;
        copy.ShopItems.push_back(owned);
    }
    if (firstChest) copy.ShopItems.push_back(firstChest);
    copy.isDoubled = true;
    return copy;
}

void ShopDoubleOfferPopup::ShowDoubleOfferPopup(const ShopOffer& offerToDouble) {
    doubledOffer = Double(offerToDouble);
    SetProductToPurchaser(offerToDouble);
    SetDataToPopup();
    // Keeps the popup open after the buy press, so that it stays until
    // SpecialOfferPurchaseCompleted closes it.
    AutoCloseOnButtonClick = false;
    Ref<ShopDoubleOfferPopup> self(this);
    if (GameData* gd = GameData::Instance())
        gd->setAndroidBackButtonAction([self] {
            if (self) {
                self->CloseDoubleOfferPopup();
                self->ClosePopup();
            }
        });
    const std::string okLabel = GetButtonTextWithOfferCost(offerToDouble);
    ShowPopup(Localizer::text("SPECIAL_PROMOTION"), Localizer::text("DOUBLE_CONTENT"), kPopupId, okLabel,
              std::string(), std::string(), "", true, false, false,
              [self] {
                  if (self) self->ButtonBuyClicked();
              },
              Action(), Action());
    if (GameObject* close = CloseButton.get()) close->setActive(true);
    SetOnCloseAction([self] {
        if (self) self->CloseDoubleOfferPopup();
    });
}

void ShopDoubleOfferPopup::SetProductToPurchaser(const ShopOffer& offerToDouble) {
    ShopPurchaser* purchaser = activePurchaser.get();
    if (!purchaser) return;
    purchaser->GenerateListOfProducts();
    purchaser->ChangeProductID(ShopManager::GetProductIdPrefix() + offerToDouble.TransactionIdSuffix());
    purchaser->SetProductType(ShopOffersManager::IsOfferNonConsumable(offerToDouble)
                                  ? ShopPurchaser::ProductType::NonConsumable
                                  : ShopPurchaser::ProductType::Consumable);
}

void ShopDoubleOfferPopup::SetDataToPopup() {
    if (!doubledOffer) return;
    // One label serves each kind, so the first item with a nonzero amount supplies it and the loop
    // ends. Items of 0 and 200 coins show 200; with no match the label keeps its text.
    for (const ShopOffer::Item& item : doubledOffer->ShopItems)
        if (item && item->CoinsAmount != 0) {
            if (Text* t = coinsAmount.get()) t->setText(std::to_string(item->CoinsAmount));
            break;
        }
    for (const ShopOffer::Item& item : doubledOffer->ShopItems)
        if (item && item->GemsAmount != 0) {
            if (Text* t = gemsAmount.get()) t->setText(std::to_string(item->GemsAmount));
            break;
        }
    for (const ShopOffer::Item& item : doubledOffer->ShopItems)
        if (TokenCurrencyChest* chest = item ? item->chest() : nullptr) {
            // The 2x is fixed text. It fits because Double lists the first chest item a second
            // time, and this loop also stops at the first chest it can load.
            if (Text* t = chestName.get()) t->setText("2x\n" + Localizer::text(chest->ChestName));
            if (Image* img = chestImg.get(); img && !chest->ChestIcon.empty()) img->setSprite(SpriteAtlas::get(chest->ChestIcon));
            break;
        }
}

std::string ShopDoubleOfferPopup::GetButtonTextWithOfferCost(const ShopOffer& offer) {
    ShopManager* shop = ShopManager::Instance();
    const std::string price =
        shop ? shop->GetLocalizedPriceString(offer.TransactionIdSuffix(), activePurchaser.get()) : Localizer::text("BUY_BUTTON");
    if (!ShopTileOffer::isUsablePrice(price)) {
        CloseDoubleOfferPopup();
        return price;
    }
    return ShopTileOffer::formatText("BUY_NOW_FOR", price);
}

void ShopDoubleOfferPopup::ButtonBuyClicked() {
    ShopManager* shop = ShopManager::Instance();
    ShopPurchaser* purchaser = activePurchaser.get();
    if (!shop || !doubledOffer || !purchaser) return;
    shop->IsPurchase = true;
    // The pending offer is stored before BuyProduct below, since the completion compares its id
    // with the product that was bought. It holds the doubled items, so those are what gets
    // granted.
    shop->GeneratePotencialPurchaseOffer(doubledOffer->TransactionIdSuffix(), purchaser->ProductID(), &*doubledOffer);
    shop->SavePotencialPurchaseOffer("SPECIAL_OFFER", doubledOffer->ShopItems);
    if (auto* own = gameObject()->getComponent<ShopPurchaser>()) own->BuyProduct();
    else purchaser->BuyProduct();
}

void ShopDoubleOfferPopup::SpecialOfferPurchaseCompleted() {
    ShopManager* shop = ShopManager::Instance();
    const PotentialPurchaseOffer* pending = shop ? shop->GetPotencialPurchaseOffer() : nullptr;
    if (shop && pending && shop->GetPurchaseArgs() && shop->GetPurchaseArgs()->id == pending->Id) {
        const std::vector<ShopOffer::Item> items = pending->Offer.ShopItems;
        shop->ConsumeItems(*shop->GetPurchaseArgs(), items, "SpecialOffer");
        CloseDoubleOfferPopup();
        ClosePopup();
        return;
    }
    Ref<ShopDoubleOfferPopup> self(this);
    Ref<ShopPurchaser> purchaser = activePurchaser;
    if (InternetConnectionManager* connection = InternetConnectionManager::Instance())
        if (connection->isActiveAndEnabled()) {
            // The connection manager runs the coroutine, not the popup, which closes right below
            // while the check may still be going. The Refs cover the case that the popup or the
            // purchaser is gone when the answer comes.
            connection->startCoroutine(connection->checkConnection(
                [self] {
                    if (self) self->InformAboutAccountIssue();
                },
                [purchaser] {
                    if (purchaser) purchaser->BreakBuying();
                }));
        }
    CloseDoubleOfferPopup();
    ClosePopup();
}

void ShopDoubleOfferPopup::InformAboutAccountIssue() {
    if (ShopManager* shop = ShopManager::Instance()) shop->ShowPopupShopIsNotInitialized();
}

// Only clears the back-button action; ClosePopup is what closes the window. Code that ends the
// popup calls both, while the close action set in ShowDoubleOfferPopup needs just this one, as the
// popup is closing already.
void ShopDoubleOfferPopup::CloseDoubleOfferPopup() {
    if (GameData* gd = GameData::Instance()) gd->setAndroidBackButtonAction(Callback<>());
}

} // namespace hm::game
