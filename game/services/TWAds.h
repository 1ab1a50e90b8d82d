#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Event.h"
#include "game/services/IAdsCallbacks.h"

namespace hm::game::TWPlugins::TWFramework::Ads {

class IAdsController;

// Keeps the game independent of any one ad network. Implementations register by their type; one
// is current and receives every plain operation behind a guard, so a failing network only ever
// shows as a false answer and an error line. What an implementation reports arrives through a
// TWAds object (the callback sink) and goes out as the static events below, with readable texts.
class TWAds : public AdsImplementations::IAdsCallbacks {
public:
    enum class BannerSize : int { BANNER = 0, LARGE = 1, MEDIUM_RECT = 2, SMART = 3 };
    enum class BannerPosition : int { TOP = 0, BOTTOM = 1 };

    using TextEvent = Event<std::string>;

    static TextEvent OnAdInitialized;
    static TextEvent OnAdInitializeFailed;
    static TextEvent OnInterstitialAdReady;
    static TextEvent OnInterstitialAdStarted;
    static TextEvent OnInterstitialAdFailed;
    static TextEvent OnInterstitialAdClose;
    static TextEvent OnRewardedVideoAdFailedToLoad;
    static TextEvent OnRewardedVideoAdStarted;
    static TextEvent OnRewardedVideoAdShowFailed;
    static TextEvent OnRewardedVideoAdClose;
    static TextEvent OnIsRewardedVideoAdAvailable;
    static Event<std::string, double> OnRewardedSuccessful;
    static TextEvent OnBannerAdShowed;
    static TextEvent OnBannerAdLoaded;
    static TextEvent OnBannerAdLoadFailed;
    static TextEvent OnBannerAdClose;
    static TextEvent OnOfferwallOpened;
    static TextEvent OnOfferwallShowFailed;
    static TextEvent OnOfferwallAvailable;

    // Registers, makes current and initialises a new T; a second call for the same T only logs.
    template <class T>
    static void InitializeAds(bool adsConsent, const std::string& userId) {
        initializeAds(std::type_index(typeid(T)), typeName<T>(),
                      [] { return std::unique_ptr<IAdsController>(new T()); }, adsConsent, userId);
    }

    template <class T>
    static void SetAsCurrent() {
        SetAsCurrent(std::type_index(typeid(T)));
    }
    static void SetAsCurrent(std::type_index implementation);
    static bool IsRegistered(std::type_index typeOfImplementation);
    // None (and an error line) when that type is not registered.
    static IAdsController* GetAdsImplementation(std::type_index typeOfImplementation);
    static void RegisterAdsImplementation(std::type_index type, std::unique_ptr<IAdsController> implementation);
    static IAdsController* current();

    // Forwarded to the current implementation; nothing happens when none is current.
    static void ApplicationPause(bool isPaused);
    static void SetPersonalizedAdsConsent(bool consent);
    static void SetUserId(const std::string& userId);

    // Guarded: a failure (no current implementation included) is logged and gives false.
    static void ShowBanner();
    static bool IsBannerLoaded();
    static void LoadBanner(BannerSize size, BannerPosition position);
    static void CloseBanner();
    static void ShowInterstitial();
    // The placement is not passed on: interstitials load with the empty placement.
    static void LoadInterstitial(const std::string& placement);
    static bool IsInterstitialLoaded();
    static void LoadRewardedVideo();
    static void ShowRewardedVideo();
    static void CloseRewardedVideo();
    static bool IsRewardedVideoLoaded();
    static void SetPlacement(const std::string& placement);

    // One named implementation, without the guard (no caller in the game). When T is not
    // registered they log (through GetAdsImplementation) and do nothing, answering false.
    template <class T> static void ShowBanner(const std::string& /*adUnitID*/) { if (auto* a = forType<T>()) a->ShowBanner(); }
    template <class T> static bool IsBannerLoaded(const std::string& /*adUnitID*/) { auto* a = forType<T>(); return a && a->IsBannerLoaded(); }
    template <class T> static void CloseBanner(const std::string& /*adUnitID*/) { if (auto* a = forType<T>()) a->CloseBanner(); }
    template <class T> static void ShowInterstitial() { if (auto* a = forType<T>()) a->ShowInterstitial(); }
    template <class T> static void LoadInterstitial(const std::string& /*placement*/) { if (auto* a = forType<T>()) a->LoadInterstitial(""); }
    template <class T> static bool IsInterstitialLoaded() { auto* a = forType<T>(); return a && a->IsInterstitialLoaded(); }
    template <class T> static void LoadRewardedVideo() { if (auto* a = forType<T>()) a->LoadRewardedVideo(); }
    template <class T> static void ShowRewardedVideo() { if (auto* a = forType<T>()) a->ShowRewardedVideo(); }
    template <class T> static void CloseRewardedVideo() { if (auto* a = forType<T>()) a->CloseRewardedVideo(); }
    template <class T> static bool IsRewardedVideoLoaded() { auto* a = forType<T>(); return a && a->IsRewardedVideoAvailable(); }

    // Forgets every implementation and subscriber (tests: a new process as far as ads go).
    static void resetForTests();

    // ---- IAdsCallbacks: each raises its event ----
    void CallAdInitialized(const std::string& result) override;
    void CallAdInitializeFailed(const std::string& error) override;
    void CallInterstitialAdReady(bool isAdAvailable) override;
    void CallInterstitialAdStarted() override;
    void CallInterstitialAdFailed(const std::string& error) override;
    void CallInterstitialAdClose() override;
    void CallBannerAdShowed() override;
    void CallBannerAdLoaded(const std::string& size, const std::string& position) override;
    void CallBannerAdLoadFailed(const std::string& error) override;
    void CallBannerAdClose() override;
    void CallBannerAdClicked() override {}
    void CallOfferwallCreditsFailedEvent(const std::string& /*getDescription*/) override {}
    void CallOfferwallAdCredit(const std::map<std::string, std::any>& /*dict*/) override {}
    void CallOfferwallClosed() override {}
    void CallOfferwallOpened() override;
    void CallOfferwallShowFailed(const std::string& error) override;
    void CallOfferwallAvailable(const std::string& isAdAvailable) override;
    void CallRewardedVideoAdFailedToLoad(const std::string& error) override;
    void CallRewardedVideoAdStarted() override;
    void CallRewardedVideoAdShowFailed(const std::string& error) override;
    void CallRewardedVideoAdClose() override;
    void CallIsRewardedVideoAdAvailable(bool isAdAvailable) override;
    void CallRewardedVideoAdRewarded(int rewardedAmount, const std::string& rewardedName) override;
    void CallRewardedVideoAdRewarded(double rewardedAmount, const std::string& rewardedName) override;
    void CallRewardedVideoAdOpened() override {}
    void CallRewardedVideoAdEnded() override {}
    void DebugError(const std::string& errorMessage) override;
    void DebugLog(const std::string& /*debugMessage*/) override {}

private:
    static void initializeAds(std::type_index type, const std::string& name,
                              const std::function<std::unique_ptr<IAdsController>()>& make, bool adsConsent,
                              const std::string& userId);
    template <class T>
    static std::string typeName() {
        if constexpr (requires { T::FullTypeName; }) return T::FullTypeName;
        else return typeid(T).name();
    }
    // The registered implementation whose type is exactly T (so the cast is exact).
    template <class T>
    static T* forType() {
        return static_cast<T*>(GetAdsImplementation(std::type_index(typeid(T))));
    }
};

} // namespace hm::game::TWPlugins::TWFramework::Ads
