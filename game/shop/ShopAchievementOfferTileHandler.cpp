/*
 * Runs the achievement offer's tile from display to purchase or expiry. Show puts the tile into
 * the scrolling layout and builds its offer, update counts the time down, and Hide takes the tile
 * out and closes the gap. A purchase takes two steps: ButtonBuyClicked records what is being
 * bought, and AchievementOfferPurchaseCompleted grants it once the reported product id matches.
 * The current offer's name, start time and seen list live in GameData, so both endings update and
 * save them there.
 */
#include "game/shop/ShopAchievementOfferTileHandler.h"

#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/Utils.h"
#include "game/menus/fades/FadeManager.h"
#include "game/menus/previews/RenderedToTextureObjectHandler.h"
#include "game/menus/topbar/NotificationCounter.h"
#include "game/services/SWRVE.h"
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

void ShopAchievementOfferTileHandler::start() {
    // A second run would add the purchaser listeners again.
    if (_started) return;
    _started = true;
    if (ShopPurchaser* purchaser = activePurchaser.get()) {
        purchaser->OnPurchaseStarted.add([] { setFade(true); });
        purchaser->OnPurchaseFailed.add([](const ShopPurchaser::Product&, ShopPurchaser::FailureReason) { setFade(false); });
    }
    // The fallback of 86400 seconds is one day.
    AchievementOfferDuration =
        SWRVE::GetResourceAttribute<std::int64_t>("AchievementOffers", "AchievementOfferDurationSeconds", 86400);
}

float ShopAchievementOfferTileHandler::width() const {
    auto* own = dynamic_cast<RectTransform*>(transform());
    return (own ? own->sizeDelta().x : 0) + 20;
}

// Moves the neighbouring elements and resizes the scroll content by the same amount, so the
// content stays as long as what it holds. A tile 300 wide gives a width() of 320: Hide shifts by
// -320 and Show by +320, which restores the layout.
void ShopAchievementOfferTileHandler::shift(float dx) {
    for (const Ref<RectTransform>& element : ElementsToMove)
        if (RectTransform* r = element.get()) {
            const Vector3 p = r->localPosition();
            r->setLocalPosition({p.x + dx, p.y, p.z});
        }
    if (RectTransform* content = ScrollContent.get())
        content->setSizeDelta(Vector2(content->sizeDelta().x + dx, content->sizeDelta().y));
    if (game::NotificationCounter* counter = NotificationCounter.get()) counter->RefreshNotificationOffsets();
}

void ShopAchievementOfferTileHandler::Hide() {
    // Without this test a second Hide would shift the layout again.
    if (isHidden) return;
    if (Transform* away = ParentForInactiveState.get()) transform()->setParent(away, false);
    shift(-width());
    isHidden = true;
}

void ShopAchievementOfferTileHandler::Show(const std::string& offerName) {
    if (isHidden) {
        if (Transform* home = ParentForActiveState.get()) transform()->setParent(home, false);
        shift(width());
        isHidden = false;
    }
    // Activation comes before the price routine, which does not start on an inactive object.
    gameObject()->setActive(true);
    UpdateDisplayedOffer(offerName);
    startPriceRoutine();
}

void ShopAchievementOfferTileHandler::UpdateDisplayedOffer(const std::string& offerName) {
    // The indicator stays on until the model has loaded, or goes off below when the offer has no
    // model.
    if (GameObject* indicator = LoadingIndicator.get()) indicator->setActive(true);
    ShopOffersManager* offers = ShopOffersManager::Instance();
    if (!offers) return;
    displayedOffer = offers->GenerateAchievementOffer(offerName);
    startPriceRoutine();
    if (ShopPurchaser* purchaser = activePurchaser.get()) {
        purchaser->GenerateListOfProducts();
        // The purchaser is pointed at this offer's product by joining the shared prefix to the
        // offer's suffix; the completion check later compares against that id.
        purchaser->ChangeProductID(ShopManager::GetProductIdPrefix() + displayedOffer->TransactionIdSuffix());
    }
    if (!displayedOffer->Rendered3DPrefabName.empty()) {
        if (game::RenderedToTextureObjectHandler* renderer = RenderedToTexture.get()) {
            // Loading ends later, when the tile may be gone, so the callback holds a Ref and tests
            // it instead of capturing a bare this. It is set before the load is requested, so an
            // early finish is not missed.
            Ref<ShopAchievementOfferTileHandler> self(this);
            renderer->OnOfferObjectAsyncLoadingCompleted = [self](GameObject* loaded) {
                if (self) self->OnLoading3DObjectCompleted(loaded);
            };
            renderer->ShowOfferObject(displayedOffer->Rendered3DPrefabName);
        }
    } else if (GameObject* indicator = LoadingIndicator.get()) {
        indicator->setActive(false);
    }
    if (game::Shop3DOfferUIHandler* texts = Offer3DUIHandler.get()) texts->SetDisplayedOffer(*displayedOffer);
    // An achievement offer's name is a finished title already.
    if (Text* header = HeaderText.get()) header->setText(displayedOffer->Name);
}

