/*
 * Builds the offers the shop shows, from authored lists, remote attributes and the player's
 * profile. Authored lists are read once on awake; special offers are then put together by pricing
 * coins, gems and chest triples, sorting them into six bands and drawing one from the bands that
 * suit the player's average spending. One-time offers are found by suffix and held back once the
 * profile lists them as seen, bought or restored. A drawn special offer is written to the profile
 * as plain names and rebuilt from them later. The suffix string is the key that ties offers,
 * bands, prices and profile entries together.
 */
#include "game/shop/ShopOffersManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Random.h"
#include "engine/text/Format.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "game/core/Localizer.h"
#include "game/core/GameData.h"
#include "game/core/PersistentInstance.h"
#include "game/core/Utils.h"
#include "game/services/SWRVE.h"
#include "game/shop/ShopManager.h"

namespace hm::game {

namespace {

Ref<ShopOffersManager> g_instance;

// Ordered from cheapest to dearest. The index is shared with the threshold arrays in
// getSpecialOfferGroups and with the steps in getPossibleOfferGroupsIds, so a change in order or
// count has to be made in all three.
const char* const kBands[6] = {"spe_off_s", "spe_off_m", "spe_off_l", "spe_off_xl", "spe_off_xxl", "spe_off_xxxl"};

// The remote value wins; the fallback applies when the attribute is not set remotely.
int threshold(const char* attribute, int fallback) {
    return SWRVE::GetPlatformSpecificResourceAttribute<int>("SpecialOffer", attribute, fallback);
}

// Keeps the authored order and any duplicates. Anything but an array gives an empty list, entries
// that are not strings are passed over silently, and a name that loads no item is logged and
// dropped, so the result can be shorter than the source.
std::vector<ShopOffer::Item> loadItems(const JsonValue& list, const std::string& what) {
    std::vector<ShopOffer::Item> items;
    if (!list.is_array()) return items;
    for (const JsonValue& name : list) {
        if (!name.is_string()) continue;
        if (ShopItem* item = ShopItem::load(name.get<std::string>())) items.push_back(ShopOffer::shared(item));
        else Debug::logError("ShopOffersManager: " + what + " names a missing item");
    }
    return items;
}

} // namespace

ShopOffersManager* ShopOffersManager::Instance() { return g_instance.get(); }

Event<>& ShopOffersManager::OnDiscardEvent() {
    // Allocated once and not deleted, so the event outlives static destruction and can still be
    // reached by listeners that go away during shutdown.
    static Event<>* e = new Event<>();
    return *e;
}

void ShopOffersManager::DiscardOldShopOffers() {
    if (!OnDiscardEvent().empty()) OnDiscardEvent().invoke();
}

void ShopOffersManager::awake() {
    // A component that does not get the instance slot stops here with _sceneChangedId still -1 and
    // no lists loaded, which lets its onDestroy pass without touching the real instance.
    if (!claimPersistentInstance(g_instance, this)) return;
    _isInstance = true;
    // One filled list is enough to skip the file, so lists set before awake are kept as they are.
    if (CoinsItems.empty() && GemsItems.empty() && ChestsItems.empty() && ShopOffersList.empty()) loadLists();
    // Lookups such as findUntaken compare the suffix string, while the authored field is the enum.
    // Offers that did not come through loadLists get their string here; for the others this
    // repeats the same value.
    for (ShopOffer& offer : ShopOffersList) offer.TransactionIdSuffix(ShopOffer::suffixName(offer.productTransactionIdSuffix));
    shopCardsBundleOfferGenerator = std::make_shared<ShopCardsBundleOfferGenerator>();
    if (Engine::tryInstance()) {
        Ref<ShopOffersManager> self(this);
        // The handler goes through a Ref and tests it on each call instead of holding a bare this,
        // and the id is kept because a lambda can only be removed by id.
        _sceneChangedId = SceneManager::activeSceneChanged().add([self](Scene, Scene) {
            if (ShopOffersManager* m = self.get())
                if (m->shopCardsBundleOfferGenerator) m->shopCardsBundleOfferGenerator->UpdateVariables();
        });
    }
    specialOfferDuration = SWRVE::GetResourceAttribute<std::int64_t>("SpecialOffer", "SpecialOfferDurationSeconds",
                                                                     kDefaultSpecialOfferDuration);
    // A zero or negative duration would make the remaining time run out the moment the window
    // starts, so the welcome offer could not become available.
    if (specialOfferDuration <= 0) {
        Debug::logError("ShopOffersManager: remote SpecialOfferDurationSeconds is not positive; one day is used");
        specialOfferDuration = kDefaultSpecialOfferDuration;
    }
}

void ShopOffersManager::onDestroy() {
    // An id of -1 means nothing was registered. The engine is tested as well, since it may already
    // be gone when components are torn down.
    if (_sceneChangedId >= 0 && Engine::tryInstance()) SceneManager::activeSceneChanged().removeById(_sceneChangedId);
    // Only the owner clears the slot; a rejected duplicate being destroyed must leave the living
    // instance in place.
    if (g_instance.get() == this) g_instance = nullptr;
}

// On failure the lists stay untouched. On success an item list whose key is absent keeps its old
// content, while ShopOffersList is always emptied first, so a second load replaces the fixed
// offers instead of appending to them.
bool ShopOffersManager::loadLists(const std::string& path) {
    auto text = Resources::readContentFile(path);
    auto json = text ? Json::parse(*text) : std::nullopt;
    if (!json || !json->is_object()) {
        Debug::logError("ShopOffersManager: " + path + " is missing or not a JSON object; the shop has no offers");
        return false;
    }
    const JsonValue& j = *json;
    if (j.contains("CoinsItems")) CoinsItems = loadItems(j["CoinsItems"], "CoinsItems");
    if (j.contains("GemsItems")) GemsItems = loadItems(j["GemsItems"], "GemsItems");
    if (j.contains("ChestsItems")) ChestsItems = loadItems(j["ChestsItems"], "ChestsItems");
    ShopOffersList.clear();
    if (j.contains("ShopOffersList") && j["ShopOffersList"].is_array()) {
        for (const JsonValue& o : j["ShopOffersList"]) {
            if (!o.is_object()) continue;
            ShopOffer offer;
            const std::string suffix = o.value("productTransactionIdSuffix", std::string());
            const auto parsed = ShopOffer::parseSuffix(suffix);
            // The suffix identifies the product to the rest of the shop, so an offer without a
            // known one is left out and loading goes on with the next.
            if (!parsed) {
                Debug::logError("ShopOffersManager: an offer in " + path + " names no known product suffix '" + suffix +
                                "'; skipped");
                continue;
            }
            offer.productTransactionIdSuffix = *parsed;
            offer.Name = o.value("Name", std::string());
            offer.DiscountPercentage = o.value("DiscountPercentage", 0);
            offer.Rendered3DPrefabName = o.value("Rendered3DPrefabName", std::string());
            if (o.contains("ShopItems")) offer.ShopItems = loadItems(o["ShopItems"], "offer " + offer.Name);
            offer.TransactionIdSuffix(ShopOffer::suffixName(offer.productTransactionIdSuffix));
            ShopOffersList.push_back(std::move(offer));
        }
    }
    return true;
}

// Seconds left, zero or negative once the window is over. A start of 1000 with the default 86400
// gives 37400 at time 50000. Without a profile or a stamp the start counts as 0, which at any
// present-day clock time lies far in the past.
std::int64_t ShopOffersManager::GetSpecialOfferRemainingTime() const {
    const GameData* gd = GameData::Instance();
    const std::int64_t start = gd ? gd->SpecialOfferTimestamp() : 0;
    return start + specialOfferDuration - Utils::getSystemTimestamp();
}

// A stamp of 0 means the window has not started. Once set it is left alone, so repeated calls
// cannot extend a running window.
void ShopOffersManager::setSpecialOfferTimestampIfZeroAndTutorialFinished() {
    GameData* gd = GameData::Instance();
    if (gd && gd->SpecialOfferTimestamp() == 0 && gd->isTutorialCompleted())
        gd->SpecialOfferTimestamp(Utils::getSystemTimestamp());
}

// The welcome offer has precedence, and here only the three profile lists decide about it, not the
// remaining time. Without a profile it is skipped and a random offer is drawn.
std::optional<ShopOffer> ShopOffersManager::GenerateSpecialOffer() {
    if (const GameData* gd = GameData::Instance()) {
        ShopOffer welcome;
        if (ShowWelcomeOffer(gd->GetSeenSpecialOfferIds(), gd->GetVerifiedPurchasesIds(), gd->GetRestoredPurchasesIds(),
                             welcome))
            return welcome;
    }
    return GenerateNewSpecialOffer(false);
}

bool ShopOffersManager::IsWelcomeOfferAvailable() {
    // Has to come before the time test: on the first call after the tutorial it starts the window,
    // so the full duration remains. With the stamp still 0 the next line would return false. This
    // query can therefore change the profile.
    setSpecialOfferTimestampIfZeroAndTutorialFinished();
    if (GetSpecialOfferRemainingTime() <= 0) return false;
    const GameData* gd = GameData::Instance();
    if (!gd) return false;
    ShopOffer welcome;
    return ShowWelcomeOffer(gd->GetSeenSpecialOfferIds(), gd->GetVerifiedPurchasesIds(), gd->GetRestoredPurchasesIds(),
                            welcome);
}

// The profile lists are checked before the offers, and the first offer with the suffix wins.
// shopOffer is written only when the result is true, so callers must not use it otherwise.
bool ShopOffersManager::findUntaken(const std::string& suffix, const std::vector<std::string>& seenOffers,
                                    const std::vector<std::string>& boughtOffers,
                                    const std::vector<std::string>& restoredOffers, ShopOffer& shopOffer) const {
    auto in = [&](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), suffix) != list.end();
    };
    if (in(seenOffers) || in(boughtOffers) || in(restoredOffers)) return false;
    for (const ShopOffer& offer : ShopOffersList)
        if (offer.TransactionIdSuffix() == suffix) {
            shopOffer = offer;
            return true;
        }
    return false;
}

