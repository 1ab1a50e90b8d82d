/*
 * Forwards game events to the attribution SDK and turns the SDK's replies into stored install data
 * and claimable rewards. Outgoing events pass through TrackEvent, which holds the consent gate.
 * Replies arrive as named messages carrying text: awake registers the handlers, and start then
 * launches the SDK under the object name those messages are addressed to. Both kinds of successful
 * reply can end in the same list, GameData's appsFlyerRewardsToCheck.
 */
#include "game/services/AppsFlyerIntegration.h"

#include <cstdio>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/Json.h"
#include "game/core/GameData.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "platform/attribution/AttributionSDK.h"

namespace hm::game::TWAppsFlyer {

using SDK = platform::AttributionSDK;

void AppsFlyerIntegration::TrackEvent(const std::string& eventName,
                                      const std::optional<std::map<std::string, std::string>>& eventPayload) {
    GameData* gd = GameData::Instance();
    if (!gd || !gd->GetGDPRAnalyticsAndSupport()) return;
    // A caller that gives no payload sends an empty map, so the SDK call has one form for both
    // cases.
    const std::map<std::string, std::string> payload = eventPayload.value_or(std::map<std::string, std::string>{});
    std::string line = "AppsFlyer event " + eventName;
    for (const auto& [k, v] : payload) line += " " + k + "=" + v;
    HM_LOG(line);
    SDK::sendEvent(eventName, payload);
}

// Formats the revenue as text with two decimals, so 4.999 is sent as "5.00", and hands the four
// fields to TrackEvent, which tests consent again before sending.
void AppsFlyerIntegration::TrackPurchase(const std::string& contentID, const std::string& contentType, double revenue,
                                         const std::string& currency) {
    GameData* gd = GameData::Instance();
    if (!gd || !gd->GetGDPRAnalyticsAndSupport()) return;
    char amount[64];
    std::snprintf(amount, sizeof amount, "%.2f", revenue);
    TrackEvent("af_purchase", std::map<std::string, std::string>{{"af_content_id", contentID},
                                                                 {"af_content_type", contentType},
                                                                 {"af_revenue", amount},
                                                                 {"af_currency", currency}});
}

// The record lives in a function-local static, created on first use and returned by reference, so
// callers read and replace the same object. It stays empty until a reply has been parsed
// successfully.
std::optional<ConversionData>& AppsFlyerIntegration::conversionData() {
    static std::optional<ConversionData> data;
    return data;
}

void AppsFlyerIntegration::resetForTests() {
    IsInitialized = false;
    conversionData().reset();
}

void AppsFlyerIntegration::awake() {
    // This name must match the one start passes to invoke, as the delayed call is looked up by
    // text.
    registerInvokable("TrackAppLaunch", [this] { TrackAppLaunch(); });
    registerMessage("didReceiveConversionData", [this](const std::string& json) { didReceiveConversionData(json); });
    registerMessage("didReceiveConversionDataWithError",
                    [this](const std::string& error) { didReceiveConversionDataWithError(error); });
    registerMessage("onAppOpenAttribution", [this](const std::string& json) { onAppOpenAttribution(json); });
    registerMessage("onAppOpenAttributionFailure", [this](const std::string& error) { onAppOpenAttributionFailure(error); });
}

void AppsFlyerIntegration::start() {
    // The flag is static, so a second component in the same run stops here: it neither starts the
    // SDK again nor makes its own object persistent.
    if (IsInitialized) return;
    IsInitialized = true;
    dontDestroyOnLoad(gameObject());
    // Key and application id are set before the SDK starts, and conversion data is requested only
    // after that.
    SDK::setDevKey(DevKey);
    SDK::setAppId(AndroidPackageName);
    SDK::start(DevKey, kObjectName);
    SDK::getConversionData(kObjectName);
    invoke("TrackAppLaunch", 2);
    ConsoleCommandManager::RegisterConsoleCommand(
        "appsflyerevent", ConsoleCommandManager::NoArgHandler([] { TrackEvent("test_event"); }),
        "Sends debug apps flyer event");
    ConsoleCommandManager::RegisterConsoleCommand(
        "appsflyerpurchase",
        ConsoleCommandManager::NoArgHandler([] { TrackPurchase("com.tarnwick.oakmere.test", "purchase", 1.99, "usd"); }),
        "Sends debug apps flyer purchase event");
}

void AppsFlyerIntegration::TrackAppLaunch() { TrackEvent("AppLaunch"); }

void AppsFlyerIntegration::didReceiveConversionData(const std::string& json) {
    ConversionData data;
    std::string error;
    if (!Json::fromJson(json, data, &error)) {
        Debug::logError("AppsFlyerIntegration: conversion data that is not a conversion record (" + error + ")");
        return;
    }
    conversionData() = data;
    const auto& first = data.is_first_launch;
    // The launch flag is text: a missing value, "", "empty" and "false" all end the handling here,
    // after the record has been kept.
    if (!first || first->empty() || *first == "empty" || *first == "false") return;
    const std::string scheme = kDeepLinkScheme;
    if (data.af_dp.empty() || data.af_dp.rfind(scheme, 0) != 0) return;
    const std::string reward = data.af_dp.substr(scheme.size());
    if (reward.empty()) return;
    if (GameData* gd = GameData::Instance()) gd->appsFlyerRewardsToCheck.push_back(reward);
}

void AppsFlyerIntegration::didReceiveConversionDataWithError(const std::string& /*error*/) {}

void AppsFlyerIntegration::onAppOpenAttribution(const std::string& json) {
    AttributionData data;
    if (!Json::fromJson(json, data)) {
        Debug::logError("AppsFlyerIntegration: app-open attribution that is not an attribution record");
        return;
    }
    // The host is queued whole, with no scheme to strip. "empty" is the field's default, so it
    // means the reply named no host.
    if (data.host.empty() || data.host == "empty") return;
    if (GameData* gd = GameData::Instance()) gd->appsFlyerRewardsToCheck.push_back(data.host);
}

void AppsFlyerIntegration::onAppOpenAttributionFailure(const std::string& /*error*/) {}

} // namespace hm::game::TWAppsFlyer
