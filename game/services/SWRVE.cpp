/*
 * Sends the game's analytics through the analytics SDK and reads remote configuration back from
 * it. Events, purchases and user properties reach the SDK only with the consent stored in the
 * profile. User properties pass through a shared builder that remembers the last value of each
 * name and marks the changed ones; SendUserAttributes collects, sends and then clears the marks. A
 * configuration read settles the resource name, fetches the text, converts it and falls back on
 * the caller's default.
 */
#include "game/services/SWRVE.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/backend/QUORManager.h"
#include "game/core/GameData.h"
#include "game/core/PersistentInstance.h"
#include "game/core/Utils.h"
#include "game/services/AppsFlyerIntegration.h"
#include "game/services/CPUInfo.h"
#include "game/shop/ShopManager.h"

namespace hm::game {

namespace {

Ref<SWRVE> g_instance;
// Outlives the component, since onDestroy leaves it alone; a recreated object therefore does not
// report unchanged values again.
std::unique_ptr<SWRVE::UserPropertiesBuilder> g_builder;

platform::AnalyticsSDK* sdk() { return platform::AnalyticsSDK::instance(); }

std::string propertyText(const SWRVE::PropertyValue& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<X, std::monostate>) return {};
            else return SWRVE::payloadText(x);
        },
        v);
}

void logParsingError(const std::string& resource, const std::string& attribute) {
    Debug::logError("SWRVE parsing error: " + resource + " " + attribute);
}

// Invariant conversion of one attribute text; none when it does not have the form of a T.
template <class T>
std::optional<T> convert(const std::string& text) {
    // Only bool is trimmed first; the number parsers get the text as it stands. The branch is
    // chosen at compile time, so an unsupported T stops the build at the static_assert.
    if constexpr (std::is_same_v<T, bool>) return Format::parseBool(Strings::trim(text));
    else if constexpr (std::is_same_v<T, int>) return Format::parseInt(text);
    else if constexpr (std::is_same_v<T, std::int64_t>) return Format::parseInt64(text);
    else if constexpr (std::is_same_v<T, float>) return Format::parseFloat(text);
    else if constexpr (std::is_same_v<T, std::string>) return text;
    else static_assert(sizeof(T) == 0, "remote attributes are bool, int, int64, float or text");
}

} // namespace

// ---------------------------------------------------------------------------------------------
// EventBuilder and the property memory

SWRVE::EventBuilder& SWRVE::EventBuilder::addText(const std::string& key, std::string text) {
    // The search keeps parameters in the order they were added, and returning *this on both paths
    // lets a call chain go on after a duplicate.
    for (const auto& [k, v] : payload_) {
        if (k == key) {
            Debug::logError("SWRVE.EventBuilder: the parameter \"" + key + "\" was added twice; the first value is kept");
            return *this;
        }
    }
    payload_.emplace_back(key, std::move(text));
    return *this;
}

// Null means the name was never offered; a name offered without a value gives a pointer to an
// empty one.
const SWRVE::PropertyValue* SWRVE::UserPropertiesBuilder::stored(const std::string& name) const {
    for (const auto& [k, v] : userPropertiesDictionary)
        if (k == name) return &v;
    return nullptr;
}

void SWRVE::UserPropertiesBuilder::SetUserPropertiesToSendIfChanged(const std::string& propertyName,
                                                                     const PropertyValue& propertyValue,
                                                                     const std::optional<PropertyValue>& ignoreValue) {
    // Offering currentSC as 100 stores and marks it, 100 again changes nothing, and 120 replaces
    // the stored value without a second mark, so the next send carries 120 once.
    PropertyValue* slot = nullptr;
    for (auto& [k, v] : userPropertiesDictionary)
        if (k == propertyName) slot = &v;
    bool isNew = false;
    if (!slot) {
        userPropertiesDictionary.emplace_back(propertyName, propertyValue);
        slot = &userPropertiesDictionary.back().second;
        // The new slot already equals the value, so without this flag the comparison below would
        // take a first value for an unchanged one and not mark it.
        isNew = true;
    }
    // An empty value is not marked: a new name keeps an empty slot, and a known one keeps its last
    // value.
    if (std::holds_alternative<std::monostate>(propertyValue)) return;
    if (!isNew && *slot == propertyValue) return;
    const bool marked = std::find(propertiesMarkedToSend.begin(), propertiesMarkedToSend.end(), propertyName) !=
                        propertiesMarkedToSend.end();
    // An ignored value is stored but not marked, so later offers are compared with it. A mark set
    // earlier stays.
    const bool ignored = ignoreValue && *ignoreValue == propertyValue;
    if (!marked && !ignored) propertiesMarkedToSend.push_back(propertyName);
    *slot = propertyValue;
}

