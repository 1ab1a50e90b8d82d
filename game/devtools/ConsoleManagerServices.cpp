// The developer command set's service, popup and test commands: they drive the platform services
// (notifications, deep links, ads, the back end, achievements, native popups, crash reports) and
// open menu popups. The flags and profile cheats are in ConsoleManager.cpp.
#include <chrono>
#include <cstdlib>
#include <memory>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/Utils.h"
#include "game/devtools/ConsoleManager.h"
#include "game/devtools/DebugRedisCommandsManager.h"
#include "game/liveevents/QUORLeaderboardData.h"
#include "game/menus/MenuStateManager.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/CrashlyticsHelper.h"
#include "game/services/Deeplink.h"
#include "game/services/PushNotificationsManager.h"
#include "game/services/SWRVE.h"
#include "game/services/SocialManager.h"
#include "game/shop/ShopOffersManager.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "platform/crash/CrashReporter.h"

#if HM_DEV_TOOLS
#include "game/devtools/DebugRedisCommandsPanel.h"
#include "game/devtools/QUORDebugOnGUI.h"
#endif

namespace hm::game {

namespace {

// Title of the scheduled test notifications, whether they go through the hook or through the
// manager.
constexpr const char* kNotificationTitle = "Hollowmarch";
constexpr const char* kTestMessage = "This is a test notification";
// All three pingQUOR requests use this one id, so a "get" after a "set" asks about the same
// leaderboard.
constexpr std::int32_t kPingLeaderboardId = 1000;

// startedAt has to come from Time::realtimeSinceStartup(), because the elapsed seconds are the
// difference from that same clock at the moment the reply arrives. A request sent at 12.0 and
// answered at 12.5 is logged as taking 0.5 s.
void pingReport(const char* request, float startedAt, bool success) {
    HM_LOG(std::string("pingQUOR ") + request + ": " + (success ? "success" : "failure") + " after " +
           std::to_string(Time::realtimeSinceStartup() - startedAt) + " s");
}

} // namespace

namespace {

void schedule(LocalPushNotificationIds id, int delaySeconds, const std::string& message) {
    // An installed hook replaces the manager completely: it gets the id as a plain int and the
    // delay in whole seconds, and the manager is not even looked up. Without a hook the same
    // values go to the manager, with the delay as a chrono duration.
    if (ConsoleManager::scheduleNotification) {
        ConsoleManager::scheduleNotification(static_cast<int>(id), delaySeconds, kNotificationTitle, message);
        return;
    }
    PushNotificationsManager* notifications = PushNotificationsManager::Instance();
    if (!notifications) {
        Debug::logWarning("push: there is no notifications manager");
        return;
    }
    notifications->ScheduleLocalNotification(id, std::chrono::seconds(delaySeconds), kNotificationTitle, message);
}

} // namespace

// Zero or a negative number selects the default of 15 seconds and the plain text. A parsed 40
// schedules the notification 40 seconds ahead with the text "This is a test notification - after
// 40 sec.", so the delay can be checked against the message on the device.
void ConsoleManager::push(const std::string& args) {
    const int seconds = getIntFromArgs(args);
    if (seconds <= 0) schedule(LocalPushNotificationIds::NOTIFY_TEST, 15, kTestMessage);
    else
        schedule(LocalPushNotificationIds::NOTIFY_TEST, seconds,
                 std::string(kTestMessage) + " - after " + std::to_string(seconds) + " sec.");
}

// Queues three notifications that share one id and one delay and differ only in the suffix, (0) to
// (2). The suffix shows which of them arrived.
void ConsoleManager::multipush() {
    for (int i = 0; i < 3; ++i)
        schedule(LocalPushNotificationIds::NOTIFY_BASE_ATTACK, 15,
                 std::string(kTestMessage) + " (" + std::to_string(i) + ")");
}

// The two steps do not depend on each other: without a notifications manager the profile still
// records the permission, and without a profile the registration still runs.
void ConsoleManager::pushenable() {
    if (PushNotificationsManager* notifications = PushNotificationsManager::Instance()) notifications->Register();
    if (GameData* data = GameData::Instance()) data->allowedNotifications(true);
}

void ConsoleManager::runDeeplink(const std::string& argument) {
    if (Deeplink* executor = Deeplink::Instance()) executor->execute(argument, false);
    else Debug::logWarning("deeplink: there is no deep-link executor outside the main menu");
}

// Returns false for an unknown word, before anything is sent. An empty argument means the same as
// "get". True says only that a request was started; its outcome reaches the log later through
// pingReport.
bool ConsoleManager::pingQUOR(const std::string& args) {
    if (args != "get" && !args.empty() && args != "set" && args != "getscores") return false;
    auto data = std::make_shared<QUORLeaderboardData>();
    // Read before the request is made, so the reported time includes the call itself as well as
    // the wait for the reply.
    const float startedAt = Time::realtimeSinceStartup();
    // The source lives as long as its request: each reply handler holds it.
    if (args == "set") {
        data->SetScore(kPingLeaderboardId, 0, [data, startedAt](bool success) { pingReport("set", startedAt, success); });
    } else if (args == "getscores") {
        data->GetScores(kPingLeaderboardId, 0, 50, [data, startedAt](bool success, const auto& rows) {
            pingReport("getscores", startedAt, success);
            // The outcome is logged first, whatever it is; the row count follows only when the
            // reply brought a row list, since rows may be null.
            if (rows) HM_LOG("pingQUOR getscores: " + std::to_string(rows->size()) + " rows");
        });
    } else {
        data->GetPlayerScore(kPingLeaderboardId,
                             [data, startedAt](bool success, const auto&) { pingReport("get", startedAt, success); });
    }
    return true;
}

void ConsoleManager::quordebug() {
#if HM_DEV_TOOLS
    Camera* camera = Camera::main();
    // The main camera's object is preferred as host. Without a camera an existing "QUORDebug"
    // object is reused, and one is created only when that search also finds nothing.
    GameObject* host = camera ? camera->gameObject() : GameObject::find("QUORDebug");
    if (!host) host = GameObject::create("QUORDebug");
    // Checking for the component first makes the command repeatable: a second call that finds the
    // same host adds no second overlay.
    if (!host->getComponent<QUORDebugOnGUI>()) host->addComponent<QUORDebugOnGUI>();
#endif
}

void ConsoleManager::adsdebug() { GameObject::create("AdsDebug"); }

void ConsoleManager::rewvideo() {
    // The handler ignores the result, so the command itself hands out nothing when the video ends.
    if (AdvertisementManager* ads = AdvertisementManager::Instance()) ads->ShowRewardedVideo([](bool) {}, "");
}

void ConsoleManager::intervideo() {
    if (AdvertisementManager* ads = AdvertisementManager::Instance()) ads->ShowInterstitial([](bool) {});
}

// The field is static, so the command works even when no AdvertisementManager instance exists.
void ConsoleManager::realads() { AdvertisementManager::TestDeviceId = "REAL"; }

// The popup appears three seconds after the command. The method is found by its name, so the
// string has to change together with the name nativePopup1 is known by.
void ConsoleManager::npop() { invoke("nativePopup1", 3.0f); }
void ConsoleManager::npop2() { invoke("nativePopup2", 3.0f); }

// With no native popup hook installed, the title, text and button go to the log instead, so the
// delayed call still leaves a visible result.
void ConsoleManager::nativePopup1() {
    if (showNativePopup) showNativePopup("Test Title", "Lorem ipsum test message", {"Ok"});
    else HM_LOG("Native popup: Test Title / Lorem ipsum test message [Ok]");
}

void ConsoleManager::nativePopup2() {
    if (showNativePopup) showNativePopup("Test Title", "Lorem ipsum test message", {"Yes", "No"});
    else HM_LOG("Native popup: Test Title / Lorem ipsum test message [Yes] [No]");
}

bool ConsoleManager::unlockAchievement(const std::string& args) {
    // The order matters: a name's position is also the index into
    // SocialManager::kLevelAchievementIds. "soldier" is at position 2 and unlocks
    // kLevelAchievementIds[2], so both arrays must be reordered or extended together.
    static constexpr const char* kNames[] = {"rookie", "learner", "soldier", "veteran", "champion"};
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        // The comparison is exact, so "Rookie" or a name with a trailing blank is not recognised.
        if (args != kNames[i]) continue;
        if (SocialManager* social = SocialManager::Instance())
            social->UnlockAchievement(SocialManager::kLevelAchievementIds[i]);
        // True means the name was recognised; it is returned even when there is no SocialManager
        // to pass the unlock to.
        return true;
    }
    Debug::logWarning("There is no this type of achievement");
    return false;
}