bool ShopOffersManager::ShowWelcomeOffer(const std::vector<std::string>& seenOffers,
                                         const std::vector<std::string>& boughtOffers,
                                         const std::vector<std::string>& restoredOffers, ShopOffer& shopOffer) const {
    return findUntaken("welcome_offer", seenOffers, boughtOffers, restoredOffers, shopOffer);
}

bool ShopOffersManager::ShowWelcomeOfferBig(const std::vector<std::string>& seenOffers,
                                            const std::vector<std::string>& boughtOffers,
                                            const std::vector<std::string>& restoredOffers, ShopOffer& shopOffer) const {
    return findUntaken("welcome_offer_big", seenOffers, boughtOffers, restoredOffers, shopOffer);
}

// Without a profile both the big welcome offer and the saved bundle are skipped and a new bundle
// is generated.
std::optional<ShopOffer> ShopOffersManager::GenerateCustomOffer() {
    const GameData* gd = GameData::Instance();
    const PlayerData* p = gd ? gd->getPlayerData() : nullptr;
    if (gd) {
        ShopOffer big;
        if (ShowWelcomeOfferBig(gd->GetSeenSpecialOfferIds(), gd->GetVerifiedPurchasesIds(),
                                gd->GetRestoredPurchasesIds(), big))
            return big;
    }
    // A saved bundle counts only with a suffix and at least three cards; anything less is treated
    // as none and replaced by a new one.
    if (p && !p->savedCardsBundleOfferIdSuffix.empty() && p->savedCardsBundleOfferCards.size() > 2)
        return LoadCardsBundleOffer();
    std::optional<ShopOffer> offer = GenerateCardsBundleOffer();
    // Handed over for saving so that later calls can take the branch above and show the same
    // bundle instead of a fresh one.
    if (offer) SaveCardsBundleOffer(*offer);
    return offer;
}