std::vector<std::pair<std::string, std::string>> SWRVE::UserPropertiesBuilder::GetUserPropertiesToSend() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& name : propertiesMarkedToSend) {
        // The marks hold only names, so the text is made from the value stored at this moment.
        const PropertyValue* v = stored(name);
        if (v && !std::holds_alternative<std::monostate>(*v)) out.emplace_back(name, propertyText(*v));
    }
    return out;
}

SWRVE* SWRVE::Instance() { return g_instance.get(); }
SWRVE::UserPropertiesBuilder* SWRVE::userPropertiesBuilder() { return g_builder.get(); }
void SWRVE::resetUserPropertiesForTests() {
    // Replaces the contents and not the object, so pointers handed out by userPropertiesBuilder
    // stay valid.
    if (g_builder) *g_builder = UserPropertiesBuilder{};
}

// ---------------------------------------------------------------------------------------------
// Component life

void SWRVE::awake() {
    if (!g_builder) g_builder = std::make_unique<UserPropertiesBuilder>();
    _isInstance = claimPersistentInstance(g_instance, this);
    // A rejected copy must not subscribe, or scene loads would call it as well as the surviving
    // instance.
    if (!_isInstance) return;
    SceneManager::sceneLoaded().add(this, &SWRVE::onSceneLoaded);
}

void SWRVE::start() {
    if (!_isInstance) return;
    // Collects without sending: the starting values are recorded and marked for the next
    // SendUserAttributes.
    CollectUserProperties(false);
    SetPushNotificationsEnabledState();
}

void SWRVE::onSceneLoaded(Scene, LoadSceneMode) {
    if (auto* s = sdk()) s->persistEventSequence();
}

void SWRVE::onApplicationFocus(bool) {
    // Runs on gaining and on losing focus alike, since the argument is not used.
    if (auto* s = sdk(); s && _isInstance) s->persistEventSequence();
}

void SWRVE::onApplicationPause(bool) {
    if (auto* s = sdk(); s && _isInstance) s->persistEventSequence();
}

void SWRVE::onApplicationQuit() {
    if (_isInstance) SendEvent("general.sessionEnd");
}

