#include "game/shop/ShopPurchaser.h"

#include "engine/app/Debug.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopOffersManager.h"

namespace hm::game {

void ShopPurchaser::onEnable() {
    _ready = true;
    if (ShopManager* shop = ShopManager::Instance()) {
        shop->PurchaseCompleted.add(this, &ShopPurchaser::CompletePurchase);
        shop->PurchaseFaild.add(this, &ShopPurchaser::FailPurchase);
    }
}

void ShopPurchaser::onDisable() {
    if (ShopManager* shop = ShopManager::Instance()) {
        shop->PurchaseCompleted.remove(this, &ShopPurchaser::CompletePurchase);
        shop->PurchaseFaild.remove(this, &ShopPurchaser::FailPurchase);
    }
}

void ShopPurchaser::PrepareFor(const std::string& id, ProductType type) {
    productID = id;
    typeOfProduct = type;
    _ready = false;
}

void ShopPurchaser::BuyProductID(const std::string& id) {
    ShopManager* shop = ShopManager::Instance();
    if (shop && shop->IsInitialized() && _ready) {
        _ready = false;
        const Product* product = shop->GetProduct(id);
        if (product && product->availableToPurchase) {
            shop->InitiatePurchaseOnShopManager(*product);
            return;
        }
    }
    if (shop) shop->ShowPopupShopIsNotInitialized();
}

void ShopPurchaser::CompletePurchase(const Product& product) {
    if (_ready) return;
    if (OnPurchaseComplete.count() > 0) OnPurchaseComplete.invoke(product);
    else UnknownOfferPurchaseCompleted(product);
    _ready = true;
}

void ShopPurchaser::FailPurchase(const Product& product, FailureReason reason) {
    if (_ready) return;
    OnPurchaseFailed.invoke(product, reason);
    _ready = true;
}

void ShopPurchaser::UnknownOfferPurchaseCompleted(const Product& product) {
    Debug::log("PSHOP: UnknownOfferPurchaseCompleted(): id=" + product.id + " transactionId=" + product.transactionId +
               " type=" + platform::InAppStore::typeName(product.type) + " storeId=" + product.storeSpecificId);
    ShopManager* shop = ShopManager::Instance();
    const PotentialPurchaseOffer* pending = shop ? shop->GetPotencialPurchaseOffer() : nullptr;
    if (!pending) return;
    const ShopOffer offer = pending->Offer;
    shop->ConsumeItems(product, offer.ShopItems, "");
    GameData* gd = GameData::Instance();
    if (!gd) return;
    if (offer.Name == "CUSTOM_OFFER") {
        gd->CustomOfferTimestamp(Utils::getSystemTimestamp());
        gd->AddSeenSpecialOfferId(offer.TransactionIdSuffix());
        gd->DisplayedCustomOfferIndex(gd->DisplayedCustomOfferIndex() + 1);
    } else if (offer.Name == "SPECIAL_OFFER") {
        gd->SpecialOfferTimestamp(Utils::getSystemTimestamp());
        gd->AddSeenSpecialOfferId(offer.TransactionIdSuffix());
        if (ShopOffersManager* offers = ShopOffersManager::Instance()) offers->RemovePurchasedDisplayedOffer();
    }
}

} // namespace hm::game
