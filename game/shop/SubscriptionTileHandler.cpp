/*
 * Sells the subscription and hands out its recurring claim from one tile. ChangeDisplayedOffer
 * either sets the tile up or, when there is no offer or the remote switch is off, hides it and
 * closes the gap among its neighbours. From then on a routine compares the store's subscription
 * state with the visible buttons once a second and updates the countdown. A purchase grants no
 * items by itself; they come through GrantClaim, which the popup uses too, so both share one saved
 * claim time.
 */
#include "game/shop/SubscriptionTileHandler.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/text/Strings.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/Utils.h"
#include "game/services/InternetConnectionManager.h"
#include "game/services/SWRVE.h"
#include "game/shop/Shop3DOfferUIHandler.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopOffersManager.h"

namespace hm::game {

namespace {
// Built on the first call and kept, so the returned reference stays valid.
const std::string& subscriptionSuffix() {
    static const std::string suffix = ShopOffer::suffixName(TransactionIDSuffix::subscription);
    return suffix;
}
} // namespace

bool SubscriptionTileHandler::IsSubscriptionActive() {
    const ShopManager* shop = ShopManager::Instance();
    return shop && shop->IsSubscribed(subscriptionSuffix());
}

// Seconds until the next claim; zero or less means it is due. A saved time of 5000 read at 4400
// gives 600.
std::int64_t SubscriptionTileHandler::RemainingTimeToClaim() {
    const GameData* gd = GameData::Instance();
    const std::int64_t next = gd ? gd->GetClaimSubscriptionData().claimTimestamp : 0;
    return next - Utils::getSystemTimestamp();
}

bool SubscriptionTileHandler::IsClaimDue() { return RemainingTimeToClaim() <= 0; }

void SubscriptionTileHandler::SetClaimNextOpeningTime() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    // The wait runs from the moment of the claim, not from when it fell due: a claim due at 1000
    // but made at 1500 opens again at 1500 plus kClaimPeriod. Missed periods do not add up.
    gd->SetSubscriptionData(SubscriptionData(Utils::getSystemTimestamp() + kClaimPeriod));
    gd->savePlayerData();
}

// Does not check the subscription or the wait; callers must do that first. The next opening time
// is saved before the items are granted, so an interruption between the two cannot leave the same
// claim open for a second grant.
void SubscriptionTileHandler::GrantClaim(const ShopOffer& offer) {
    SetClaimNextOpeningTime();
    if (ShopManager* shop = ShopManager::Instance()) shop->ConsumeItems(offer.ShopItems, "Subscription", true);
}

// The base's start can reach ChangeDisplayedOffer, which may hide the tile, so whether it is
// active is tested only afterwards.
void SubscriptionTileHandler::start() {
    ShopTileOffer::start();
    // The base calls OnEnableAction only from the second enabling on.
    if (gameObject()->activeInHierarchy() && !_appearance.isRunning()) OnEnableAction();
}

void SubscriptionTileHandler::OnEnableAction() {
    InitButtons();
    // Keeps a single refresh loop running however often the tile is enabled.
    if (_appearance.isRunning()) stopCoroutine(_appearance);
    _appearance = startCoroutine(appearanceRoutine());
}

// The buttons to fade are components on the same objects as the claim button and the purchaser.
// refreshAppearance calls this again while either is missing.
void SubscriptionTileHandler::InitButtons() {
    if (DelayedButton* button = claimButton.get()) claim = button->getComponent<DisableableButton>();
    if (ShopPurchaser* purchaser = activePurchaser.get()) purchase = purchaser->getComponent<DisableableButton>();
}

void SubscriptionTileHandler::ChangeDisplayedOffer() {
    ShowLoadingIndicator();
    isActiveFromSWRVE = SWRVE::GetResourceAttribute<bool>("Subscription", "isEnabled", false);
    ShopOffersManager* offers = ShopOffersManager::Instance();
    displayedOffer = offers ? offers->GenerateSubscriptionOffer() : std::nullopt;
    // Takes back the disabled mark that an earlier Hide may have left on the texts.
    if (game::Shop3DOfferUIHandler* texts = Offer3DUIHandler.get()) texts->SetOfferPermDisableStatus(false);
    // Either condition alone hides the tile, and the return leaves the purchaser and the texts
    // without a new offer.
    if (!displayedOffer || !isActiveFromSWRVE) {
        Hide();
        return;
    }
    // The offer's items are shared assets: the "Subscription" label travels with each claim's
    // grant (GrantClaim) instead of being written into them.
    if (gameObject()->activeInHierarchy()) StartUpdateOfferCost();
    SetPurchaser();
    // Runs after SetPurchaser, because the terms ask for a price through that purchaser.
    if (gameObject()->activeInHierarchy()) startCoroutine(termsRoutine());
    if (Text* header = HeaderText.get()) header->setText(Localizer::text(displayedOffer->Name));
    const bool has3D = !displayedOffer->Rendered3DPrefabName.empty();
    if (GameObject* scene = WelcomeOfferUIObject.get()) scene->setActive(has3D);
    if (!has3D) {
        if (GameObject* indicator = LoadingIndicator.get()) indicator->setActive(false);
        return;
    }
    if (game::RenderedToTextureObjectHandler* renderer = RenderedToTexture.get()) {
        Ref<ShopTileOffer> self(this);
        renderer->OnOfferObjectAsyncLoadingCompleted = [self](GameObject* loaded) {
            if (self) self->OnLoading3DObjectCompleted(loaded);
        };
        renderer->ShowOfferObject(displayedOffer->Rendered3DPrefabName);
    }
    if (game::Shop3DOfferUIHandler* texts = Offer3DUIHandler.get()) texts->SetDisplayedOffer(*displayedOffer);
}

