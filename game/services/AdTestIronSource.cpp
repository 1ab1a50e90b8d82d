/*
 * Drives the ad framework directly from three buttons and loads an interstitial as soon as the
 * framework reports that it has started.
 */
#include "game/services/AdTestIronSource.h"

#include "game/services/TWAds.h"
#include "game/services/TWIronSourceImplementation.h"

namespace hm::game {

using TWPlugins::TWFramework::Ads::TWAds;
using TWPlugins::TWFramework::AdsImplementations::TWIronSourceImplementation;

void AdTestIronSource::start() {
    // Subscribed before the start call, so a report that arrives during that call is still heard.
    TWAds::OnAdInitialized.add(this, &AdTestIronSource::OnAdInitialized);
    TWAds::InitializeAds<TWIronSourceImplementation>(true, "fake-user-id");
    if (Button* b = interstitial.get()) b->onClick.addListener([] { TWAds::ShowInterstitial(); });
    if (Button* b = rewarded.get()) b->onClick.addListener([] { TWAds::ShowRewardedVideo(); });
    if (Button* b = interLoaded.get()) b->onClick.addListener([] { TWAds::LoadInterstitial(""); });
}

// The event outlives this object, so it must drop the handler here.
void AdTestIronSource::onDestroy() { TWAds::OnAdInitialized.removeTarget(this); }

void AdTestIronSource::OnAdInitialized(std::string /*message*/) { TWAds::LoadInterstitial(""); }

} // namespace hm::game
