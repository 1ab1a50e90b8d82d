/*
 * Connects the ad framework's general interface to the mediation SDK. Initialize starts the SDK
 * and then creates one part per ad kind, each given the callback sink through which its results
 * travel back to the framework. Later operations fetch their part through a checked accessor,
 * which throws if Initialize has not made it. Pause, consent and user id concern the SDK as a
 * whole and go to it directly.
 */
#include "game/services/TWIronSourceImplementation.h"

#include <stdexcept>

#include "engine/app/Debug.h"
#include "game/core/Debug.h"
#include "game/services/TWAds.h"
#include "game/services/TWIronSourceConfiguration.h"

namespace hm::game::TWPlugins::TWFramework::AdsImplementations {

using SDK = platform::AdMediationSDK;

IAdsCallbacks* TWIronSourceImplementation::adsCallbacks = nullptr;

namespace {
// Turns a missing part into an exception instead of a null dereference, so the caller's guard has
// something to catch and a text to log.
template <class P>
P& require(const std::unique_ptr<P>& part, const char* what) {
    if (!part) throw std::logic_error(std::string("the mediation SDK's ") + what + " part does not exist; Initialize first");
    return *part;
}
} // namespace

// The function-local static lives until the process ends, so the pointer stays valid after this
// object is gone. The sink pointer is shared by the whole class: constructing another instance
// points it back to this default.
TWIronSourceImplementation::TWIronSourceImplementation() {
    static Ads::TWAds defaultSink;
    adsCallbacks = &defaultSink;
}

TWIronSourceRewardedAd& TWIronSourceImplementation::rewarded() { return require(RewardedAd, "rewarded-video"); }
TWIronSourceInterstitial& TWIronSourceImplementation::interstitial() { return require(InterstitialAd, "interstitial"); }
TWIronSourceBannerAd& TWIronSourceImplementation::banner() { return require(BannerAd, "banner"); }
TWIronSourceOfferwall& TWIronSourceImplementation::offerwall() { return require(OfferwallAd, "offerwall"); }

bool TWIronSourceImplementation::Initialize(Ads::TWAds* callbacks) {
    try {
        // Stored first, so that a failure in any later step is reported to the new sink.
        adsCallbacks = callbacks;
        SDK::setClientSideCallbacks(true);
        if (::hm::Debug::isDebugBuild()) {
            SDK::setAdaptersDebug(true);
            SDK::validateIntegration();
        }
        SDK::init(TWIronSourceConfiguration::APP_KEY(), {SDK::AdUnit::RewardedVideo, SDK::AdUnit::Interstitial,
                                                          SDK::AdUnit::Offerwall, SDK::AdUnit::Banner});
        // Each part receives the pointer's present value; changing adsCallbacks afterwards does
        // not redirect the banner part made here.
        RewardedAd = std::make_unique<TWIronSourceRewardedAd>(adsCallbacks);
        InterstitialAd = std::make_unique<TWIronSourceInterstitial>(adsCallbacks);
        BannerAd = std::make_unique<TWIronSourceBannerAd>(adsCallbacks);
        OfferwallAd = std::make_unique<TWIronSourceOfferwall>(adsCallbacks);
        // Reported only once all four parts exist, so a listener may start loading ads from within
        // the callback. A std::exception coming out of this call also ends in the catch below,
        // with the parts already made.
        adsCallbacks->CallAdInitialized(FullTypeName);
        return true;
    } catch (const std::exception& e) {
        // The sink gets only this general text; the cause, e.what(), goes to the error line alone.
        const std::string text = std::string("Initialization failed ") + FullTypeName;
        if (adsCallbacks) adsCallbacks->CallAdInitializeFailed(text);
        Debug::LogError(text + ": " + e.what());
        return false;
    }
}

SDK::BannerSize TWIronSourceImplementation::sdkBannerSize(Ads::TWAds::BannerSize size) {
    switch (size) {
    case Ads::TWAds::BannerSize::BANNER: return SDK::BannerSize::Standard;
    case Ads::TWAds::BannerSize::LARGE: return SDK::BannerSize::Large;
    case Ads::TWAds::BannerSize::MEDIUM_RECT: return SDK::BannerSize::MediumRectangle;
    case Ads::TWAds::BannerSize::SMART: return SDK::BannerSize::Smart;
    }
    // Reached only by a number cast to the enum outside its four values, such as 7, which becomes
    // a standard banner.
    return SDK::BannerSize::Standard;
}

SDK::BannerPosition TWIronSourceImplementation::sdkBannerPosition(Ads::TWAds::BannerPosition position) {
    // Anything other than TOP counts as bottom.
    return position == Ads::TWAds::BannerPosition::TOP ? SDK::BannerPosition::Top : SDK::BannerPosition::Bottom;
}

void TWIronSourceImplementation::ShowBanner() {
    // Called only for its check: it throws when the banner part does not exist, and the returned
    // reference is not needed.
    banner();
    SDK::displayBanner();
}

void TWIronSourceImplementation::LoadBanner(Ads::TWAds::BannerSize size, Ads::TWAds::BannerPosition position,
                                            const std::string& placementName) {
    banner().LoadBanner(sdkBannerSize(size), sdkBannerPosition(position), placementName);
}

bool TWIronSourceImplementation::IsBannerLoaded() { return banner().isBannerLoaded; }
void TWIronSourceImplementation::CloseBanner() { banner().CloseBanner(); }
void TWIronSourceImplementation::LoadInterstitial(const std::string& placement) { interstitial().LoadInterstitial(placement); }
bool TWIronSourceImplementation::IsInterstitialLoaded() { return interstitial().IsInterstitialLoaded(); }
void TWIronSourceImplementation::ShowInterstitial() { interstitial().ShowInterstitial(); }

void TWIronSourceImplementation::LoadRewardedVideo() {
    // The SDK fills rewarded videos by itself; a load only tells where things stand.
    rewarded().ReportAvailability();
}

void TWIronSourceImplementation::ShowRewardedVideo() { rewarded().ShowRewardedVideo(); }
bool TWIronSourceImplementation::IsRewardedVideoAvailable() { return rewarded().IsRewardedVideoAvailable(); }
// This and the next two need no part, so they do not throw the "Initialize first" error when
// called early.
void TWIronSourceImplementation::ApplicationPause(bool isPaused) { SDK::setApplicationPaused(isPaused); }
void TWIronSourceImplementation::SetPersonalizedAdsConsent(bool consent) { SDK::setConsent(consent); }
void TWIronSourceImplementation::SetUserId(const std::string& userId) { SDK::setUserId(userId); }
void TWIronSourceImplementation::SetRewardedVideoPlacement(const std::string& placement) { rewarded().SetPlacement(placement); }
// Starts no load; like SetRewardedVideoPlacement it only hands the placement to the rewarded part.
void TWIronSourceImplementation::LoadRewardedVideo(const std::string& placement) { rewarded().SetPlacement(placement); }
void TWIronSourceImplementation::ShowOfferWall() { offerwall().ShowOfferwall(""); }

} // namespace hm::game::TWPlugins::TWFramework::AdsImplementations
