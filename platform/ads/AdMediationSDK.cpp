/*
 * Simulates an ad mediation service inside the game, with timers for loading, a panel drawn over
 * the screen in place of a real ad, and a log of what happens. The static methods log their call
 * and act on one shared object, which init creates and awake registers; without it most of them
 * stop after logging. Outcomes are not announced on the spot: they go into a queue that update
 * empties once per frame, so a caller gets control back before its handlers run. The test mode in
 * the settings decides which loads and shows fail.
 */
#include "platform/ads/AdMediationSDK.h"

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Files.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/text/Json.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/StandInPanels.h"

namespace hm::platform {

using stand_in::label;
using stand_in::rect;

namespace {

// Set by awake, and cleared by onDestroy or resetForTests. The static methods test it before they
// touch object state, so calling them before init is allowed.
AdMediationSDK* g_instance = nullptr;
// Shared by calls and notifications, so sorting one run's log lines by it gives their true order.
// It is raised before use, so the first line of a process has 1, and resetForTests leaves it
// running.
long long g_seq = 0;
// Kept outside the object so that it can be set before init. While it is false, a finished
// rewarded video announces its end but not its reward.
bool g_clientSideCallbacks = false;

// A function-local static is built on first use, so settings can be changed before the SDK object
// exists. Callers get a reference, and a change takes effect the next time the code reads that
// value; times already scheduled stay as they are.
AdMediationSDK::Settings& settingsStore() {
    static AdMediationSDK::Settings s;
    return s;
}

const char* unitName(AdMediationSDK::AdUnit unit) {
    switch (unit) {
    case AdMediationSDK::AdUnit::RewardedVideo: return "rewardedVideo";
    case AdMediationSDK::AdUnit::Interstitial: return "interstitial";
    case AdMediationSDK::AdUnit::Offerwall: return "offerwall";
    case AdMediationSDK::AdUnit::Banner: return "banner";
    }
    return "unknown";
}

const char* bannerSizeName(AdMediationSDK::BannerSize size) {
    switch (size) {
    case AdMediationSDK::BannerSize::Standard: return "standard";
    case AdMediationSDK::BannerSize::Large: return "large";
    case AdMediationSDK::BannerSize::MediumRectangle: return "mediumRectangle";
    case AdMediationSDK::BannerSize::Smart: return "smart";
    case AdMediationSDK::BannerSize::Custom: return "custom";
    }
    return "standard";
}

// Unscaled time keeps ad timers running when the game slows or stops its time scale. Every time
// stored in this class comes from here, so they can be compared with each other.
double now() { return Time::unscaledTimeAsDouble(); }

// The codes the mediation service uses for its common failures.
constexpr int kNoFillCode = 509;
constexpr int kLoadFailedCode = 510;
constexpr int kShowFailedCode = 520;
constexpr int kNotReadyCode = 524;

// The failure every load meets while a test mode makes loads fail; none otherwise.
std::optional<AdMediationSDK::Error> testModeLoadFailure() {
    // Only NoFill and LoadFailure stop a load. ShowFailure and EarlyClose let it succeed, because
    // they take effect later, when the ad is shown or while it plays.
    const AdMediationSDK::TestMode mode = settingsStore().testMode;
    if (mode != AdMediationSDK::TestMode::NoFill && mode != AdMediationSDK::TestMode::LoadFailure) return std::nullopt;
    return AdMediationSDK::Error{mode == AdMediationSDK::TestMode::NoFill ? kNoFillCode : kLoadFailedCode,
                                 mode == AdMediationSDK::TestMode::NoFill ? "No ads to show"
                                                                          : "Load failed: the ad network did not answer"};
}

} // namespace

AdMediationSDK::Settings& AdMediationSDK::settings() { return settingsStore(); }
void AdMediationSDK::resetSettings() { settingsStore() = Settings(); }

// Matches the lower-case names exactly, so "nofill" is accepted and "NoFill" is not. On an unknown
// name it returns false and leaves mode as the caller set it.
bool AdMediationSDK::parseTestMode(const std::string& text, TestMode& mode) {
    static const std::map<std::string, TestMode> names = {{"normal", TestMode::Normal},
                                                          {"nofill", TestMode::NoFill},
                                                          {"showfail", TestMode::ShowFailure},
                                                          {"loadfail", TestMode::LoadFailure},
                                                          {"earlyclose", TestMode::EarlyClose}};
    auto it = names.find(text);
    if (it == names.end()) return false;
    mode = it->second;
    return true;
}

// Allocated once and never deleted, so the handler lists still exist while other static objects
// are being destroyed at exit. It does not depend on the SDK object, so handlers can be added
// before init.
AdMediationSDK::Notifications& AdMediationSDK::notifications() {
    static Notifications* n = new Notifications();
    return *n;
}

AdMediationSDK* AdMediationSDK::instance() { return g_instance; }

std::string AdMediationSDK::logFilePath() { return Application::persistentDataPath() + "/" + kLogFileName; }

// Appends one JSON object per line, so the log can be read line by line. Fields are written after
// seq, kind and name, so a field with one of those keys would replace it. A failed write is
// reported and the calling method carries on.
void AdMediationSDK::record(const std::string& kind, const std::string& name,
                            const std::vector<std::pair<std::string, std::string>>& fields) {
    JsonValue line = JsonValue::object();
    line["seq"] = ++g_seq;
    line["kind"] = kind;
    line["name"] = name;
    for (const auto& [k, v] : fields) line[k] = v;
    std::error_code ec;
    if (!Files::appendText(logFilePath(), Json::dump(line) + "\n", &ec))
        Debug::logError("AdMediationSDK: cannot write " + logFilePath() + ": " + ec.message());
}

// Takes its arguments by value and moves them into the queue, since delivery happens after the
// caller has returned. For the same reason the deliver functions capture errors and placements by
// value, not by reference. Nothing is logged here: update writes the "notify" line at delivery.
void AdMediationSDK::queue(std::string name, std::function<void()> deliver,
                           std::vector<std::pair<std::string, std::string>> fields) {
    pending_.push_back({std::move(name), std::move(deliver), std::move(fields)});
}

// ---------------------------------------------------------------- set-up

void AdMediationSDK::init(const std::string& appKey, const std::vector<AdUnit>& units) {
    std::string unitText;
    // The comma is added only once there is text, so two units give "rewardedVideo,interstitial"
    // and an empty list gives "". The list is only logged; it does not switch any ad type on or
    // off.
    for (AdUnit u : units) unitText += (unitText.empty() ? "" : ",") + std::string(unitName(u));
    // Logged before the checks, so refused and repeated calls show up too. Only the length of the
    // key is written, not the key itself.
    record("call", "init", {{"appKeyLength", std::to_string(appKey.size())}, {"units", unitText}});
    // This comes before the test for a running SDK, so an empty key throws even on a repeated
    // call.
    if (appKey.empty()) throw std::invalid_argument("AdMediationSDK: no application key");
    if (g_instance) {
        Debug::logWarning("AdMediationSDK: init called again; the SDK is already running");
        return;
    }
    GameObject* go = GameObject::create(kObjectName);
    go->addComponent<AdMediationSDK>();
    // Keeps the object, and the ad canvas built beneath it, through scene changes; otherwise a
    // load would end the running timers and drop queued notifications.
    dontDestroyOnLoad(go);
}

bool AdMediationSDK::isInitialized() { return g_instance != nullptr; }

void AdMediationSDK::setClientSideCallbacks(bool on) {
    record("call", "setClientSideCallbacks", {{"on", on ? "true" : "false"}});
    g_clientSideCallbacks = on;
}
void AdMediationSDK::setAdaptersDebug(bool on) { record("call", "setAdaptersDebug", {{"on", on ? "true" : "false"}}); }
void AdMediationSDK::validateIntegration() { record("call", "validateIntegration"); }
void AdMediationSDK::setConsent(bool consent) { record("call", "setConsent", {{"consent", consent ? "true" : "false"}}); }
void AdMediationSDK::setUserId(const std::string& userId) { record("call", "setUserId", {{"userId", userId}}); }
// The id is logged but not kept; the result only says whether it was non-empty.
bool AdMediationSDK::setDynamicUserId(const std::string& userId) {
    record("call", "setDynamicUserId", {{"userId", userId}});
    return !userId.empty();
}
void AdMediationSDK::setApplicationPaused(bool paused) {
    record("call", "setApplicationPaused", {{"paused", paused ? "true" : "false"}});
}

// ---------------------------------------------------------------- rewarded video

bool AdMediationSDK::isRewardedVideoAvailable() { return g_instance && g_instance->rewardedAvailable_; }

void AdMediationSDK::showRewardedVideo(const std::string& placementName) {
    record("call", "showRewardedVideo", {{"placement", placementName}});
    AdMediationSDK* sdk = g_instance;
    if (!sdk) return;
    const TestMode mode = settings().testMode;
    // The failure text follows a fixed priority: another ad on screen, then the ShowFailure mode,
    // then no video available. The first two give 520 and the last 524. A refused show leaves
    // availability untouched, so the same video can be tried again.
    if (sdk->showing_ != Showing::None || !sdk->rewardedAvailable_ || mode == TestMode::ShowFailure) {
        Error error{sdk->showing_ != Showing::None ? kShowFailedCode
                    : mode == TestMode::ShowFailure ? kShowFailedCode
                                                    : kNotReadyCode,
                    sdk->showing_ != Showing::None ? "Show failed: another ad is showing"
                    : mode == TestMode::ShowFailure ? "Show failed: the ad could not be played"
                                                    : "Show failed: no rewarded video is available"};
        sdk->queue("rewardedVideoShowFailed", [error] { notifications().rewardedVideoShowFailed.invoke(error); },
                   {{"error", error.description}});
        return;
    }
    const Placement placement = getPlacementInfo(placementName);
    // Spends the video before the panel opens. This also queues the availability change ahead of
    // the two events below, so handlers hear "not available", then "opened", then "started".
    sdk->setRewardedAvailable(false);
    sdk->openPanel(Showing::Rewarded, placement.placementName);
    sdk->queue("rewardedVideoOpened", [] { notifications().rewardedVideoOpened.invoke(); });
    sdk->queue("rewardedVideoStarted", [] { notifications().rewardedVideoStarted.invoke(); });
}

bool AdMediationSDK::isRewardedVideoPlacementCapped(const std::string& placementName) {
    record("call", "isRewardedVideoPlacementCapped", {{"placement", placementName}});
    return false;
}

AdMediationSDK::Placement AdMediationSDK::getPlacementInfo(const std::string& placementName) {
    // Before init there is no placement data, so the asked name is returned with a reward of one
    // "Virtual Item"; an empty name becomes "DefaultRewardedVideo".
    if (!g_instance) return Placement{placementName.empty() ? "DefaultRewardedVideo" : placementName, "Virtual Item", 1};
    auto it = g_instance->placements_.find(placementName);
    if (it != g_instance->placements_.end()) return it->second;
    // Unknown or empty placements play under the account's default placement.
    return g_instance->defaultPlacement_;
}

// ---------------------------------------------------------------- interstitial

void AdMediationSDK::loadInterstitial() {
    record("call", "loadInterstitial");
    AdMediationSDK* sdk = g_instance;
    if (!sdk) return;
    // Tested before the ready check, so in a failing test mode the load reports an error even if
    // an interstitial is already waiting. That one is kept and can still be shown.
    if (const std::optional<Error> failure = testModeLoadFailure()) {
        const Error error = *failure;
        sdk->queue("interstitialLoadFailed", [error] { notifications().interstitialLoadFailed.invoke(error); },
                   {{"error", error.description}});
        return;
    }
    // A request while one is ready or loading changes nothing and queues no notification. A
    // negative interstitialReadyAt_ means no load is under way; without this check, repeated calls
    // would keep pushing the ready time back.
    if (sdk->interstitialReady_ || sdk->interstitialReadyAt_ >= 0) return;
    sdk->interstitialReadyAt_ = now() + settings().interstitialLoadSeconds;
}

bool AdMediationSDK::isInterstitialReady() { return g_instance && g_instance->interstitialReady_; }

void AdMediationSDK::showInterstitial(const std::string& placementName) {
    record("call", "showInterstitial", {{"placement", placementName}});
    AdMediationSDK* sdk = g_instance;
    if (!sdk) return;
    const TestMode mode = settings().testMode;
    if (sdk->showing_ != Showing::None || !sdk->interstitialReady_ || mode == TestMode::ShowFailure) {
        Error error{!sdk->interstitialReady_ ? kNotReadyCode : kShowFailedCode,
                    sdk->showing_ != Showing::None ? "Show failed: another ad is showing"
                    : !sdk->interstitialReady_     ? "Show failed: no interstitial is loaded"
                                                   : "Show failed: the ad could not be played"};
        // The ShowFailure mode uses up the loaded interstitial, so the caller must load again. A
        // refusal because another ad is showing keeps it ready.
        if (mode == TestMode::ShowFailure) sdk->interstitialReady_ = false;
        sdk->queue("interstitialShowFailed", [error] { notifications().interstitialShowFailed.invoke(error); },
                   {{"error", error.description}});
        return;
    }
    // Each load pays for one show. Nothing here starts the next load, so the caller has to call
    // loadInterstitial again.
    sdk->interstitialReady_ = false;
    sdk->openPanel(Showing::Interstitial, placementName.empty() ? "DefaultInterstitial" : placementName);
    sdk->queue("interstitialOpened", [] { notifications().interstitialOpened.invoke(); });
    sdk->queue("interstitialShowSucceeded", [] { notifications().interstitialShowSucceeded.invoke(); });
}

bool AdMediationSDK::isInterstitialPlacementCapped(const std::string& placementName) {
    record("call", "isInterstitialPlacementCapped", {{"placement", placementName}});
    return false;
}

// ---------------------------------------------------------------- banner

void AdMediationSDK::loadBanner(BannerSize size, BannerPosition position, const std::string& placementName) {
    record("call", "loadBanner",
           {{"size", bannerSizeName(size)},
            {"position", position == BannerPosition::Top ? "top" : "bottom"},
            {"placement", placementName}});
    AdMediationSDK* sdk = g_instance;
    if (!sdk) return;
    if (const std::optional<Error> failure = testModeLoadFailure()) {
        const Error error = *failure;
        sdk->queue("bannerLoadFailed", [error] { notifications().bannerLoadFailed.invoke(error); },
                   {{"error", error.description}});
        return;
    }
    // A banner has no load timer, unlike an interstitial: it counts as loaded at once, and its
    // notification goes out with the next batch.
    sdk->bannerLoaded_ = true;
    sdk->queue("bannerLoaded", [] { notifications().bannerLoaded.invoke(); });
}

void AdMediationSDK::loadBanner(int width, int height, BannerPosition position, const std::string& placementName) {
    record("call", "loadBannerCustom",
           {{"width", std::to_string(width)},
            {"height", std::to_string(height)},
            {"position", position == BannerPosition::Top ? "top" : "bottom"},
            {"placement", placementName}});
    if (AdMediationSDK* sdk = g_instance) {
        sdk->bannerLoaded_ = true;
        sdk->queue("bannerLoaded", [] { notifications().bannerLoaded.invoke(); });
    }
}

void AdMediationSDK::displayBanner() {
    record("call", "displayBanner");
    // Takes effect only if a banner is loaded at this moment. A call made before loading sets the
    // flag to false and is not remembered, so displayBanner must come after loadBanner.
    if (g_instance) g_instance->bannerShown_ = g_instance->bannerLoaded_;
}
void AdMediationSDK::hideBanner() {
    record("call", "hideBanner");
    if (g_instance) g_instance->bannerShown_ = false;
}
void AdMediationSDK::destroyBanner() {
    record("call", "destroyBanner");
    // Assigns from right to left, clearing both flags, so a new loadBanner is needed before
    // displayBanner can show anything. hideBanner keeps the loaded one for another display.
    if (g_instance) g_instance->bannerShown_ = g_instance->bannerLoaded_ = false;
}
bool AdMediationSDK::isBannerPlacementCapped(const std::string& placementName) {
    record("call", "isBannerPlacementCapped", {{"placement", placementName}});
    return false;
}

// ---------------------------------------------------------------- offerwall

void AdMediationSDK::showOfferwall(const std::string& placementName) {
    // The offerwall has no working path: each request made while the SDK runs queues a failure
    // with code 524, in line with isOfferwallAvailable returning false.
    record("call", "showOfferwall", {{"placement", placementName}});
    if (AdMediationSDK* sdk = g_instance) {
        Error error{kNotReadyCode, "Offerwall is not available"};
        sdk->queue("offerwallShowFailed", [error] { notifications().offerwallShowFailed.invoke(error); },
                   {{"error", error.description}});
    }
}
bool AdMediationSDK::isOfferwallAvailable() {
    record("call", "isOfferwallAvailable");
    return false;
}
void AdMediationSDK::getOfferwallCredits() {
    record("call", "getOfferwallCredits");
    if (AdMediationSDK* sdk = g_instance) {
        Error error{kNotReadyCode, "Offerwall is not available"};
        sdk->queue("offerwallCreditsFailed", [error] { notifications().offerwallCreditsFailed.invoke(error); },
                   {{"error", error.description}});
    }
}

// ---------------------------------------------------------------- the ad on screen

bool AdMediationSDK::isAdShowing() { return g_instance && g_instance->showing_ != Showing::None; }

std::string AdMediationSDK::showingKind() {
    if (!g_instance) return {};
    switch (g_instance->showing_) {
    case Showing::Rewarded: return "rewardedVideo";
    case Showing::Interstitial: return "interstitial";
    case Showing::None: break;
    }
    return {};
}

std::string AdMediationSDK::showingPlacement() { return isAdShowing() ? g_instance->showingPlacement_ : std::string(); }

int AdMediationSDK::secondsLeft() {
    if (!isAdShowing()) return 0;
    const double left = settings().adSeconds - (now() - g_instance->showStart_);
    // Rounds up so the countdown shows 1 until the time is over: with adSeconds at 5 and 2.3
    // seconds gone, 2.7 left reads as 3. Taking off 1e-6 first keeps rounding noise from adding a
    // second, so 3.0000001 reads as 3 and not 4.
    return left <= 0 ? 0 : static_cast<int>(std::ceil(left - 1e-6));
}

// Follows the countdown, not the button: in EarlyClose mode the close button is visible from the
// start while this is still false.
bool AdMediationSDK::canClose() { return isAdShowing() && g_instance->countdownOver_; }

void AdMediationSDK::closeAd() {
    if (!isAdShowing()) return;
    g_instance->onClosePressed();
}

// Shared by the close button and closeAd, so both leave the same log line. Closing a rewarded
// video before the countdown ends brings no reward, because updatePanel queues that only when the
// countdown runs out.
void AdMediationSDK::onClosePressed() {
    record("call", "closeAd", {{"early", countdownOver_ ? "false" : "true"}});
    closePanel(!countdownOver_);
}

void AdMediationSDK::resetForTests() {
    Notifications& n = notifications();
    // Assigns into the existing object instead of making a new one, so references taken earlier
    // through notifications() stay valid, though their handlers are gone.
    n = Notifications();
    resetSettings();
    g_clientSideCallbacks = false;
    if (g_instance) g_instance->placements_.clear();
    // From here the old object's update returns at once, so what it still has queued is not
    // delivered, and the next init creates a new object.
    g_instance = nullptr;
}

// ---------------------------------------------------------------- lifecycle

void AdMediationSDK::awake() {
    // A second object stops here without a panel or placements, and its update returns early
    // because it is not g_instance. Two active objects would otherwise run separate timers and
    // queues.
    if (g_instance && g_instance != this) {
        Debug::logWarning("AdMediationSDK: a second SDK object was made; the first stays in use");
        return;
    }
    g_instance = this;
    loadPlacements();
    buildPanel();
    // Starts the wait for the first rewarded video, which loads without being asked for, unlike
    // interstitials.
    scheduleRewardedFill(now());
}

void AdMediationSDK::onDestroy() {
    // The comparison matters when a spare second object is destroyed: it must not unregister the
    // one in use.
    if (g_instance == this) g_instance = nullptr;
}

void AdMediationSDK::loadPlacements() {
    // Set before the file is read, so each early return below still leaves a usable default
    // placement.
    defaultPlacement_ = Placement{"DefaultRewardedVideo", "Virtual Item", 1};
    auto text = Resources::readContentFile(kPlacementsFile);
    if (!text) {
        Debug::logWarning(std::string("AdMediationSDK: no placement data in ") + kPlacementsFile +
                          "; every placement pays the default reward");
        return;
    }
    std::string error;
    auto json = Json::parse(*text, &error);
    if (!json || !json->is_object()) {
        Debug::logError(std::string("AdMediationSDK: ") + kPlacementsFile + " is not a JSON object: " + error);
        return;
    }
    // Fills gaps with defaults: an entry holding only the name "shop" and an amount of 5 pays 5 of
    // "Virtual Item". A value that is not an object gives nothing, so a bad "default" entry leaves
    // the built-in default in place.
    auto readPlacement = [](const JsonValue& v, const std::string& fallbackName) -> std::optional<Placement> {
        if (!v.is_object()) return std::nullopt;
        Placement p;
        p.placementName = v.value("name", fallbackName);
        p.rewardName = v.value("rewardName", std::string("Virtual Item"));
        p.rewardAmount = v.value("rewardAmount", 1);
        return p;
    };
    if (json->contains("default"))
        if (auto p = readPlacement((*json)["default"], "DefaultRewardedVideo")) defaultPlacement_ = *p;
    if (json->contains("rewarded") && (*json)["rewarded"].is_array()) {
        for (const auto& entry : (*json)["rewarded"]) {
            auto p = readPlacement(entry, "");
            // The fallback name for list entries is empty, so a missing name is caught here.
            // Placements are looked up by name, so such an entry could not be found later; the
            // remaining entries are still read.
            if (!p || p->placementName.empty()) {
                Debug::logError(std::string("AdMediationSDK: a placement in ") + kPlacementsFile +
                                " has no name; skipped");
                continue;
            }
            // If two entries share a name, the later one replaces the earlier.
            placements_[p->placementName] = *p;
        }
    }
}

// Sets when the next rewarded video becomes available, with -1 for no fill planned. With
// rewardedFillSeconds at 3, an ad closed at 40 gives 43. Called at start-up and after each
// rewarded video closes.
void AdMediationSDK::scheduleRewardedFill(double from) {
    const TestMode mode = settings().testMode;
    if (mode == TestMode::NoFill || mode == TestMode::LoadFailure) {
        rewardedFillAt_ = -1;
        return;
    }
    rewardedFillAt_ = from + settings().rewardedFillSeconds;
}

void AdMediationSDK::setRewardedAvailable(bool available) {
    // Makes sure handlers hear real changes only; setting the same value again queues nothing.
    if (rewardedAvailable_ == available) return;
    rewardedAvailable_ = available;
    queue("rewardedVideoAvailabilityChanged",
          [available] { notifications().rewardedVideoAvailabilityChanged.invoke(available); },
          {{"available", available ? "true" : "false"}});
}

void AdMediationSDK::update() {
    // Keeps a spare second object, or one dropped by resetForTests, from running timers or
    // delivering notifications.
    if (g_instance != this) return;
    const double t = now();
    // A fill that falls due during an ad waits for it to close: due at 10 with an interstitial
    // open until 12, it happens on the first update after 12. The 1e-6 allows for rounding in the
    // added times, which could otherwise cost one more frame.
    if (rewardedFillAt_ >= 0 && t + 1e-6 >= rewardedFillAt_ && showing_ == Showing::None) {
        rewardedFillAt_ = -1;
        const TestMode mode = settings().testMode;
        if (mode != TestMode::NoFill && mode != TestMode::LoadFailure) setRewardedAvailable(true);
    }
    // Unlike the rewarded fill, this does not wait for the ad on screen, so the next interstitial
    // can become ready while one is showing.
    if (interstitialReadyAt_ >= 0 && t + 1e-6 >= interstitialReadyAt_) {
        interstitialReadyAt_ = -1;
        interstitialReady_ = true;
        queue("interstitialReady", [] { notifications().interstitialReady.invoke(); });
    }
    // Runs before delivery, so events the panel queues now, such as the end of the countdown, go
    // out in this same frame.
    if (showing_ != Showing::None) updatePanel();

    // Deliver in order; whatever a handler causes waits for the next frame.
    std::vector<Pending> batch;
    // Swapping empties pending_ before the handlers run. They may call the SDK and add to the
    // queue, which could invalidate the loop's iterators if it walked pending_ directly.
    batch.swap(pending_);
    for (auto& p : batch) {
        // Written before the handler runs, so calls the handler makes appear in the log after the
        // notification that caused them.
        record("notify", p.name, p.fields);
        try {
            p.deliver();
        } catch (const std::exception& e) {
            // A standard exception ends only this notification; the rest of the batch is still
            // delivered.
            Debug::logError("AdMediationSDK: a handler of " + p.name + " failed: " + e.what());
        }
    }
}

// ---------------------------------------------------------------- panel

void AdMediationSDK::buildPanel() {
    GameObject* canvasObject = GameObject::create("AdCanvas", gameObject()->transform());
    auto* canvas = canvasObject->addComponent<Canvas>();
    // Above every canvas of the game, the transition fade included.
    canvas->setSortingOrder(30000);
    auto* scaler = canvasObject->addComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Sizes below are in units of a 1280 by 720 screen. At 1920 by 1080 both axes give a scale of
    // 1.5; on other shapes, 0.5 weighs width and height equally.
    scaler->referenceResolution = Vector2(1280, 720);
    scaler->matchWidthOrHeight = 0.5f;
    canvasObject->addComponent<GraphicRaycaster>();

    // Anchors at opposite corners with no extra size make the panel fill the whole canvas at any
    // resolution.
    RectTransform* panel = rect("AdPanel", canvasObject->transform(), {0, 0}, {1, 1});
    auto* background = panel->gameObject()->addComponent<Image>();
    background->setColor(Color(0.02f, 0.02f, 0.03f, 1));

    RectTransform* frame = rect("AdFrame", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {900, 420});
    frame->gameObject()->addComponent<Image>()->setColor(Color(0.16f, 0.20f, 0.30f, 1));
    titleText_ = label(rect("AdTitle", frame, {0.5f, 1}, {0.5f, 1}, {0, -70}, {860, 80}), "AD", 60,
                      Color(1, 1, 1, 1));
    placementText_ = label(rect("AdPlacement", frame, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 60}), "", 30,
                          Color(0.80f, 0.85f, 0.95f, 1));
    countdownText_ = label(rect("AdCountdown", frame, {0.5f, 0}, {0.5f, 0}, {0, 70}, {860, 60}), "", 34,
                          Color(1, 0.85f, 0.35f, 1));

