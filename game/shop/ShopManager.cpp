/*
 * Runs the store side of the shop, from loading the catalogue to confirming what was bought. A
 * reported purchase passes the checks in ProcessPurchase, is sorted by ProcessPurchaseInternal, is
 * given out by grant or RestorePurchase, and is queued by finish until update sees the profile
 * written. Reports that arrive at a bad moment wait in _deferred and are replayed by update. The
 * pending offer says what a purchase contains; it has to be generated and saved before the store
 * is asked, or it must be rebuilt when the report comes in.
 */
#include "game/shop/ShopManager.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "game/backend/QUORManager.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/PersistentInstance.h"
#include "game/core/Utils.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/menus/MenuStateManager.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/services/SWRVE.h"
#include "game/shop/ShopOffersManager.h"
#include "game/shop/ShopPurchaser.h"
#include "platform/crash/CrashReporter.h"

namespace hm::game {

namespace {

// Handed to claimPersistentInstance in awake, and cleared in onDestroy by the manager it points
// to.
Ref<ShopManager> g_instance;

using Store = platform::InAppStore;

// The save delay runs on unscaled time, so it also passes while the game's time scale is zero.
double now() { return Time::unscaledTimeAsDouble(); }

std::string describe(const Store::Product& p) {
    return "id=" + p.id + " transactionId=" + p.transactionId + " type=" + Store::typeName(p.type) +
           " storeId=" + p.storeSpecificId;
}

// Case does not matter, and "NonConsumable" and "non_consumable" give the same type. Other names
// give no value, which makes Initialize skip the entry.
std::optional<Store::ProductType> typeFromCatalog(const std::string& name) {
    const std::string lower = Strings::toLower(name);
    if (lower == "consumable") return Store::ProductType::Consumable;
    if (lower == "nonconsumable" || lower == "non_consumable") return Store::ProductType::NonConsumable;
    if (lower == "subscription") return Store::ProductType::Subscription;
    return std::nullopt;
}

} // namespace

ShopManager* ShopManager::Instance() { return g_instance.get(); }

// ---------------------------------------------------------------- life cycle

void ShopManager::awake() {
    GameData* gd = GameData::Instance();
    // Nothing is sold before the first mission has been played through.
    if (!gd || !gd->tutorialFirstGameplayCompleted() || (g_instance && g_instance.get() != this)) {
        // A second manager goes the same way while the first one lives, so that one object owns
        // the purchase queues.
        destroy(gameObject());
        return;
    }
    if (!claimPersistentInstance(g_instance, this)) return;
    // onApplicationPause and update test this flag, so an object that is about to be destroyed
    // starts no store and confirms nothing.
    _isInstance = true;
    if (!IsInitialized()) Initialize();
}

void ShopManager::start() {
    showNativePopup = SWRVE::GetResourceAttribute<bool>("InternetConnectionPopup", "ShowNativePopup", false);
}

void ShopManager::onDestroy() {
    Store::removeListener(this);
    // A duplicate on its way out must not clear the reference to the living manager.
    if (g_instance.get() == this) g_instance = nullptr;
}

void ShopManager::onApplicationPause(bool paused) {
    // Coming back to the game retries a start-up that failed before. Initialize ignores the call
    // if one is still running.
    if (!paused && _isInstance && !IsInitialized()) Initialize();
}

// The flag set by OnInitialized and the store's own state must both hold.
bool ShopManager::IsInitialized() const { return _initialized && Store::isInitialized(); }

void ShopManager::ForceShopInitialize() { Initialize(); }

std::string ShopManager::GetProductIdPrefix() { return Application::identifier() + "."; }

std::string ShopManager::RemovePrefix(const std::string& productId) {
    // With the identifier "a.b", "a.b.medium_hc" becomes "medium_hc". An id without the prefix
    // comes back as it was, so callers may pass either form.
    return Strings::replace(productId, GetProductIdPrefix(), "");
}

void ShopManager::Initialize() {
    // One start-up at a time: a second would have the store report its waiting purchases twice.
    if (IsInitialized() || _initializing) return;
    // The manager keeps one purchaser on its own object for restores and for purchases that no
    // button takes up; it is made once and then reused.
    if (!recentlyUsedPurchaser) recentlyUsedPurchaser = gameObject()->addComponent<ShopPurchaser>();
    std::vector<Store::ProductDefinition> products;
    auto text = Resources::readContentFile(kCatalogPath);
    auto json = text ? Json::parse(*text) : std::nullopt;
    if (!json || !json->is_object() || !json->contains("products") || !(*json)["products"].is_array()) {
        // A bad catalogue is logged but does not stop the start-up: the store is then initialised
        // with an empty product list.
        Debug::logError(std::string("ShopManager: the store catalogue ") + kCatalogPath +
                        " is missing or has no product list; nothing can be sold");
    } else {
        for (JsonValue& entry : (*json)["products"]) {
            if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) {
                Debug::logError("ShopManager: a catalogue entry has no id; skipped");
                continue;
            }
            // An entry without a type counts as consumable. An unknown type name is skipped rather
            // than sold under a guessed type.
            const auto type = typeFromCatalog(entry.value("type", std::string("consumable")));
            if (!type) {
                Debug::logError("ShopManager: catalogue entry " + entry["id"].get<std::string>() +
                                " has an unknown type; skipped");
                continue;
            }
            // Taking the prefix off before putting it on lets the catalogue list ids in either
            // form without doubling the prefix.
            const std::string id = GetProductIdPrefix() + RemovePrefix(entry["id"].get<std::string>());
            entry["id"] = id;
            products.push_back({id, *type});
        }
    }
    // Set before the store is called, so that an answer arriving during the call can already clear
    // it. OnInitialized and OnInitializeFailed both do so.
    _initializing = true;
    Store::initialize(products, this);
    registerCommands();
    // This says that the request has gone out. ProductCatalogCompleted, raised in OnInitialized,
    // is the signal that the products are there.
    InitializationCompleted.invoke();
}

