#pragma once

#include <memory>
#include <string>

#include "game/services/IAdsController.h"
#include "game/services/TWIronSourceBannerAd.h"
#include "game/services/TWIronSourceInterstitial.h"
#include "game/services/TWIronSourceOfferwall.h"
#include "game/services/TWIronSourceRewardedAd.h"

namespace hm::game::TWPlugins::TWFramework::AdsImplementations {

// The ad framework's one network: the mediation SDK, split into one part per ad kind. Every
// operation that reaches a part before Initialize made it throws, for the framework's guard.
class TWIronSourceImplementation : public Ads::IAdsController {
public:
    static constexpr const char* FullTypeName = "TWPlugins.TWFramework.AdsImplementations.TWIronSourceImplementation";

    TWIronSourceImplementation();

    // Where the parts report; the constructor sets a fresh sink, Initialize the one it is given.
    static IAdsCallbacks* adsCallbacks;

    std::unique_ptr<TWIronSourceRewardedAd> RewardedAd;
    std::unique_ptr<TWIronSourceBannerAd> BannerAd;
    std::unique_ptr<TWIronSourceInterstitial> InterstitialAd;
    std::unique_ptr<TWIronSourceOfferwall> OfferwallAd;

    bool Initialize(Ads::TWAds* callbacks) override;
    void ShowBanner() override;
    void LoadBanner(Ads::TWAds::BannerSize size, Ads::TWAds::BannerPosition position,
                    const std::string& placementName) override;
    bool IsBannerLoaded() override;
    void CloseBanner() override;
    void LoadInterstitial(const std::string& placement) override;
    bool IsInterstitialLoaded() override;
    void ShowInterstitial() override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;
    void CloseRewardedVideo() override {}
    bool IsRewardedVideoAvailable() override;
    void ApplicationPause(bool isPaused) override;
    void SetPersonalizedAdsConsent(bool consent) override;
    void SetUserId(const std::string& userId) override;
    void SetRewardedVideoPlacement(const std::string& placement) override;

    // Outside the framework's interface (nothing in the game calls them).
    void LoadRewardedVideo(const std::string& placement);
    void ShowOfferWall();

    static platform::AdMediationSDK::BannerSize sdkBannerSize(Ads::TWAds::BannerSize size);
    static platform::AdMediationSDK::BannerPosition sdkBannerPosition(Ads::TWAds::BannerPosition position);

private:
    TWIronSourceRewardedAd& rewarded();
    TWIronSourceInterstitial& interstitial();
    TWIronSourceBannerAd& banner();
    TWIronSourceOfferwall& offerwall();
};

} // namespace hm::game::TWPlugins::TWFramework::AdsImplementations
