/*
 * Drives the popup that presents one offer and grants it once bought. SetDisplayedOffer stores the
 * offer, points the purchaser at its product and starts loading the 3D model and the price.
 * ButtonBuyClicked then records the offer with ShopManager as the pending one, and
 * PurchaseCompleted grants that record, falling back to the displayed offer. The price routine is
 * restarted from several places, since the popup's activation, the offer and the store can become
 * ready in any order.
 */
#include "game/shop/ShopOfferPopupHandler.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/AndroidBackButtonManager.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/Utils.h"
#include "game/menus/fades/FadeManager.h"
#include "game/menus/previews/RenderedToTextureObjectHandler.h"
#include "game/shop/Shop3DOfferUIHandler.h"
#include "game/shop/Shop3dOfferPrefabsInitializer.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopOffersManager.h"
#include "game/shop/ShopPurchaser.h"
#include "game/shop/ShopTileOffer.h"

namespace hm::game {

namespace {

void setFade(bool on) {
    if (FadeManager* fades = FadeManager::Instance())
        if (GameObject* fade = fades->Fade.get()) fade->setActive(on);
}

} // namespace

void ShopOfferPopupHandler::start() {
    ShopManager* shop = ShopManager::Instance();
    if (shop && shop->IsInitialized()) {
        initialize();
    } else if (shop) {
        // The store is not ready yet, so the price is requested again when it reports in. The flag
        // records that there is a registration to undo, either in initialize or in onDestroy.
        shop->InitializationCompleted.add(this, &ShopOfferPopupHandler::initialize);
        _initRegistered = true;
    }
    if (ShopPurchaser* purchaser = ActivePurchaser.get()) {
        // The fade stays up from the start of a purchase until it fails or ClosePopup takes it
        // down.
        purchaser->OnPurchaseStarted.add([] { setFade(true); });
        purchaser->OnPurchaseFailed.add([](const ShopPurchaser::Product&, ShopPurchaser::FailureReason) { setFade(false); });
    }
}

void ShopOfferPopupHandler::onDestroy() {
    if (_initRegistered)
        if (ShopManager* shop = ShopManager::Instance()) shop->InitializationCompleted.remove(this, &ShopOfferPopupHandler::initialize);
}

void ShopOfferPopupHandler::initialize() {
    if (gameObject()->activeInHierarchy()) startPriceRoutine();
    if (_initRegistered)
        if (ShopManager* shop = ShopManager::Instance()) shop->InitializationCompleted.remove(this, &ShopOfferPopupHandler::initialize);
    _initRegistered = false;
}

void ShopOfferPopupHandler::onEnable() {
    Transform* t = transform();
    // The authored scale is read only on the first enable. Reading it again after the popup was
    // hidden in mid-tween would take a half-animated size as the target.
    if (!_hasScale) {
        _scale = t->localScale();
        _hasScale = true;
    }
    t->setLocalScale(Vector3(2.5f, 2.5f, 2.5f));
    tween::DOScale(t, _scale, 0.25f)->SetEase(tween::Ease::OutBack)->SetUpdate(true);
    startPriceRoutine();
    if (AndroidBackButtonManager* back = AndroidBackButtonManager::Instance()) {
        // The back button can keep this callback longer than the popup lives, so the Ref is tested
        // before use.
        Ref<ShopOfferPopupHandler> self(this);
        back->SetAndroidBackButton([self] {
            if (self) self->ClosePopup();
        });
    }
}

void ShopOfferPopupHandler::startPriceRoutine() {
    // An offer may be set while the popup is inactive; onEnable calls this again and picks up the
    // stored offer.
    if (!isActiveAndEnabled()) return;
    // Only one routine may write the price text, otherwise an earlier offer's retries could
    // overwrite the current price.
    if (_price.isRunning()) stopCoroutine(_price);
    _price = startCoroutine(ShopTileOffer::showPriceWithRetries(
        displayedOffer ? displayedOffer->TransactionIdSuffix() : std::string(), ActivePurchaser, BuyNowForText));
}

void ShopOfferPopupHandler::SetDisplayedOffer(const ShopOffer& shopOffer) {
    if (GameObject* indicator = LoadingIndicator.get()) indicator->setActive(true);
    // Stored as a copy, so the caller's offer may go away, though the item objects stay shared. It
    // must be set before startPriceRoutine, which reads the suffix from it.
    displayedOffer = shopOffer;
    if (ShopPurchaser* purchaser = ActivePurchaser.get()) {
        purchaser->GenerateListOfProducts();
        purchaser->ChangeProductID(ShopManager::GetProductIdPrefix() + shopOffer.TransactionIdSuffix());
        purchaser->SetProductType(ShopOffersManager::IsOfferNonConsumable(shopOffer)
                                      ? ShopPurchaser::ProductType::NonConsumable
                                      : ShopPurchaser::ProductType::Consumable);
    }
    if (game::RenderedToTextureObjectHandler* renderer = RenderedToTexture.get()) {
        Ref<ShopOfferPopupHandler> self(this);
        // Set before ShowOfferObject, so that a load finishing at once still finds its callback.
        renderer->OnOfferObjectAsyncLoadingCompleted = [self](GameObject* loaded) {
            if (self) self->OnLoading3DObjectCompleted(loaded);
        };
        renderer->ShowOfferObject(shopOffer.Rendered3DPrefabName);
    }
    // Without a prefab name there is no model to wait for, so the indicator is hidden here.
    if (shopOffer.Rendered3DPrefabName.empty())
        if (GameObject* indicator = LoadingIndicator.get()) indicator->setActive(false);
    if (game::Shop3DOfferUIHandler* texts = Offer3DUIHandler.get()) texts->SetDisplayedOffer(shopOffer);
    if (GameData* gd = GameData::Instance()) {
        // Showing the offer is enough to mark it seen, and this is saved at once, whether or not
        // it is bought.
        gd->AddSeenOfferPopup(shopOffer.TransactionIdSuffix());
        gd->savePlayerData();
    }
    startPriceRoutine();
}

void ShopOfferPopupHandler::SetHeaderText(const std::string& headerText) {
    if (game::Shop3DOfferUIHandler* texts = Offer3DUIHandler.get())
        if (Text* header = texts->HeaderText.get()) header->setText(headerText);
}

void ShopOfferPopupHandler::OnLoading3DObjectCompleted(GameObject* loadedObject) {
    // A null object skips the placement but still hides the indicator below.
    if (loadedObject && displayedOffer)
        if (auto* placer = loadedObject->getComponent<Shop3dOfferPrefabsInitializer>()) placer->SetOffer(*displayedOffer);
    if (GameObject* indicator = LoadingIndicator.get()) indicator->setActive(false);
}

// Records what is about to be bought; this method does not start the purchase itself. A missing
// name is filled in on the stored offer, so it also goes into the saved record.
void ShopOfferPopupHandler::ButtonBuyClicked() {
    ShopManager* shop = ShopManager::Instance();
    ShopPurchaser* purchaser = ActivePurchaser.get();
    if (!shop || !displayedOffer || !purchaser) return;
    if (displayedOffer->Name.empty()) displayedOffer->Name = "CUSTOM_OFFER";
    shop->GeneratePotencialPurchaseOffer(displayedOffer->TransactionIdSuffix(), purchaser->ProductID(), &*displayedOffer);
    shop->SavePotencialPurchaseOffer(displayedOffer->Name, displayedOffer->ShopItems);
}

void ShopOfferPopupHandler::PurchaseCompleted() {
    ShopManager* shop = ShopManager::Instance();
    GameData* gd = GameData::Instance();
    const PotentialPurchaseOffer* pending = shop ? shop->GetPotencialPurchaseOffer() : nullptr;
    if (shop && shop->GetPurchaseArgs()) {
        // Copied by value, because pending points into ShopManager's own record, which may be
        // reset while the items are granted. The pending offer comes first, as the displayed one
        // may have changed since the buy click. With neither, the offer is empty and lists no
        // items.
        const ShopOffer offer = pending ? pending->Offer : (displayedOffer ? *displayedOffer : ShopOffer());
        shop->ConsumeItems(*shop->GetPurchaseArgs(), offer.ShopItems, "");
        if (gd) {
            gd->SpecialOfferTimestamp(Utils::getSystemTimestamp());
            // An achievement offer is marked as seen under both its own id and its product suffix.
            if (!offer.AchievementOfferId.empty()) gd->AddSeenSpecialOfferId(offer.AchievementOfferId);
            gd->AddSeenSpecialOfferId(offer.TransactionIdSuffix());
        }
        if (ShopOffersManager* offers = ShopOffersManager::Instance()) offers->RemovePurchasedDisplayedOffer();
        if (GameObject* root = MainObject.get()) root->setActive(false);
    } else {
        ShopTileOffer::reportStoreNotReady(ActivePurchaser);
    }
    if (gd) gd->setAndroidBackButtonAction(Callback<>());
}

// Hides the popup without touching the displayed offer or ShopManager's pending one, so a purchase
// reported later can still find what was bought.
void ShopOfferPopupHandler::ClosePopup() {
    if (AndroidBackButtonManager* back = AndroidBackButtonManager::Instance()) back->SetAndroidBackButton(Callback<>());
    setFade(false);
    if (GameObject* root = MainObject.get()) root->setActive(false);
}

} // namespace hm::game