std::optional<ShopOffer> ShopOffersManager::GenerateCardsBundleOffer() {
    if (!shopCardsBundleOfferGenerator) return std::nullopt;
    return shopCardsBundleOfferGenerator->GenerateCardsBundleOffer();
}

// Without a generator this returns a default offer, not an empty optional, so the caller cannot
// tell the two apart by the type.
ShopOffer ShopOffersManager::LoadCardsBundleOffer() const {
    return shopCardsBundleOfferGenerator ? shopCardsBundleOfferGenerator->LoadSavedCardsBundleOffer() : ShopOffer();
}

void ShopOffersManager::SaveCardsBundleOffer(const ShopOffer& offer) {
    if (shopCardsBundleOfferGenerator) shopCardsBundleOfferGenerator->SaveCardsBundleOffer(offer);
}

void ShopOffersManager::ClearShopCardsOffer() {
    GameData* gd = GameData::Instance();
    PlayerData* p = gd ? gd->getPlayerData() : nullptr;
    if (!p) return;
    // Clearing the suffix is enough, because GenerateCustomOffer needs both suffix and cards; the
    // card list itself stays in the profile.
    p->savedCardsBundleOfferIdSuffix.clear();
    gd->savePlayerData();
}

// Every attribute has its own fallback, so an unknown id still yields an offer: suffix spe_off_s,
// CoinsL asked for three times, 50 percent and the SPECIAL_OFFER title. Item names that load
// nothing are skipped, which can leave fewer than three items.
ShopOffer ShopOffersManager::GenerateAchievementOffer(const std::string& achievementOfferId) const {
    ShopOffer offer;
    const std::string suffix = SWRVE::GetResourceAttribute<std::string>(achievementOfferId, "OfferId", "spe_off_s");
    offer.TransactionIdSuffix(suffix);
    for (const char* attribute : {"Item1", "Item2", "Item3"}) {
        const std::string name = SWRVE::GetResourceAttribute<std::string>(achievementOfferId, attribute, "CoinsL");
        if (ShopItem* item = ShopItem::load(name)) offer.ShopItems.push_back(ShopOffer::shared(item));
    }
    offer.Rendered3DPrefabName = SWRVE::GetResourceAttribute<std::string>(achievementOfferId, "Prefab3dName", "");
    offer.DiscountPercentage = SWRVE::GetResourceAttribute<int>(achievementOfferId, "DiscountPercentage", 50);
    std::string param = SWRVE::GetResourceAttribute<std::string>(achievementOfferId, "LockitParam", "");
    // The parameter is either literal text or a localization key; the flag tells which. It must be
    // resolved before it is put into the title.
    if (SWRVE::GetResourceAttribute<bool>(achievementOfferId, "LocalizeParam", false)) param = Localizer::text(param);
    std::string title =
        Localizer::text(SWRVE::GetResourceAttribute<std::string>(achievementOfferId, "LockitId", "SPECIAL_OFFER"));
    // A title without the placeholder is used unchanged and the parameter is dropped.
    if (title.find("{0}") != std::string::npos) title = Strings::replace(title, "{0}", param);
    offer.Name = title;
    offer.AchievementOfferId = achievementOfferId;
    return offer;
}

