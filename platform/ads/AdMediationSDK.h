#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace hm::platform {

// Stand-in for the ad-mediation SDK: one account behind which rewarded videos, interstitials,
// banners and an offerwall come from many ad networks.
//
// The SDK lives on a persistent object "AdMediationSDK" made by init(). It fills a rewarded video
// by itself a moment after start and again after each show; interstitials and banners load on
// request. Showing a rewarded video or an interstitial opens an opaque full-screen "ad" above every
// canvas: its kind and placement, a countdown of `adSeconds` of real time, then a close button
// ("AdCloseButton"). A rewarded video grants its placement's reward when the countdown ends.
//
// Every notification is delivered on the main thread from the SDK's frame update, never from
// inside the call that caused it. For a rewarded show the order is: opened, started, (countdown)
// ended, rewarded, (close pressed) closed; for an interstitial: opened, show succeeded, closed.
//
// Test modes: no fill (nothing ever loads), show failure (ads load, every show fails), load failure
// (every load fails with an error), early close (the ad closes itself before its end, as a player
// who skipped it, so a rewarded video grants nothing).
//
// Calls and notifications are appended, one JSON line each, to <data folder>/ads.jsonl:
//   {"seq":1,"kind":"call","name":"init","appKeyLength":"8","units":"rewardedVideo,..."}
//   {"seq":7,"kind":"notify","name":"rewardedVideoRewarded","placement":"doublecoins","reward":"Coins","amount":2}
//
// Rewards per placement come from content/resources/Platform/AdPlacements.json, standing for the
// mediation dashboard's configuration.
class AdMediationSDK : public Behaviour {
    HM_COMPONENT(AdMediationSDK)

public:
    static constexpr const char* kLogFileName = "ads.jsonl";
    static constexpr const char* kPlacementsFile = "resources/Platform/AdPlacements.json";
    static constexpr const char* kObjectName = "AdMediationSDK";
    static constexpr const char* kCloseButtonName = "AdCloseButton";

    enum class AdUnit { RewardedVideo, Interstitial, Offerwall, Banner };
    enum class BannerSize { Standard, Large, MediumRectangle, Smart, Custom };
    enum class BannerPosition { Top = 1, Bottom = 2 };
    enum class TestMode { Normal, NoFill, ShowFailure, LoadFailure, EarlyClose };

    struct Error {
        int code = 0;
        std::string description;
    };
    struct Placement {
        std::string placementName;
        std::string rewardName;
        int rewardAmount = 0;
    };

    // How the stand-in behaves; read live, so a change takes effect from the next load or show.
    struct Settings {
        float rewardedFillSeconds = 1.0f;      // real time from start (and from each show) to a filled video
        float interstitialLoadSeconds = 2.0f;  // real time from a load call to a ready interstitial
        float adSeconds = 5.0f;                // real time an ad plays before it can be closed
        float earlyCloseSeconds = 1.0f;        // in the early-close mode, when the ad closes itself
        TestMode testMode = TestMode::Normal;
    };
    static Settings& settings();
    // Back to the defaults (tests).
    static void resetSettings();
    // "normal", "nofill", "showfail", "loadfail", "earlyclose"; false for any other text.
    static bool parseTestMode(const std::string& text, TestMode& mode);

    struct Notifications {
        Event<bool> rewardedVideoAvailabilityChanged;
        Event<> rewardedVideoOpened;
        Event<> rewardedVideoStarted;
        Event<> rewardedVideoEnded;
        Event<Placement> rewardedVideoRewarded;
        Event<> rewardedVideoClosed;
        Event<Error> rewardedVideoShowFailed;

        Event<> interstitialReady;
        Event<Error> interstitialLoadFailed;
        Event<Error> interstitialShowFailed;
        Event<> interstitialOpened;
        Event<> interstitialShowSucceeded;
        Event<> interstitialClicked;
        Event<> interstitialClosed;

        Event<> bannerLoaded;
        Event<Error> bannerLoadFailed;
        Event<> bannerClicked;
        Event<> bannerScreenPresented;
        Event<> bannerScreenDismissed;
        Event<> bannerLeftApplication;

