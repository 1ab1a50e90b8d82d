// The options panel of the real main menu: the grid, the visit mark, the sign-in button and hint,
// restore purchases online and offline, blood, credits, languages, support and privacy.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Strings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/options/PlayerPanelHandler.h"
#include "game/services/ErrorReporting.h"
#include "game/services/TWCustomerSupport.h"
#include "game/services/InternetConnectionManager.h"
#include "game/shop/ShopManager.h"
#include "tests/game/menus/MainMenuStage.h"

namespace hm::game::test_menu {
namespace {

using test::flow::english;
using test::flow::textOf;
using test::flow::upperEnglish;

// Each test runs build() for the menu and then open(), which fills `options`. reopen() and the
// test bodies dereference that pointer, so open() has to come first. Network reachability is a
// static setting of Application, so SetUp starts every test online and TearDown puts the setting
// back.
class OptionsPanel : public MainMenuStage {
protected:
    void SetUp() override {
        MainMenuStage::SetUp();
        Application::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // A test may end offline. Reachability is restored before the base class takes the stage down,
    // so the next test does not inherit NotReachable.
    void TearDown() override {
        Application::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        MainMenuStage::TearDown();
    }
    // Goes in through the navigation button, as a player would, so the menu's own panel switching
    // is exercised too. Finding the handler does not prove that the panel opened, hence the second
    // check on the hierarchy.
    void open() {
        tapNav("NavOptions");
        stepFrames(2);
        options = findObjectOfType<PlayerPanelHandler>(true);
        ASSERT_NE(options, nullptr);
        ASSERT_TRUE(options->gameObject()->activeInHierarchy());
    }
    // Leaves and comes back, so that the panel mirrors the services again.
    void reopen() {
        // Switching the object off and on runs the panel's enable path again without going through
        // the navigation. The frame afterwards lets its update work settle before a test reads it.
        options->gameObject()->setActive(false);
        options->gameObject()->setActive(true);
        stepFrames(1);
    }
    // Changing the reachability is not enough, because the connection manager keeps its own state.
    // The forced check makes it look again and the 0.2 seconds let that check finish. The last
    // assertion proves the precondition, so a later popup check cannot pass or fail for the wrong
    // reason.
    void offline() {
        Application::setInternetReachability(NetworkReachability::NotReachable);
        InternetConnectionManager::Instance()->forceCheckConnection(0);
        stepSeconds(0.2f);
        ASSERT_FALSE(InternetConnectionManager::Instance()->isConnected());
    }
    // Calls the button component directly, with no pointer input involved. The buttons here play a
    // press animation before they act, so callers step about 0.3 seconds before they look at the
    // result.
    static void click(const std::string& name) {
        GameObject* go = GameObject::find(name);
        ASSERT_NE(go, nullptr) << name;
        go->getComponent<Button>()->click();
    }
    bool shown(const std::string& name) const {
        GameObject* go = GameObject::find(name);
        return go && go->activeInHierarchy();
    }

    // Null until open() has found the panel.
    PlayerPanelHandler* options = nullptr;
};

// rowsFor is a static calculation, so this needs no stage. 12 buttons still give 6 rows and 13
// give 7; 0 and 20 show that the result does not leave that range at either end.
TEST(OptionsGrid, RowsFollowTheVisibleButtonsBetweenSixAndSeven) {
    struct Case {
        int buttons, rows;
    };
    for (const Case& c : {Case{0, 6}, Case{10, 6}, Case{11, 6}, Case{12, 6}, Case{13, 7}, Case{14, 7}, Case{20, 7}})
        EXPECT_EQ(PlayerPanelHandler::rowsFor(c.buttons), c.rows) << c.buttons << " buttons";
}

// Tops up the real grid to the threshold instead of relying on how many buttons the scene shows.
TEST_F(OptionsPanel, TheGridTakesSevenRowsOnceThirteenButtonsShow) {
    build();
    open();
    GridLayoutSizeAdjustor* grid = options->gridLayout.get();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rows, 6);
    const int visible = options->_gridLayoutChildCount;
    // Fills the grid up to exactly 13 children. With 11 visible, for example, the loop adds
    // Extra11 and Extra12. Six rows before the loop mean at most 12 visible buttons, so Extra12 is
    // created in every such case and can be looked up by name below.
    for (int i = visible; i < 13; ++i) {
        GameObject* extra = GameObject::create("Extra" + std::to_string(i), grid->transform());
        extra->addComponent<RectTransform>();
    }
    stepFrames(1);
    EXPECT_EQ(options->_gridLayoutChildCount, 13);
    EXPECT_EQ(grid->rows, 7);
    // Hidden, not destroyed: the child is still in the grid, but 13 - 1 = 12 visible ones bring
    // the rows back to 6. A count of all children would stay at 7 rows.
    GameObject::find("Extra12")->setActive(false);
    stepFrames(1);
    EXPECT_EQ(grid->rows, 6) << "back to 12";
}

// The report and the visit mark are separate: index 3 gives an event but no mark, and index 4
// gives the mark on the next entry.
TEST_F(OptionsPanel, EnteringIsReportedAndMarksTheVisitOnlyPastTheFourthLevel) {
    build([](PlayerData& p) {
        allTutorialsDone(p);
        p.highestCompletedLevelIndex = 3;
    });
    // The count is compared with its value just before opening, so events sent while the menu was
    // built do not matter.
    const int before = eventCount("menu.enterOptions");
    open();
    EXPECT_EQ(eventCount("menu.enterOptions"), before + 1);
    EXPECT_FALSE(GameData::Instance()->IsOptionsPanelVisited());
    // Changes the live profile while the panel is open. The panel judges the level when it is
    // enabled, so the new index takes effect through reopen().
    GameData::Instance()->getPlayerData()->highestCompletedLevelIndex = 4;
    reopen();
    EXPECT_TRUE(GameData::Instance()->IsOptionsPanelVisited());
}

// The switch has three states, and an unset one has to behave like off.
TEST_F(OptionsPanel, TheSignInButtonAndHintShowOnlyWithProfileSyncSwitchedOn) {
    build();
    struct Case {
        std::optional<bool> sync;
        bool shown;
    };
    open();
    for (const Case& c : {Case{std::nullopt, false}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.sync ? (*c.sync ? "on" : "off") : "unset");
        // Set before reopen(), because the panel takes the switch over when it is enabled. The
        // loop ends with the switch on, so the captions below are read while the button and hint
        // are showing.
        QUORManager::Instance()->IsProfileSyncFeaturesEnabled = c.sync;
        reopen();
        EXPECT_EQ(options->LoginToFacebookButton->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(options->facebookHint->gameObject()->activeSelf(), c.shown);
    }
    EXPECT_EQ(textOf(options->LoginToFacebookButtonText), english("LOGIN_TO_FACEBOOK"));
    EXPECT_EQ(textOf(options->facebookHintText), english("LOGIN_TO_FACEBOOK_HINT_2"));
}

TEST_F(OptionsPanel, TheIdsLineShowsAccountDeviceAndAnalyticsApp) {
    build([](PlayerData& p) {
        allTutorialsDone(p);
        p.lastQUORValidAccountId = 4711;
    });
    open();
    // Read from the SDK instance, so the expected line follows the configured id: account 4711
    // gives "UID: 4711/0/" and then this number.
    const int app = platform::AnalyticsSDK::instance()->appId;
    EXPECT_EQ(textOf(options->userDeviceSwrveIdTextRef), "UID: 4711/0/" + std::to_string(app))
        << "no back-end client yet: device 0";
}

// Follows one popup through three states: the connection message, the copy dialog that its report
// button brings up offline, and the message again until ok closes it.
TEST_F(OptionsPanel, OfflineRestoreShowsTheNoConnectionPopupWhoseReportButtonKeepsItOpen) {
    build();
    open();
    offline();
    click("RestoreButton");
    stepSeconds(0.3f);  // the button's press animation
    PopupHandler* popup = options->noConnectionPopup.get();
    ASSERT_TRUE(popup->IsOpened());
    EXPECT_EQ(popup->gameObject()->name(), "InternetConnectionCheckPopup");
    EXPECT_EQ(textOf(popup->HeaderText), upperEnglish("SYS_NO_CONNECTION_TITLE"));
    // The message is in capitals but the error suffix is not, so the suffix is appended after the
    // conversion. The same code, without the surrounding text, is what the report component must
    // hold further down.
    EXPECT_EQ(textOf(popup->PopupText), upperEnglish("SYS_NO_CONNECTION_MESSAGE") + "\n(error: 0.100.0)");
    EXPECT_EQ(textOf(popup->OkButtonText), upperEnglish("OK"));
    EXPECT_EQ(textOf(popup->AdditionalButtonText), english("REPORT_ISSUE"));
    EXPECT_FALSE(popup->BackButton->gameObject()->activeSelf());

    backKey();
    EXPECT_TRUE(popup->IsOpened()) << "the back key does nothing while it is shown";
    popup->OnAdditionalClick();
    EXPECT_TRUE(popup->IsOpened()) << "the report button leaves it open";
    EXPECT_EQ(popup->getComponent<ErrorReporting>()->ErrorCodeToReport, "0.100.0");
    EXPECT_EQ(textOf(popup->AdditionalButtonText), upperEnglish("COPY_TO_CLIPBOARD")) << "offline: copy instead";
    // The ok button has two meanings here. The first click ends the copy dialog and leaves the
    // popup open; the second, with no dialog left, closes the popup.
    popup->OnOkClick();  // cancels the copy dialog
    EXPECT_TRUE(popup->IsOpened());
    popup->OnOkClick();
    EXPECT_FALSE(popup->IsOpened()) << "only its ok button closes it";
}

TEST_F(OptionsPanel, OnlineRestoreAsksTheShopToRestore) {
    build();
    open();
    // The connection check takes some frames to settle. The wait is capped at 300 frames and
    // asserted afterwards, so a check that does not finish fails here and not in the restore step.
    for (int i = 0; i < 300 && !InternetConnectionManager::Instance()->isConnected(); ++i) stepFrames(1);
    ASSERT_TRUE(InternetConnectionManager::Instance()->isConnected());
    // The stage sets the profile after the scene woke, so the store front comes up now.
    if (!ShopManager::Instance()) GameObject::create("ShopManager")->addComponent<ShopManager>();
    ShopManager* shop = ShopManager::Instance();
    ASSERT_NE(shop, nullptr);
    // The shop initializes over several frames, and the restore request is made once it is ready.
    // Again the wait is bounded and then asserted.
    for (int i = 0; i < 50 && !shop->IsInitialized(); ++i) stepFrames(1);
    ASSERT_TRUE(shop->IsInitialized());
    // Calls the handler directly, so there is no press animation to wait for. The raised flag and
    // the closed popup together show that the online branch was taken.
    options->RestorePressed();
    EXPECT_TRUE(shop->IsRestore);
    EXPECT_FALSE(options->noConnectionPopup->IsOpened());
}

// Covers both directions: the slider writes the setting and marks a save as pending, and the
// toggle writes the setting and moves the slider. The profile starts with blood off, so the first
// check proves that the slider reads the stored value.
TEST_F(OptionsPanel, TheBloodSwitchStoresTheSettingAndShowsTheStoredOne) {
    build([](PlayerData& p) {
        allTutorialsDone(p);
        p.PlayerBloodVisible = false;
    });
    open();
    EXPECT_FLOAT_EQ(options->BloodSlider->value(), 0.0f);
    options->BloodSlider->setValue(1.0f);
    EXPECT_TRUE(GameData::Instance()->GetPlayerBloodVisible());
    EXPECT_TRUE(GameData::Instance()->isSavePending());
    options->ToggleBloodSetting(false);
    EXPECT_FALSE(GameData::Instance()->GetPlayerBloodVisible());
    EXPECT_FLOAT_EQ(options->BloodSlider->value(), 0.0f);
}

// An open window sits on the window stack and takes the back key first. Once the stack is empty
// the key goes to the menu, which returns to the home panel; that is why the last press has a
// different effect from the ones before.
TEST_F(OptionsPanel, CreditsAndTheLanguageListTakeTheBackKeyWhileOpen) {
    build();
    open();
    GameData* gd = GameData::Instance();
    options->creditsPressed();
    GameObject* credits = options->creditsPanel.get();
    EXPECT_TRUE(credits->activeSelf());
    ASSERT_FALSE(gd->currentWindowStack.empty());
    EXPECT_EQ(gd->currentWindowStack.back().get(), credits);
    backKey();
    EXPECT_FALSE(credits->activeSelf());
    EXPECT_TRUE(gd->currentWindowStack.empty());
    EXPECT_EQ(shownPanels(), "OptionsPanel") << "the key closed the credits only";

    options->ShowLanguagesPopup();
    LanguageSelectPopupHandler* languages = options->LanguageSelectPopupHandlerRef.get();
    EXPECT_TRUE(languages->gameObject()->activeSelf());
    EXPECT_GT(languages->Content->transform()->childCount(), 0);
    backKey();
    EXPECT_FALSE(languages->gameObject()->activeSelf());
    EXPECT_EQ(shownPanels(), "OptionsPanel");
    backKey();
    EXPECT_EQ(shownPanels(), "HomePanel") << "the back key is the menu's again";
}

TEST_F(OptionsPanel, SupportOpensTheRemotePageWithTheIdsAndATrimmedEscapedDeviceModel) {
    // The inner space and the trailing space test different steps: trimming drops the last one,
    // and escaping turns the other into %20, giving "Pixel%209". Without trimming the value would
    // end in a second %20.
    SystemInfo::setDeviceModel("Pixel 9 ");
    build(allTutorialsDone, R"({"Support":{"SupportURL":"https://help.example/ask"}})");
    open();
    const int before = eventCount("menu.support");
    click("SupportButton");
    stepSeconds(0.3f);  // the button's press animation
    EXPECT_EQ(eventCount("menu.support"), before + 1);
    const std::string url = Application::lastOpenedURL();
    // rfind with start position 0 can match at the very beginning only, so a result of 0 means
    // that the address starts with this text.
    EXPECT_EQ(url.rfind("https://help.example/ask?appid=0&aid=0&did=0&sid=", 0), 0u) << url;
    EXPECT_NE(url.find("&dm=Pixel%209&osn=android&osv="), std::string::npos) << url;
    EXPECT_NE(url.find("&storeid=0&gv=" + Application::version()), std::string::npos) << url;
}

TEST_F(OptionsPanel, WithoutARemoteAddressSupportOpensTheBuiltInPage) {
    // No remote settings are passed to build() here, so the handler has to fall back on its
    // constant. Just the start of the address is compared, since the ids that follow are covered
    // by the test above.
    build();
    open();
    click("SupportButton");
    stepSeconds(0.3f);
    EXPECT_EQ(Application::lastOpenedURL().rfind(std::string(TWCustomerSupport::kDefaultSupportAddress) + "?appid=", 0),
              0u)
        << Application::lastOpenedURL();
}

TEST_F(OptionsPanel, ThePrivacyButtonNamesTheEngineAndOpensItsPageOnlyOnline) {
    build();
    open();
    Text* caption = GameObject::find("DataPrivacyButton")->getComponentInChildren<Text>();
    EXPECT_EQ(textOf(caption), english("DATA_PRIVACY") + ": " + Strings::toUpper(Application::engineName()));
    // Puts a known value in the last opened address. If it is unchanged after the offline press,
    // that press opened nothing.
    Application::openURL("about:blank");
    offline();
    click("DataPrivacyButton");
    stepSeconds(0.3f);
    EXPECT_EQ(Application::lastOpenedURL(), "about:blank");
    EXPECT_TRUE(options->noConnectionPopup->IsOpened());
    EXPECT_NE(textOf(options->noConnectionPopup->PopupText).find("(error: 0.100.0)"), std::string::npos);
    options->noConnectionPopup->OnOkClick();
    // The popup is closed first and the connection manager is made to check again, so the second
    // press meets the online state. Restoring the reachability alone would leave the manager's
    // earlier result in place.
    Application::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    InternetConnectionManager::Instance()->forceCheckConnection(0);
    stepSeconds(0.2f);
    click("DataPrivacyButton");
    stepSeconds(0.3f);
    EXPECT_EQ(Application::lastOpenedURL(), "https://hollowmarch.example/privacy/engine");
}

} // namespace
} // namespace hm::game::test_menu