std::optional<ShopOffer> ShopOffersManager::GenerateSubscriptionOffer() const { return ShowSubscriptionOffer(); }

// Matches on the enum and takes the first hit. Unlike the welcome offers it ignores the seen,
// bought and restored lists, so it can be shown again and again.
std::optional<ShopOffer> ShopOffersManager::ShowSubscriptionOffer() const {
    for (const ShopOffer& offer : ShopOffersList)
        if (offer.productTransactionIdSuffix == TransactionIDSuffix::subscription) return offer;
    return std::nullopt;
}

// Rebuilt on every call at the cost of coins x gems x chests combinations, so that changed remote
// thresholds take effect at once. Groups come back in kBands order, cheapest first, and may be
// empty.
std::vector<ShopSpecialOfferGroup> ShopOffersManager::getSpecialOfferGroups() const {
    const int defaults[6] = {600, 1000, 1700, 3200, 6000, 7600};
    const char* attributes[6] = {"S_OfferThresholdCents",  "M_OfferThresholdCents",   "L_OfferThresholdCents",
                                 "XL_OfferThresholdCents", "XXL_OfferThresholdCents", "XXXL_OfferThresholdCents"};
    std::vector<ShopSpecialOfferGroup> groups(6);
    for (int i = 0; i < 6; ++i) {
        groups[static_cast<std::size_t>(i)].TransactionIdSuffix = kBands[i];
        groups[static_cast<std::size_t>(i)].ThresholdValue = threshold(attributes[i], defaults[i]);
    }
    for (const ShopOffer::Item& coins : CoinsItems)
        for (const ShopOffer::Item& gems : GemsItems)
            for (const ShopOffer::Item& chest : ChestsItems) {
                if (!coins || !gems || !chest) continue;
                const int value = coins->GetItemValueInCents() + gems->GetItemValueInCents() + chest->GetItemValueInCents();
                // Searches from the dearest band down for the first threshold the value reaches.
                // With the defaults a bundle worth 1800 cents fails 7600, 6000 and 3200 and lands
                // in spe_off_l at 1700. One worth 599 reaches no threshold and is dropped.
                for (int g = 5; g >= 0; --g) {
                    ShopSpecialOfferGroup& group = groups[static_cast<std::size_t>(g)];
                    if (group.ThresholdValue > value) continue;
                    ShopOffer offer;
                    offer.ShopItems = {coins, gems, chest};
                    offer.TransactionIdSuffix(group.TransactionIdSuffix);
                    // The string and the enum are two separate fields and are set together to
                    // agree; if the string does not parse, the enum keeps its default.
                    if (const auto parsed = ShopOffer::parseSuffix(group.TransactionIdSuffix))
                        offer.productTransactionIdSuffix = *parsed;
                    offer.Name = "SPECIAL_OFFER";
                    // The offer's grants carry the label and the event; the shared items stay as authored.
                    offer.SendCurrencyGivenEvent = true;
                    group.AvailableSpecialOffers.push_back(std::move(offer));
                    // Keeps each combination in a single band; without it the 1800 cent bundle
                    // would also be added to the two cheaper ones.
                    break;
                }
            }
    return groups;
}