void SubscriptionTileHandler::Hide() {
    MoveOtherShopElements();
    if (game::Shop3DOfferUIHandler* texts = Offer3DUIHandler.get()) texts->SetOfferPermDisableStatus(true);
    gameObject()->setActive(false);
    if (Transform* away = ParentForInactiveState.get()) transform()->setParent(away, false);
    // Comes last, when the tile is already inactive and moved away, so the counter works with the
    // final layout.
    if (game::NotificationCounter* counter = NotificationCounter.get()) counter->RefreshNotificationOffsets();
}

// Without a RectTransform only the margin is left as the width.
float SubscriptionTileHandler::getTileWidth() const {
    const auto* own = dynamic_cast<const RectTransform*>(transform());
    return (own ? own->sizeDelta().x : 0) + kMargin;
}

// Closes the gap the tile leaves. With a width of 420, a neighbour at x 900 moves to 480 and a
// content width of 3000 shrinks to 2580. The shift is relative, so every call moves the elements
// by another width.
void SubscriptionTileHandler::MoveOtherShopElements() {
    const float width = getTileWidth();
    for (const Ref<RectTransform>& element : ElementsToMove)
        if (RectTransform* r = element.get()) {
            const Vector3 p = r->localPosition();
            r->setLocalPosition({p.x - width, p.y, p.z});
        }
    if (RectTransform* content = ScrollContent.get())
        content->setSizeDelta(Vector2(content->sizeDelta().x - width, content->sizeDelta().y));
}

void SubscriptionTileHandler::SetPurchaser() {
    ShopPurchaser* purchaser = activePurchaser.get();
    if (!purchaser || !displayedOffer) return;
    purchaser->GenerateListOfProducts();
    purchaser->ChangeProductID(ShopManager::GetProductIdPrefix() + displayedOffer->TransactionIdSuffix());
    purchaser->SetProductType(ShopPurchaser::ProductType::Subscription);
}

// Swaps the buttons through their canvas groups and leaves both objects active; refreshAppearance
// reads the result back with IsAlphaZero.
void SubscriptionTileHandler::SwitchButtons(bool subscribed) {
    if (DisableableButton* p = purchase.get()) p->ChangeCanvasGroup(subscribed ? 0.0f : 1.0f, !subscribed, !subscribed);
    if (DisableableButton* c = claim.get()) c->ChangeCanvasGroup(subscribed ? 1.0f : 0.0f, subscribed, subscribed);
}

void SubscriptionTileHandler::ButtonBuyClicked() {
    ShopManager* shop = ShopManager::Instance();
    ShopPurchaser* purchaser = activePurchaser.get();
    if (!shop || !displayedOffer || !purchaser) return;
    shop->IsPurchase = true;
    // Records the pending offer whose id SpecialOfferPurchaseCompleted later compares with the
    // store's report, so this has to happen before the purchase completes.
    shop->GeneratePotencialPurchaseOffer(displayedOffer->TransactionIdSuffix(), purchaser->ProductID(), &*displayedOffer);
    shop->SavePotencialPurchaseOffer(displayedOffer->Name, displayedOffer->ShopItems);
}