bool ConsoleManager::popoffer(const std::string& args) {
    ShopOffersManager* offers = ShopOffersManager::Instance();
    const int index = getIntFromArgs(args);
    // The index counts from zero in the current offer list: with three offers 0 to 2 pass and 3 is
    // refused. The null test has to come first because the size is read through the same pointer.
    if (!offers || index < 0 || index >= static_cast<int>(offers->ShopOffersList.size())) {
        Debug::logWarning("popoffer: no current offer with index '" + args + "'");
        return false;
    }
    if (!showOfferPopup) {
        Debug::logWarning("popoffer: there is no offer popup to show it in");
        return false;
    }
    // Past the checks, the hook's own answer becomes the command's result.
    return showOfferPopup(index);
}

// Works only while a MenuStateManager exists, since both the template path and the place for the
// popup come from it. Each missing piece ends the command with its own error, before anything is
// created.
void ConsoleManager::galreset() {
    MenuStateManager* menu = MenuStateManager::Instance();
    if (!menu) {
        Debug::logError("Cannot find MenuStateManager, are you sure you are in menu?");
        return;
    }
    GameObject* tpl = Resources::load<GameObject>(menu->campaignResetTemplatePath);
    if (!tpl) {
        Debug::logError("galreset: no popup template at " + menu->campaignResetTemplatePath);
        return;
    }
    PopupHandler* screen = menu->PopupScreen.get();
    // The popup is placed beside PopupScreen, under the same parent. Without a popup screen the
    // parent is null.
    Transform* parent = screen ? screen->transform()->parent() : nullptr;
    GameObject* popup = instantiate(tpl, parent);
    // Switches the copy on whatever active state the template was saved in.
    popup->setActive(true);
}