// Picks the highest step that the spending reaches. With the defaults 1200 cents reaches 999 but
// not 1999, so the step is 2 and the pair is spe_off_l and spe_off_xl. Spending below the first
// threshold stays at step 0.
std::pair<std::string, std::string> ShopOffersManager::getPossibleOfferGroupsIds(int averagePurchaseCostCents) const {
    const int steps[5] = {0, threshold("AvgPurchaseThresholdCents1", 499), threshold("AvgPurchaseThresholdCents2", 999),
                          threshold("AvgPurchaseThresholdCents3", 1999), threshold("AvgPurchaseThresholdCents4", 2999)};
    int step = 0;
    for (int i = 4; i >= 1; --i)
        if (steps[i] <= averagePurchaseCostCents) {
            step = i;
            break;
        }
    // The step is at most 4, so the index of the second band is at most 5, the last entry.
    return {kBands[step], kBands[step + 1]};
}

// A dearer draw uses only the upper band of the pair. An ordinary draw uses both bands until the
// first dearer draw has happened, and only the lower one after that, which keeps the two kinds of
// offer in different bands.
std::optional<ShopOffer> ShopOffersManager::getRandomSpecialOffer(int averagePurchaseCostCents, bool moreExpensive) {
    const std::vector<ShopSpecialOfferGroup> groups = getSpecialOfferGroups();
    const auto [cheaper, pricier] = getPossibleOfferGroupsIds(averagePurchaseCostCents);
    auto band = [&](const std::string& suffix) -> const std::vector<ShopOffer>& {
        // The lambda returns a reference, so the empty result needs storage that outlives the
        // call.
        static const std::vector<ShopOffer> none;
        for (const ShopSpecialOfferGroup& g : groups)
            if (g.TransactionIdSuffix == suffix) return g.AvailableSpecialOffers;
        return none;
    };
    std::vector<ShopOffer> candidates;
    if (moreExpensive) {
        // Nothing sets this back, so the split between the bands lasts as long as this component
        // does.
        wasFirstExpensiveMethod = true;
        candidates = band(pricier);
    } else if (wasFirstExpensiveMethod) {
        candidates = band(cheaper);
    } else {
        candidates = band(cheaper);
        const auto& second = band(pricier);
        candidates.insert(candidates.end(), second.begin(), second.end());
    }
    // When the wanted bands hold nothing, the cheapest band that has offers steps in. Only if all
    // six are empty is there no offer.
    if (candidates.empty())
        for (const ShopSpecialOfferGroup& g : groups)
            if (!g.AvailableSpecialOffers.empty()) {
                candidates = g.AvailableSpecialOffers;
                break;
            }
    if (candidates.empty()) return std::nullopt;
    Random::initState(static_cast<int>(Utils::getSystemTimestamp()));
    // The list is known to be non-empty here, so there is an element to pick.
    const int index = Random::range(0, static_cast<int>(candidates.size()));
    ShopOffer chosen = candidates[static_cast<std::size_t>(index)];
    chosen.Rendered3DPrefabName = "3DGeneratedSpecialOffer";
    // The index counts within this call's candidates, so it means something only together with the
    // same bands and item lists.
    if (GameData* gd = GameData::Instance()) gd->SaveDisplayedSpecialOffer(averagePurchaseCostCents, index);
    return chosen;
}