void ShopManager::registerCommands() {
    // The commands hold a Ref and test it when they run, so a command typed after the manager is
    // gone does nothing.
    Ref<ShopManager> self(this);
    ConsoleCommandManager::RegisterConsoleCommand(
        "shopOfr",
        ConsoleCommandManager::NoArgHandler([self] {
            if (!self) return;
            std::string listing;
            for (const Product& p : Store::products())
                listing += p.localizedTitle + ": " + p.localizedPriceString + "\n";
            Debug::log(listing);
        }),
        "displays all shop offers names and prices");
    ConsoleCommandManager::RegisterConsoleCommand(
        "shopInfo",
        ConsoleCommandManager::NoArgHandler([self] {
            GameData* gd = GameData::Instance();
            if (!self || !gd) return;
            std::string listing = "Verified purchases: ";
            // Purchases are recorded by suffix, see AddVerifiedPurchase in ProcessPurchase, so the
            // prefix is put back for the listing.
            for (const std::string& id : gd->GetVerifiedPurchasesIds()) listing += "\n" + GetProductIdPrefix() + id;
            Debug::log(listing);
        }),
        "displays debug info about shop");
    // Until the shop's tiles sell them, the way to buy a product by hand: the items named after
    // the suffix make the pending offer, as a buy button would.
    ConsoleCommandManager::RegisterConsoleCommand(
        "shopBuy",
        ConsoleCommandManager::Handler([self](const std::string& arg) {
            ShopManager* shop = self.get();
            if (!shop) return;
            const std::vector<std::string> words = Strings::splitBlanks(arg);
            // The first word is the product's suffix without the prefix; the words after it are
            // asset names of shop items.
            const Product* product = words.empty() ? nullptr : shop->GetProduct(GetProductIdPrefix() + words[0]);
            if (!product || !product->availableToPurchase) {
                Debug::logWarning("shopBuy: the store sells no product '" + (words.empty() ? std::string() : words[0]) + "'");
                return;
            }
            ShopOffer offer;
            offer.Name = "CONSOLE_OFFER";
            offer.TransactionIdSuffix(words[0]);
            for (std::size_t i = 1; i < words.size(); ++i)
                if (ShopItem* item = ShopItem::load(words[i])) offer.ShopItems.push_back(ShopOffer::shared(item));
            // The flag, the pending offer and its saved copy must be in place before the store is
            // asked. ProcessPurchaseInternal reads the flag to recognise a purchase started here,
            // and the saved copy lets a report that comes after a restart find its items.
            shop->IsPurchase = true;
            shop->GeneratePotencialPurchaseOffer(words[0], product->id, &offer);
            shop->SavePotencialPurchaseOffer(offer.Name, offer.ShopItems);
            shop->InitiatePurchaseOnShopManager(*product);
        }),
        "shopBuy SUFFIX [ITEM...] - buys a store product granting the named shop items");
}

void ShopManager::OnInitialized() {
    _initialized = true;
    _initializing = false;
    ProductCatalogCompleted.invoke();
    platform::CrashReporter::setKeyValue("SHOP_Initialized", "true");
    platform::CrashReporter::log("SHOP Initialized");
}

void ShopManager::OnInitializeFailed(Store::InitializationFailure) {
    // Silent: the next resume or forced start tries again.
    _initializing = false;
}

// ---------------------------------------------------------------- catalogue and prices

const ShopManager::Product* ShopManager::GetProduct(const std::string& productID) const {
    // Callers get the same null for a store that is not ready and for an empty id, and must be
    // ready for it.
    if (!IsInitialized() || productID.empty()) return nullptr;
    return Store::product(productID);
}

// Zero stands for "no price known"; the conversion rate treats it as unusable and falls back.
float ShopManager::GetProductLocalizedPrice(const std::string& productIdSuffix) const {
    const Product* p = GetProduct(GetProductIdPrefix() + productIdSuffix);
    return p ? static_cast<float>(p->localizedPrice) : 0.0f;
}

std::string ShopManager::GetLocalizedPriceString(const std::string& productIdSuffix, const ShopPurchaser*) const {
    const Product* p = GetProduct(GetProductIdPrefix() + productIdSuffix);
    return p ? p->localizedPriceString : Localizer::text("BUY_BUTTON");
}

