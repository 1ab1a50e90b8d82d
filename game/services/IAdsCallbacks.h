/*
 * Defines the events through which an ad network tells the framework about initialisation,
 * interstitials, banners, the offerwall and rewarded videos, plus two logging channels. Every
 * event is pure virtual, so a receiver must implement them all before it can be instantiated.
 */
#pragma once

#include <any>
#include <map>
#include <string>

namespace hm::game::TWPlugins::TWFramework::AdsImplementations {

// What an ad network implementation reports to the framework, on the main thread.
class IAdsCallbacks {
public:
    // Virtual, so deleting a receiver through this interface runs its own destructor.
    virtual ~IAdsCallbacks() = default;

    virtual void CallAdInitialized(const std::string& result) = 0;
    virtual void CallAdInitializeFailed(const std::string& error) = 0;
    // One call reports both outcomes: false means that no interstitial is available.
    virtual void CallInterstitialAdReady(bool isAdAvailable) = 0;
    virtual void CallInterstitialAdStarted() = 0;
    virtual void CallInterstitialAdFailed(const std::string& error) = 0;
    virtual void CallInterstitialAdClose() = 0;
    virtual void CallBannerAdShowed() = 0;
    virtual void CallBannerAdLoaded(const std::string& size, const std::string& position) = 0;
    virtual void CallBannerAdLoadFailed(const std::string& error) = 0;
    virtual void CallBannerAdClose() = 0;
    virtual void CallBannerAdClicked() = 0;
    virtual void CallOfferwallCreditsFailedEvent(const std::string& getDescription) = 0;
    // Values are type-erased; a reader must any_cast to the exact stored type, or the cast fails.
    virtual void CallOfferwallAdCredit(const std::map<std::string, std::any>& dict) = 0;
    virtual void CallOfferwallClosed() = 0;
    virtual void CallOfferwallOpened() = 0;
    virtual void CallOfferwallShowFailed(const std::string& error) = 0;
    // Availability arrives as text here, unlike the bool used for interstitials and rewarded
    // videos.
    virtual void CallOfferwallAvailable(const std::string& isAdAvailable) = 0;
    virtual void CallRewardedVideoAdFailedToLoad(const std::string& error) = 0;
    virtual void CallRewardedVideoAdStarted() = 0;
    virtual void CallRewardedVideoAdShowFailed(const std::string& error) = 0;
    virtual void CallRewardedVideoAdClose() = 0;
    virtual void CallIsRewardedVideoAdAvailable(bool isAdAvailable) = 0;
    virtual void CallRewardedVideoAdRewarded(int rewardedAmount, const std::string& rewardedName) = 0;
    // The argument type picks the overload: 5 goes to the int version and 5.0 to this one. A class
    // that overrides just one hides the other from calls made through its own type.
    virtual void CallRewardedVideoAdRewarded(double rewardedAmount, const std::string& rewardedName) = 0;
    virtual void CallRewardedVideoAdOpened() = 0;
    virtual void CallRewardedVideoAdEnded() = 0;
    virtual void DebugError(const std::string& errorMessage) = 0;
    virtual void DebugLog(const std::string& debugMessage) = 0;
};

} // namespace hm::game::TWPlugins::TWFramework::AdsImplementations