std::optional<ShopOffer> ShopOffersManager::GenerateNewSpecialOffer(bool moreExpensive) {
    ShopManager* shop = ShopManager::Instance();
    const float average = shop ? shop->GetAverageDollarPurchaseCost() : 0.0f;
    // Dollars become whole cents, 12.5 giving 1250. Converting an infinite or not-a-number float
    // to int is undefined, so such an average counts as no spending.
    const int spending = std::isfinite(average) ? static_cast<int>(average * 100.0f) : 0;
    std::optional<ShopOffer> offer = getRandomSpecialOffer(spending, moreExpensive);
    if (!offer) return offer;
    offer->Name = "SPECIAL_OFFER";
    if (GameData* gd = GameData::Instance()) {
        if (PlayerData* p = gd->getPlayerData()) {
            // These three fields are what LoadLastSpecialOffer reads back; anything else on the
            // offer is not stored in them.
            p->lastSpecialOfferIdSuffix = offer->TransactionIdSuffix();
            p->lastSpecialOfferItems = offer->itemNames();
            p->lastSpecialOfferName = "SPECIAL_OFFER";
        }
        gd->savePlayerData();
    }
    return offer;
}

// Rebuilds the offer from stored names. Without player data it returns a default offer, and items
// that no longer load are left out, so callers should expect fewer than three items or none.
ShopOffer ShopOffersManager::LoadLastSpecialOffer() const {
    ShopOffer offer;
    const GameData* gd = GameData::Instance();
    const PlayerData* p = gd ? gd->getPlayerData() : nullptr;
    if (!p) return offer;
    offer.TransactionIdSuffix(p->lastSpecialOfferIdSuffix);
    if (const auto parsed = ShopOffer::parseSuffix(p->lastSpecialOfferIdSuffix)) offer.productTransactionIdSuffix = *parsed;
    for (std::size_t i = 0; i < p->lastSpecialOfferItems.size() && i < 3; ++i)
        if (ShopItem* item = ShopItem::load(p->lastSpecialOfferItems[i])) offer.ShopItems.push_back(ShopOffer::shared(item));
    offer.Name = p->lastSpecialOfferName;
    // The flag is not stored, so it is derived from the name; after RemovePurchasedDisplayedOffer
    // the name is empty and the flag is false.
    offer.SendCurrencyGivenEvent = offer.Name == "SPECIAL_OFFER";
    return offer;
}

// Changes the player data in memory only. Unlike ClearShopCardsOffer it does not call
// savePlayerData, so a caller that needs the change kept has to save.
void ShopOffersManager::RemovePurchasedDisplayedOffer() {
    GameData* gd = GameData::Instance();
    if (PlayerData* p = gd ? gd->getPlayerData() : nullptr) {
        p->lastSpecialOfferName.clear();
        p->lastSpecialOfferIdSuffix.clear();
        p->lastSpecialOfferItems.clear();
    }
}

std::string ShopOffersManager::GetOfferPercentageDiscount(const ShopOffer& offer) const {
    int cents = 0;
    for (const ShopOffer::Item& item : offer.ShopItems)
        if (item) cents += item->GetItemValueInCents();
    ShopManager* shop = ShopManager::Instance();
    const float rate = shop ? shop->GetLocalCurrencyToDollarConversionRate() : 0.0f;
    const float price = shop ? shop->GetProductLocalizedPrice(offer.TransactionIdSuffix()) : 0.0f;
    // Item values are in dollar cents and the store price is in local currency, so the value is
    // divided by the dollars per local unit. 2000 cents at a rate of 0.5 is worth 40 local; at a
    // price of 10 the discount is 75. Without a shop the rate is 0, but then the price is 0 too
    // and this value goes unused.
    const float value = static_cast<float>(cents) / 100.0f / rate;
    // Without a store price there is no discount to show: not a number, which the tiles look for.
    const float percentage =
        price > 0 ? std::floor((1.0f - price / value) * 100.0f) : std::numeric_limits<float>::quiet_NaN();
    return Format::formatFloat(percentage) + "%";
}

// A single non-consumable item marks the whole offer; an offer without items counts as consumable.
bool ShopOffersManager::IsOfferNonConsumable(const ShopOffer& offer) {
    for (const ShopOffer::Item& item : offer.ShopItems)
        if (item && item->IsNonConsumable) return true;
    return false;
}

} // namespace hm::game
