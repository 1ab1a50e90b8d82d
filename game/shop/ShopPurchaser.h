#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "platform/store/InAppStore.h"

namespace hm::game {

// The real-money purchase component of a tile, popup or service: it sells one store product, shows
// its price and reacts only to the result of a purchase it started itself, so every tile of the
// shop, an open popup and the deep-link purchaser can be enabled at once.
class ShopPurchaser : public Behaviour {
    HM_COMPONENT(ShopPurchaser)

public:
    using Product = platform::InAppStore::Product;
    using FailureReason = platform::InAppStore::FailureReason;
    using ProductType = platform::InAppStore::ProductType;

    enum class ProductList {
        NONE = 0,
        SMALL_HC = 1,
        MEDIUM_HC = 2,
        LARGE_HC = 3,
        HUGE_HC = 4,
        COLLOSAL_HC = 5,
        WELCOME_OFFER = 6,
        SPE_OFF_S = 7,
        SPE_OFF_M = 8,
        SPE_OFF_L = 9,
        SPE_OFF_XL = 10,
        SPE_OFF_XXL = 11,
        SPE_OFF_XXXL = 12,
        PREREGISTRATION_REWARDS = 13,
        WELCOME_OFFER_BIG = 14,
        SUBSCRIPTION = 15,
        LIVE_OFFER_1 = 16,
    };

    Event<> OnPurchaseStarted;
    // The owner's grant handler. With none bound the purchaser grants the pending offer itself;
    // the fade is switched off by the purchaser either way, so nobody binds only that here.
    Event<const Product&> OnPurchaseComplete;
    Event<const Product&, FailureReason> OnPurchaseFailed;

    Ref<Text> priceText;
    ProductList packageKey = ProductList::NONE;
    ProductType typeOfProduct = ProductType::Consumable;

    ProductType TypeOfProduct() const { return typeOfProduct; }
    void SetProductType(ProductType type) { typeOfProduct = type; }
    bool IsPurchaserReady() const { return isPurchaserReady; }
    void IsPurchaserReady(bool ready) { isPurchaserReady = ready; }
    const std::string& ProductID() const { return productID; }
    void ProductID(const std::string& id) { productID = id; }

    void GenerateListOfProducts();
    void ChangeProductID(const std::string& newID);
    void ResetPurchaser();
    // The buy button.
    void BuyProduct();
    void ContinueByuing();
    void BreakBuying();
    void BuyProductID(const std::string& productId);
    // Asks whether the store is up; restoring itself is the shop manager's.
    void RestorePurchases();
    void UpdateText();
    void SetBackgroundFade(bool fadeEnabled);
    void InternalStartRestore();
    void InternalRestoreFinished(bool success);

    void CompletePurchase(const Product& product);
    void FailPurchase(const Product& product, FailureReason reason);
    // The grant of the pending offer when nobody bound the completion.
    void UnknownOfferPurchaseCompleted(const Product& product);

    // Points the purchaser at a reported product and makes it busy, so that it grants the result
    // (the shop manager's own purchaser, for purchases nobody in the scene started).
    void PrepareFor(const std::string& id, ProductType type);

    // The product table's full id of a key ("none" for NONE).
    static std::string fullIdOf(ProductList key);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    std::vector<std::pair<ProductList, std::string>> dictOfProducts;
    bool tableBuilt = false;
    bool isPurchaserReady = true;
    std::string productID;
};

} // namespace hm::game
