#pragma once

#include <string>

#include "game/services/AdSdkSubscriptions.h"
#include "game/services/IAdsCallbacks.h"

namespace hm::game::TWPlugins::TWFramework::AdsImplementations {

// The offerwall side of the mediation SDK (nothing in the game opens it).
class TWIronSourceOfferwall {
public:
    explicit TWIronSourceOfferwall(IAdsCallbacks* callbacks);
    TWIronSourceOfferwall(const TWIronSourceOfferwall&) = delete;
    TWIronSourceOfferwall& operator=(const TWIronSourceOfferwall&) = delete;

    IAdsCallbacks* adsCallbacks;

    void ShowOfferwall(const std::string& placementName);
    void GetOfferwallCredits();
    bool IsOfferwallAvailable() const;

private:
    AdSdkSubscriptions subscriptions_;
};

} // namespace hm::game::TWPlugins::TWFramework::AdsImplementations