// Works out dollars per unit of the local currency from one gem pack whose value in cents is
// known. A pack worth 499 cents that sells for 19.96 in local money gives 4.99 / 19.96 = 0.25.
float ShopManager::GetLocalCurrencyToDollarConversionRate() const {
    const float fallback = SWRVE::GetResourceAttribute<float>("Shop", "DefaultDollarRate", kDefaultDollarRate);
    const float localPrice = GetProductLocalizedPrice("medium_hc");
    const ShopItem* pack = MediumHCPack.get();
    if (!pack) pack = Resources::load<ShopItem>(std::string(ShopItem::kResourceFolder) + "GemsPackMedium");
    // Written as a negated comparison so that a NaN price is caught too. The remote default must
    // itself be finite and above zero, otherwise the built-in constant is used.
    if (!pack || !(localPrice > 0)) return std::isfinite(fallback) && fallback > 0 ? fallback : kDefaultDollarRate;
    const float rate = static_cast<float>(pack->GetItemValueInCents()) / 100.0f / localPrice;
    // The result is tested as well: a pack valued at 0 cents would give a rate of 0 and turn later
    // dollar prices into zero.
    if (!std::isfinite(rate) || rate <= 0) return std::isfinite(fallback) && fallback > 0 ? fallback : kDefaultDollarRate;
    return rate;
}

// Accepts a full product id or a bare suffix. At a rate of 0.25 a local price of 40 comes out as
// 10 dollars.
float ShopManager::GetProductDollarPrice(const std::string& productId) const {
    return GetProductLocalizedPrice(RemovePrefix(productId)) * GetLocalCurrencyToDollarConversionRate();
}

// The mean of the last five usable prices in the list, or of fewer if there are fewer. Prices 1 to
// 7 in order give (3+4+5+6+7) / 5 = 5. Without a purchase or a usable price the answer is 0.
float ShopManager::GetAverageDollarPurchaseCost() const {
    GameData* gd = GameData::Instance();
    const PlayerData* p = gd ? gd->getPlayerData() : nullptr;
    if (!p || p->verifiedPurchasesIds.empty()) return 0;
    std::vector<float> usable;
    // Values that are not finite are dropped before the last five are picked, so they neither
    // spoil the sum nor take up a place.
    for (float price : p->verifiedPurchasesDollarPrices)
        if (std::isfinite(price)) usable.push_back(price);
    if (usable.empty()) return 0;
    // Capping the count at the list's size keeps the unsigned subtraction below from wrapping, and
    // the empty list has already returned, so the division is never by zero.
    const std::size_t n = std::min<std::size_t>(5, usable.size());
    float sum = 0;
    for (std::size_t i = usable.size() - n; i < usable.size(); ++i) sum += usable[i];
    return sum / static_cast<float>(n);
}

bool ShopManager::IsSubscribed(const std::string& productIdSuffix) const {
    return Store::isSubscribed(GetProductIdPrefix() + productIdSuffix);
}

// ---------------------------------------------------------------- purchases

void ShopManager::InitiatePurchaseOnShopManager(const Product& product) { Store::initiatePurchase(product.id); }

// Decides what a purchase will contain. A given offer is copied as it is. Otherwise the name and
// items saved in the profile are used, then a listed offer with the same suffix, and at last a
// placeholder called UNKNOWN_OFFER. A deep-link purchase without an offer gets an empty item list.
void ShopManager::GeneratePotencialPurchaseOffer(const std::string& productIdSuffix, const std::string& id,
                                                 const ShopOffer* offer) {
    PotentialPurchaseOffer pending;
    pending.Id = id;
    if (offer) {
        pending.Offer = *offer;
    } else {
        ShopOffer built;
        GameData* gd = GameData::Instance();
        const PlayerData* profile = gd ? gd->getPlayerData() : nullptr;
        if (IsDeeplinkPurchase) {
            Debug::logWarning("ShopManager: a deep-link purchase carries no shop items of its own");
        } else if (!profile || profile->currentOfferName.empty() || profile->currentOfferItems.empty()) {
            const ShopOffer* listed = nullptr;
            if (ShopOffersManager* offers = ShopOffersManager::Instance())
                for (const ShopOffer& o : offers->ShopOffersList)
                    if (o.TransactionIdSuffix() == productIdSuffix) {
                        // The first listed offer wins when several share a suffix.
                        listed = &o;
                        break;
                    }
            if (listed) {
                built.ShopItems = listed->ShopItems;
                built.Name = "SPECIAL_OFFER";
            } else {
                // The placeholder has no asset name, so it would not survive a save.
                // ProcessPurchaseInternal goes by the offer's name when it leaves such a
                // consumable with the store.
                auto unknown = std::make_unique<ShopItem>();
                unknown->Name = "UNKNOWN_ITEM";
                unknown->PurchaseSource = "Unknown";
                built.ShopItems.push_back(ShopOffer::owned(std::move(unknown)));
                built.Name = "UNKNOWN_OFFER";
            }
        } else {
            // Names that load nothing are left out. If none loads, the offer stays empty, and a
            // consumable reported while no purchase runs is then left with the store.
            for (const std::string& name : profile->currentOfferItems)
                if (ShopItem* item = ShopItem::load(name)) built.ShopItems.push_back(ShopOffer::shared(item));
            built.Name = profile->currentOfferName;
            // The profile keeps the offer's name and items but not this flag, so it is worked out
            // again from the name.
            built.SendCurrencyGivenEvent = built.Name == "SPECIAL_OFFER";
        }
        // The parsed form is set just when parseSuffix recognises the text; the text itself is
        // stored either way.
        if (const auto parsed = ShopOffer::parseSuffix(productIdSuffix)) built.productTransactionIdSuffix = *parsed;
        built.TransactionIdSuffix(productIdSuffix);
        pending.Offer = std::move(built);
    }
    potentialPurchaseOffer = std::move(pending);
}

