// Social sign-in on the real main menu: the sign-in button's guard, the link of a fresh login to
// the back-end account, the choice between the online and the local progress, and the name prompt.
// The back end's answers are played by calling the login service's actions as the client would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "engine/ui/InputField.h"
#include "game/backend/DefaultLoginService.h"
#include "game/services/FBManager.h"
#include "game/services/InternetConnectionManager.h"
#include "platform/dialog/NativeDialog.h"
#include "platform/social/SocialNetworkSDK.h"
#include "tests/game/menus/MainMenuStage.h"

namespace hm::game::test_menu {
namespace {

using test::flow::english;
using test::flow::textOf;

// The tests share one order of calls: buildMenu() first, then signIn() or signInIntoAConflict(),
// then the dialog's buttons and the callbacks on login. The helpers use fatal assertions, and in
// gtest those leave the helper they stand in and not the test that called it.
class SocialSignIn : public MainMenuStage {
protected:
    // Dialog answers are kept by the platform layer and not by the scene, so they are cleared
    // before the test as well as after it. The account is the identity the social network hands
    // out at login; signIn() later compares the stored id with it.
    void SetUp() override {
        MainMenuStage::SetUp();
        platform::NativeDialog::resetForTests();
        platform::SocialNetworkSDK::setAccount("fb-1", "token-fb-1");
    }
    void TearDown() override {
        // These hooks are static and outlive the test. One test's upload hook holds a reference to
        // a local vector, so a hook left in place would write into a dead object when a later test
        // triggers an upload.
        MenuStateManager::downloadRemoteProfile = nullptr;
        MenuStateManager::uploadRemoteProfile = nullptr;
        platform::NativeDialog::resetForTests();
        MainMenuStage::TearDown();
    }
    // The menu with a login service on the back-end manager (its client not checked in: the
    // requests wait, and the test plays the answers).
    void buildMenu(const std::function<void(PlayerData&)>& prepare = allTutorialsDone) {
        // The hook is stored before build() because the menu hangs its callbacks on the login
        // service; the service has to be on the manager by the time the menu wants it.
        beforeStart = [this] {
            login = std::make_shared<DefaultLoginService>();
            // The test and the manager share one service object. That is what lets a test invoke
            // login->ConflictOccured() and reach the handler the menu installed there.
            QUORManager::Instance()->LoginService = login;
            QUORManager::Instance()->IsProfileSyncFeaturesEnabled = true;
        };
        build(prepare);
        platform::SocialNetworkSDK::init({}, {});
        stepSeconds(0.3f);
        // Polls one frame at a time and stops at the first connected one, with 300 frames as the
        // upper bound. The assertion below tells running out of frames from success.
        for (int i = 0; i < 300 && !InternetConnectionManager::Instance()->isConnected(); ++i) stepFrames(1);
        ASSERT_TRUE(InternetConnectionManager::Instance()->isConnected());
    }
    // The social network's consent accepted and the profile id stored.
    void signIn() {
        // The answer is recorded before the login starts, because the consent dialog comes up
        // during the login and takes the recorded answer then.
        platform::NativeDialog::recordAnswer(0);
        FBManager::FBlogin();
        stepFrames(3);
        ASSERT_TRUE(FBManager::IsLoggedIn());
        ASSERT_EQ(GameData::Instance()->GetPlayerFaceBookID(), "fb-1");
    }
    // From the sign-in button to the conflict popup.
    void signInIntoAConflict() {
        // The button only raises loginWithFBToQUOR and starts the social login. In the following
        // frames the menu's watch sees the login, lowers the flag and starts the back-end login,
        // which installs the callbacks. Calling ConflictOccured before those frames would find
        // nothing to call, hence the check that it is set.
        platform::NativeDialog::recordAnswer(0);  // the social network's consent
        menu->ToggleFacebookLoginLogout();
        EXPECT_TRUE(menu->loginWithFBToQUOR);
        stepFrames(4);
        ASSERT_TRUE(FBManager::IsLoggedIn());
        ASSERT_FALSE(menu->loginWithFBToQUOR) << "the watch linked the fresh login";
        ASSERT_TRUE(menu->logoutSemaphore);
        ASSERT_TRUE(login->ConflictOccured);
        login->ConflictOccured();
        ASSERT_TRUE(dialog->IsOpened());
        ASSERT_EQ(dialog->gameObject()->name(), MenuStateManager::kFacebookProgressPopupId);
    }
    // The "choice" of every "profile.syncpopup" event, in order.
    static std::vector<std::string> syncChoices() {
        // The events file holds one JSON object per line. A missing file gives an empty list and a
        // line that does not parse is skipped. An event without a payload or a choice is still
        // added, as an empty string, so a comparison of the whole list also catches a surplus or
        // incomplete event.
        std::vector<std::string> choices;
        auto text = Files::readText(platform::AnalyticsSDK::eventsFilePath());
        if (!text) return choices;
        for (const std::string& line : Strings::split(*text, '\n')) {
            auto json = Json::parse(line);
            if (!json || json->value("name", std::string()) != "profile.syncpopup") continue;
            auto payload = json->find("payload");
            choices.push_back(payload != json->end() ? payload->value("choice", std::string()) : std::string());
        }
        return choices;
    }
    // A running transition is taken as the sign that the menu is being loaded again; the tests
    // look at it right after the callback, without stepping a frame.
    static bool reloading() { return TransitionManager::Instance()->isTransitioning(); }

