/*
 * Loads interstitials and rewarded videos ahead of time, freezes the game while one plays and
 * tells the requester how it ended. For a rewarded video the ad callbacks only store the result
 * and a closed flag, and update hands the answer over; an interstitial's requester is answered
 * straight from the callback. Repeat loads of rewarded videos also go through flags that update
 * acts on, with a growing delay after failures. Only the object that claimed the persistent
 * instance works; any other returns early from its lifecycle methods.
 */
#include "game/services/AdvertisementManager.h"

#include <exception>

#include "engine/app/Profiler.h"
#include "engine/app/SystemInfo.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/Debug.h"
#include "game/core/GameData.h"
#include "game/core/MainThreadExecManager.h"
#include "game/core/PersistentInstance.h"
#include "game/core/Utils.h"
#include "game/menus/fades/AdFadeManager.h"
#include "game/services/AppsFlyerIntegration.h"
#include "game/services/CrashlyticsHelper.h"
#include "game/services/InternetConnectionManager.h"
#include "game/services/SWRVE.h"
#include "game/services/TWAds.h"
#include "game/services/TWIronSourceImplementation.h"

namespace hm::game {

using TWPlugins::TWFramework::Ads::TWAds;
using TWPlugins::TWFramework::AdsImplementations::TWIronSourceImplementation;

namespace {
Ref<AdvertisementManager> g_instance;
}

AdvertisementManager* AdvertisementManager::Instance() { return g_instance.get(); }

// Puts the counters, flags and pending result back to their defaults. It forgets a suspension
// without undoing it, so the time scale and audio stay as they are. The connection check is
// emptied, and the next start installs the usual one.
void AdvertisementManager::resetForTests() {
    NumberOfInterstitialsShownThisSession = 0;
    NumberOfRewardedVideosShownThisSession = 0;
    forceLoadRewardedVideo = false;
    rewardVideoResultToPass.reset();
    adWasClosed = false;
    InterstitialSystemActive = true;
    WasInitialized = false;
    previousTimeScale = 1;
    previousAudioState = false;
    isSuspended = false;
    loadRewardedAfterTwoSeconds = false;
    isPlayingRewardedVideo = false;
    ConnectionCheckDelegate = nullptr;
    RewardedFreqCapOverall = 20;
    TestDeviceId.clear();
    lastOnlineState = false;
    DontManipulateTimeScale = false;
}

// ---------------------------------------------------------------- lifecycle

void AdvertisementManager::awake() {
    // The claim decides whether this object is the one in charge; the other lifecycle methods test
    // the stored answer before doing anything.
    _isInstance = claimPersistentInstance(g_instance, this);
    if (!_isInstance) return;
    // Registered under the name that update gives to InvokeAtUnscaledTime, which sends it as a
    // message; the two strings must stay the same.
    registerMessage("GetAndLoadRewardedVideo", [this](const std::string&) { GetAndLoadRewardedVideo(); });
}

void AdvertisementManager::start() {
    if (!_isInstance) return;
    MobileAdsInitialize();
    // A check installed before start is kept, so a different connection source can be set from
    // outside.
    if (!ConnectionCheckDelegate) {
        ConnectionCheckDelegate = [] {
            InternetConnectionManager* connection = InternetConnectionManager::Instance();
            return connection && connection->isConnected();
        };
    }
    // Read once here so that the first update compares with the real state and does not take being
    // online for a change.
    lastOnlineState = ConnectionCheckDelegate();
    timeBetweenRequest = 2;
    _sceneLoadedId = SceneManager::sceneLoaded().add(this, &AdvertisementManager::OnSceneLoaded);
}

// The ad and scene events would otherwise go on calling a destroyed object. An id of 0 stands for
// no scene subscription.
void AdvertisementManager::onDestroy() {
    if (!_isInstance) return;
    AdsEventUnregister();
    if (_sceneLoadedId) SceneManager::sceneLoaded().removeById(_sceneLoadedId);
    _sceneLoadedId = 0;
    if (g_instance.get() == this) g_instance = nullptr;
}

// Runs once per object. The handlers are added before the framework starts, so a notification
// raised during InitializeAds is not lost. Without GameData the ads start as not personalised.
void AdvertisementManager::MobileAdsInitialize() {
    if (_started) return;
    _started = true;
    AdsEventRegisteres();
    const GameData* gd = GameData::Instance();
    const bool personalised = gd && gd->GetGDPRPersonalizedAds();
    CrashlyticsHelper::Log("Ads framework started, personalised ads:", personalised);
    TWAds::InitializeAds<TWIronSourceImplementation>(personalised, SWRVE::GetUserId());
}

// The flag keeps a second call from adding each handler twice, which would count one reward as
// two. A handler added here needs its removal in AdsEventUnregister.
void AdvertisementManager::AdsEventRegisteres() {
    if (_subscribed) return;
    _subscribed = true;
    TWAds::OnAdInitialized.add(this, &AdvertisementManager::AdsInitialized);
    TWAds::OnInterstitialAdClose.add(this, &AdvertisementManager::InterstitialAdOnOnAdClosed);
    TWAds::OnInterstitialAdReady.add(this, &AdvertisementManager::InterstitialOnOnAdLoaded);
    TWAds::OnIsRewardedVideoAdAvailable.add(this, &AdvertisementManager::HandleRewardBasedVideoLoaded);
    TWAds::OnRewardedVideoAdFailedToLoad.add(this, &AdvertisementManager::HandleRewardBasedVideoFailedToLoad);
    TWAds::OnRewardedVideoAdClose.add(this, &AdvertisementManager::HandleRewardBasedVideoClosed);
    TWAds::OnRewardedSuccessful.add(this, &AdvertisementManager::HandleRewardBasedVideoRewarded);
    // A show that fails must give the game back; without these the game would stay frozen.
    TWAds::OnRewardedVideoAdShowFailed.add(this, &AdvertisementManager::HandleRewardBasedVideoShowFailed);
    TWAds::OnInterstitialAdFailed.add(this, &AdvertisementManager::InterstitialOnOnAdFailed);
}

void AdvertisementManager::AdsEventUnregister() {
    if (!_subscribed) return;
    _subscribed = false;
    TWAds::OnAdInitialized.removeTarget(this);
    TWAds::OnInterstitialAdClose.removeTarget(this);
    TWAds::OnInterstitialAdReady.removeTarget(this);
    TWAds::OnIsRewardedVideoAdAvailable.removeTarget(this);
    TWAds::OnRewardedVideoAdFailedToLoad.removeTarget(this);
    TWAds::OnRewardedVideoAdClose.removeTarget(this);
    TWAds::OnRewardedSuccessful.removeTarget(this);
    TWAds::OnRewardedVideoAdShowFailed.removeTarget(this);
    TWAds::OnInterstitialAdFailed.removeTarget(this);
}

// Loads the first ad of both kinds. From now on update may also act on forceLoadRewardedVideo,
// which it leaves pending until WasInitialized is set.
void AdvertisementManager::AdsInitialized(std::string /*message*/) {
    WasInitialized = true;
    CrashlyticsHelper::Log("Ads Initialized");
    CrashlyticsHelper::SetKeyValue("AdMob_Initialized", true);
    GetAndLoadInterstitial();
    GetAndLoadRewardedVideo();
}

void AdvertisementManager::GetAndLoadRewardedVideo() {
    try {
        TWAds::LoadRewardedVideo();
    } catch (const std::exception&) {
        Debug::LogError("ADManager Error RewardBasedVideo.LoadAd()");
    }
}

void AdvertisementManager::GetAndLoadInterstitial() { TWAds::LoadInterstitial(""); }

// In the main menu the ads leave the time scale alone and only pause the audio.
void AdvertisementManager::OnSceneLoaded(Scene scene, LoadSceneMode /*mode*/) {
    DontManipulateTimeScale = scene.name() == "MainMenu";
}

// Allows a load only while the game's allocated memory is below a fifth of the system memory, both
// in whole megabytes. With 4096 MB the limit is 819, so 818 passes and 819 does not.
bool AdvertisementManager::IsMemoryAvailableGuard() {
    const auto allocatedMb = static_cast<long long>(Profiler::totalAllocatedMemory() / oneMegabyte);
    const auto allowedMb = static_cast<long long>(static_cast<float>(SystemInfo::systemMemorySize()) * 0.2f);
    return allocatedMb < allowedMb;
}

// ---------------------------------------------------------------- frame update

void AdvertisementManager::update() {
    if (!_isInstance) return;
    const bool online = ConnectionCheckDelegate ? ConnectionCheckDelegate() : false;
    // The handler runs only when the state flips, not on each frame spent online.
    if (online != lastOnlineState) NetworkNotifierOnOnConnectivityChanged(online);
    lastOnlineState = online;

    if (loadRewardedAfterTwoSeconds) {
        loadRewardedAfterTwoSeconds = false;
        // A pending forced load makes the delayed one needless, so only the delay grows. Failures
        // in a row wait 2, 4, then 8 seconds, and a loaded video sets the delay back to 2.
        if (!forceLoadRewardedVideo)
            startCoroutine(InvokeAtUnscaledTime(Ref<Behaviour>(this), "GetAndLoadRewardedVideo", timeBetweenRequest));
        timeBetweenRequest *= 2;
    }

    // While memory is short the flag stays set, so the load is tried again on later frames instead
    // of being dropped.
    if (WasInitialized && forceLoadRewardedVideo && IsMemoryAvailableGuard()) {
        forceLoadRewardedVideo = false;
        GetAndLoadRewardedVideo();
    }

    // Both parts are needed: a reward alone waits until the video has closed. The state is reset
    // before the requester runs, because a video started from its callback sets
    // isPlayingRewardedVideo again and that must not be wiped afterwards.
    if (rewardVideoResultToPass.has_value() && adWasClosed) {
        isPlayingRewardedVideo = false;
        adWasClosed = false;
        const bool result = *rewardVideoResultToPass;
        rewardVideoResultToPass.reset();
        if (showRewardVideoResult) {
            // Cleared first: the requester may ask for the next video from inside its callback.
            Result requester = std::move(showRewardVideoResult);
            showRewardVideoResult = nullptr;
            requester(result);
        }
    }

    // The remote cap is read once, as soon as the resources are there; until then the cap of 20
    // holds.
    if (!wasResourcesLoaded && Utils::isSwrveInitializedAndDownloadedResources()) {
        RewardedFreqCapOverall = SWRVE::GetPlatformSpecificResourceAttribute<int>("AdsRewardedVideos", "FreqCapOverall", 20);
        wasResourcesLoaded = true;
    }
}

void AdvertisementManager::NetworkNotifierOnOnConnectivityChanged(bool online) {
    try {
        if (!g_instance || !gameObject()) return;
        // Back online, a new load is asked for only if no requester is waiting for an answer and
        // no video is ready.
        if (online && !showRewardVideoResult && !TWAds::IsRewardedVideoLoaded()) forceLoadRewardedVideo = true;
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    }
}

// Waits in real time, so the retry still comes while the time scale is 0. The holder is looked up
// after the wait because it may be gone by then.
Coroutine AdvertisementManager::InvokeAtUnscaledTime(Ref<Behaviour> holder, std::string methodName, float delay) {
    co_await waitForSecondsRealtime(delay);
    if (Behaviour* h = holder.get()) h->gameObject()->sendMessage(methodName);
}

// ---------------------------------------------------------------- rewarded videos

bool AdvertisementManager::HasRewardedVideo() const {
    if (NumberOfRewardedVideosShownThisSession >= RewardedFreqCapOverall) return false;
    return TWAds::IsRewardedVideoLoaded() && ConnectionCheckDelegate && ConnectionCheckDelegate();
}

// With no video loaded the requester hears false at once. Otherwise it is stored and the game
// suspended before the show call, so callbacks that arrive during that call find everything in
// place.
void AdvertisementManager::ShowRewardedVideo(Result result, const std::string& placement) {
    AdFadeManagerShowIfPossible();
    if (TWAds::IsRewardedVideoLoaded()) {
        isPlayingRewardedVideo = true;
        CrashlyticsHelper::Log("Rewarded video starts to show");
        CrashlyticsHelper::SetKeyValue("Rewarded_Video_Count", NumberOfRewardedVideosShownThisSession);
        forceLoadRewardedVideo = false;
        showRewardVideoResult = std::move(result);
        SuspendGame();
        CrashlyticsHelper::SetKeyValue("Watching_Rewarded_Video_Now", true);
        CrashlyticsHelper::Log("User started to watch rewarded video");
        try {
            TWAds::SetPlacement(placement);
            TWAds::ShowRewardedVideo();
        } catch (const std::exception&) {
            AdFadeManagerHideIfPossible();
            Debug::LogError("ADManager Error RewardBasedVideo.Show()");
        }
        return;
    }
    if (result) result(false);
    AdFadeManagerHideIfPossible();
}

// Only stores the result; the requester is told by update after the close. The counter goes up
// here and not at the show, so a video closed early does not use up the cap.
void AdvertisementManager::HandleRewardBasedVideoRewarded(std::string /*rewardName*/, double /*amount*/) {
    rewardVideoResultToPass = true;
    ++NumberOfRewardedVideosShownThisSession;
    CrashlyticsHelper::SetKeyValue("Watching_Rewarded_Video_Now", "false");
}

// A close without a reward counts as false, while a reward stored earlier stands. One that comes
// after the close but before the next update still turns the answer to true. The next video is
// requested through the flag, so update can wait for memory.
void AdvertisementManager::HandleRewardBasedVideoClosed(std::string /*message*/) {
    ResumeGame();
    if (!rewardVideoResultToPass.has_value()) rewardVideoResultToPass = false;
    adWasClosed = true;
    forceLoadRewardedVideo = true;
    CrashlyticsHelper::SetKeyValue("Watching_Rewarded_Video_Now", false);
    if (AdFadeManager::Instance()) MainThreadExecManager::Exec([] { AdFadeManagerHideIfPossible(); });
}

// The test of adWasClosed ignores a failure that follows a close whose answer update has not yet
// passed on.
void AdvertisementManager::HandleRewardBasedVideoShowFailed(std::string message) {
    // Only a video this controller started is answered; the answer goes the way a close's does.
    if (!isPlayingRewardedVideo || adWasClosed) return;
    Debug::LogWarning("AdvertisementManager: the rewarded video did not play (" + message + ")");
    ResumeGame();
    if (!rewardVideoResultToPass.has_value()) rewardVideoResultToPass = false;
    adWasClosed = true;
    forceLoadRewardedVideo = true;
    CrashlyticsHelper::SetKeyValue("Watching_Rewarded_Video_Now", false);
    AdFadeManagerHideIfPossible();
}

void AdvertisementManager::HandleRewardBasedVideoLoaded(std::string /*message*/) {
    CrashlyticsHelper::SetKeyValue("Rewarded_Video_Loaded", true);
    CrashlyticsHelper::Log("Rewarded video loaded and ready");
    timeBetweenRequest = 2;
}

// Only raises a flag; update starts the delayed retry, and despite the flag's name the delay grows
// with each failure.
void AdvertisementManager::HandleRewardBasedVideoFailedToLoad(std::string /*message*/) { loadRewardedAfterTwoSeconds = true; }

void AdvertisementManager::onApplicationFocus(bool focused) {
    if (!_isInstance || !focused) return;
    if (rewardVideoResultToPass.has_value() && *rewardVideoResultToPass) startCoroutine(CheckAdSendCallback(1));
}

Coroutine AdvertisementManager::CheckAdSendCallback(float delay) {
    co_await waitForSeconds(delay);
    if (!rewardVideoResultToPass.has_value() && isPlayingRewardedVideo) {
        rewardVideoResultToPass = false;
        adWasClosed = true;
    }
}

void AdvertisementManager::onApplicationPause(bool paused) {
    if (_isInstance) TWAds::ApplicationPause(paused);
}

// ---------------------------------------------------------------- interstitials

bool AdvertisementManager::HasInterstitial() const {
    return InterstitialSystemActive && TWAds::IsInterstitialLoaded() && ConnectionCheckDelegate &&
           ConnectionCheckDelegate();
}

void AdvertisementManager::ShowInterstitial(Result result) {
    // The load asked for here helps this call only if it finishes at once; otherwise the requester
    // gets false and the ad is there for a later call.
    if (!TWAds::IsInterstitialLoaded() && IsMemoryAvailableGuard()) TWAds::LoadInterstitial("");
    if (TWAds::IsInterstitialLoaded()) {
        try {
            CrashlyticsHelper::Log("Interstitial video starts to show");
            CrashlyticsHelper::SetKeyValue("Interstitial_Count", NumberOfInterstitialsShownThisSession);
            showInterstitialResult = std::move(result);
            SuspendGame();
            CrashlyticsHelper::SetKeyValue("Watching_Interstitial_Now", true);
            CrashlyticsHelper::Log("User started to watch interstitial video");
            // Set before the show call, so a failure reported during it is taken for a failed show
            // and not for a failed load.
            _showingInterstitial = true;
            TWAds::ShowInterstitial();
            ++NumberOfInterstitialsShownThisSession;
        } catch (const std::exception&) {
            Debug::LogError("ADManager Error InterstitialAd.Show()");
        }
        return;
    }
    if (result) result(false);
}

// The game runs again before the requester is called, so its callback sees the restored time scale
// and audio. The next interstitial is requested straight after.
void AdvertisementManager::InterstitialAdOnOnAdClosed(std::string /*message*/) {
    _showingInterstitial = false;
    ResumeGame();
    if (showInterstitialResult) showInterstitialResult(true);
    TWAds::LoadInterstitial("");
    TWAppsFlyer::AppsFlyerIntegration::TrackEvent("ad_view_interstitial");
    CrashlyticsHelper::SetKeyValue("Watching_Interstitial_Now", false);
}

void AdvertisementManager::InterstitialOnOnAdFailed(std::string message) {
    // Load failures arrive here too; only a show in progress has a game to give back.
    if (!_showingInterstitial) return;
    _showingInterstitial = false;
    Debug::LogWarning("AdvertisementManager: the interstitial did not play (" + message + ")");
    ResumeGame();
    AdFadeManagerHideIfPossible();
    CrashlyticsHelper::SetKeyValue("Watching_Interstitial_Now", false);
    // A copy is called, so a requester that asks for another interstitial from its callback can
    // replace the stored one without destroying the function that is running.
    if (Result requester = showInterstitialResult) requester(false);
    TWAds::LoadInterstitial("");
}

void AdvertisementManager::InterstitialOnOnAdLoaded(std::string /*message*/) {
    CrashlyticsHelper::SetKeyValue("Interstitial_Loaded", true);
    CrashlyticsHelper::Log("Interstitial loaded and ready");
}

// True only when the remote setting is on and the session count is still 0. The setting defaults
// to off, and missing GameData also means not disabled.
bool AdvertisementManager::InterstitialsDisabledForFirstSession() const {
    const bool disable =
        SWRVE::GetTierAndPlatformSpecificResourceAttribute<bool>("AdsInterstitial", "DisableForFirstSession", false, false);
    const GameData* gd = GameData::Instance();
    return disable && gd && gd->getSessionCount() == 0;
}

// ---------------------------------------------------------------- suspension

void AdvertisementManager::SuspendGame() {
    if (isSuspended) return;
    if (!DontManipulateTimeScale) {
        previousTimeScale = Time::timeScale();
        Time::setTimeScale(0);
    }
    previousAudioState = AudioListener::pause();
    AudioListener::setPause(true);
    isSuspended = true;
}

void AdvertisementManager::ResumeGame() {
    // A close that arrives without a suspension (a stray notification) must not bring back a stale
    // time scale.
    if (!isSuspended) return;
    if (!DontManipulateTimeScale) Time::setTimeScale(previousTimeScale);
    // Restores the earlier pause state instead of just unpausing, so audio that was already paused
    // before the ad stays paused.
    AudioListener::setPause(previousAudioState);
    isSuspended = false;
}

// The fade is optional: in a scene without an AdFadeManager the ad runs without it.
void AdvertisementManager::AdFadeManagerShowIfPossible() {
    if (AdFadeManager* fade = AdFadeManager::Instance()) fade->Show();
}

void AdvertisementManager::AdFadeManagerHideIfPossible() {
    if (AdFadeManager* fade = AdFadeManager::Instance()) fade->Hide();
}

} // namespace hm::game