// Keeps the offer in the profile by asset names, from which GeneratePotencialPurchaseOffer can
// rebuild it after a restart. Items made at run time have an empty name and are left out, so they
// cannot be rebuilt that way.
void ShopManager::SavePotencialPurchaseOffer(const std::string& offerName, const std::vector<ShopOffer::Item>& offerItems) {
    GameData* gd = GameData::Instance();
    PlayerData* profile = gd ? gd->getPlayerData() : nullptr;
    if (!profile) return;
    profile->currentOfferName = offerName;
    profile->currentOfferItems.clear();
    for (const ShopOffer::Item& item : offerItems)
        if (item && !item->name().empty()) profile->currentOfferItems.push_back(item->name());
    gd->savePlayerData();
}

// Clears the pending offer both in memory and in the profile. With saveProfile false the cleared
// profile is written by whichever save comes next.
void ShopManager::ResetPotencialPurchaseOffer(bool saveProfile) {
    potentialPurchaseOffer.reset();
    GameData* gd = GameData::Instance();
    if (PlayerData* profile = gd ? gd->getPlayerData() : nullptr) {
        profile->currentOfferName.clear();
        profile->currentOfferItems.clear();
    }
    if (saveProfile && gd) gd->savePlayerData();
}

void ShopManager::ConsumeItems(const Product& product, const std::vector<ShopOffer::Item>& items,
                               const std::string& purchaseSourceOverride) {
    // While a reported purchase is being granted, only its own transaction is granted, and once.
    if (!_grantingTransaction.empty()) {
        if (product.transactionId != _grantingTransaction) {
            Debug::logError("ShopManager: a grant for transaction " + product.transactionId +
                            " came while another was being granted; refused");
            return;
        }
        if (_grantedNow) {
            Debug::logWarning("ShopManager: transaction " + product.transactionId + " is granted already");
            return;
        }
        // Set before the items are assigned, so a second call for the same transaction is turned
        // away even if it comes while they are being assigned. grant reads the flag afterwards to
        // learn whether somebody took the purchase.
        _grantedNow = true;
    }
    // A flagged offer switches the event on for its whole item list; with an unflagged offer the
    // item's own flag decides.
    const bool offerEvent = potentialPurchaseOffer && potentialPurchaseOffer->Offer.SendCurrencyGivenEvent;
    for (const ShopOffer::Item& item : items) {
        if (!item) continue;
        ShopItem::Grant g;
        // The label comes from the caller or is "Purchase". The item's own PurchaseSource is not
        // read on this path.
        g.source = purchaseSourceOverride.empty() ? "Purchase" : purchaseSourceOverride;
        g.sendCurrencyGivenEvent = offerEvent || item->SendCurrencyGivenEvent;
        item->AssignItemToUserAccount(g);
    }
}

// For items handed out without a store product: there is no transaction to compare and the pending
// offer is not consulted, so the event flag is the item's own. The subscription mark is passed on
// to the item.
void ShopManager::ConsumeItems(const std::vector<ShopOffer::Item>& items, const std::string& purchaseSourceOverride,
                               bool fromSubscription) {
    for (const ShopOffer::Item& item : items) {
        if (!item) continue;
        ShopItem::Grant g;
        g.source = purchaseSourceOverride.empty() ? "Purchase" : purchaseSourceOverride;
        g.sendCurrencyGivenEvent = item->SendCurrencyGivenEvent;
        g.fromSubscription = fromSubscription;
        item->AssignItemToUserAccount(g);
    }
}

// One call uses up the grant of the transaction being processed. An offer with several items
// therefore has to go through ConsumeItems in a single call, or the second item would be refused
// as already granted.
void ShopManager::ConsumeItem(const Product& product, const ShopOffer::Item& item) { ConsumeItems(product, {item}, ""); }

void ShopManager::RestorePurchases() {
    if (!IsInitialized()) {
        ShowPopupShopIsNotInitialized();
        return;
    }
    // One restore at a time: a second press while the store replays would stack its notices.
    if (IsRestore) return;
    if (!recentlyUsedPurchaser) recentlyUsedPurchaser = gameObject()->addComponent<ShopPurchaser>();
    if (ShopPurchaser* own = recentlyUsedPurchaser.get()) own->InternalStartRestore();
    // Both flags are set before the store is asked, because the replayed purchases arrive through
    // ProcessPurchase, which sorts them by these flags.
    IsPurchase = false;
    IsRestore = true;
    Ref<ShopManager> self(this);
    Store::restoreTransactions([self](bool success) {
        if (ShopManager* shop = self.get()) shop->RestoreFinished(success);
    });
}

void ShopManager::RestoreFinished(bool success) {
    if (ShopPurchaser* own = recentlyUsedPurchaser.get()) own->InternalRestoreFinished(success);
    // Reports after this point are ordinary ones again, so a transaction that was granted before
    // is confirmed without a second grant.
    IsRestore = false;
    if (!success) {
        Debug::logWarning("PSHOP: the store could not restore the purchases");
        ShowPopupRestoreFailed();
        return;
    }
    // Covers a restore that brought back no one-time goods; otherwise RestorePurchase has put the
    // notice up already.
    if (!isRestorePopupVisible) ShowRestorePopup();
}