void SWRVE::onDestroy() {
    // During shutdown the engine may already be gone, and then there is no scene event to
    // unsubscribe from.
    if (_isInstance && Engine::tryInstance()) SceneManager::sceneLoaded().removeTarget(this);
    if (g_instance.get() == this) g_instance = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Analytics

bool SWRVE::hasConsent() {
    GameData* gd = GameData::Instance();
    // No profile counts as no consent. Methods here rely on this: after a true result they use
    // GameData::Instance() without a null check.
    return gd && gd->GetGDPRAnalyticsAndSupport();
}

void SWRVE::SendEvent(const std::string& eventName, const EventBuilder* eventParameters) {
    if (!hasConsent()) return;
    auto* s = sdk();
    if (!s) return;
    if (eventParameters) s->namedEvent(eventName, eventParameters->payload());
    else s->namedEvent(eventName, std::nullopt);
}

void SWRVE::SendCurrencyGiven(const std::string& givenCurrency, double currencyAmount, const std::string& sourceWhere,
                              int highestCompletedLevel) {
    if (!hasConsent()) return;
    // The grant goes out as a currency record and again as a named event, which adds the source
    // and the mission that the record does not carry.
    if (auto* s = sdk()) s->currencyGiven(givenCurrency, currencyAmount);
    EventBuilder payload;
    payload.AddParam("currency", givenCurrency)
        .AddParam("amount", currencyAmount)
        .AddParam("source", sourceWhere)
        .AddParam("topMission", highestCompletedLevel);
    SendEvent("economy.currencyGiven", payload);
}

void SWRVE::SendPurchase(std::string item, const std::string& spentCurrency, int costPerItem, int quantity) {
    // Only the case of the prefix changes: SHOP_GEMS becomes Shop_GEMS. Both reports below use the
    // changed name.
    if (Strings::startsWith(item, "SHOP_")) item = Strings::replace(item, "SHOP_", "Shop_");
    // Free items and quantities of zero or less are reported to neither service.
    if (!hasConsent() || quantity <= 0 || costPerItem <= 0) return;
    if (auto* s = sdk()) s->purchase(item, spentCurrency, costPerItem, quantity);
    // Sent even when there is no analytics SDK; "cost" is the price of one item.
    TWAppsFlyer::AppsFlyerIntegration::TrackEvent(
        "af_spent_credits",
        std::map<std::string, std::string>{{"item", item}, {"currency", spentCurrency}, {"cost", std::to_string(costPerItem)}});
}

void SWRVE::SendIAPEvent(int quantity, const std::string& productID, float productCost, const std::string& currency,
                         const std::string& receipt, const std::string& receiptSignature,
                         const std::string& transactionID, const platform::AnalyticsSDK::IAPRewards& reward) {
    if (!hasConsent()) return;
    if (auto* s = sdk()) s->iap(quantity, productID, productCost, currency, reward, receipt, receiptSignature, transactionID);
}

void SWRVE::SendUserAttributes(bool sendIAPProperties) {
    if (!hasConsent() || !g_builder) return;
    // Refreshes the stored values first, so that the list below reflects the profile as it is now.
    CollectUserProperties(sendIAPProperties);
    auto properties = g_builder->GetUserPropertiesToSend();
    if (properties.empty()) return;
    auto* s = sdk();
    // Without an SDK nothing went out: the marks stay for the next send.
    if (!s) return;
    s->userUpdate(properties);
    // Has to follow the hand-over. Clearing the marks earlier would lose the changes, because the
    // stored values already match and would not be marked again.
    g_builder->RemoveMarkedProperties();
}

void SWRVE::CollectUserProperties(bool collectIAPProperties) {
    if (!hasConsent() || !g_builder) return;
    // Not null here, because hasConsent returned true.
    GameData* gd = GameData::Instance();
    UserPropertiesBuilder& b = *g_builder;
    auto offer = [&b](const char* name, PropertyValue v) { b.SetUserPropertiesToSendIfChanged(name, v); };
    // A missing text becomes an empty value, which the builder does not mark for sending.
    auto optionalText = [](const std::optional<std::string>& t) { return t ? PropertyValue(*t) : PropertyValue(); };

    offer("currentSC", gd->getCoins());
    offer("currentHC", gd->getGems());
    offer("currentCrystals", gd->getCrystals());
    offer("spentSC", gd->getSpendCoins());
    offer("spentHC", gd->getSpendGems());
    offer("spentCrystals", gd->getSpendCrystals());
    offer("playerLevel", gd->getPlayerLevel());
    offer("isLowend", std::string("false"));
    offer("totalKills", gd->getTotalKillCount());
    offer("totalDeaths", gd->getTotalDeaths());
    offer("totalStars", gd->getStarsCount());
    // Sent one higher than the profile's number, so a highest completed level of 0 is reported as
    // 1.
    offer("topMission", gd->getHighestCompletedLevel() + 1);
    offer("currentRank", gd->getPlayerProgressionClaimedLevelNumber());
    // Left out while it is empty, so an unknown identifier does not replace one already stored.
    if (!gd->GetAdvertisingIdentifier().empty()) offer("gaid", gd->GetAdvertisingIdentifier());
    // Dollars become whole cents with any fraction cut off: 2.5 gives 250. Without a shop the
    // property is not offered.
    if (ShopManager* shop = ShopManager::Instance())
        offer("avgPurchaseCostCents", static_cast<int>(shop->GetAverageDollarPurchaseCost() * 100.0f));
    offer("quor_account_id", gd->GetLastValidQUORAccountID());
    if (const auto& cd = TWAppsFlyer::AppsFlyerIntegration::conversionData()) {
        offer("af_is_first_launch", optionalText(cd->is_first_launch));
        offer("af_af_status", cd->af_status);
        offer("af_agency", optionalText(cd->agency));
        offer("af_media_source", optionalText(cd->media_source));
        offer("af_campaign", optionalText(cd->campaign));
        offer("af_is_fb", cd->is_fb);
        // The detail fields are offered only when the flag reads true, in upper or lower case;
        // otherwise their stored values stay as they were.
        if (!cd->is_fb.empty() && Strings::toLower(cd->is_fb) == "true") {
            offer("af_adgroup", cd->adgroup);
            offer("af_adgroup_id", cd->adgroup_id);
            offer("af_campaign_id", cd->campaign_id);
            offer("af_adset", cd->adset);
            offer("af_adset_id", cd->adset_id);
            offer("af_ad_id", cd->ad_id);
        }
    }
    offer("device_ram", SystemInfo::systemMemorySize());
    // Converts hertz to megahertz: 2400000000 becomes 2400.
    offer("device_cpu_freq", static_cast<double>(CPUInfo::Info().CPUFreqHz) / 1000000.0);
    offer("device_cpu_cores", CPUInfo::Info().CPUCount);
    offer("app_store", Utils::GetCurrentStoreName());
    if (collectIAPProperties) CollectUserIAPProperties();
}

void SWRVE::CollectUserIAPProperties() {
    if (!hasConsent() || !g_builder) return;
    GameData* gd = GameData::Instance();
    // Without a recorded purchase neither property is offered.
    if (gd->getLastIAPTimestamp() <= 0) return;
    const std::int64_t now = Utils::getSystemTimestamp();
    // The age of the profile in hours, by which the purchases are divided: 3 purchases in 48 hours
    // give a Frequency of 0.0625.
    const float hoursSinceCreation = static_cast<float>(now - gd->getProfileCreationTimestamp()) / 3600.0f;
    // In the first instants of a profile the rate has no finite value; it is offered once it has.
    if (hoursSinceCreation > 0)
        g_builder->SetUserPropertiesToSendIfChanged(
            "Frequency", static_cast<float>(gd->getTotalNumberOfPurchasedIAPS()) / hoursSinceCreation);
    // Hours since the last purchase, so 5400 seconds give 1.5. The value moves with the clock and
    // is therefore usually marked again at a later collection.
    g_builder->SetUserPropertiesToSendIfChanged("Recency",
                                                static_cast<float>(now - gd->getLastIAPTimestamp()) / 3600.0f);
}

std::string SWRVE::GetUserId() {
    auto* s = sdk();
    return s ? s->userId() : std::string();
}

void SWRVE::SetPushNotificationsEnabledState() {
    auto* s = sdk();
    if (!s) return;
    GameData* gd = GameData::Instance();
    // Push stays off without a profile and until the tutorial is completed. The SDK is told of the
    // off state too, but registration is requested only when push is on.
    const bool on = gd && gd->isTutorialCompleted();
    s->setPushEnabled(on);
    if (on) s->registerForPush();
}

void SWRVE::Destroy() {
    if (auto* s = sdk()) s->shutdown();
}

// ---------------------------------------------------------------------------------------------
// Remote configuration

std::optional<std::string> SWRVE::rawAttribute(const std::string& resource, const std::string& attribute) {
    auto* s = sdk();
    if (!s) return std::nullopt;
    // No SDK, an unknown resource and a missing attribute all end in none, so callers treat the
    // three alike.
    const auto* attributes = s->resource(resource);
    if (!attributes) return std::nullopt;
    auto it = attributes->find(attribute);
    if (it == attributes->end()) return std::nullopt;
    return it->second;
}

std::string SWRVE::versionedResourceName(const std::string& resourceUID) {
    // Read with rawAttribute because GetResourceAttribute calls this method and would recurse. The
    // flag therefore comes from the plain resource, and a missing one means false.
    const std::string flag = rawAttribute(resourceUID, "UseVersioned").value_or("false");
    auto versioned = Format::parseBool(Strings::trim(flag));
    if (!versioned) {
        logParsingError(resourceUID, "UseVersioned");
        return resourceUID;
    }
    // With version 1.4, Shop becomes Shop_1.4. An attribute missing there gives the caller's
    // default even if the plain resource has it.
    return *versioned ? resourceUID + "_" + Application::version() : resourceUID;
}

template <class T>
T SWRVE::GetResourceAttribute(const std::string& resourceUID, const std::string& attributeName, T defaultValue) {
    const std::string resource = versionedResourceName(resourceUID);
    auto text = rawAttribute(resource, attributeName);
    // A missing attribute is an ordinary case and is not logged, unlike a text that fails to
    // convert.
    if (!text) return defaultValue;
    if (auto value = convert<T>(*text)) return *value;
    // A value that does not convert is a configuration mistake: the build's value keeps the game going.
    logParsingError(resource, attributeName);
    return defaultValue;
}

template <class T>
T SWRVE::GetTierAndPlatformSpecificResourceAttribute(const std::string& resourceUID, const std::string& attributeName,
                                                     T defaultValue, bool useTier) {
    std::string resource = resourceUID;
    if (useTier) {
        // The country list can itself be replaced remotely; the built-in list serves when no such
        // attribute exists.
        const std::string tier1 = Strings::toUpper(GetResourceAttribute<std::string>(
            "Countries", "Tier1", "SG,US,DE,JP,AE,SA,BE,FR,IE,AT,AU,NZ,CH,NL,CA,IT,NO,DK,FI,IL,HK,SE,GB,KR,LU,MO,IS,QA,SM,LI,MC,BM,KY,ES"));
        const std::string country = Strings::toUpper(QUORManager::GetRuntimeCountryCode());
        // Both sides are in upper case, so de matches DE and Shop becomes Shop_Tier1. Skipping
        // empty pieces keeps an empty country code from matching a stray comma.
        for (const std::string& piece : Strings::split(tier1, ','))
            if (!piece.empty() && piece == country) {
                resource += "_Tier1";
                break;
            }
    }
    return GetPlatformSpecificResourceAttribute<T>(resource, attributeName, std::move(defaultValue));
}

template <class T>
std::vector<T> SWRVE::GetResourceAttributeArray(const std::string& resourceUID, const std::string& attributeName,
                                                std::vector<T> defaultValue) {
    const std::string resource = versionedResourceName(resourceUID);
    const std::string text = rawAttribute(resource, attributeName).value_or(std::string());
    // Empty text counts as missing, so an empty list cannot be configured remotely; the default is
    // used.
    if (text.empty()) return defaultValue;
    std::vector<T> out;
    for (const std::string& piece : Strings::split(text, ',')) {
        auto value = convert<T>(piece);
        // The list is taken whole or not at all: "1,2,x" read as int returns the default, not 1
        // and 2. An empty piece is an error for numbers but a valid entry in a list of texts.
        if (!value || (!std::is_same_v<T, std::string> && piece.empty())) {
            logParsingError(resource, attributeName);
            return defaultValue;
        }
        out.push_back(std::move(*value));
    }
    return out;
}

// The template bodies live in this .cpp, so other source files can link only against the types
// instantiated here. A further type needs its own line, and also a branch in convert if it is not
// one of those handled there.
template bool SWRVE::GetResourceAttribute<bool>(const std::string&, const std::string&, bool);
template int SWRVE::GetResourceAttribute<int>(const std::string&, const std::string&, int);
template std::int64_t SWRVE::GetResourceAttribute<std::int64_t>(const std::string&, const std::string&, std::int64_t);
template float SWRVE::GetResourceAttribute<float>(const std::string&, const std::string&, float);
template std::string SWRVE::GetResourceAttribute<std::string>(const std::string&, const std::string&, std::string);
template bool SWRVE::GetTierAndPlatformSpecificResourceAttribute<bool>(const std::string&, const std::string&, bool, bool);
template int SWRVE::GetTierAndPlatformSpecificResourceAttribute<int>(const std::string&, const std::string&, int, bool);
template std::string SWRVE::GetTierAndPlatformSpecificResourceAttribute<std::string>(const std::string&,
                                                                                      const std::string&, std::string,
                                                                                      bool);
template std::vector<int> SWRVE::GetResourceAttributeArray<int>(const std::string&, const std::string&, std::vector<int>);
template std::vector<float> SWRVE::GetResourceAttributeArray<float>(const std::string&, const std::string&,
                                                                    std::vector<float>);
template std::vector<std::string> SWRVE::GetResourceAttributeArray<std::string>(const std::string&, const std::string&,
                                                                                std::vector<std::string>);

} // namespace hm::game