void ConsoleManager::showWelcOffer() {
    // Without the hook this command does nothing and logs nothing, unlike popoffer, which warns.
    if (showWelcomeOfferPopup) showWelcomeOfferPopup();
}

void ConsoleManager::repeatAutoRestore() { Utils::repeatAutoRestore(); }

void ConsoleManager::sendSwrveEvents() {
    if (platform::AnalyticsSDK* sdk = platform::AnalyticsSDK::instance()) sdk->sendQueuedEvents();
}

// Returns the same text it logs, so the caller can show it too. Without a profile the result is
// empty and nothing is logged.
std::string ConsoleManager::gdpr() {
    GameData* data = GameData::Instance();
    if (!data) return {};
    const std::string text = std::string("=== GDPR SETTINGS ===\nPersonalized ads: ") +
                             (data->GetGDPRPersonalizedAds() ? "True" : "False") +
                             "\nAnalytics: " + (data->GetGDPRAnalyticsAndSupport() ? "True" : "False") +
                             "\n==== ==== ==== ====";
    HM_LOG(text);
    return text;
}

void ConsoleManager::lockitids() {
    // The ids arrive in a later callback, so the command returns before they are logged. An empty
    // list logs just the heading.
    Localizer::callRedisCommand("SMEMBERS", [](const std::vector<std::string>& ids) {
        std::string text = "Lockit ids:";
        for (const std::string& id : ids) text += " " + id;
        HM_LOG(text);
    }, {});
}

std::string ConsoleManager::getswrve(const std::string& args) {
    // Only the first blank separates the two parts: "shop price gold" gives the resource "shop"
    // and the attribute "price gold". An argument with no blank is refused before any lookup.
    const std::size_t blank = args.find(' ');
    if (blank == std::string::npos) {
        Debug::logWarning("getswrve: needs a resource and an attribute, got '" + args + "'");
        return {};
    }
    const std::string resource = args.substr(0, blank);
    const std::string attribute = args.substr(blank + 1);
    const std::string value = SWRVE::GetResourceAttribute(resource, attribute, "");
    HM_LOG("getswrve " + resource + " " + attribute + ": " + value);
    return value;
}

void ConsoleManager::crash() {
    // Has to come before the abort, which never returns and runs no destructors, so nothing after
    // it could add to the report.
    platform::CrashReporter::log("crash: ended by the developer console");
    std::abort();
}

void ConsoleManager::ccrash() {
    // The key must be set before crash() is called, because that call does not come back.
    platform::CrashReporter::setKeyValue("TestCrash", "console");
    crash();
}

// In builds without the developer tools the panel is not compiled, and the command does nothing.
void ConsoleManager::mem() {
#if HM_DEV_TOOLS
    DebugRedisCommandsPanel::toggle();
#endif
}

// The whole argument is stored as one member, blanks included, so "push 40" stays a single console
// line. Neither memadd nor memrem reports back when the change is done; memget shows the resulting
// set.
void ConsoleManager::memadd(const std::string& args) { DebugRedisCommandsManager::AddRedisConsoleCommand(args); }
void ConsoleManager::memrem(const std::string& args) { DebugRedisCommandsManager::RemoveRedisConsoleCommand(args); }

void ConsoleManager::memget() {
    DebugRedisCommandsManager::GetAllRedisConsoleCommands([](const std::vector<std::string>& members) {
        // Everything goes into one log entry, one member per line and in the order of the reply;
        // the panel sorts its own copy.
        std::string text = "Redis console commands:";
        for (const std::string& member : members) text += "\n" + member;
        HM_LOG(text);
    });
}

} // namespace hm::game
