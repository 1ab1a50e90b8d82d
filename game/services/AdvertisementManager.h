#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Coroutine.h"

namespace hm::game {

// The game's single entry point to advertising. It waits in the loading scene as a switched-off
// root object; the loading flow switches it on when it leaves the loading screen, which starts the
// ad framework with the player's consent to personalised ads and the analytics user id. From then
// on it survives every scene load.
//
// Screens ask HasRewardedVideo, then ShowRewardedVideo with a placement; the answer (true only when
// the reward was granted) comes in a later frame update, never from inside the ad's notification.
// While an ad plays the game is suspended: audio paused, and, outside the main menu, the time
// scale at 0. Rewarded videos are capped per run of the application.
class AdvertisementManager : public Behaviour {
    HM_COMPONENT(AdvertisementManager)

public:
    using Result = std::function<void(bool)>;

    static AdvertisementManager* Instance();

    // ---- process-wide state (none of it stored) ----
    static inline int NumberOfInterstitialsShownThisSession = 0;
    static inline int NumberOfRewardedVideosShownThisSession = 0;
    static inline bool forceLoadRewardedVideo = false;
    static inline std::optional<bool> rewardVideoResultToPass;
    static inline bool adWasClosed = false;
    // Master switch of interstitials for the process. The loading flow turns it off while it shows
    // a back-end error popup and restores it when it leaves.
    static inline bool InterstitialSystemActive = true;
    static inline bool WasInitialized = false;
    static inline float previousTimeScale = 1;
    static inline bool previousAudioState = false;
    static inline bool isSuspended = false;
    static inline bool loadRewardedAfterTwoSeconds = false;
    static inline bool isPlayingRewardedVideo = false;
    // How the controller asks whether the game is online; the connectivity monitor unless set first.
    static inline std::function<bool()> ConnectionCheckDelegate;
    static inline int RewardedFreqCapOverall = 20;
    static inline std::string TestDeviceId;
    static constexpr int oneMegabyte = 1048576;
    static inline bool lastOnlineState = false;
    static inline bool DontManipulateTimeScale = false;

    // ---- per controller ----
    float timeBetweenRequest = 2;
    Result showRewardVideoResult;
    Result showInterstitialResult;
    bool wasResourcesLoaded = false;

    bool HasRewardedVideo() const;
    // Callers ask HasRewardedVideo first: neither the cap nor the connection is tested here.
    void ShowRewardedVideo(Result result, const std::string& placement);
    bool HasInterstitial() const;
    void ShowInterstitial(Result result);
    void GetAndLoadInterstitial();
    bool InterstitialsDisabledForFirstSession() const;

    // The ad framework has been started.
    bool isStarted() const { return _started; }
    // An interstitial asked for by ShowInterstitial has neither closed nor failed yet.
    bool isShowingInterstitial() const { return _showingInterstitial; }

    // A new run of the application as far as ads go (tests).
    static void resetForTests();

    // Exposed for tests of the suspension rules.
    static void SuspendGame();
    static void ResumeGame();
    static bool IsMemoryAvailableGuard();

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;

private:
    void MobileAdsInitialize();
    void AdsEventRegisteres();
    void AdsEventUnregister();
    void AdsInitialized(std::string message);
    void GetAndLoadRewardedVideo();
    void NetworkNotifierOnOnConnectivityChanged(bool online);
    void OnSceneLoaded(Scene scene, LoadSceneMode mode);
    static Coroutine InvokeAtUnscaledTime(Ref<Behaviour> holder, std::string methodName, float delay);
    static void AdFadeManagerShowIfPossible();
    static void AdFadeManagerHideIfPossible();
    Coroutine CheckAdSendCallback(float delay);

    void HandleRewardBasedVideoLoaded(std::string message);
    void HandleRewardBasedVideoFailedToLoad(std::string message);
    void HandleRewardBasedVideoClosed(std::string message);
    void HandleRewardBasedVideoRewarded(std::string rewardName, double amount);
    void HandleRewardBasedVideoShowFailed(std::string message);
    void InterstitialOnOnAdLoaded(std::string message);
    void InterstitialAdOnOnAdClosed(std::string message);
    void InterstitialOnOnAdFailed(std::string message);

    bool _isInstance = false;
    bool _started = false;
    bool _subscribed = false;
    bool _showingInterstitial = false;
    int _sceneLoadedId = 0;
};

} // namespace hm::game
