/*
 * Appends analytics calls to a local log as numbered JSON lines and serves configuration
 * attributes read from JSON files. awake() claims the single instance and picks up the stored
 * sequence number; update() then waits out remoteDelay and calls loadResources(), after which
 * resource() can answer. The logging methods share one path: return if shut down, take a number,
 * build the object, append it. After shutdown() logging calls write nothing, lookups return null
 * and messages are not passed on.
 */
#include "platform/analytics/AnalyticsSDK.h"

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Files.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"

namespace hm::platform {

namespace {

// Stays set through shutdown() until onDestroy(): instance() returns null meanwhile, but a
// component that wakes then is still turned away as a second one.
AnalyticsSDK* g_instance = nullptr;
float g_defaultDelay = AnalyticsSDK::kDefaultRemoteDelay;

std::string dataPath(const char* name) { return Application::persistentDataPath() + "/" + name; }

// Attribute values are text in the service; designers may write numbers and booleans plainly.
std::optional<std::string> attributeText(const JsonValue& v) {
    // The empty optional tells mergeResources() to drop the attribute. A bare 3 comes out as "3",
    // and a nested object or array as its JSON text.
    if (v.is_null()) return std::nullopt;
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? std::string("true") : std::string("false");
    return Json::dump(v);
}

// Merges one file of resources into `into`. nulls remove only when `allowRemoval` (the overlay).
void mergeResources(const std::string& path, const std::string& text, bool allowRemoval,
                    std::map<std::string, AnalyticsSDK::Attributes>& into) {
    std::string error;
    auto parsed = Json::parse(text, &error);
    // A file refused here leaves `into` untouched, so the caller goes on with the next file and
    // keeps what was merged before.
    if (!parsed || !parsed->is_object()) {
        Debug::logError("AnalyticsSDK: remote configuration file " + path + " is not a JSON object" +
                        (error.empty() ? std::string() : ": " + error) + "; skipped");
        return;
    }
    for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        const std::string& name = it.key();
        if (it.value().is_null()) {
            if (allowRemoval) into.erase(name);
            continue;
        }
        if (!it.value().is_object()) {
            Debug::logError("AnalyticsSDK: resource \"" + name + "\" in " + path + " is not an object; skipped");
            continue;
        }
        // Merges attribute by attribute: if the defaults give Speed "3" and Jump "2" and the
        // overlay gives Speed 4, Speed becomes "4" and Jump stays "2". A null attribute is erased
        // whatever `allowRemoval` says.
        auto& attributes = into[name];
        for (auto a = it.value().begin(); a != it.value().end(); ++a) {
            auto value = attributeText(a.value());
            if (value) attributes[a.key()] = *value;
            else attributes.erase(a.key());
        }
    }
}

} // namespace

AnalyticsSDK* AnalyticsSDK::instance() { return g_instance && !g_instance->shutDown_ ? g_instance : nullptr; }

// Each component copies this into remoteDelay when constructed, so existing ones keep their delay.
// A negative value becomes 0.
void AnalyticsSDK::setDefaultRemoteDelay(float seconds) { g_defaultDelay = seconds < 0 ? 0 : seconds; }
float AnalyticsSDK::defaultRemoteDelay() { return g_defaultDelay; }

std::string AnalyticsSDK::eventsFilePath() { return dataPath(kEventsFileName); }

void AnalyticsSDK::awake() {
    if (g_instance && g_instance != this) {
        Debug::logWarning("AnalyticsSDK: a second SDK component was created on \"" + gameObject()->name() +
                          "\"; the first one stays in use");
        return;
    }
    g_instance = this;
    startTime_ = Time::unscaledTimeAsDouble();
    Files::removeStaleTemporaries(dataPath(kSequenceFileName));
    if (auto text = Files::readText(dataPath(kSequenceFileName))) {
        // A stored 41 makes the start line below number 42. Missing, non-numeric or negative
        // content leaves seq_ at 0, so that line gets 1.
        if (auto n = Format::parseInt64(Strings::trim(*text)); n && *n >= 0) seq_ = *n;
    }
    userId_ = SystemInfo::deviceUniqueIdentifier();
    JsonValue line = JsonValue::object();
    line["seq"] = nextSequence();
    line["kind"] = "start";
    line["userId"] = userId_;
    appendLine(Json::dump(line));
}

