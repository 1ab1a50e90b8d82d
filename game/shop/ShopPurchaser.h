#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "platform/store/InAppStore.h"

namespace hm::game {

// The real-money purchase component of a tile, popup or service: it sells one store product and
// reacts only to the result of a purchase it started itself. Only the part the shop manager and
// the purchase flow need so far; the price label and the buy button's checks arrive with the
// shop screen.
class ShopPurchaser : public Behaviour {
    HM_COMPONENT(ShopPurchaser)

public:
    using Product = platform::InAppStore::Product;
    using FailureReason = platform::InAppStore::FailureReason;
    using ProductType = platform::InAppStore::ProductType;

    Event<> OnPurchaseStarted;
    // Bound by the owning tile or popup, which grants the pending offer; with none bound the
    // purchaser grants it itself.
    Event<const Product&> OnPurchaseComplete;
    Event<const Product&, FailureReason> OnPurchaseFailed;

    std::string productID;
    ProductType typeOfProduct = ProductType::Consumable;

    bool isPurchaserReady() const { return _ready; }
    void ChangeProductID(const std::string& newID) { productID = newID; }
    void SetProductType(ProductType type) { typeOfProduct = type; }
    // Points the purchaser at a reported product and makes it busy, so that it grants the result.
    void PrepareFor(const std::string& id, ProductType type);

    // Asks the store for the product when the shop is up and this purchaser is idle.
    void BuyProductID(const std::string& id);
    void CompletePurchase(const Product& product);
    void FailPurchase(const Product& product, FailureReason reason);
    // The grant of the pending offer when nobody bound the completion.
    void UnknownOfferPurchaseCompleted(const Product& product);

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    bool _ready = true;
};

} // namespace hm::game