    RectTransform* close = rect(kCloseButtonName, panel, {1, 1}, {1, 1}, {-60, -60}, {80, 80});
    auto* closeImage = close->gameObject()->addComponent<Image>();
    closeImage->setColor(Color(0.85f, 0.85f, 0.88f, 1));
    auto* button = close->gameObject()->addComponent<Button>();
    button->setTargetGraphic(closeImage);
    button->onClick.addListener(this, &AdMediationSDK::onClosePressed);
    // The label takes no presses, so a tap on the "X" reaches the button's image beneath it.
    label(rect("Label", close, {0, 0}, {1, 1}), "X", 44, Color(0.05f, 0.05f, 0.07f, 1));

    panel_ = panel->gameObject();
    closeButton_ = close->gameObject();
    // Both start hidden and are switched separately, so opening the panel does not bring the close
    // button with it.
    close->gameObject()->setActive(false);
    panel->gameObject()->setActive(false);
}

void AdMediationSDK::openPanel(Showing kind, const std::string& placement) {
    // The state is set before updatePanel runs at the end, since that reads the kind, the start
    // time and the countdown flag. Values left from the previous ad would end the new one at once
    // or show the wrong text.
    showing_ = kind;
    showingPlacement_ = placement;
    showStart_ = now();
    rewardGranted_ = false;
    countdownOver_ = false;
    if (Text* t = titleText_.get()) t->setText(kind == Showing::Rewarded ? "REWARDED VIDEO AD" : "AD");
    if (Text* t = placementText_.get()) t->setText(placement);
    if (GameObject* p = panel_.get()) p->setActive(true);
    // Normally the button appears when the countdown ends; in EarlyClose mode it is there from the
    // start.
    if (GameObject* c = closeButton_.get()) c->setActive(settings().testMode == TestMode::EarlyClose);
    updatePanel();
}