void AnalyticsSDK::update() {
    if (loaded_ || shutDown_ || g_instance != this) return;
    // The small margin absorbs rounding: 0.3f widened to double is about 0.300000012, so an
    // elapsed time of exactly 0.3 would otherwise miss its frame.
    if (Time::unscaledTimeAsDouble() - startTime_ + 1e-6 >= remoteDelay) loadResources();
}

void AnalyticsSDK::onDestroy() {
    // The check keeps the destruction of a turned-away second component from clearing the one in
    // use.
    if (g_instance == this) g_instance = nullptr;
}

void AnalyticsSDK::appendLine(const std::string& json) {
    std::error_code ec;
    // A failed write is only reported. The caller has already taken its number, so the log then
    // skips one.
    if (!Files::appendText(eventsFilePath(), json + "\n", &ec))
        Debug::logError("AnalyticsSDK: cannot write " + eventsFilePath() + ": " + ec.message());
}

void AnalyticsSDK::namedEvent(const std::string& name, const std::optional<Payload>& payload) {
    if (shutDown_) return;
    JsonValue line = JsonValue::object();
    line["seq"] = nextSequence();
    line["kind"] = "event";
    line["name"] = name;
    // Without a payload the key is left out, while an empty payload is written as {}. If a key
    // repeats, its last value stands.
    if (payload) {
        JsonValue p = JsonValue::object();
        for (const auto& [k, v] : *payload) p[k] = v;
        line["payload"] = p;
    }
    appendLine(Json::dump(line));
}

void AnalyticsSDK::currencyGiven(const std::string& currency, double amount) {
    if (shutDown_) return;
    JsonValue line = JsonValue::object();
    line["seq"] = nextSequence();
    line["kind"] = "currencyGiven";
    line["currency"] = currency;
    line["amount"] = amount;
    appendLine(Json::dump(line));
}

void AnalyticsSDK::purchase(const std::string& item, const std::string& currency, int cost, int quantity) {
    if (shutDown_) return;
    JsonValue line = JsonValue::object();
    line["seq"] = nextSequence();
    line["kind"] = "purchase";
    line["item"] = item;
    line["currency"] = currency;
    line["cost"] = cost;
    line["quantity"] = quantity;
    appendLine(Json::dump(line));
}

void AnalyticsSDK::iap(int quantity, const std::string& productId, float price, const std::string& currency,
                       const IAPRewards& rewards, const std::string& receipt, const std::string& receiptSignature,
                       const std::string& transactionId) {
    if (shutDown_) return;
    JsonValue line = JsonValue::object();
    line["seq"] = nextSequence();
    line["kind"] = "iap";
    line["quantity"] = quantity;
    line["product"] = productId;
    line["price"] = Json::toJsonValue(price);
    line["currency"] = currency;
    JsonValue r = JsonValue::object();
    JsonValue currencies = JsonValue::object();
    // A currency listed twice keeps its last amount; the amounts are not added up. The same holds
    // for items.
    for (const auto& [k, v] : rewards.currencies) currencies[k] = v;
    JsonValue items = JsonValue::object();
    for (const auto& [k, v] : rewards.items) items[k] = v;
    r["currencies"] = currencies;
    r["items"] = items;
    line["rewards"] = r;
    // The receipt proves the purchase to the store; the log only needs to show one was passed.
    line["receiptBytes"] = receipt.size();
    line["signatureBytes"] = receiptSignature.size();
    line["transactionId"] = transactionId;
    appendLine(Json::dump(line));
}

void AnalyticsSDK::userUpdate(const Payload& attributes) {
    if (shutDown_) return;
    JsonValue line = JsonValue::object();
    line["seq"] = nextSequence();
    line["kind"] = "userUpdate";
    JsonValue a = JsonValue::object();
    for (const auto& [k, v] : attributes) a[k] = v;
    line["attributes"] = a;
    appendLine(Json::dump(line));
}

void AnalyticsSDK::sendQueuedEvents() {
    if (shutDown_) return;
    JsonValue line = JsonValue::object();
    line["seq"] = nextSequence();
    line["kind"] = "flush";
    appendLine(Json::dump(line));
}

// Stores the last number used, not the next one, because nextSequence() increments before it
// returns.
void AnalyticsSDK::persistEventSequence() {
    std::error_code ec;
    if (!Files::writeText(dataPath(kSequenceFileName), std::to_string(seq_), &ec))
        Debug::logError("AnalyticsSDK: cannot keep the event sequence number: " + ec.message());
}