    std::shared_ptr<DefaultLoginService> login;
};

// The guard counts from the last tap that acted. The tap at 0 s signs out, those at 0 s and 0.9 s
// are ignored, and the one at 1.1 s acts. If the ignored tap at 0.9 s restarted the second, the
// last one would come just 0.2 s into it and be refused.
TEST_F(SocialSignIn, TwoTapsWithinASecondActOnce) {
    buildMenu();
    signIn();
    menu->ToggleFacebookLoginLogout();
    menu->ToggleFacebookLoginLogout();
    EXPECT_FALSE(FBManager::IsLoggedIn()) << "the first tap signed out";
    EXPECT_FALSE(menu->loginWithFBToQUOR) << "the second did not sign in again";
    stepSeconds(0.9f);
    menu->ToggleFacebookLoginLogout();
    EXPECT_FALSE(menu->loginWithFBToQUOR) << "still within the second";
    stepSeconds(0.2f);
    menu->ToggleFacebookLoginLogout();
    EXPECT_TRUE(menu->loginWithFBToQUOR);
}

// The dialog is shared with the name prompt, which shows the input field, so this popup has to
// hide the parts it does not use as well as set its own texts.
TEST_F(SocialSignIn, TheConflictPopupAsksWithItsTexts) {
    buildMenu();
    signInIntoAConflict();
    EXPECT_EQ(textOf(dialog->HeaderText), english("FACEBOOK"));
    EXPECT_EQ(textOf(dialog->OkButtonText), english("YES"));
    EXPECT_EQ(textOf(dialog->BackButtonText), english("LOG_OUT"));
    EXPECT_FALSE(dialog->AdditionalButton->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->mainInputField->gameObject()->activeSelf());
}

TEST_F(SocialSignIn, YesReplacesTheLocalProfileWithTheOnlineOneAndReloadsTheMenu) {
    buildMenu();
    GameData* gd = GameData::Instance();
    // The profile text is the stored one: each name is saved (at the end of its frame) first.
    gd->setPlayerName("OnlineHero");
    gd->savePlayerData();
    stepFrames(1);
    // The online text is taken while the stored name is still OnlineHero; the local name is saved
    // over it afterwards. The two profiles then differ in a field the test can read back.
    const std::string online = gd->getPlayerDataAsBase64();
    gd->setPlayerName("LocalHero");
    gd->savePlayerData();
    stepFrames(1);
    MenuStateManager::downloadRemoteProfile = [online](auto success, auto) { success(online); };
    signInIntoAConflict();
    dialog->OnOkClick();
    EXPECT_FALSE(dialog->IsOpened());
    EXPECT_EQ(syncChoices(), std::vector<std::string>{"yes"});
    // Yes reports the choice and closes the popup, but the download waits for the back end to
    // confirm the login. Both steps are needed before the name can change.
    ASSERT_TRUE(login->LoginSuccessfull);
    login->LoginSuccessfull();
    EXPECT_EQ(GameData::Instance()->getPlayerName(), "OnlineHero");
    EXPECT_TRUE(reloading());
}

// An empty answer counts as a successful download with nothing to restore. The upload is compared
// with the game's own profile text, and the coins are checked separately to show that the local
// data was not replaced.
TEST_F(SocialSignIn, AnEmptyOnlineProfileAfterYesUploadsTheLocalOneAndStays) {
    buildMenu();
    GameData* gd = GameData::Instance();
    gd->getPlayerData()->coins = 321;
    std::vector<std::string> uploads;
    MenuStateManager::downloadRemoteProfile = [](auto success, auto) { success(""); };
    MenuStateManager::uploadRemoteProfile = [&uploads](const std::string& text) { uploads.push_back(text); };
    signInIntoAConflict();
    dialog->OnOkClick();
    login->LoginSuccessfull();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0], gd->getPlayerDataAsBase64());
    EXPECT_EQ(gd->getCoins(), 321);
    EXPECT_FALSE(reloading());
}

TEST_F(SocialSignIn, AFailedDownloadKeepsTheLocalProfile) {
    buildMenu();
    GameData::Instance()->getPlayerData()->coins = 42;
    MenuStateManager::downloadRemoteProfile = [](auto, auto fail) { fail(); };
    signInIntoAConflict();
    dialog->OnOkClick();
    login->LoginSuccessfull();
    EXPECT_EQ(GameData::Instance()->getCoins(), 42);
    EXPECT_FALSE(reloading());
}

