/*
 * Drives the consent popup through its dialog's click methods and the back key, then checks the
 * stored consents and the analytics event list. The consent component chooses the page and keeps
 * the pending answers, while the inner dialog holds the texts and buttons that the tests read and
 * press. The additional button leads from information to details to settings, and OK stores the
 * answer and closes. Whether that answer is reported depends on whether it is the first one and on
 * the analytics choice, so the tests set up the stored flags before opening when they imitate a
 * later visit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/SceneUi.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "game/core/AndroidBackButtonManager.h"
#include "game/menus/popups/PopupHandlerGDPR.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

using test::flow::buttonShown;
using test::flow::textOf;

class ConsentPopup : public test::EngineFixture {
protected:
    // Old process state is reset before the services are fetched, and the back-button manager is
    // created before a popup opens, because the back key tests depend on it to pass the key on.
    void SetUp() override {
        EngineFixture::SetUp();
        test::flow::resetProcessState();
        ScriptedInput::clear();
        gd = test::flow::coreServices();
        GameObject::create("AndroidBackButtonManager")->addComponent<AndroidBackButtonManager>();
        consent = content::ui::consentPopup(content::ui::canvas("PopupCanvas", 100));
        dialog = consent->PopupHandler.get();
        stepSeconds(0.5f);  // remote configuration arrives; nothing analytic goes out before consent
    }
    // Scripted keys are dropped before the engine goes down, so a press queued by one test cannot
    // reach the next.
    void TearDown() override {
        ScriptedInput::clear();
        EngineFixture::TearDown();
    }

    // Puts the player past the tutorial, as someone who reaches the popup from the options would
    // be. The first-start tests leave these flags alone.
    void completeTutorial() {
        PlayerData* p = gd->getPlayerData();
        p->tutorialAbilityUpgradeCompleted = p->tutorialGearUpgradeCompleted = p->tutorialFirstGameplayCompleted =
            p->tutorialMedkitGameplayCompleted = p->tutorialDailyRewardsCompleted = true;
    }
    // Escape plays the part of the Android back key. Two frames are stepped so that the press has
    // been handled before the caller looks at the dialog.
    void pressBackKey() {
        ScriptedInput::keyPress(KeyCode::Escape);
        stepFrames(2);
    }
    std::string body() const { return textOf(dialog->PopupText); }
    // Localised texts spell a line break as a backslash followed by n or N, two separate
    // characters. Both spellings become a real newline here, so a stored text such as A\NB is
    // compared as A, newline, B, which is how the dialog shows it.
    static std::string page(const std::string& id) {
        return Strings::replace(Strings::replace(Localizer::text(id), "\\n", "\n"), "\\N", "\n");
    }
    // The payload of the last "popup.SettingsGDPR" event, as "ads/analytics".
    std::string lastAnswerEvent() const;
    // Counts over the whole event list, which keeps growing within a test. Compare the values
    // before and after an action instead of expecting an absolute number.
    static int answers() {
        auto events = test::flow::analyticsEvents();
        return static_cast<int>(std::count(events.begin(), events.end(), "popup.SettingsGDPR"));
    }

    GameData* gd = nullptr;
    PopupHandlerGDPR* consent = nullptr;
    PopupHandler* dialog = nullptr;
};

// Tells presence alone: "sent" once at least one such event is in the list, otherwise "none". Use
// answers() when the number of reports matters.
std::string ConsentPopup::lastAnswerEvent() const {
    auto events = test::flow::analyticsEvents();
    return std::count(events.begin(), events.end(), "popup.SettingsGDPR") > 0 ? "sent" : "none";
}

// OK is pressed without visiting the settings page, so both consents come from the popup's own
// starting values and not from a toggle.
TEST_F(ConsentPopup, AcceptingOnTheFirstPageAtFirstStartGivesBothConsents) {
    consent->ShowPopup();
    ASSERT_TRUE(dialog->IsOpened());
    EXPECT_EQ(body(), page("GDPR_INFO"));
    EXPECT_EQ(textOf(dialog->OkButtonText), Localizer::text("POPUP_NAME_ACCEPT"));
    EXPECT_FALSE(buttonShown(dialog->BackButton)) << "no privacy-policy button on the first page";
    EXPECT_EQ(textOf(dialog->AdditionalButtonText), Localizer::text("SETTINGS"));
    dialog->OnOkClick();
    EXPECT_FALSE(dialog->IsOpened());
    EXPECT_TRUE(gd->GetGDPRPopupWasShown());
    EXPECT_TRUE(gd->GetGDPRPersonalizedAds());
    EXPECT_TRUE(gd->GetGDPRAnalyticsAndSupport());
    EXPECT_TRUE(gd->isSavePending());
    EXPECT_EQ(lastAnswerEvent(), "sent") << "analytics goes on before the answer is reported";
}

TEST_F(ConsentPopup, SwitchingAnalyticsOffStillReportsTheAnswerThenAnalyticsStaysOff) {
    consent->ShowPopup();
    dialog->OnAdditionalClick();  // details
    EXPECT_EQ(body(), page("GDPR_INFO_MORE"));
    EXPECT_TRUE(buttonShown(dialog->BackButton));
    EXPECT_FALSE(consent->PrivacyPolicySettings->activeSelf());
    dialog->OnAdditionalClick();  // settings
    EXPECT_TRUE(consent->PrivacyPolicySettings->activeSelf());
    EXPECT_EQ(textOf(dialog->AdditionalButtonText), Localizer::text("BACK"));
    // The toggle is changed first and its update method called second, so that the update sees the
    // new state before OK stores it.
    consent->adsConsentToggle->SetToggle(true);
    consent->UpdateAdsConsent();
    consent->analyticsConsentToggle->SetToggle(false);
    consent->UpdateAnalyticsConsent();
    EXPECT_TRUE(dialog->IsOpened()) << "the buttons never close the dialog";
    dialog->OnOkClick();
    // This is the first answer, so it is reported even though analytics ends up off. The same
    // choice made on a later visit sends nothing.
    EXPECT_EQ(lastAnswerEvent(), "sent");
    EXPECT_TRUE(gd->GetGDPRPersonalizedAds());
    EXPECT_FALSE(gd->GetGDPRAnalyticsAndSupport());
    EXPECT_TRUE(gd->GetGDPRPopupWasShown());
}

// Details must start from the stored values: ads were refused, so the toggle and the pending
// consent are both false, and a plain OK writes false back instead of the first-start yes.
TEST_F(ConsentPopup, APlayerWhoRefusedAdsKeepsTheRefusalWhenAcceptingFromTheOptions) {
    completeTutorial();
    gd->SetGDPRPersonalizedAds(false);
    gd->SetGDPRAnalyticsAndSupport(true);
    consent->ShowPopupDetails();
    EXPECT_FALSE(consent->adsConsentToggle->GetState());
    EXPECT_FALSE(consent->adsConsent);
    dialog->OnOkClick();
    EXPECT_FALSE(gd->GetGDPRPersonalizedAds());
    EXPECT_TRUE(gd->GetGDPRAnalyticsAndSupport());
}

TEST_F(ConsentPopup, ReopenedFromTheOptionsTheAnswerIsReportedOnlyWhenAnalyticsIsAllowedOnLeaving) {
    struct Case {
        bool storedAnalytics;
        bool leavesWith;
        int sent;
    };
    // The stored value makes no difference to the count. For {true, false, 0} analytics was on,
    // the player leaves with it off, and the difference is 0; for {false, true, 1} it is 1.
    for (const Case& c : {Case{false, false, 0}, Case{true, false, 0}, Case{false, true, 1}, Case{true, true, 1}}) {
        SCOPED_TRACE(std::string("stored ") + (c.storedAnalytics ? "on" : "off") + ", leaves " +
                     (c.leavesWith ? "on" : "off"));
        const int before = answers();
        completeTutorial();
        // Marks the question as already answered. Without this the first case would count as a
        // first answer, which is reported even with analytics off.
        gd->SetGetGDPRPopupWasShown(true);
        gd->SetGDPRAnalyticsAndSupport(c.storedAnalytics);
        consent->ShowPopupDetails();
        dialog->OnAdditionalClick();  // settings
        consent->analyticsConsentToggle->SetToggle(c.leavesWith);
        consent->UpdateAnalyticsConsent();
        dialog->OnOkClick();
        EXPECT_EQ(answers() - before, c.sent);
        EXPECT_EQ(gd->GetGDPRAnalyticsAndSupport(), c.leavesWith);
    }
}

// Three presses are needed from the settings page: to details, to information, and then the accept
// that closes the dialog.
TEST_F(ConsentPopup, TheBackKeyMovesBackAPageAndAcceptsOnTheFirst) {
    consent->ShowPopup();
    dialog->OnAdditionalClick();
    dialog->OnAdditionalClick();
    ASSERT_TRUE(consent->PrivacyPolicySettings->activeSelf());
    pressBackKey();
    EXPECT_EQ(body(), page("GDPR_INFO_MORE")) << "settings back to details";
    pressBackKey();
    EXPECT_EQ(body(), page("GDPR_INFO")) << "details back to the information page";
    EXPECT_TRUE(dialog->IsOpened());
    pressBackKey();
    EXPECT_FALSE(dialog->IsOpened()) << "the information page accepts";
    EXPECT_TRUE(gd->GetGDPRPopupWasShown());
    // A leftover action would keep taking the back key after the dialog is gone.
    EXPECT_FALSE(static_cast<bool>(gd->getAndroidBackButton())) << "the bound action is cleared";
}

// The options open the popup again later: its back key works as it did the first time.
TEST_F(ConsentPopup, OpenedASecondTimeTheBackKeyStillMovesBackAndAccepts) {
    consent->ShowPopup();
    dialog->OnOkClick();
    ASSERT_FALSE(dialog->IsOpened());
    // Accepting clears the bound back action, so each opening has to bind it afresh. Two further
    // rounds show that this does not work just once.
    for (int opening = 2; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        consent->ShowPopup();
        ASSERT_TRUE(dialog->IsOpened());
        dialog->OnAdditionalClick();
        pressBackKey();
        EXPECT_EQ(body(), page("GDPR_INFO")) << "details back to the information page";
        pressBackKey();
        EXPECT_FALSE(dialog->IsOpened()) << "the information page accepts";
    }
}

TEST_F(ConsentPopup, TheTwoPrivacyLinksOpenTheirPages) {
    consent->ShowPopupSettings();
    struct Link {
        const char* button;
        std::string url;
    };
    // Expected addresses are read from the component's own fields, so changing a link there does
    // not break the test. The settings page has to be showing, or the activeInHierarchy check
    // fails.
    for (const Link& link : {Link{"AdsConsent/AdsPrivacyLink", consent->adsPrivacyPolicyUrl},
                             Link{"AnalyticsConsent/AnalyticsPrivacyLink", consent->analyticsPrivacyPolicyUrl}}) {
        SCOPED_TRACE(link.button);
        Transform* found = consent->PrivacyPolicySettings->transform()->find(link.button);
        ASSERT_NE(found, nullptr);
        ASSERT_TRUE(found->gameObject()->activeInHierarchy());
        found->gameObject()->getComponent<Button>()->click();
        EXPECT_EQ(Application::lastOpenedURL(), link.url);
    }
    EXPECT_TRUE(dialog->IsOpened());
}

TEST_F(ConsentPopup, ThePrivacyButtonOpensThePolicyPage) {
    consent->ShowPopupDetails();
    // On the details page the dialog's back button is the privacy-policy button: it opens the page
    // and neither navigates nor closes.
    dialog->OnBackClick();
    EXPECT_EQ(Application::lastOpenedURL(), consent->privacyPolicyUrl);
    EXPECT_TRUE(dialog->IsOpened());
}

// Moving between pages writes nothing; without OK the stored flags keep their false starting
// values.
TEST_F(ConsentPopup, LeavingWithThePopupOpenStoresNothing) {
    consent->ShowPopup();
    dialog->OnAdditionalClick();
    EXPECT_FALSE(gd->GetGDPRPopupWasShown());
    EXPECT_FALSE(gd->GetGDPRPersonalizedAds());
    EXPECT_EQ(lastAnswerEvent(), "none");
}

} // namespace
} // namespace hm::game
