/*
 * Connects a mediation SDK's offerwall to the game in both directions. The constructor subscribes
 * to the SDK's offerwall notifications, and each handler reshapes its arguments into what
 * IAdsCallbacks takes; the methods below hand requests straight to the SDK. Handlers read
 * adsCallbacks when an event fires and do not test it, so it must stay valid while the
 * subscriptions live.
 */
#include "game/services/TWIronSourceOfferwall.h"

#include <any>
#include <map>

#include "platform/ads/AdMediationSDK.h"

namespace hm::game::TWPlugins::TWFramework::AdsImplementations {

using SDK = platform::AdMediationSDK;

TWIronSourceOfferwall::TWIronSourceOfferwall(IAdsCallbacks* callbacks) : adsCallbacks(callbacks) {
    auto& n = SDK::notifications();
    subscriptions_.add(n.offerwallAvailable,
                       [this](bool available) { adsCallbacks->CallOfferwallAvailable(available ? "True" : "False"); });
    subscriptions_.add(n.offerwallOpened, [this] { adsCallbacks->CallOfferwallOpened(); });
    subscriptions_.add(n.offerwallShowFailed, [this](SDK::Error e) {
        adsCallbacks->CallOfferwallShowFailed("code: " + std::to_string(e.code) + ", description: " + e.description);
    });
    subscriptions_.add(n.offerwallClosed, [this] { adsCallbacks->CallOfferwallClosed(); });
    // Each credit value goes into the std::any as a std::string, even when it looks like a number,
    // so a reader has to cast it back to std::string.
    subscriptions_.add(n.offerwallCredited, [this](std::map<std::string, std::string> credit) {
        std::map<std::string, std::any> dict;
        for (auto& [k, v] : credit) dict[k] = v;
        adsCallbacks->CallOfferwallAdCredit(dict);
    });
    subscriptions_.add(n.offerwallCreditsFailed,
                       [this](SDK::Error e) { adsCallbacks->CallOfferwallCreditsFailedEvent(e.description); });
}

void TWIronSourceOfferwall::ShowOfferwall(const std::string& placementName) { SDK::showOfferwall(placementName); }
void TWIronSourceOfferwall::GetOfferwallCredits() { SDK::getOfferwallCredits(); }
bool TWIronSourceOfferwall::IsOfferwallAvailable() const { return SDK::isOfferwallAvailable(); }

} // namespace hm::game::TWPlugins::TWFramework::AdsImplementations
