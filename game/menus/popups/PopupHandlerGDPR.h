#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/menus/widgets/OnOffToggleHandler.h"

namespace hm::game {

// Asks the player for the two privacy consents (personalised ads; analytics and support) on three
// pages of a shared dialog (information, details, settings with two switches) and stores the
// answer in the profile. The buttons never close the dialog: only accept hides it. The back key
// moves back a page and accepts on the information page.
//
// The component sits on the dialog's object, so it is enabled whenever the dialog opens.
class PopupHandlerGDPR : public Behaviour {
    HM_COMPONENT(PopupHandlerGDPR)

public:
    Ref<::hm::game::PopupHandler> PopupHandler;
    Ref<GameObject> PrivacyPolicySettings;
    Ref<OnOffToggleHandler> adsConsentToggle;
    Ref<OnOffToggleHandler> analyticsConsentToggle;
    bool adsConsent = true;
    bool analyticsConsent = true;

    // Settings: the maker's privacy page and the two vendors' privacy pages.
    std::string privacyPolicyUrl = "https://hollowmarch.example/privacy";
    std::string adsPrivacyPolicyUrl = "https://hollowmarch.example/privacy/ads";
    std::string analyticsPrivacyPolicyUrl = "https://hollowmarch.example/privacy/analytics";

    void ShowPopup();
    void ShowPopupDetails();
    void ShowPopupSettings();
    void Accept();
    void UpdateAdsConsent();
    void UpdateAnalyticsConsent();
    void AdsPrivacyPolicyLink();
    void AnalyticsPrivacyPolicyLink();
    void OpenPrivacyPolicy();

    bool usesFrameUpdates() const override { return false; }

protected:
    void onEnable() override;

private:
    enum class Page { Information, Details, Settings };
    void openPage(Page page);
};

} // namespace hm::game
