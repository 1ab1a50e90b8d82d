/*
 * Carries one store purchase from the button to its result. BuyProduct checks the connection,
 * marks the purchase in ShopManager and asks the store for productID; the answer comes back
 * through the manager's two events, which are listened to only while the component is enabled.
 * isPurchaserReady ties it together: it is false only while this purchaser awaits a result, and a
 * ready purchaser ignores results. The product table has to be built before packageKey can be
 * turned into productID.
 */
#include "game/shop/ShopPurchaser.h"

#include "engine/app/Debug.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/Utils.h"
#include "game/menus/fades/FadeManager.h"
#include "game/services/InternetConnectionManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopOffersManager.h"

namespace hm::game {

namespace {

// A null suffix stands for the plain id "none", which gets no prefix.
struct Row {
    ShopPurchaser::ProductList key;
    const char* suffix;
};

// In key order; ChangeProductID walks it in this order.
constexpr Row kRows[] = {
    {ShopPurchaser::ProductList::NONE, nullptr},
    {ShopPurchaser::ProductList::SMALL_HC, "small_hc"},
    {ShopPurchaser::ProductList::MEDIUM_HC, "medium_hc"},
    {ShopPurchaser::ProductList::LARGE_HC, "large_hc"},
    {ShopPurchaser::ProductList::HUGE_HC, "huge_hc"},
    {ShopPurchaser::ProductList::COLLOSAL_HC, "collosal_hc"},
    {ShopPurchaser::ProductList::WELCOME_OFFER, "welcome_offer"},
    {ShopPurchaser::ProductList::SPE_OFF_S, "spe_off_s"},
    {ShopPurchaser::ProductList::SPE_OFF_M, "spe_off_m"},
    {ShopPurchaser::ProductList::SPE_OFF_L, "spe_off_l"},
    {ShopPurchaser::ProductList::SPE_OFF_XL, "spe_off_xl"},
    {ShopPurchaser::ProductList::SPE_OFF_XXL, "spe_off_xxl"},
    {ShopPurchaser::ProductList::SPE_OFF_XXXL, "spe_off_xxxl"},
    {ShopPurchaser::ProductList::PREREGISTRATION_REWARDS, "preregistration_rewards"},
    {ShopPurchaser::ProductList::WELCOME_OFFER_BIG, "welcome_offer_big"},
    {ShopPurchaser::ProductList::SUBSCRIPTION, "subscription.vip"},
    {ShopPurchaser::ProductList::LIVE_OFFER_1, "live_offer_1"},
};

} // namespace

// Reads the constant rows and not dictOfProducts, so it needs no instance and no built table.
// SMALL_HC gives the prefix followed by "small_hc"; NONE and a key without a row both give "none".
std::string ShopPurchaser::fullIdOf(ProductList key) {
    for (const Row& row : kRows)
        if (row.key == key) return row.suffix ? ShopManager::GetProductIdPrefix() + row.suffix : std::string("none");
    return "none";
}

void ShopPurchaser::awake() { GenerateListOfProducts(); }

void ShopPurchaser::onEnable() {
    // Enabling forgets a purchase that was still pending here, so its late result would be
    // ignored.
    isPurchaserReady = true;
    if (ShopManager* shop = ShopManager::Instance()) {
        shop->PurchaseCompleted.add(this, &ShopPurchaser::CompletePurchase);
        shop->PurchaseFaild.add(this, &ShopPurchaser::FailPurchase);
    }
    UpdateText();
}

void ShopPurchaser::onDisable() {
    if (ShopManager* shop = ShopManager::Instance()) {
        shop->PurchaseCompleted.remove(this, &ShopPurchaser::CompletePurchase);
        shop->PurchaseFaild.remove(this, &ShopPurchaser::FailPurchase);
    }
}

// Builds the table once per component, so the prefix is read only on the first call. Later calls
// return at once and leave productID as it is.
void ShopPurchaser::GenerateListOfProducts() {
    if (tableBuilt) return;
    tableBuilt = true;
    const std::string prefix = ShopManager::GetProductIdPrefix();
    dictOfProducts.clear();
    for (const Row& row : kRows)
        dictOfProducts.emplace_back(row.key, row.suffix ? prefix + row.suffix : std::string("none"));
    bool known = false;
    for (const auto& [key, id] : dictOfProducts) known = known || key == packageKey;
    // A packageKey without a row falls back to NONE, so the loop below always finds a row and
    // productID becomes "none".
    if (!known) packageKey = ProductList::NONE;
    for (const auto& [key, id] : dictOfProducts)
        if (key == packageKey) productID = id;
}

// Selects the row whose full id equals newID. An unknown id leaves packageKey alone, and productID
// is then set back to the id of that old key. The price label is not touched; call UpdateText to
// show the new price.
void ShopPurchaser::ChangeProductID(const std::string& newID) {
    GenerateListOfProducts();
    for (const auto& [key, id] : dictOfProducts)
        if (id == newID) {
            packageKey = key;
            break;
        }
    for (const auto& [key, id] : dictOfProducts)
        if (key == packageKey) productID = id;
}

// Drops the selection and makes the purchaser ready, so a result that arrives afterwards is
// ignored. productID keeps its value.
void ShopPurchaser::ResetPurchaser() {
    packageKey = ProductList::NONE;
    isPurchaserReady = true;
}

void ShopPurchaser::BuyProduct() {
    OnPurchaseStarted.invoke();
    // The back button stays off while the purchase runs. SetBackgroundFade(false) turns it on
    // again on the ways out.
    if (GameData* gd = GameData::Instance()) gd->disableAndroidBackButton();
    // Without the connection monitor (a scene that never made one) the store itself answers.
    InternetConnectionManager* connection = InternetConnectionManager::Instance();
    if (!connection || connection->isConnected()) ContinueByuing();
    else BreakBuying();
}

void ShopPurchaser::ContinueByuing() {
    if (ShopManager* shop = ShopManager::Instance())
        if (!shop->IsPurchase) shop->IsPurchase = true;
    BuyProductID(productID);
}

// Ends an attempt before the store was asked: lifts the fade, gives the back button back and
// clears the purchase mark that ContinueByuing or an owner may have set.
void ShopPurchaser::BreakBuying() {
    SetBackgroundFade(false);
    if (ShopManager* shop = ShopManager::Instance()) {
        shop->ShowNoInternetPopup();
        shop->IsPurchase = false;
    }
}

void ShopPurchaser::BuyProductID(const std::string& productId) {
    ShopManager* shop = ShopManager::Instance();
    if (shop && shop->IsInitialized() && isPurchaserReady) {
        const ShopManager::Product* product = shop->GetProduct(productId);
        if (product && product->availableToPurchase) {
            // Must come before the request: CompletePurchase and FailPurchase return early on a
            // ready purchaser, so a result delivered during the call below would be lost.
            isPurchaserReady = false;
            shop->InitiatePurchaseOnShopManager(*product);
            return;
        }
        // Nothing was asked of the store, so nothing will answer: the purchaser stays usable.
        Debug::logWarning("PSHOP: the store does not sell '" + productId + "' now");
        shop->IsPurchase = false;
    }
    SetBackgroundFade(false);
    if (shop) shop->ShowPopupShopIsNotInitialized();
}

void ShopPurchaser::RestorePurchases() {
    if (ShopManager* shop = ShopManager::Instance()) (void)shop->IsInitialized();
}

// Shows the store's localized price, or the general buy text when there is no label price yet: no
// manager, an unknown product or an empty price string.
void ShopPurchaser::UpdateText() {
    Text* label = priceText.get();
    if (!label) return;
    ShopManager* shop = ShopManager::Instance();
    const ShopManager::Product* product = shop ? shop->GetProduct(productID) : nullptr;
    if (product && !product->localizedPriceString.empty()) label->setText(product->localizedPriceString);
    else label->setText(Localizer::text("BUY_BUTTON"));
}

// Fade and back button change together: fade on disables the button, fade off gives it an empty
// action. The button is handled even when there is no fade object.
void ShopPurchaser::SetBackgroundFade(bool fadeEnabled) {
    if (FadeManager* fades = FadeManager::Instance())
        if (GameObject* fade = fades->Fade.get()) fade->setActive(fadeEnabled);
    GameData* gd = GameData::Instance();
    if (!gd) return;
    if (fadeEnabled) gd->disableAndroidBackButton();
    else gd->setAndroidBackButtonAction(Callback<>());
}

// A restore makes the purchaser busy as a purchase does, so products reported meanwhile are
// accepted by CompletePurchase. The first of them makes it ready again.
void ShopPurchaser::InternalStartRestore() {
    if (ShopManager* shop = ShopManager::Instance()) {
        shop->IsPurchase = false;
        shop->IsRestore = true;
    }
    isPurchaserReady = false;
    SetBackgroundFade(true);
}

// The outcome is not looked at; success and failure both end in the same idle state.
void ShopPurchaser::InternalRestoreFinished(bool) {
    SetBackgroundFade(false);
    if (ShopManager* shop = ShopManager::Instance()) shop->IsRestore = false;
    isPurchaserReady = true;
}

void ShopPurchaser::PrepareFor(const std::string& id, ProductType type) {
    GenerateListOfProducts();
    ChangeProductID(id);
    // Set again after ChangeProductID, which would leave the old key's id here when the reported
    // id is not in the table.
    productID = id;
    typeOfProduct = type;
    isPurchaserReady = false;
}

void ShopPurchaser::CompletePurchase(const Product& product) {
    // Every enabled purchaser hears every result. Only the busy one goes on, which keeps one
    // purchase from being granted by several tiles.
    if (isPurchaserReady) return;
    if (OnPurchaseComplete.count() > 0) OnPurchaseComplete.invoke(product);
    else UnknownOfferPurchaseCompleted(product);
    SetBackgroundFade(false);
    // Last, so the purchaser still counts as busy while the grant handlers run.
    isPurchaserReady = true;
}

void ShopPurchaser::FailPurchase(const Product& product, FailureReason reason) {
    if (isPurchaserReady) return;
    // Unlike on completion, bound handlers have to switch the fade off themselves; the purchaser
    // does it only when none is bound.
    if (OnPurchaseFailed.count() > 0) OnPurchaseFailed.invoke(product, reason);
    else SetBackgroundFade(false);
    isPurchaserReady = true;
}

void ShopPurchaser::UnknownOfferPurchaseCompleted(const Product& product) {
    Debug::log("PSHOP: UnknownOfferPurchaseCompleted(): id=" + product.id + " transactionId=" + product.transactionId +
               " type=" + platform::InAppStore::typeName(product.type) + " storeId=" + product.storeSpecificId);
    ShopManager* shop = ShopManager::Instance();
    const PotentialPurchaseOffer* pending = shop ? shop->GetPotencialPurchaseOffer() : nullptr;
    if (!pending) return;
    // A copy, because the pending offer belongs to the shop manager and the offer is still read
    // after the items are consumed.
    const ShopOffer offer = pending->Offer;
    shop->ConsumeItems(product, offer.ShopItems, "");
    GameData* gd = GameData::Instance();
    if (!gd) return;
    // The name decides the bookkeeping: custom and special offers each restart their own timestamp
    // and are marked as seen. An offer with another name only has its items granted.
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