// Here the download itself succeeds with text that is not empty, so neither the failure path nor
// the upload path applies. The refusal has to come from reading the text, before any local field
// is touched.
TEST_F(SocialSignIn, AnUnreadableOnlineProfileKeepsTheLocalOneAndTheMenu) {
    buildMenu();
    GameData::Instance()->getPlayerData()->coins = 42;
    MenuStateManager::downloadRemoteProfile = [](auto success, auto) { success("bm90IGEgcHJvZmlsZQ=="); };
    signInIntoAConflict();
    dialog->OnOkClick();
    login->LoginSuccessfull();
    EXPECT_EQ(GameData::Instance()->getCoins(), 42);
    EXPECT_FALSE(reloading());
}

TEST_F(SocialSignIn, LogOutSignsOutAndIsReportedOnce) {
    buildMenu();
    signInIntoAConflict();
    dialog->OnBackClick();
    EXPECT_FALSE(dialog->IsOpened());
    EXPECT_FALSE(FBManager::IsLoggedIn());
    EXPECT_EQ(GameData::Instance()->GetPlayerFaceBookID(), "");
    // The user is already signed out by the Back button. The repeated call must not add a second
    // "logout" event, which the list with a single entry proves.
    menu->UserLogout();
    EXPECT_EQ(syncChoices(), std::vector<std::string>{"logout"});
}

TEST_F(SocialSignIn, ALoginErrorAfterYesSignsOutOnce) {
    buildMenu();
    signInIntoAConflict();
    dialog->OnOkClick();
    ASSERT_TRUE(login->LoginErrorOccured);
    login->LoginErrorOccured();
    // The error is delivered twice on purpose: the second one finds the user signed out and must
    // leave no further "logout" behind the first.
    login->LoginErrorOccured();
    EXPECT_FALSE(FBManager::IsLoggedIn());
    EXPECT_EQ(syncChoices(), (std::vector<std::string>{"yes", "logout"}));
}

TEST_F(SocialSignIn, TheBackEndsSignOutRequestIsCarriedOutAndCleared) {
    buildMenu();
    signIn();
    // The back end asks through a flag that is looked at in the next frame. It has to be lowered
    // once served, or it would still be asking for a sign-out after the next login.
    QUORManager::Instance()->ShouldUserLogoutFromFacebook = true;
    stepFrames(1);
    EXPECT_FALSE(FBManager::IsLoggedIn());
    EXPECT_FALSE(QUORManager::Instance()->ShouldUserLogoutFromFacebook);
}

TEST_F(SocialSignIn, TheNamePromptTrimsAndKeepsTheCurrentNameForTooShortInput) {
    buildMenu();
    GameData* gd = GameData::Instance();
    gd->setPlayerName("Current");
    struct Case {
        std::string typed;
        std::string stored;
    };
    // Length is judged after trimming. "  Al " has five characters but trims to two and is
    // refused, while "Bob" with three is accepted, so the minimum is three.
    for (const Case& c : {Case{"  Al ", "Current"}, Case{"", "Current"}, Case{"Bob", "Bob"}, Case{"  Nova7  ", "Nova7"}}) {
        SCOPED_TRACE("'" + c.typed + "'");
        // Reset on each pass, because an accepted name such as "Bob" would otherwise be the
        // current name, and the expected placeholder, of the next case.
        gd->setPlayerName("Current");
        menu->ShowPopupChooseName();
        ASSERT_TRUE(dialog->IsOpened());
        EXPECT_EQ(dialog->gameObject()->name(), MenuStateManager::kChangeNamePopupId);
        InputField* input = dialog->mainInputField.get();
        ASSERT_TRUE(input->gameObject()->activeSelf());
        EXPECT_EQ(input->characterLimit(), 12);
        EXPECT_EQ(textOf(dialog->mainInputFieldPlaceholder), "Current");
        EXPECT_TRUE(dialog->CloseButton->activeSelf());
        // The text is set silently and the end of editing is then raised by hand, so the prompt
        // gets the typed text once, as when a player leaves the field.
        input->setTextWithoutNotify(c.typed);
        input->onEndEdit.invoke(c.typed);
        dialog->OnOkClick();
        EXPECT_FALSE(dialog->IsOpened());
        EXPECT_EQ(gd->getPlayerName(), c.stored);
    }
}

TEST_F(SocialSignIn, RandomizeFillsInANameAndKeepsThePromptOpen) {
    buildMenu();
    menu->ShowPopupChooseName();
    // In this prompt the Back button is the one that randomizes. The prompt therefore has to
    // switch off the dialog's closing on button clicks while it is open and switch it back on when
    // it is accepted, since other popups use the same dialog.
    dialog->OnBackClick();
    EXPECT_TRUE(dialog->IsOpened());
    const std::string generated = dialog->mainInputField->text();
    EXPECT_FALSE(generated.empty());
    dialog->OnOkClick();
    EXPECT_EQ(GameData::Instance()->getPlayerName(), generated);
    EXPECT_TRUE(dialog->AutoCloseOnButtonClick) << "the shared dialog closes on its buttons again";
}

} // namespace
} // namespace hm::game::test_menu
