/*
 * Keeps scheduled notifications in one JSON file and logs each one when its time has come. The
 * file is the only copy: send, cancelAll and fireDue each read or rewrite it, and no list stays in
 * memory between calls. Scheduling or cancelling first makes sure that a persistent object exists,
 * whose frame update runs fireDue about once a second. Fire times are absolute, so whatever fell
 * due while the app was closed is logged at the first check after the object exists again.
 */
#include "platform/notifications/LocalNotificationsSDK.h"

#include <chrono>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Files.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/Json.h"
#include "engine/time/Time.h"

namespace hm::platform {

namespace {

// Set by awake and cleared by onDestroy; only the component it points to does the periodic check.
LocalNotificationsSDK* g_instance = nullptr;
std::function<std::int64_t()> g_clock;

JsonValue toJson(const LocalNotificationsSDK::Notification& n) {
    JsonValue j = JsonValue::object();
    j["id"] = n.id;
    j["fireTime"] = n.fireTime;
    j["title"] = n.title;
    j["message"] = n.message;
    j["ticker"] = n.ticker;
    j["sound"] = n.sound;
    j["vibrate"] = n.vibrate;
    j["lights"] = n.lights;
    j["smallIcon"] = n.smallIcon;
    j["smallIconColor"] = n.smallIconColor;
    j["largeIcon"] = n.largeIcon;
    j["group"] = n.group;
    j["groupSummary"] = n.groupSummary;
    j["multiline"] = n.multiline;
    j["channelId"] = n.channelId;
    j["channelName"] = n.channelName;
    j["customSound"] = n.customSound;
    return j;
}

// Every key may be absent: the fallbacks repeat the defaults of Notification, so change both
// together.
LocalNotificationsSDK::Notification fromJson(const JsonValue& j) {
    LocalNotificationsSDK::Notification n;
    n.id = j.value("id", 0);
    n.fireTime = j.value("fireTime", std::int64_t{0});
    n.title = j.value("title", std::string());
    n.message = j.value("message", std::string());
    n.ticker = j.value("ticker", std::string());
    n.sound = j.value("sound", true);
    n.vibrate = j.value("vibrate", true);
    n.lights = j.value("lights", true);
    n.smallIcon = j.value("smallIcon", std::string());
    n.smallIconColor = j.value("smallIconColor", std::string());
    n.largeIcon = j.value("largeIcon", std::string());
    n.group = j.value("group", std::string());
    n.groupSummary = j.value("groupSummary", std::string());
    n.multiline = j.value("multiline", false);
    n.channelId = j.value("channelId", std::string());
    n.channelName = j.value("channelName", std::string());
    n.customSound = j.value("customSound", std::string());
    return n;
}

} // namespace

void LocalNotificationsSDK::setClock(std::function<std::int64_t()> clock) { g_clock = std::move(clock); }

// An empty g_clock means the system clock, in whole seconds.
std::int64_t LocalNotificationsSDK::now() {
    if (g_clock) return g_clock();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string LocalNotificationsSDK::filePath() { return Application::persistentDataPath() + "/" + kFileName; }

// A missing file is an empty schedule. Text that is not a JSON array also gives an empty list, and
// the next save then replaces that text.
std::vector<LocalNotificationsSDK::Notification> LocalNotificationsSDK::load() {
    std::vector<Notification> out;
    auto text = Files::readText(filePath());
    if (!text) return out;
    auto json = Json::parse(*text);
    if (!json || !json->is_array()) {
        Debug::logError("LocalNotificationsSDK: " + filePath() + " is not a list of notifications; it is dropped");
        return out;
    }
    // Entries that are not objects are skipped without a log and vanish with the next save.
    for (const auto& entry : *json)
        if (entry.is_object()) out.push_back(fromJson(entry));
    return out;
}

void LocalNotificationsSDK::save(const std::vector<Notification>& list) {
    JsonValue json = JsonValue::array();
    for (const auto& n : list) json.push_back(toJson(n));
    std::error_code ec;
    if (!Files::writeText(filePath(), Json::dump(json), &ec))
        Debug::logError("LocalNotificationsSDK: cannot keep the notifications in " + filePath() + ": " + ec.message());
}

void LocalNotificationsSDK::ensureObject() {
    if (g_instance) return;
    GameObject* go = GameObject::create(kObjectName);
    go->addComponent<LocalNotificationsSDK>();
    dontDestroyOnLoad(go);
}

void LocalNotificationsSDK::send(Notification notification, std::int64_t delaySeconds) {
    ensureObject();
    // Replaces any fireTime the caller had set. With now() at 1000 and a delay of 60 it becomes
    // 1060; a zero or negative delay is due at the next check.
    notification.fireTime = now() + delaySeconds;
    auto list = load();
    list.push_back(std::move(notification));
    save(list);
}

void LocalNotificationsSDK::cancelAll() {
    ensureObject();
    // Writes an empty list only where a file exists, so cancelling before anything was scheduled
    // creates none.
    if (Files::exists(filePath()) || !load().empty()) save({});
}

std::vector<LocalNotificationsSDK::Notification> LocalNotificationsSDK::scheduled() { return load(); }

int LocalNotificationsSDK::fireDue() {
    auto list = load();
    const std::int64_t t = now();
    std::vector<Notification> left;
    int fired = 0;
    for (auto& n : list) {
        // The bound is inclusive: a fireTime of 1060 fires when t is 1060.
        if (n.fireTime <= t) {
            Debug::log("Local notification " + std::to_string(n.id) + " \"" + n.title + "\": " + n.message);
            ++fired;
        } else {
            left.push_back(std::move(n));
        }
    }
    // Without this test the file would be rewritten at every check, even with nothing due.
    if (fired) save(left);
    return fired;
}

void LocalNotificationsSDK::resetForTests() {
    // The file and the old object stay, but the old component goes idle because update compares
    // itself with this pointer.
    g_instance = nullptr;
    g_clock = nullptr;
}

void LocalNotificationsSDK::awake() {
    if (g_instance && g_instance != this) return;
    g_instance = this;
}

void LocalNotificationsSDK::onDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void LocalNotificationsSDK::update() {
    if (g_instance != this) return;
    const double t = Time::unscaledTimeAsDouble();
    if (t < nextCheck_) return;
    // nextCheck_ starts at 0, so the first update checks at once; a check at 12.3 puts the next at
    // 13.3 or later.
    nextCheck_ = t + 1.0;
    fireDue();
}

} // namespace hm::platform
