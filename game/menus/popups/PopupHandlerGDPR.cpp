/*
 * Leads the player through the consent pages by reopening one dialog with new texts and callbacks,
 * then writes both answers to the profile. Enabling the component loads working copies of the
 * consents, the settings page refreshes them from its switches, and Accept reports and stores
 * them. Page changes all run through openPage, which also rebinds the back key for the new page.
 */
#include "game/menus/popups/PopupHandlerGDPR.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/text/Strings.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/menus/widgets/OnOffToggleHandler.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {
// "\n" in a consent text stands for a line break; the tables write it "\N" as elsewhere, and
// both are taken.
std::string body(const std::string& id) {
    // Both searches look for two characters, a backslash and a letter, as the text tables hold
    // them; a real line break in the text is left alone.
    return Strings::replace(Strings::replace(Localizer::text(id), "\\n", "\n"), "\\N", "\n");
}
} // namespace

void PopupHandlerGDPR::onEnable() {
    GameData* gd = GameData::Instance();
    const bool storedAds = gd && gd->GetGDPRPersonalizedAds();
    const bool storedAnalytics = gd && gd->GetGDPRAnalyticsAndSupport();
    if (OnOffToggleHandler* toggle = adsConsentToggle.get()) toggle->SetToggle(storedAds);
    if (OnOffToggleHandler* toggle = analyticsConsentToggle.get()) toggle->SetToggle(storedAnalytics);
    // A player still in the tutorial starts from both consents on.
    const bool inTutorial = !gd || !gd->isTutorialCompleted();
    // Without GameData inTutorial is true as well, so both consents start on. Once the tutorial is
    // completed the stored values decide: ads stored as off gives adsConsent false.
    adsConsent = inTutorial || storedAds;
    analyticsConsent = inTutorial || storedAnalytics;
}

void PopupHandlerGDPR::ShowPopup() { openPage(Page::Information); }
void PopupHandlerGDPR::ShowPopupDetails() { openPage(Page::Details); }
void PopupHandlerGDPR::ShowPopupSettings() { openPage(Page::Settings); }

void PopupHandlerGDPR::openPage(Page page) {
    ::hm::game::PopupHandler* dialog = PopupHandler.get();
    if (!dialog) return;
    std::string text;
    std::string additionalLabel;
    bool showPrivacyButton = false;
    Callback<> backAction;
    Callback<> additionalAction;
    switch (page) {
        case Page::Information:
            text = body("GDPR_INFO");
            additionalLabel = "SETTINGS";
            // On this page the back key accepts too, so leaving it that way still stores an
            // answer.
            backAction = Callback<>(this, &PopupHandlerGDPR::Accept);
            additionalAction = Callback<>(this, &PopupHandlerGDPR::ShowPopupDetails);
            break;
        case Page::Details:
            text = body("GDPR_INFO_MORE");
            additionalLabel = "SETTINGS";
            // The dialog's back button serves as the privacy policy link, and of the three pages
            // only this one shows it.
            showPrivacyButton = true;
            backAction = Callback<>(this, &PopupHandlerGDPR::ShowPopup);
            additionalAction = Callback<>(this, &PopupHandlerGDPR::ShowPopupSettings);
            break;
        case Page::Settings:
            // The text stays an empty string here, which still replaces the body; an absent text
            // would keep the one from the details page.
            additionalLabel = "BACK";
            backAction = Callback<>(this, &PopupHandlerGDPR::ShowPopupDetails);
            additionalAction = Callback<>(this, &PopupHandlerGDPR::ShowPopupDetails);
            break;
    }
    // Passing the dialog's current object name as the popup id keeps that name unchanged, so it
    // can still be found by it.
    dialog->ShowPopup(Localizer::text("INFO"), text, dialog->gameObject()->name(), Localizer::text("POPUP_NAME_ACCEPT"),
                      Localizer::text("PRIVACY_POLICY"), Localizer::text(additionalLabel), "", false, true, false,
                      Callback<>(this, &PopupHandlerGDPR::Accept), Callback<>(this, &PopupHandlerGDPR::OpenPrivacyPolicy),
                      additionalAction);
    ::hm::game::PopupHandler::setButtonShown(dialog->BackButton.get(), showPrivacyButton);
    dialog->AndroidBackButtonDisabled = true;
    // With auto-close on, a click that opens the next page would be followed by the dialog
    // closing.
    dialog->AutoCloseOnButtonClick = false;
    // Bound once the dialog is open: opening it again binds its own swallowing action, which
    // would otherwise replace this page's back action.
    if (GameData* gd = GameData::Instance()) gd->setAndroidBackButtonAction(backAction);
    // Reads the switches on opening, so the working consents match what the page shows even if the
    // player touches neither.
    if (page == Page::Settings) {
        UpdateAdsConsent();
        UpdateAnalyticsConsent();
    }
    if (GameObject* settings = PrivacyPolicySettings.get()) settings->setActive(page == Page::Settings);
}

void PopupHandlerGDPR::Accept() {
    GameData* gd = GameData::Instance();
    // Releases the back key, which would otherwise still call this page's action after the dialog
    // is hidden.
    if (gd) gd->setAndroidBackButtonAction(Callback<>());
    // The first answer is reported whatever it is (analytics goes on for it first). Reopened from
    // the options, a player who leaves with analytics off has withdrawn it: nothing is sent.
    const bool answeredBefore = gd && gd->GetGDPRPopupWasShown();
    // A first answer with analytics off is sent with analyticsConsent false; the same answer given
    // again later sends nothing. Without GameData the answer counts as a first one and is sent.
    if (!answeredBefore || analyticsConsent) {
        if (gd) gd->SetGDPRAnalyticsAndSupport(true);
        SWRVE::EventBuilder payload;
        payload.AddParam("adsConsent", adsConsent).AddParam("analyticsConsent", analyticsConsent);
        SWRVE::SendEvent("popup.SettingsGDPR", payload);
    }
    if (gd) {
        // The shown flag may only be set after answeredBefore was read, or no answer would count
        // as the first. The real analytics choice then overwrites the value switched on for the
        // event, and the save comes last to include them all.
        gd->SetGetGDPRPopupWasShown(true);
        gd->SetGDPRPersonalizedAds(adsConsent);
        gd->SetGDPRAnalyticsAndSupport(analyticsConsent);
        gd->savePlayerData();
    }
    if (::hm::game::PopupHandler* dialog = PopupHandler.get()) dialog->gameObject()->setActive(false);
}

void PopupHandlerGDPR::UpdateAdsConsent() {
    // Without a switch the consent keeps the value it had.
    if (OnOffToggleHandler* toggle = adsConsentToggle.get()) adsConsent = toggle->GetState();
}

void PopupHandlerGDPR::UpdateAnalyticsConsent() {
    if (OnOffToggleHandler* toggle = analyticsConsentToggle.get()) analyticsConsent = toggle->GetState();
}

void PopupHandlerGDPR::OpenPrivacyPolicy() { Application::openURL(privacyPolicyUrl); }
void PopupHandlerGDPR::AdsPrivacyPolicyLink() { Application::openURL(adsPrivacyPolicyUrl); }
void PopupHandlerGDPR::AnalyticsPrivacyPolicyLink() { Application::openURL(analyticsPrivacyPolicyUrl); }

} // namespace hm::game