// Also works without a manager: the panel is then looked up in the scene. With a manager the panel
// found is kept for the next call.
void ShopManager::OpenChests(const std::vector<TokenCurrencyChest*>& chests) {
    ShopManager* shop = Instance();
    ChestOpeningPanelHandler* panel = shop ? shop->ChestOpeningPanel.get() : nullptr;
    if (!panel) panel = findObjectOfType<ChestOpeningPanelHandler>(true);
    if (!panel) {
        Debug::logError("ShopManager: no chest panel to open the bought chests");
        return;
    }
    if (shop) shop->ChestOpeningPanel = panel;
    // Every chest item of an offer hands the same list; a panel already open keeps the one it has.
    if (panel->gameObject()->activeSelf()) return;
    // The list and the flag are filled in before the panel is activated, so that it finds them
    // from its first step on.
    panel->ChestsConfigs.clear();
    for (TokenCurrencyChest* c : chests) panel->ChestsConfigs.emplace_back(c);
    panel->SendPurchaseAnalytics = false;
    panel->gameObject()->setActive(true);
}

bool ShopManager::isShopScene() const {
    const std::string scene = SceneManager::getActiveScene().name();
    return std::find(sceneAssignedToTheShop.begin(), sceneAssignedToTheShop.end(), scene) != sceneAssignedToTheShop.end();
}

