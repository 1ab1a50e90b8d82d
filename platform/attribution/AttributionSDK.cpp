/*
 * Logs attribution calls as numbered JSON lines and sends conversion data and opened links as
 * messages to a named game object. Keys, the install link and the target's name are process-wide,
 * so they can be set before start() creates the persistent component. Once getConversionData() has
 * named a target and conversionDelay has passed, update() sends the conversion data a single time.
 * openLink() does not wait for that delay.
 */
#include "platform/attribution/AttributionSDK.h"

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Files.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/Json.h"
#include "engine/time/Time.h"

namespace hm::platform {

namespace {

AttributionSDK* g_instance = nullptr;
// Counts lines within one process: it is not read back from disk, and resetForTests() leaves it
// running.
long long g_seq = 0;
std::string g_installLink;
std::string g_devKey;
std::string g_appId;
std::string g_callbackObject;

std::string dataPath(const char* name) { return Application::persistentDataPath() + "/" + name; }

// "scheme://campaignA/x?y" -> "campaignA/x?y"; empty when the link has no scheme.
std::string remainderOf(const std::string& link) {
    const auto at = link.find("://");
    return at == std::string::npos ? std::string() : link.substr(at + 3);
}

// The host part of a link: up to the first '/', '?' or '#'.
std::string hostOf(const std::string& link) {
    std::string rest = remainderOf(link);
    const auto end = rest.find_first_of("/?#");
    return end == std::string::npos ? rest : rest.substr(0, end);
}

} // namespace

void AttributionSDK::setInstallLink(const std::string& link) { g_installLink = link; }
std::string AttributionSDK::installLink() { return g_installLink; }
AttributionSDK* AttributionSDK::instance() { return g_instance; }
std::string AttributionSDK::logFilePath() { return dataPath(kLogFileName); }

void AttributionSDK::record(const std::string& kind, const std::map<std::string, std::string>& fields,
                            const std::optional<std::map<std::string, std::string>>& payload) {
    JsonValue line = JsonValue::object();
    line["seq"] = ++g_seq;
    line["kind"] = kind;
    // Written after "seq" and "kind", so a field with either name would replace it. Event values
    // go under "payload", where they cannot clash with these keys.
    for (const auto& [k, v] : fields) line[k] = v;
    if (payload) {
        JsonValue p = JsonValue::object();
        for (const auto& [k, v] : *payload) p[k] = v;
        line["payload"] = p;
    }
    std::error_code ec;
    if (!Files::appendText(logFilePath(), Json::dump(line) + "\n", &ec))
        Debug::logError("AttributionSDK: cannot write " + logFilePath() + ": " + ec.message());
}

void AttributionSDK::setDevKey(const std::string& devKey) {
    g_devKey = devKey;
    // The key identifies the game's account: the log shows only that one was given.
    record("setDevKey", {{"devKeyLength", std::to_string(devKey.size())}});
}

void AttributionSDK::setAppId(const std::string& appId) {
    g_appId = appId;
    record("setAppId", {{"appId", appId}});
}

void AttributionSDK::start(const std::string& devKey, const std::string& callbackObjectName) {
    // Logged before the check below, so repeated calls show up too. The callback name is only
    // recorded here; deliver() uses the one given to getConversionData().
    record("start", {{"devKeyLength", std::to_string(devKey.size())}, {"appId", g_appId}, {"callbackObject", callbackObjectName}});
    if (g_instance) {
        Debug::logWarning("AttributionSDK: start called again; the SDK is already running");
        return;
    }
    if (devKey.empty()) Debug::logWarning("AttributionSDK: started without a developer key; installs stay unattributed");
    GameObject* go = GameObject::create(kObjectName);
    go->addComponent<AttributionSDK>();
    dontDestroyOnLoad(go);
}

bool AttributionSDK::isStarted() { return g_instance != nullptr; }

void AttributionSDK::getConversionData(const std::string& objectName) {
    record("getConversionData", {{"callbackObject", objectName}});
    g_callbackObject = objectName;
}

void AttributionSDK::sendEvent(const std::string& eventName, const std::map<std::string, std::string>& eventValues) {
    record("event", {{"name", eventName}}, eventValues);
}

void AttributionSDK::openLink(const std::string& link) {
    record("openLink", {{"link", link}});
    // Before start() a link is logged but not kept for later delivery.
    if (!g_instance) return;
    JsonValue data = JsonValue::object();
    data["host"] = hostOf(link);
    data["link"] = link;
    g_instance->deliver("onAppOpenAttribution", Json::dump(data));
}

void AttributionSDK::resetForTests() {
    // Only lets go of the component without destroying it; its update() then stops at the instance
    // check.
    g_instance = nullptr;
    g_installLink.clear();
    g_devKey.clear();
    g_appId.clear();
    g_callbackObject.clear();
}

void AttributionSDK::awake() {
    if (g_instance && g_instance != this) return;
    g_instance = this;
    startTime_ = Time::unscaledTimeAsDouble();
}

void AttributionSDK::onDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void AttributionSDK::update() {
    // The delay runs from awake(), not from the request, so a name given after it has passed is
    // answered on the next update.
    if (g_instance != this || conversionSent_ || g_callbackObject.empty()) return;
    if (Time::unscaledTimeAsDouble() - startTime_ + 1e-6 < conversionDelay) return;
    // Set before delivery and not undone: if deliver() finds no object, the data is not sent
    // again.
    conversionSent_ = true;
    const std::string json = conversionJson();
    record("conversion", {{"json", json}});
    deliver("didReceiveConversionData", json);
}

std::string AttributionSDK::conversionJson() {
    // The install is what the first launch in this data folder saw; later launches repeat it.
    bool firstLaunch = false;
    std::string link;
    const std::string installPath = dataPath(kInstallFileName);
    auto stored = Files::readText(installPath);
    std::optional<JsonValue> install = stored ? Json::parse(*stored) : std::nullopt;
    // Anything but an object with a text "link" counts as a new install. An empty link is valid
    // and stored too, so an install that began organic stays so even if a later run sets an
    // install link.
    if (install && install->is_object() && (*install)["link"].is_string()) {
        link = (*install)["link"].get<std::string>();
    } else {
        if (stored) Debug::logError("AttributionSDK: " + installPath + " is unreadable; counted as a new install");
        firstLaunch = true;
        link = g_installLink;
        JsonValue entry = JsonValue::object();
        entry["link"] = link;
        std::error_code ec;
        if (!Files::writeText(installPath, Json::dump(entry), &ec))
            Debug::logError("AttributionSDK: cannot keep the install in " + installPath + ": " + ec.message());
    }
    JsonValue data = JsonValue::object();
    data["is_first_launch"] = firstLaunch ? "true" : "false";
    if (link.empty()) {
        data["af_status"] = "Organic";
    } else {
        data["af_status"] = "Non-organic";
        data["media_source"] = "deeplink";
        data["campaign"] = hostOf(link);
        data["af_dp"] = link;
    }
    return Json::dump(data);
}

void AttributionSDK::deliver(const std::string& message, const std::string& json) {
    // Looked up by name at each delivery, so the target may be created or replaced after
    // getConversionData() named it.
    GameObject* target = GameObject::find(g_callbackObject);
    if (!target) {
        Debug::logWarning("AttributionSDK: no object \"" + g_callbackObject + "\" for " + message);
        return;
    }
    target->sendMessage(message, json);
}

} // namespace hm::platform