        Event<bool> offerwallAvailable;
        Event<> offerwallOpened;
        Event<Error> offerwallShowFailed;
        Event<> offerwallClosed;
        Event<std::map<std::string, std::string>> offerwallCredited;
        Event<Error> offerwallCreditsFailed;
    };
    static Notifications& notifications();

    // ---- set-up ----
    // Starts the SDK once per process (later calls are logged and ignored). An empty application
    // key is refused with std::invalid_argument, as the real SDK refuses to start without one.
    static void init(const std::string& appKey, const std::vector<AdUnit>& units);
    static bool isInitialized();
    static void setClientSideCallbacks(bool on);
    static void setAdaptersDebug(bool on);
    static void validateIntegration();
    static void setConsent(bool consent);
    static void setUserId(const std::string& userId);
    static bool setDynamicUserId(const std::string& userId);
    static void setApplicationPaused(bool paused);

    // ---- rewarded video ----
    static bool isRewardedVideoAvailable();
    // Empty placement: the default placement.
    static void showRewardedVideo(const std::string& placementName = "");
    static bool isRewardedVideoPlacementCapped(const std::string& placementName);
    static Placement getPlacementInfo(const std::string& placementName);

    // ---- interstitial ----
    static void loadInterstitial();
    static bool isInterstitialReady();
    static void showInterstitial(const std::string& placementName = "");
    static bool isInterstitialPlacementCapped(const std::string& placementName);

    // ---- banner ----
    static void loadBanner(BannerSize size, BannerPosition position, const std::string& placementName = "");
    static void loadBanner(int width, int height, BannerPosition position, const std::string& placementName = "");
    static void displayBanner();
    static void hideBanner();
    static void destroyBanner();
    static bool isBannerPlacementCapped(const std::string& placementName);

    // ---- offerwall ----
    static void showOfferwall(const std::string& placementName = "");
    static bool isOfferwallAvailable();
    static void getOfferwallCredits();

    // ---- what the player sees (tests and scripted runs) ----
    static AdMediationSDK* instance();
    // An ad panel is open.
    static bool isAdShowing();
    // "rewardedVideo" or "interstitial" while an ad is open, else "".
    static std::string showingKind();
    static std::string showingPlacement();
    // Whole seconds left on the open ad's countdown (0 once it can be closed).
    static int secondsLeft();
    // The close button is up.
    static bool canClose();
    // As the close button does; also closes an ad early (no reward) when pressed before its end.
    static void closeAd();
    // Forgets subscribers, the instance and the settings (tests; a new process as far as ads go).
    static void resetForTests();

    static std::string logFilePath();

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    struct Pending {
        std::string name;
        std::function<void()> deliver;
        std::vector<std::pair<std::string, std::string>> fields;
    };
    enum class Showing { None, Rewarded, Interstitial };

    static void record(const std::string& kind, const std::string& name, const std::vector<std::pair<std::string, std::string>>& fields = {});
    void queue(std::string name, std::function<void()> deliver, std::vector<std::pair<std::string, std::string>> fields = {});
    void buildPanel();
    void openPanel(Showing kind, const std::string& placement);
    void closePanel(bool early);
    void updatePanel();
    void loadPlacements();
    void scheduleRewardedFill(double from);
    void setRewardedAvailable(bool available);
    void onClosePressed();

    std::vector<Pending> pending_;
    bool rewardedAvailable_ = false;
    double rewardedFillAt_ = -1;
    bool interstitialReady_ = false;
    double interstitialReadyAt_ = -1;
    bool bannerLoaded_ = false;
    bool bannerShown_ = false;
    Showing showing_ = Showing::None;
    std::string showingPlacement_;
    double showStart_ = 0;
    bool rewardGranted_ = false;
    bool countdownOver_ = false;
    std::map<std::string, Placement> placements_;
    Placement defaultPlacement_;

    Ref<GameObject> panel_;
    Ref<GameObject> closeButton_;
    Ref<Text> titleText_;
    Ref<Text> placementText_;
    Ref<Text> countdownText_;
};

} // namespace hm::platform