void AdMediationSDK::updatePanel() {
    const double elapsed = now() - showStart_;
    const Settings& s = settings();
    // Tested before the normal end, so with earlyCloseSeconds at 2 and adSeconds at 5 the ad
    // closes at 2 without a reward. If the countdown has already finished, this no longer applies
    // and the ad stays until it is closed.
    if (s.testMode == TestMode::EarlyClose && !countdownOver_ && elapsed + 1e-6 >= s.earlyCloseSeconds) {
        record("call", "closeAd", {{"early", "true"}});
        closePanel(true);
        // The panel is closed by now and showing_ is None, so the steps below would act on an ad
        // that is gone.
        return;
    }
    if (!countdownOver_ && elapsed + 1e-6 >= s.adSeconds) {
        // Lets this block run once per ad; without it the end and the reward would be queued again
        // on each update until the player closes the panel.
        countdownOver_ = true;
        if (showing_ == Showing::Rewarded) {
            rewardGranted_ = true;
            // Looked up again from the name saved by openPanel and captured by value, because the
            // panel may be closed before the notification is delivered.
            const Placement p = getPlacementInfo(showingPlacement_);
            queue("rewardedVideoEnded", [] { notifications().rewardedVideoEnded.invoke(); });
            if (g_clientSideCallbacks)
                queue("rewardedVideoRewarded", [p] { notifications().rewardedVideoRewarded.invoke(p); },
                      {{"placement", p.placementName}, {"reward", p.rewardName}, {"amount", std::to_string(p.rewardAmount)}});
        }
        if (GameObject* c = closeButton_.get()) c->setActive(true);
    }
    if (Text* t = countdownText_.get()) {
        const int left = secondsLeft();
        if (countdownOver_)
            t->setText(showing_ == Showing::Rewarded ? "Reward granted" : "");
        else
            t->setText(showing_ == Showing::Rewarded ? "Reward in " + std::to_string(left) + " s"
                                                     : "Closes in " + std::to_string(left) + " s");
    }
}

void AdMediationSDK::closePanel(bool /*early*/) {
    // Remembers the kind before clearing it, since the choice of closing notification below
    // depends on it. With showing_ at None, the next show request is no longer refused as "another
    // ad is showing".
    const Showing was = showing_;
    showing_ = Showing::None;
    showingPlacement_.clear();
    if (GameObject* p = panel_.get()) p->setActive(false);
    if (GameObject* c = closeButton_.get()) c->setActive(false);
    if (was == Showing::Rewarded) {
        queue("rewardedVideoClosed", [] { notifications().rewardedVideoClosed.invoke(); });
        // The wait for the next video counts from the closing, not from the start of the ad.
        // Closing an interstitial schedules nothing.
        scheduleRewardedFill(now());
    } else if (was == Showing::Interstitial) {
        queue("interstitialClosed", [] { notifications().interstitialClosed.invoke(); });
    }
}

} // namespace hm::platform