// A missing profile or an empty transaction id counts as not granted.
bool ShopManager::wasGranted(const std::string& transactionId) const {
    GameData* gd = GameData::Instance();
    const PlayerData* p = gd ? gd->getPlayerData() : nullptr;
    if (!p || transactionId.empty()) return false;
    const auto& ids = p->grantedPurchaseTransactionIds;
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

// Adds the id once and keeps the list bounded by dropping entries from the front: with one id over
// the limit, the single oldest goes. Writing the profile is left to the caller.
void ShopManager::rememberGranted(const std::string& transactionId) {
    GameData* gd = GameData::Instance();
    PlayerData* p = gd ? gd->getPlayerData() : nullptr;
    if (!p || transactionId.empty() || wasGranted(transactionId)) return;
    auto& ids = p->grantedPurchaseTransactionIds;
    ids.push_back(transactionId);
    if (ids.size() > kKeptTransactionIds)
        ids.erase(ids.begin(), ids.begin() + static_cast<long>(ids.size() - kKeptTransactionIds));
}

// The result tells the caller whether the purchase may be confirmed now. Complete means yes.
// Pending means that update confirms it after a save, that it waits in _deferred, or that it stays
// with the store.
ShopManager::ProcessingResult ShopManager::ProcessPurchase(const Product& report) {
    Debug::log("PSHOP: ProcessPurchase(): " + describe(report));
    GameData* gd = GameData::Instance();
    // Only a receipt the store signed for this very product and transaction is ever granted; a
    // purchase whose receipt does not check out stays with the store, unconfirmed.
    if (!Store::validateReceipt(report.receipt, report.id, report.transactionId)) {
        Debug::logError("PSHOP: the receipt of transaction " + report.transactionId + " for " + report.id +
                        " does not check out; nothing is granted and the purchase stays with the store");
        return ProcessingResult::Pending;
    }
    // The store may report a purchase again while its grant waits for the save. Granting it would
    // double it, and confirming it now would run ahead of the write.
    const bool awaitingSave = std::any_of(_toConfirm.begin(), _toConfirm.end(),
                                          [&](const Product& p) { return p.transactionId == report.transactionId; });
    if (awaitingSave) return ProcessingResult::Pending;
    // A restore passes over this check, because its replays are meant to hand out one-time goods
    // that were granted before.
    if (!IsRestore && wasGranted(report.transactionId)) {
        Debug::log("PSHOP: transaction " + report.transactionId + " was granted before; confirmed without a grant");
        return ProcessingResult::Complete;
    }
    const std::string suffix = RemovePrefix(report.id);
    // This reward is a mark in the profile and needs no offer, so it is dealt with ahead of the
    // scene check and can arrive during a mission.
    if (suffix == "preregistration_rewards") {
        if (gd) {
            gd->setPreregistartionRewardPending(true);
            gd->savePlayerData();
        }
        rememberGranted(report.transactionId);
        return ProcessingResult::Complete;
    }
    // Outside the shop's scenes the run ends first; the purchase is processed once the menu is up,
    // never against the mission's panels.
    if (!isShopScene() || !Utils::isSwrveInitializedAndDownloadedResources()) {
        // The first waiting report asks for the exit; later ones find the queue filled and do not
        // ask again. If the scene is right and just the remote values are missing, the report
        // waits without leaving.
        if (!isShopScene() && gd && _deferred.empty()) gd->exitToMenu();
        // A transaction reported twice while waiting is queued once.
        const bool known = std::any_of(_deferred.begin(), _deferred.end(),
                                       [&](const Product& p) { return p.transactionId == report.transactionId; });
        if (!known) _deferred.push_back(report);
        return ProcessingResult::Pending;
    }
    const float price = GetProductLocalizedPrice(suffix);
    const float rate = GetLocalCurrencyToDollarConversionRate();
    platform::CrashReporter::setKeyValue("Purchasing_Now", "true");
    platform::CrashReporter::log("User starts microtransaction.");
    Debug::log("PSHOP: ProcessPurchase(): productIdSuffix=" + suffix);
    // An offer prepared by whoever started the purchase is kept. One is built here just for a
    // report that finds none, as after a restart.
    if (!potentialPurchaseOffer) GeneratePotencialPurchaseOffer(suffix, report.id, nullptr);
    const Outcome outcome = ProcessPurchaseInternal(report, IsRestore);
    platform::CrashReporter::setKeyValue("Purchasing_Now", "false");
    platform::CrashReporter::log("User ends microtransaction.");
    // Nothing was given out, so the purchase is neither recorded as verified nor queued for
    // confirmation.
    if (outcome == Outcome::LeftPending) {
        if (gd) platform::CrashReporter::setKeyValue("Total_Bought_IAPs", std::to_string(gd->getTotalNumberOfPurchasedIAPS()));
        return ProcessingResult::Pending;
    }
    if (gd) {
        const float dollars = price * rate;
        if (std::isfinite(dollars)) gd->AddVerifiedPurchase(suffix, dollars);
        else Debug::logError("PSHOP: no usable dollar price for " + suffix + "; the purchase is not recorded with one");
        platform::CrashReporter::setKeyValue("Total_Bought_IAPs", std::to_string(gd->getTotalNumberOfPurchasedIAPS()));
    }
    VerifiedPurchase.invoke();
    // Granted purchases are confirmed once their save is written (finish); a restore replays what
    // the store holds already.
    return ProcessingResult::Pending;
}

// Sorts a report into one of four cases: a purchase started in this session, a one-time good, a
// consumable replayed by a restore, or a consumable left over from earlier. The order of the tests
// matters, since a running purchase comes before the product's type.
ShopManager::Outcome ShopManager::ProcessPurchaseInternal(const Product& report, bool isRestored) {
    Debug::log("PSHOP: ProcessPurchaseInternal(): " + describe(report));
    VerifiedPurchase.invoke();
    SetPurchaseArgs(report);
    // Subscriptions count as non-consumable here and take the same path as one-time goods.
    const bool nonConsumable = report.type != ProductType::Consumable;
    GameData* gd = GameData::Instance();
    // A purchase under way is granted as bought even if a restore is running. A deep-link purchase
    // counts just outside a restore.
    if ((isRestored && IsPurchase) || (!isRestored && (IsPurchase || IsDeeplinkPurchase))) {
        grant(report);
        finish(report, true);
        return Outcome::Granted;
    }
    if (nonConsumable) {
        // A restore, or a one-time good the store reports while nothing is being bought (bought on
        // another device, or before a restart): granted as a restore grants it.
        if (gd) gd->TurnOnNewOfferForRestore();
        RestorePurchase(report);
        // The id is remembered before finish, so that the save asked for there holds the goods and
        // the id together.
        rememberGranted(report.transactionId);
        // A restore can replay several goods in a row, so it leaves the writing to the delayed
        // save instead of asking for one per product.
        finish(report, !isRestored);
        return Outcome::Granted;
    }
    // Restoring does not bring back consumables. The report returns before finish, so it is not
    // queued for confirmation either.
    if (isRestored) return Outcome::NothingToGrant;
    // A consumable reported while no purchase runs (the game stopped before the purchase was
    // confirmed): granted from the offer the profile kept for it, or left with the store.
    const PotentialPurchaseOffer* pending = GetPotencialPurchaseOffer();
    if (!pending || pending->Offer.Name == "UNKNOWN_OFFER" || pending->Offer.ShopItems.empty()) {
        Debug::logError("PSHOP: no offer is known for " + report.id + " (transaction " + report.transactionId +
                        "); the purchase stays pending with the store");
        // Dropped so that the next report builds an offer from its own suffix instead of
        // inheriting this one.
        potentialPurchaseOffer.reset();
        return Outcome::LeftPending;
    }
    grant(report);
    finish(report, true);
    return Outcome::Granted;
}

// The purchaser has to be told the product's id and type before CompletePurchase is called on it.
void ShopManager::GenerateShopPurchaser(const Product& report) {
    if (!recentlyUsedPurchaser) recentlyUsedPurchaser = gameObject()->addComponent<ShopPurchaser>();
    if (ShopPurchaser* own = recentlyUsedPurchaser.get()) own->PrepareFor(report.id, report.type);
}

// Opens a transaction, lets the listeners of PurchaseCompleted hand out the items, and steps in if
// none of them did. The link back is ConsumeItems, which accepts this transaction alone and sets
// _grantedNow.
void ShopManager::grant(const Product& report) {
    // Cleared first, so that the next report is not mistaken for a purchase started here.
    IsPurchase = false;
    _grantingTransaction = report.transactionId;
    _grantedNow = false;
    PurchaseCompleted.invoke(report);
    // Nobody that started a purchase took it (a restart, a purchase from elsewhere): the manager's
    // own purchaser grants the pending offer.
    if (!_grantedNow) {
        GenerateShopPurchaser(report);
        if (ShopPurchaser* own = recentlyUsedPurchaser.get()) own->CompletePurchase(report);
    }
    const bool granted = _grantedNow;
    // Remembered just when ConsumeItems accepted the transaction; an id stored without a grant
    // would make a later report be confirmed with nothing handed out.
    if (granted) rememberGranted(report.transactionId);
    // An empty transaction lifts the check in ConsumeItems again; left in place it would refuse
    // later purchases.
    _grantingTransaction.clear();
    _grantedNow = false;
    // A signed-in player's copy on the back end gets the purchase too. The upload carries the
    // profile as last written, so it is written now, after the transaction is remembered: a
    // restart after this point confirms the purchase without granting it again.
    if (granted)
        if (QUORManager* backend = QUORManager::Instance(); backend && backend->IsFacebookPresent(backend->GetFacebookID())) {
            if (GameData* gd = GameData::Instance()) gd->finalSavePlayerData();
            backend->SyncProfile();
        }
}

// Clears the offer first, so that the save also records that it is used up. The first report
// starts the delay and later ones join it: three purchases within the delay share one save and are
// confirmed together.
void ShopManager::finish(const Product& report, bool save) {
    ResetPotencialPurchaseOffer(save);
    if (_saveAt < 0 && !_awaitingWrite) _saveAt = now() + kSaveDelaySeconds;
    // The save under way may have been written already: this grant must be in the one the
    // confirmations wait for.
    if (_awaitingWrite)
        if (GameData* gd = GameData::Instance()) gd->savePlayerData();
    _toConfirm.push_back(report);
}

void ShopManager::RestorePurchase(const Product& report) {
    GameData* gd = GameData::Instance();
    const std::string suffix = RemovePrefix(report.id);
    // These point into ShopOffersList, so they hold for this call just as long as the list is not
    // changed.
    std::vector<const ShopOffer*> candidates;
    if (ShopOffersManager* offers = ShopOffersManager::Instance())
        for (const ShopOffer& o : offers->ShopOffersList) {
            const Product* known = GetProduct(GetProductIdPrefix() + o.TransactionIdSuffix());
            // The store has to know the offer's product, since its type tells one-time goods from
            // consumables.
            if (!known || known->type == ProductType::Consumable) continue;
            // Of several offers with the same suffix the first is kept, so at most one candidate
            // can match below.
            const bool seen = std::any_of(candidates.begin(), candidates.end(), [&](const ShopOffer* c) {
                return c->TransactionIdSuffix() == o.TransactionIdSuffix();
            });
            if (!seen) candidates.push_back(&o);
        }
    if (gd) {
        const auto& restored = gd->GetRestoredPurchasesIds();
        const bool recorded = std::any_of(restored.begin(), restored.end(),
                                          [&](const std::string& r) { return r.find(suffix) != std::string::npos; });
        if (!recorded) gd->AddRestoredPurchase(suffix);
    }
    const ShopOffer* match = nullptr;
    for (const ShopOffer* c : candidates)
        if (c->TransactionIdSuffix() == suffix) match = c;
    if (!match) {
        Debug::logError("SHOP: ProcessRestored FAIL! Something went wrong!");
    } else {
        // Items not marked as non-consumable are passed over: an offer with a marked character and
        // an unmarked gem pack gives back the character but not the gems.
        for (const ShopOffer::Item& item : match->ShopItems)
            if (item && item->IsNonConsumable) item->AssignItemToUserAccount(false);
    }
    // Several goods replayed in a row share one notice.
    if (!isRestorePopupVisible) ShowRestorePopup();
}

void ShopManager::OnPurchaseFailed(const Product& product, FailureReason reason) {
    Debug::logWarning(std::string("PSHOP: purchase of ") + product.id + " failed: " + Store::reasonName(reason));
    ShowPopupShopPurchaseFailed();
    // Listeners are told while the purchase flag and the pending offer still stand, so they can
    // read what was being bought.
    PurchaseFaild.invoke(product, reason);
    IsPurchase = false;
    // The cleared offer is saved as well; otherwise a later report could be filled with the items
    // of the failed purchase after a restart.
    ResetPotencialPurchaseOffer(true);
}

// Takes a finished purchase through two stages: when the delay is over it asks for the save, and
// on a later frame, once no save is pending, it confirms the queue. After that it replays deferred
// reports if the scene and the remote values are ready.
void ShopManager::update() {
    if (!_isInstance) return;
    GameData* gd = GameData::Instance();
    // A negative time means that no save is planned. The small tolerance absorbs rounding, so a
    // frame that lands on the due time counts as due.
    if (_saveAt >= 0 && now() + 1e-9 >= _saveAt) {
        _saveAt = -1;
        if (gd) gd->savePlayerData();
        _awaitingWrite = true;
        // The check for a finished write starts with the next frame, after the save has been
        // requested.
        return;
    }
    // The store hears a purchase is done only once the profile that holds its grant is written.
    if (_awaitingWrite && (!gd || !gd->isSavePending())) {
        _awaitingWrite = false;
        // The queue is moved out before the loop because a confirmation may bring in a new report,
        // and finish would then add to the list being walked through.
        const std::vector<Product> done = std::move(_toConfirm);
        _toConfirm.clear();
        for (const Product& p : done) Store::confirmPendingPurchase(p);
        // Reports that joined during the loop get a save of their own before they are confirmed.
        if (!_toConfirm.empty()) _saveAt = now() + kSaveDelaySeconds;
    }
    if (!_deferred.empty() && isShopScene() && Utils::isSwrveInitializedAndDownloadedResources()) {
        // Taken out first, because ProcessPurchase may put a report back into _deferred while the
        // loop runs.
        const std::vector<Product> again = std::move(_deferred);
        _deferred.clear();
        // The store was answered Pending when these were first reported, so a Complete now has to
        // be passed on by an explicit confirmation.
        for (const Product& p : again)
            if (ProcessPurchase(p) == ProcessingResult::Complete) Store::confirmPendingPurchase(p);
    }
}

// ---------------------------------------------------------------- popups

bool ShopManager::popupShown() const {
    // GenerateShopPopup sets this reference and ClosePopup clears it. The popups that ask here
    // first leave a message already on screen alone instead of replacing it.
    const PopupHandler* p = popupHandler.get();
    return p && p->gameObject()->activeInHierarchy();
}

// Uses the manager's own popup if one is set, else the menu's. With neither, the message is logged
// and dropped.
void ShopManager::GenerateShopPopup(const std::string& header, const std::string& popupText, const std::string& popupTitle,
                                    const std::string& popupButton, const std::string& errorCodeString) {
    PopupHandler* popup = popupHandlerRef.get();
    if (!popup)
        if (MenuStateManager* menu = MenuStateManager::Instance()) popup = menu->PopupScreen.get();
    if (!popup) {
        Debug::logWarning("ShopManager: no popup to show '" + popupTitle + "'");
        return;
    }
    popupHandler = popup;
    Ref<ShopManager> self(this);
    // Closing the popup also clears the Android back button's action, so that the button does not
    // go on acting for a popup that is gone.
    PopupHandler::Action ok([self] {
        if (ShopManager* shop = self.get()) shop->ClosePopup();
        if (GameData* gd = GameData::Instance()) gd->setAndroidBackButtonAction(Callback<>());
    });
    // The error code is added after the upper-casing and keeps its form: "0.100.0" appears as
    // "(error: 0.100.0)" on a line of its own.
    const std::string text = Strings::toUpper(popupText) +
                             (errorCodeString.empty() ? std::string() : "\n(error: " + errorCodeString + ")");
    popup->ShowPopup(Strings::toUpper(header), text, popupTitle, Strings::toUpper(popupButton), std::string(),
                     std::string(), "", true, false, false, ok, PopupHandler::Action(), PopupHandler::Action());
}

void ShopManager::ShowPopupShopIsNotInitialized() {
    if (popupShown()) return;
    GenerateShopPopup(Localizer::text("NOT_INITIALIZED_TITLE"), Localizer::text("NOT_INITIALIZED_MESSAGE_ANDROID"),
                      "NotInitializedPopup", Localizer::text("NOT_INITIALIZED_POPUP_OK"), "");
}

void ShopManager::ShowPopupShopPurchaseFailed() {
    if (popupShown()) return;
    GenerateShopPopup(Localizer::text("PURCHASE_FAILED"), Localizer::text("PURCHASE_FAILED_MESSAGE"),
                      "PurchaseFailedPopup", Localizer::text("PURCHASE_FAILED_OK"), "");
}

void ShopManager::ShowPopupShopOfferFinished() {
    if (popupShown()) return;
    GenerateShopPopup(Localizer::text("OFFER_FINISHED"), Localizer::text("OFFER_FINISHED_MESSAGE"), "OfferFinishedPopup",
                      Localizer::text("OK"), "");
}

void ShopManager::ShowNoInternetPopup() {
    // A native dialog is not held in popupHandler, so this branch does not ask popupShown.
    if (showNativePopup) {
        Ref<ShopManager> self(this);
        Utils::showNativePopup(Localizer::text("SYS_NO_CONNECTION_TITLE"), Localizer::text("SYS_NO_CONNECTION_MESSAGE"),
                               Localizer::text("RESTORE_POPUP_OK"),
                               [self] {
                                   if (ShopManager* shop = self.get()) shop->ClosePopup();
                                   if (GameData* gd = GameData::Instance()) gd->setAndroidBackButtonAction(Callback<>());
                               },
                               nullptr);
        return;
    }
    if (popupShown()) return;
    GenerateShopPopup(Localizer::text("SYS_NO_CONNECTION_TITLE"), Localizer::text("SYS_NO_CONNECTION_MESSAGE"),
                      "InternetConnectionCheckPopup", Localizer::text("RESTORE_POPUP_OK"), "0.100.0");
}

void ShopManager::ShowRestorePopup() {
    // Set before either notice is put up, so that the next good replayed by the same restore finds
    // it set. ClosePopup clears it.
    isRestorePopupVisible = true;
    MenuStateManager* menu = MenuStateManager::Instance();
    if (menu && menu->PanelRestoreInfo) {
        menu->ShowRestoreNotification();
        return;
    }
    // A menu without its own restore panel still tells the player the restore ran.
    GenerateShopPopup(Localizer::text("RESTORE_TITLE"), Localizer::text("RESTORE_MESSAGE"), "RestorePopup",
                      Localizer::text("RESTORE_POPUP_OK"), "");
}

void ShopManager::ShowPopupRestoreFailed() {
    if (popupShown()) return;
    GenerateShopPopup(Localizer::text("RESTORE_FAILED"), Localizer::text("RESTORE_FAILED_MESSAGE"), "RestoreFailedPopup",
                      Localizer::text("RESTORE_POPUP_OK"), "");
}

void ShopManager::ClosePopup() {
    if (!showNativePopup) {
        if (PopupHandler* p = popupHandler.get()) p->ClosePopup();
        popupHandler = nullptr;
    }
    // Cleared for native and in-game popups alike, so that a later restore can show its notice
    // again.
    isRestorePopupVisible = false;
}

} // namespace hm::game