void SubscriptionTileHandler::SpecialOfferPurchaseCompleted() {
    ShopManager* shop = ShopManager::Instance();
    GameData* gd = GameData::Instance();
    const PotentialPurchaseOffer* pending = shop ? shop->GetPotencialPurchaseOffer() : nullptr;
    // The report is accepted only if its id matches the pending offer. In any other case nothing
    // is consumed and the store is reported as not ready.
    if (shop && pending && shop->GetPurchaseArgs() && shop->GetPurchaseArgs()->id == pending->Id) {
        // The items come with the claims, not with the purchase: the report is taken with nothing
        // in it, so that the manager does not grant the pending offer itself.
        shop->ConsumeItems(*shop->GetPurchaseArgs(), {}, "Subscription");
        deactivateFade();
        // The claim button appears at once instead of at the next refresh, which then asks the
        // store again.
        SwitchButtons(true);
        isSubscribed = true;
        updateClaimButtonApperance();
        if (gd) gd->setAndroidBackButtonAction(Callback<>());
        return;
    }
    reportStoreNotReady(activePurchaser);
    if (gd) gd->setAndroidBackButtonAction(Callback<>());
}

void SubscriptionTileHandler::ClaimSubscriptionReward() {
    // Brings isSubscribed and canBeClaimed up to date first, as the values from the routine can be
    // about a second old.
    refreshAppearance();
    if (!displayedOffer || !isSubscribed || !canBeClaimed) return;
    GrantClaim(*displayedOffer);
    // The grant has just moved the claim time, so this refresh locks the button at once and a
    // quick second tap finds nothing to claim.
    refreshAppearance();
}

// With 600 seconds left, the waiting text and a 600 second timer are shown and the button is
// locked; at 0 the claim text replaces them and the button opens.
void SubscriptionTileHandler::updateClaimButtonApperance() {
    const std::int64_t remaining = RemainingTimeToClaim();
    canBeClaimed = remaining <= 0;
    if (Text* available = AvailableInText.get()) available->gameObject()->setActive(!canBeClaimed);
    if (Text* due = claimText.get()) due->gameObject()->setActive(canBeClaimed);
    if (hm::game::LightweightMaskTimer* timer = LightweightMaskTimer.get()) {
        if (canBeClaimed) {
            timer->HideAllTimerElements();
        } else {
            timer->gameObject()->setActive(true);
            timer->SetTime(static_cast<float>(std::max<std::int64_t>(0, remaining)));
        }
    }
    if (DisableableButton* c = claim.get()) c->SetState(canBeClaimed);
}

void SubscriptionTileHandler::refreshAppearance() {
    if (!claim || !purchase) InitButtons();
    isSubscribed = IsSubscriptionActive();
    DisableableButton* p = purchase.get();
    DisableableButton* c = claim.get();
    const bool purchaseShown = p && !p->IsAlphaZero();
    const bool claimShown = c && !c->IsAlphaZero();
    // The buttons are switched only when they disagree with the store, for example when the
    // subscription is active but the purchase button is still visible. A missing button counts as
    // not shown, and SwitchButtons skips it.
    if ((isSubscribed && (purchaseShown || !claimShown)) || (!isSubscribed && (claimShown || !purchaseShown)))
        SwitchButtons(isSubscribed);
    if (isSubscribed) updateClaimButtonApperance();
}

// Has no end of its own. The steady refresh moves the countdown on and also notices a subscription
// that begins or lapses while the tile is on screen.
Coroutine SubscriptionTileHandler::appearanceRoutine() {
    while (true) {
        refreshAppearance();
        co_await waitForSeconds(1.0f);
    }
}

Coroutine SubscriptionTileHandler::termsRoutine() {
    if (!displayedOffer) co_return;
    const std::string suffix = displayedOffer->TransactionIdSuffix();
    std::string terms = Localizer::text("SUBSCRIPTION_TERMS");
    terms = Strings::replace(terms, "_NAME_", Localizer::text("SUBSCRIPTION_TITLE"));
    const ShopManager* shop = ShopManager::Instance();
    // The price is asked for once, without the retries of the price line; without a shop manager
    // the marker is replaced by nothing.
    terms = Strings::replace(terms, "_PRICE_", shop ? shop->GetLocalizedPriceString(suffix, activePurchaser.get()) : std::string());
    terms = Strings::replace(terms, "_STORE_", SWRVE::GetResourceAttribute<std::string>("Subscription", "StoreName", StoreName));
    Text* info = subscriptionInformation.get();
    if (!info) co_return;
    info->setText(terms);
    // The new text needs a layout pass before its height can be read below.
    co_await waitForEndOfFrame();
    // The terms' box grows once to hold them, however often the offer is shown again.
    if (_termsGrown || !subscriptionInformation) co_return;
    auto* own = dynamic_cast<RectTransform*>(subscriptionInformation->transform());
    auto* parent = own ? dynamic_cast<RectTransform*>(own->parent()) : nullptr;
    if (!own || !parent) co_return;
    // A parent 300 high with terms 180 high becomes 480; without the flag a second run would make
    // it 660.
    parent->setSizeDelta(Vector2(parent->sizeDelta().x, parent->sizeDelta().y + own->sizeDelta().y));
    _termsGrown = true;
}

} // namespace hm::game
