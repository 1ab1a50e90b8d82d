/*
 * Runs a timed offer tile from its start to its destruction. start hooks the tile to the shop
 * manager and ties the fade to the purchaser's events, then calls the hooks for timestamp,
 * duration and offer, in that order. showOfferLook puts an offer on the tile; what depends on the
 * store may follow later, the price through a polling coroutine and the discount through the
 * catalogue event. A copy of the pending purchase's offer can wait in offerToDouble until the
 * chests are opened. Flags record the shop events the tile listens to, so that onDestroy can
 * detach it.
 */
#include "game/shop/ShopTileOffer.h"

#include "engine/app/Debug.h"
#include "engine/text/Strings.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/Utils.h"
#include "game/menus/fades/FadeManager.h"
#include "game/services/InternetConnectionManager.h"
#include "game/services/SWRVE.h"
#include "game/menus/previews/RenderedToTextureObjectHandler.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/shop/Shop3DOfferUIHandler.h"
#include "game/shop/Shop3dOfferPrefabsInitializer.h"
#include "game/shop/ShopDoubleOfferPopup.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopOffersManager.h"
#include "game/shop/ShopPurchaser.h"
#include "game/shop/ShopSpecialOfferItemHandler.h"

namespace hm::game {

std::string ShopTileOffer::formatText(const std::string& id, const std::string& argument) {
    return Strings::replace(Localizer::text(id), "{0}", argument);
}

// The localised "BUY_BUTTON" text is refused because showPriceWithRetries uses it as the price
// when there is no shop manager; accepting it would end the retries with a button label in place
// of a price.
bool ShopTileOffer::isUsablePrice(const std::string& price) {
    return !price.empty() && price != "0" && price != Localizer::text("BUY_BUTTON");
}

// Steps over whole periods and keeps their rhythm: an old start of 100, a duration of 60 and a
// time of 250 give 150 elapsed, a remainder of 30 and a new start of 220, which is 100 plus two
// periods. The result is never later than now.
std::int64_t ShopTileOffer::rolledTimestamp(std::int64_t oldTimestamp, std::int64_t duration, std::int64_t now) {
    // Covers the endless duration of -1 and keeps a zero out of the modulo below.
    if (duration <= 0) return now;
    const std::int64_t elapsed = now - oldTimestamp;
    // A start in the future, as after the clock was set back, begins a new period now. The formula
    // below would keep it: with 30 seconds still to go, -30 % 60 is -30 in C++, and subtracting
    // that gives the future start again.
    if (elapsed < 0) return now;
    return now - elapsed % duration;
}

bool ShopTileOffer::IsNotificationActive() {
    GameData* data = GameData::Instance();
    if (!data) return false;
    const std::int64_t offer = customOffer ? data->CustomOfferTimestamp() : data->SpecialOfferTimestamp();
    const std::int64_t acknowledged =
        customOffer ? data->CustomOfferNotificationTimestamp() : data->SpecialOfferNotificationTimestamp();
    // The period counts as over in the very second it ends: a start of 1000 with a duration of 60
    // is over at 1060. Before that the badge depends on whether this start has been acknowledged.
    return offer + Duration - Utils::getSystemTimestamp() <= 0 || offer != acknowledged;
}

// Does its work once, and not at all for a tile without an offer. An initialised shop runs
// initialize at once; otherwise it waits for the completion event.
void ShopTileOffer::start() {
    if (!isOfferTile() || _started) return;
    _started = true;
    ShopManager* shop = ShopManager::Instance();
    if (shop && shop->IsInitialized()) {
        initialize();
    } else if (shop) {
        shop->InitializationCompleted.add(this, &ShopTileOffer::initialize);
        _initRegistered = true;
    }
    if (ShopPurchaser* purchaser = activePurchaser.get()) {
        purchaser->OnPurchaseStarted.add(this, &ShopTileOffer::activateFade);
        // The purchaser switches the fade off after a completion itself; a failure goes through
        // the tile so that its listeners are never empty.
        purchaser->OnPurchaseFailed.add([self = Ref<ShopTileOffer>(this)](const ShopPurchaser::Product&,
                                                                           ShopPurchaser::FailureReason) {
            if (self) self->deactivateFade();
        });
    }
    // Both hooks run before ChangeDisplayedOffer, so the offer is chosen with a timestamp and a
    // duration already in place, and the timer line can be hidden when the duration is -1.
    SetTimestampIfZero();
    SetDuration();
    if (Text* timer = TimeLeftText.get()) timer->gameObject()->setActive(Duration != -1);
    ChangeDisplayedOffer();
    ShopOffersManager::OnDiscardEvent().add(this, &ShopTileOffer::DiscardOldOffer);
    _discardRegistered = true;
}

void ShopTileOffer::onEnable() {
    // An enabling that comes before start has run is ignored, since nothing has been set up yet;
    // later ones reach the subclass.
    if (!isOfferTile() || !_started) return;
    OnEnableAction();
}

void ShopTileOffer::onDestroy() {
    if (_discardRegistered) ShopOffersManager::OnDiscardEvent().remove(this, &ShopTileOffer::DiscardOldOffer);
    if (ShopManager* shop = ShopManager::Instance()) {
        if (_initRegistered) shop->InitializationCompleted.remove(this, &ShopTileOffer::initialize);
        if (_discountRegistered)
            shop->ProductCatalogCompleted.remove(this, &ShopTileOffer::SetOfferPercentageDiscountAfterShopInitialization);
    }
    if (ChestOpeningPanelHandler* panel = ChestOpeningPanel.get())
        panel->ActionAfterAllChestsOpened.remove(this, &ShopTileOffer::ShowDoubleOfferPopup);
}

void ShopTileOffer::initialize() {
    // Set before the hook, so that the subclass already sees the tile as initialised.
    isInitialized = true;
    initializeSetRestoreOff();
    // The listener goes after its first call, and the flag is cleared with it, so onDestroy has
    // nothing left to remove for this event.
    if (_initRegistered)
        if (ShopManager* shop = ShopManager::Instance()) shop->InitializationCompleted.remove(this, &ShopTileOffer::initialize);
    _initRegistered = false;
}

void ShopTileOffer::activateFade() {
    if (FadeManager* fades = FadeManager::Instance())
        if (GameObject* fade = fades->Fade.get()) fade->setActive(true);
}

void ShopTileOffer::deactivateFade() {
    if (FadeManager* fades = FadeManager::Instance())
        if (GameObject* fade = fades->Fade.get()) fade->setActive(false);
}

void ShopTileOffer::ShowLoadingIndicator() {
    if (GameObject* indicator = LoadingIndicator.get()) indicator->setActive(true);
}

void ShopTileOffer::InformAboutAccountIssue() {
    if (ShopManager* shop = ShopManager::Instance()) shop->ShowPopupShopIsNotInitialized();
}

// A null object means there is nothing to place, but the loading indicator is still switched off.
// The items come from displayedOffer as it is when loading ends, not as it was when loading began.
void ShopTileOffer::OnLoading3DObjectCompleted(GameObject* loadedObject) {
    if (loadedObject && displayedOffer)
        if (auto* placer = loadedObject->getComponent<Shop3dOfferPrefabsInitializer>()) placer->SetOffer(*displayedOffer);
    if (GameObject* indicator = LoadingIndicator.get()) indicator->setActive(false);
}

void ShopTileOffer::AddEventShowDoubleOffer() {
    ShopManager* shop = ShopManager::Instance();
    const PotentialPurchaseOffer* pending = shop ? shop->GetPotencialPurchaseOffer() : nullptr;
    if (!pending) return;
    // The tile keeps its own clone, because the popup appears only after the chests are opened and
    // the manager's pending offer may have changed by then.
    offerToDouble = pending->Offer.Clone();
    if (ChestOpeningPanelHandler* panel = ChestOpeningPanel.get()) {
        // Removing before adding leaves a single registration when this runs twice before the
        // chests are opened, so the popup is not called twice.
        panel->ActionAfterAllChestsOpened.remove(this, &ShopTileOffer::ShowDoubleOfferPopup);
        panel->ActionAfterAllChestsOpened.add(this, &ShopTileOffer::ShowDoubleOfferPopup);
    }
}

void ShopTileOffer::ShowDoubleOfferPopup() {
    if (offerToDouble) {
        if (ShopDoubleOfferPopup* popup = doublePopup.get()) popup->ShowDoubleOfferPopup(*offerToDouble);
        else Debug::logWarning("ShopTileOffer: no double-offer popup on " + gameObject()->name());
        // The offer is dropped even when there is no popup to show it, and the listener is removed
        // below, so later chest openings do not bring it up again.
        offerToDouble.reset();
    }
    if (ChestOpeningPanelHandler* panel = ChestOpeningPanel.get())
        panel->ActionAfterAllChestsOpened.remove(this, &ShopTileOffer::ShowDoubleOfferPopup);
}

void ShopTileOffer::StartUpdateOfferCost() {
    if (!isActiveAndEnabled()) return;
    // Stops the earlier routine first; two of them would write to the same price line, perhaps for
    // different offers.
    if (_price.isRunning()) stopCoroutine(_price);
    _price = startCoroutine(UpdateOfferCost());
}

// The suffix is taken when the routine is created, so a later offer needs StartUpdateOfferCost
// again. Without an offer the suffix is empty and the price line stays as it was.
Coroutine ShopTileOffer::UpdateOfferCost() {
    return showPriceWithRetries(displayedOffer ? displayedOffer->TransactionIdSuffix() : std::string(), activePurchaser,
                                BuyNowForText);
}

void ShopTileOffer::reportStoreNotReady(Ref<ShopPurchaser> purchaser) {
    InternetConnectionManager* connection = InternetConnectionManager::Instance();
    if (connection && connection->isActiveAndEnabled()) {
        // The connection check runs on the connection manager, since this static method has no
        // component of its own. Its answer comes later, so the shop manager is looked up again and
        // the purchaser tested inside the callbacks.
        connection->startCoroutine(connection->checkConnection(
            [] {
                if (ShopManager* shop = ShopManager::Instance()) shop->ShowPopupShopIsNotInitialized();
            },
            [purchaser] {
                if (purchaser) purchaser->BreakBuying();
            }));
    } else if (ShopManager* shop = ShopManager::Instance()) {
        shop->ShowPopupShopIsNotInitialized();
    }
}

std::int64_t ShopTileOffer::remoteDuration(const char* resource, const char* attribute, std::int64_t fallback) {
    const std::int64_t seconds = SWRVE::GetResourceAttribute<std::int64_t>(resource, attribute, fallback);
    // 3600 and -1 pass unchanged, while 0 and -5 become 86400. The fallback goes through the same
    // test, so a fallback of 0 also ends up as one day.
    if (seconds != 0 && seconds >= -1) return seconds;
    Debug::logError(std::string("remote ") + resource + "/" + attribute + " " + std::to_string(seconds) +
                    " is no duration; one day is used");
    return 86400;
}

// The arguments are taken by value because the coroutine outlives the call; references could
// dangle after the first wait. With six attempts half a second apart, the last one is made about
// 2.5 seconds after the first, and "BUY_BUTTON" then stays on the line.
Coroutine ShopTileOffer::showPriceWithRetries(std::string suffix, Ref<ShopPurchaser> purchaser, Ref<Text> line) {
    if (suffix.empty() || !line) co_return;
    for (int attempt = 0; attempt < kPriceAttempts; ++attempt) {
        ShopManager* shop = ShopManager::Instance();
        const std::string price = shop ? shop->GetLocalizedPriceString(suffix, purchaser.get()) : Localizer::text("BUY_BUTTON");
        if (isUsablePrice(price)) {
            line->setText(formatText("BUY_NOW_FOR", price));
            co_return;
        }
        line->setText(Localizer::text("BUY_BUTTON"));
        co_await waitForSecondsRealtime(kPriceRetrySeconds);
        // The text may have been destroyed during the wait, so it is tested again before the next
        // attempt writes to it.
        if (!line) co_return;
    }
}

void ShopTileOffer::SetOfferPercentageDiscountAfterShopInitialization() {
    ShopManager* shop = ShopManager::Instance();
    if (_discountRegistered && shop)
        shop->ProductCatalogCompleted.remove(this, &ShopTileOffer::SetOfferPercentageDiscountAfterShopInitialization);
    // Clearing the flag lets showOfferLook register again for a later offer whose discount is not
    // known yet.
    _discountRegistered = false;
    ShopOffersManager* offers = ShopOffersManager::Instance();
    if (!offers || !displayedOffer) return;
    if (Text* value = TotalValueText.get())
        value->setText(formatText("OFFER_VALUE_OFF", offers->GetOfferPercentageDiscount(*displayedOffer)));
}

void ShopTileOffer::ShowOfferTileInactive(bool moveNeighbours) {
    (void)moveNeighbours;
    if (game::Shop3DOfferUIHandler* texts = Offer3DUIHandler.get()) texts->SetOfferPermDisableStatus(true);
    gameObject()->setActive(false);
    if (Transform* away = ParentForInactiveState.get()) transform()->setParent(away, false);
}

// Callers must set displayedOffer to this offer first: the price routine and the placing of the 3D
// items read displayedOffer, not the parameter.
void ShopTileOffer::showOfferLook(const ShopOffer& offer) {
    for (std::size_t i = 0; i < offer.ShopItems.size(); ++i) {
        // With five items and three handlers, items 0 to 2 are shown, one warning names item 3 and
        // the rest are skipped.
        if (i >= ItemHandlers.size()) {
            Debug::logWarning("ShopTileOffer: " + gameObject()->name() + " has no place for item " + std::to_string(i));
            break;
        }
        if (ShopSpecialOfferItemHandler* handler = ItemHandlers[i].get()) handler->SetShopItem(offer.ShopItems[i]);
    }
    ShopOffersManager* offers = ShopOffersManager::Instance();
    const std::string discount = offers ? offers->GetOfferPercentageDiscount(offer) : std::string("NaN%");
    if (Text* value = TotalValueText.get()) value->setText(formatText("OFFER_VALUE_OFF", discount));
    // A discount that is not a finite number is worked out again once the product catalogue is
    // complete. The flag prevents a second registration when another offer is shown before that.
    if (discount.find("NaN") != std::string::npos || discount.find("nan") != std::string::npos ||
        discount.find("inf") != std::string::npos) {
        if (ShopManager* shop = ShopManager::Instance(); shop && !_discountRegistered) {
            shop->ProductCatalogCompleted.add(this, &ShopTileOffer::SetOfferPercentageDiscountAfterShopInitialization);
            _discountRegistered = true;
        }
    }
    if (gameObject()->activeInHierarchy()) StartUpdateOfferCost();
    if (ShopPurchaser* purchaser = activePurchaser.get()) {
        purchaser->GenerateListOfProducts();
        purchaser->ChangeProductID(ShopManager::GetProductIdPrefix() + offer.TransactionIdSuffix());
        // The purchaser must know the kind of product along with its id, so both are set again for
        // each offer shown.
        purchaser->SetProductType(ShopOffersManager::IsOfferNonConsumable(offer) ? ShopPurchaser::ProductType::NonConsumable
                                                                                : ShopPurchaser::ProductType::Consumable);
    }
    if (Text* header = HeaderText.get()) header->setText(Localizer::text(offer.Name));
    // An offer without a prefab uses the flat tile and returns here, so neither the renderer nor
    // the 3D texts are given this offer.
    if (offer.Rendered3DPrefabName.empty()) {
        if (GameObject* flat = TileWhenNo3DScene.get()) flat->setActive(true);
        if (GameObject* scene = WelcomeOfferUIObject.get()) scene->setActive(false);
        if (GameObject* indicator = LoadingIndicator.get()) indicator->setActive(false);
        return;
    }
    if (GameObject* scene = WelcomeOfferUIObject.get()) scene->setActive(true);
    if (GameObject* flat = TileWhenNo3DScene.get()) flat->setActive(false);
    if (game::RenderedToTextureObjectHandler* renderer = RenderedToTexture.get()) {
        // Registered with or without a loading indicator: the item models are placed from here.
        Ref<ShopTileOffer> self(this);
        renderer->OnOfferObjectAsyncLoadingCompleted = [self](GameObject* loaded) {
            if (self) self->OnLoading3DObjectCompleted(loaded);
        };
        // Comes after the callback is set, so that a load which finishes at once is still reported
        // to the tile.
        renderer->ShowOfferObject(offer.Rendered3DPrefabName);
    }
    if (game::Shop3DOfferUIHandler* texts = Offer3DUIHandler.get()) texts->SetDisplayedOffer(offer);
}

} // namespace hm::game