// The indicator goes off even when nothing was loaded, so a failed load does not leave it on.
void ShopAchievementOfferTileHandler::OnLoading3DObjectCompleted(GameObject* loadedObject) {
    if (loadedObject && displayedOffer)
        if (auto* placer = loadedObject->getComponent<Shop3dOfferPrefabsInitializer>()) placer->SetOffer(*displayedOffer);
    if (GameObject* indicator = LoadingIndicator.get()) indicator->setActive(false);
}

void ShopAchievementOfferTileHandler::startPriceRoutine() {
    if (!isActiveAndEnabled()) return;
    // Both Show and UpdateDisplayedOffer get here, so a running routine is stopped first;
    // otherwise two would write the same price text.
    if (_price.isRunning()) stopCoroutine(_price);
    _price = startCoroutine(ShopTileOffer::showPriceWithRetries(
        displayedOffer ? displayedOffer->TransactionIdSuffix() : std::string(), activePurchaser, BuyNowForText));
}

void ShopAchievementOfferTileHandler::update() {
    if (isHidden) return;
    GameData* gd = GameData::Instance();
    if (!gd) return;
    // The end is the stored start plus the duration. With a start of 1000000 and 86400 seconds,
    // the time 1086399 leaves 1 second and 1086400 expires the offer.
    const std::int64_t remaining = gd->AchievementOfferTimestamp() + AchievementOfferDuration - Utils::getSystemTimestamp();
    if (remaining > 0) {
        if (Text* timer = TimeLeftText.get())
            timer->setText(ShopTileOffer::formatText("ENDS_IN", Utils::timeInSecondsToHMS(remaining, false)));
        return;
    }
    gd->AchievementOfferTimestamp(0);
    // The name is recorded as seen before it is cleared, because the clearing would lose it. Hide
    // then sets isHidden, which keeps update from expiring the offer twice.
    gd->AddSeenSpecialOfferId(gd->CurrentlyDisplayedAchievementOffer());
    gd->CurrentlyDisplayedAchievementOffer("");
    Hide();
    gameObject()->setActive(false);
    gd->savePlayerData();
}

void ShopAchievementOfferTileHandler::ButtonBuyClicked() {
    ShopManager* shop = ShopManager::Instance();
    ShopPurchaser* purchaser = activePurchaser.get();
    if (!shop || !displayedOffer || !purchaser) return;
    shop->IsPurchase = true;
    // The pending offer keeps the purchaser's current product id, which the completion step needs
    // to recognise the purchase.
    shop->GeneratePotencialPurchaseOffer(displayedOffer->TransactionIdSuffix(), purchaser->ProductID(), &*displayedOffer);
    // Saved before the store is asked, like every buy button: a purchase reported after a restart
    // is granted these items, not an unknown placeholder.
    shop->SavePotencialPurchaseOffer(kPendingOfferName, displayedOffer->ShopItems);
}

void ShopAchievementOfferTileHandler::AchievementOfferPurchaseCompleted() {
    ShopManager* shop = ShopManager::Instance();
    GameData* gd = GameData::Instance();
    const PotentialPurchaseOffer* pending = shop ? shop->GetPotencialPurchaseOffer() : nullptr;
    // Items are granted only when the reported purchase is the one recorded as pending; anything
    // else falls through to the store-not-ready report.
    if (shop && pending && shop->GetPurchaseArgs() && shop->GetPurchaseArgs()->id == pending->Id) {
        // The items are copied because pending points into the shop manager's own state, which
        // consuming the purchase may change.
        const std::vector<ShopOffer::Item> items = pending->Offer.ShopItems;
        shop->ConsumeItems(*shop->GetPurchaseArgs(), items, "");
        if (gd) {
            gd->AddSeenSpecialOfferId(gd->CurrentlyDisplayedAchievementOffer());
            gd->CurrentlyDisplayedAchievementOffer("");
        }
        Hide();
        gameObject()->setActive(false);
        if (gd) {
            gd->savePlayerData();
            gd->setAndroidBackButtonAction(Callback<>());
        }
        return;
    }
    // Nothing is granted or marked as seen on this path, so the offer remains on display.
    ShopTileOffer::reportStoreNotReady(activePurchaser);
    if (gd) gd->setAndroidBackButtonAction(Callback<>());
}

} // namespace hm::game
