/*
 * Keeps a timed special offer on its tile. The period start lives in the profile; the end is that
 * start plus Duration, and when it passes, the offer is marked as seen, removed and replaced by a
 * newly generated one. A purchase goes through the same replacement: ButtonBuyClicked records a
 * pending offer, and SpecialOfferPurchaseCompleted grants it only if the bought id matches. With
 * no offer left, the tile is made inactive and its neighbours close the gap.
 */
#include "game/shop/ShopSpecialOfferTileHandler.h"

#include "engine/app/Debug.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/Utils.h"
#include "game/menus/topbar/NotificationCounter.h"
#include "game/services/InternetConnectionManager.h"
#include "game/shop/Shop3DOfferUIHandler.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopOffersManager.h"
#include "game/shop/ShopPurchaser.h"

namespace hm::game {

// Zero means no period has begun. Counting from it would put the end far in the past and expire
// the first offer at once.
void ShopSpecialOfferTileHandler::SetTimestampIfZero() {
    GameData* gd = GameData::Instance();
    if (gd && gd->SpecialOfferTimestamp() == 0) gd->SpecialOfferTimestamp(Utils::getSystemTimestamp());
}

void ShopSpecialOfferTileHandler::SetDuration() { Duration = remoteDuration("SpecialOffer", "SpecialOfferDurationSeconds", Duration); }

// Zero or less means the period is over. A start at 1000 with Duration 600 leaves 400 seconds at
// 1200 and -100 at 1700.
std::int64_t ShopSpecialOfferTileHandler::RemainingTime() const {
    const GameData* gd = GameData::Instance();
    return (gd ? gd->SpecialOfferTimestamp() : 0) + Duration - Utils::getSystemTimestamp();
}

void ShopSpecialOfferTileHandler::rollPeriod() {
    if (GameData* gd = GameData::Instance())
        gd->SpecialOfferTimestamp(rolledTimestamp(gd->SpecialOfferTimestamp(), Duration, Utils::getSystemTimestamp()));
}

// Replaces displayedOffer, so anything still needed from the old offer must be read before the
// call.
void ShopSpecialOfferTileHandler::ChangeDisplayedOffer() {
    ShowLoadingIndicator();
    ShopOffersManager* offers = ShopOffersManager::Instance();
    displayedOffer = offers ? offers->GenerateSpecialOffer() : std::nullopt;
    if (game::Shop3DOfferUIHandler* texts = Offer3DUIHandler.get()) texts->SetOfferPermDisableStatus(false);
    if (!displayedOffer) {
        MoveOtherShopElements();
        ShowOfferTileInactive(true);
        if (game::NotificationCounter* counter = NotificationCounter.get()) counter->RefreshNotificationOffsets();
        return;
    }
    showOfferLook(*displayedOffer);
}

// Closes the gap the tile leaves: its own width plus 20. A tile 300 wide moves each element 320 to
// the left and makes the scroll content 320 narrower. Shifts start from the current positions, so
// they add up over calls.
void ShopSpecialOfferTileHandler::MoveOtherShopElements() {
    auto* own = dynamic_cast<RectTransform*>(transform());
    const float width = (own ? own->sizeDelta().x : 0) + 20;
    for (const Ref<RectTransform>& element : ElementsToMove)
        if (RectTransform* r = element.get()) {
            const Vector3 p = r->localPosition();
            r->setLocalPosition({p.x - width, p.y, p.z});
        }
    if (RectTransform* content = ScrollContent.get())
        content->setSizeDelta(Vector2(content->sizeDelta().x - width, content->sizeDelta().y));
}

void ShopSpecialOfferTileHandler::update() {
    // A Duration of -1 switches the countdown off, so the offer does not expire here.
    if (Duration == -1 || !displayedOffer) return;
    const std::int64_t remaining = RemainingTime();
    if (remaining > 0) {
        if (Text* timer = TimeLeftText.get())
            timer->setText(formatText("ENDS_IN", Utils::timeInSecondsToHMS(remaining, false)));
        return;
    }
    // The period is rolled before the new offer is chosen, so the next update measures that offer
    // against the new period. The seen mark needs the old offer's suffix and therefore also comes
    // before ChangeDisplayedOffer.
    rollPeriod();
    if (GameData* gd = GameData::Instance()) gd->AddSeenSpecialOfferId(displayedOffer->TransactionIdSuffix());
    if (ShopOffersManager* offers = ShopOffersManager::Instance()) offers->RemovePurchasedDisplayedOffer();
    ChangeDisplayedOffer();
}

// Does the same expiry bookkeeping as update but leaves the tile's look and displayedOffer alone.
void ShopSpecialOfferTileHandler::DiscardOldOffer() {
    SetTimestampIfZero();
    ShopOffersManager* offers = ShopOffersManager::Instance();
    std::optional<ShopOffer> offer = offers ? offers->GenerateSpecialOffer() : std::nullopt;
    // An offer can only come from the manager, so past this line offers is not null.
    if (!offer || Duration == -1 || RemainingTime() > 0) return;
    rollPeriod();
    if (GameData* gd = GameData::Instance()) gd->AddSeenSpecialOfferId(offer->TransactionIdSuffix());
    offers->RemovePurchasedDisplayedOffer();
}

// Active when the period has run out, or when the current period's start differs from the one
// stored for the notification.
bool ShopSpecialOfferTileHandler::IsNotificationActive() {
    const GameData* gd = GameData::Instance();
    if (!gd) return false;
    return RemainingTime() <= 0 || gd->SpecialOfferTimestamp() != gd->SpecialOfferNotificationTimestamp();
}

// A pending restore request forces a new offer, and its flag is then cleared so that the next
// enable takes the ordinary branch.
void ShopSpecialOfferTileHandler::OnEnableAction() {
    GameData* gd = GameData::Instance();
    if (gd && gd->ShouldMakeNewSpecialOfferForRestore()) {
        ChangeDisplayedOffer();
        gd->TurnOffNewOfferForRestore(false);
    } else {
        StartUpdateOfferCost();
    }
}

// Drops a pending restore request without making a new offer.
void ShopSpecialOfferTileHandler::initializeSetRestoreOff() {
    GameData* gd = GameData::Instance();
    if (gd && gd->ShouldMakeNewSpecialOfferForRestore()) gd->TurnOffNewOfferForRestore(false);
}

// Only records what is being bought; the store is not asked here. The pending offer is what
// SpecialOfferPurchaseCompleted later compares with the bought product and takes the items from.
void ShopSpecialOfferTileHandler::ButtonBuyClicked() {
    ShopManager* shop = ShopManager::Instance();
    ShopPurchaser* purchaser = activePurchaser.get();
    if (!shop || !displayedOffer || !purchaser) return;
    shop->IsPurchase = true;
    shop->GeneratePotencialPurchaseOffer(displayedOffer->TransactionIdSuffix(), purchaser->ProductID(), &*displayedOffer);
    shop->SavePotencialPurchaseOffer("SPECIAL_OFFER", displayedOffer->ShopItems);
}

void ShopSpecialOfferTileHandler::SpecialOfferPurchaseCompleted() {
    ShopManager* shop = ShopManager::Instance();
    GameData* gd = GameData::Instance();
    const PotentialPurchaseOffer* pending = shop ? shop->GetPotencialPurchaseOffer() : nullptr;
    // The grant needs both the purchase data and a pending offer with the same id. Anything else
    // goes to the connection check below, and nothing is granted.
    if (shop && pending && shop->GetPurchaseArgs() && shop->GetPurchaseArgs()->id == pending->Id) {
        // Copied now, because ChangeDisplayedOffer replaces the displayed offer. Without one, the
        // pending offer supplies the suffix.
        const std::string suffix = displayedOffer ? displayedOffer->TransactionIdSuffix() : pending->Offer.TransactionIdSuffix();
        // The welcome offer is sold once: nothing to offer again doubled.
        if (suffix != "welcome_offer") AddEventShowDoubleOffer();
        // A copy of the list, so the grant does not depend on the manager keeping its pending
        // offer unchanged.
        const std::vector<ShopOffer::Item> items = pending->Offer.ShopItems;
        shop->ConsumeItems(*shop->GetPurchaseArgs(), items, "IAP");
        if (gd) {
            // A purchase starts a full new period from this moment, whatever was left of the old
            // one.
            gd->SpecialOfferTimestamp(Utils::getSystemTimestamp());
            gd->AddSeenSpecialOfferId(suffix);
        }
        if (ShopOffersManager* offers = ShopOffersManager::Instance()) offers->RemovePurchasedDisplayedOffer();
        ChangeDisplayedOffer();
        if (gd) gd->setAndroidBackButtonAction(Callback<>());
        return;
    }
    // The check can finish after the tile or purchaser is gone, so the callbacks hold Refs and
    // test them first. Without a connection manager the account message is shown directly.
    Ref<ShopSpecialOfferTileHandler> self(this);
    Ref<ShopPurchaser> purchaser = activePurchaser;
    if (InternetConnectionManager* connection = InternetConnectionManager::Instance())
        startCoroutine(connection->checkConnection(
            [self] {
                if (self) self->InformAboutAccountIssue();
            },
            [purchaser] {
                if (purchaser) purchaser->BreakBuying();
            }));
    else
        InformAboutAccountIssue();
    if (gd) gd->setAndroidBackButtonAction(Callback<>());
}

} // namespace hm::game