void AnalyticsSDK::setPushEnabled(bool enabled) {
    if (shutDown_) return;
    pushEnabled_ = enabled;
    JsonValue line = JsonValue::object();
    line["seq"] = nextSequence();
    line["kind"] = "push";
    line["enabled"] = enabled;
    appendLine(Json::dump(line));
}

void AnalyticsSDK::registerForPush() {
    if (shutDown_) return;
    JsonValue line = JsonValue::object();
    line["seq"] = nextSequence();
    line["kind"] = "pushRegistration";
    appendLine(Json::dump(line));
}

void AnalyticsSDK::setPushRegistrationEvents(const std::vector<std::string>& events) {
    // Stored before the shut-down check, so the getter gives the new list even when no line is
    // logged.
    pushRegistrationEvents_ = events;
    if (shutDown_) return;
    JsonValue line = JsonValue::object();
    line["seq"] = nextSequence();
    line["kind"] = "pushRegistrationEvents";
    JsonValue list = JsonValue::array();
    for (const auto& e : events) list.push_back(e);
    line["events"] = list;
    appendLine(Json::dump(line));
}

const AnalyticsSDK::Attributes* AnalyticsSDK::resource(const std::string& name) const {
    // The pointer returned below leads into resources_, which loadResources() and setErrorMode()
    // clear, so look it up again rather than keep it.
    if (!loaded_ || shutDown_) return nullptr;
    auto it = resources_.find(name);
    return it == resources_.end() ? nullptr : &it->second;
}

void AnalyticsSDK::reloadRemoteResources() { loadResources(); }

void AnalyticsSDK::loadResources() {
    // Set before any reading, so that a missing folder or a bad file does not make update() load
    // again every frame.
    loaded_ = true;
    resources_.clear();
    // Error mode counts as arrived with an empty store. Returning before the reset below keeps the
    // code and message from setErrorMode().
    if (errorMode_) return;
    lastErrorCode_ = -1;
    lastErrorMessage_.clear();
    const std::string folder = Resources::contentRoot() + "/remote";
    if (Files::dirExists(folder)) {
        for (const std::string& file : Files::listFiles(folder)) {
            if (!Strings::endsWith(file, ".json")) continue;
            if (auto text = Files::readText(file)) mergeResources(file, *text, false, resources_);
            else Debug::logError("AnalyticsSDK: cannot read " + file);
        }
    } else {
        Debug::logWarning("AnalyticsSDK: no remote configuration defaults in " + folder);
    }
    const std::string overlay = dataPath(kOverlayFileName);
    // Merged after the defaults so that its values win and its nulls can remove what they gave.
    // Having no overlay is normal and not reported.
    if (Files::exists(overlay)) {
        if (auto text = Files::readText(overlay)) mergeResources(overlay, *text, true, resources_);
        else Debug::logError("AnalyticsSDK: cannot read " + overlay);
    }
}

// Leaves loaded_ alone: if set during the initial wait, update() still reports arrival on time,
// with nothing in the store.
void AnalyticsSDK::setErrorMode(int code, const std::string& message) {
    errorMode_ = true;
    lastErrorCode_ = code;
    lastErrorMessage_ = message;
    resources_.clear();
}

void AnalyticsSDK::clearErrorMode() {
    errorMode_ = false;
    lastErrorCode_ = -1;
    lastErrorMessage_.clear();
    // Together with the new start time this makes update() load again after a full remoteDelay;
    // until then resource() returns null.
    loaded_ = false;
    startTime_ = Time::unscaledTimeAsDouble();
}

void AnalyticsSDK::setGlobalMessageListener(std::shared_ptr<MessageListener> listener) {
    messageListener_ = std::move(listener);
}

void AnalyticsSDK::showMessage() {
    if (!messageListener_ || shutDown_) return;
    // Keep the listener alive even if it replaces itself while handling the message.
    auto keep = messageListener_;
    keep->onShow();
    keep->onShowing();
}

void AnalyticsSDK::dismissMessage() {
    if (!messageListener_ || shutDown_) return;
    auto keep = messageListener_;
    keep->onDismiss();
}

void AnalyticsSDK::shutdown() {
    if (shutDown_) return;
    JsonValue line = JsonValue::object();
    line["seq"] = nextSequence();
    line["kind"] = "shutdown";
    appendLine(Json::dump(line));
    // Comes after the shutdown line so that its number is included: if that line was 57, the next
    // run starts at 58.
    persistEventSequence();
    shutDown_ = true;
}

} // namespace hm::platform
