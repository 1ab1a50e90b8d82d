/*
 * Exercises the general dialog that other screens fill with texts, flags and callbacks, and checks
 * what is shown, which callback runs and what state closing leaves behind. A test opens the dialog
 * with recording callbacks, clicks or presses the back key, then compares the recorded names in
 * order. The same dialog object is used again for later popups, so many checks concern what must
 * be reset on closing and what must survive it. The back key goes through the manager created in
 * the fixture, and an action bound after opening takes precedence over the dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/SceneUi.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/InputField.h"
#include "game/core/AndroidBackButtonManager.h"
#include "game/core/LocalizeThis.h"
#include "game/menus/popups/PopupHandler.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

using test::flow::buttonShown;
using test::flow::textOf;

class SharedPopup : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        test::flow::resetProcessState();
        ScriptedInput::clear();
        gd = test::flow::coreServices();
        backStack = GameObject::create("AndroidBackButtonManager")->addComponent<AndroidBackButtonManager>();
        popup = content::ui::popup(content::ui::canvas("PopupCanvas", 100));
        stepFrames(1);
    }
    void TearDown() override {
        ScriptedInput::clear();
        EngineFixture::TearDown();
    }

    // The name is copied into the callback, but the fixture is captured by pointer, so such a
    // callback must not run after the test has ended. Names land in ran in the order the callbacks
    // fire.
    Callback<> record(const std::string& name) {
        return Callback<>([this, name] { ran.push_back(name); });
    }
    // Opens with three recording callbacks and no close action; tests that need one add it
    // afterwards with SetOnCloseAction. The fixed false before the callbacks leaves the text input
    // out, which the name prompt turns on.
    void open(bool onlyOk = false, bool additional = true) {
        popup->ShowPopup(std::string("Header"), std::string("Body"), "TestPopup", std::string("Ok"),
                         std::string("Back"), std::string("More"), "", onlyOk, additional, false, record("ok"),
                         record("back"), record("additional"));
    }
    void pressBackKey() {
        ScriptedInput::keyPress(KeyCode::Escape);
        stepFrames(2);
    }
    // Closed means more than hidden: the object has its name "Popup" back, the four callbacks are
    // empty and auto-close is on again. Anything left over would leak into the next popup shown on
    // this dialog.
    bool closedCleanly() const {
        return !popup->IsOpened() && popup->gameObject()->name() == "Popup" && !popup->OnOk && !popup->OnBack &&
               !popup->OnAdditional && !popup->OnClose && popup->AutoCloseOnButtonClick;
    }

    GameData* gd = nullptr;
    AndroidBackButtonManager* backStack = nullptr;
    PopupHandler* popup = nullptr;
    std::vector<std::string> ran;
};

TEST_F(SharedPopup, TheFlagsDecideWhichButtonsShow) {
    struct Case {
        bool onlyOk;
        bool additional;
        bool backShown;
        bool additionalShown;
    };
    // onlyOk wins over additional: {true, true} still hides both extra buttons. The dialog is
    // reopened without closing in between, so buttons hidden by one case must not affect the next.
    for (const Case& c : std::vector<Case>{{false, true, true, true},
                                           {false, false, true, false},
                                           {true, true, false, false},
                                           {true, false, false, false}}) {
        open(c.onlyOk, c.additional);
        EXPECT_EQ(buttonShown(popup->BackButton), c.backShown) << c.onlyOk << c.additional;
        EXPECT_EQ(buttonShown(popup->AdditionalButton), c.additionalShown) << c.onlyOk << c.additional;
        EXPECT_FALSE(popup->CloseButton->activeSelf());
    }
    EXPECT_EQ(popup->gameObject()->name(), "TestPopup");
    EXPECT_EQ(textOf(popup->HeaderText), "Header");
    EXPECT_EQ(textOf(popup->OkButtonText), "Ok");
}

TEST_F(SharedPopup, AbsentTextsKeepThePreviousHeaderAndBodyAndEmptyTheLabels) {
    open();
    // Null has two meanings here. For header and body it keeps what the previous popup wrote,
    // while for the three button labels it clears the text, so a caller that wants a blank header
    // must pass an empty string.
    popup->ShowPopup(std::nullopt, std::nullopt, "Second", std::nullopt, std::nullopt, std::nullopt, "", false, true,
                     false, Callback<>(), Callback<>(), Callback<>());
    EXPECT_EQ(textOf(popup->HeaderText), "Header");
    EXPECT_EQ(textOf(popup->PopupText), "Body");
    EXPECT_EQ(textOf(popup->OkButtonText), "");
    EXPECT_EQ(textOf(popup->BackButtonText), "");
    EXPECT_EQ(textOf(popup->AdditionalButtonText), "");
}

TEST_F(SharedPopup, OkWithAutoCloseRunsOnlyItsCallbackAndEndsClosed) {
    open();
    // Set after opening, yet it does not run below: closing by way of a button counts as that
    // button's action, not as a close.
    popup->SetOnCloseAction(record("close"));
    popup->OnOkClick();
    EXPECT_EQ(ran, (std::vector<std::string>{"ok"}));
    EXPECT_TRUE(closedCleanly());
    popup->OnOkClick();
    EXPECT_EQ(ran.size(), 1u) << "a click after closing runs nothing";
}

TEST_F(SharedPopup, WithoutAutoCloseTheDialogStaysAndClosingLaterRestoresIt) {
    open();
    popup->SetOnCloseAction(record("close"));
    // Changed after opening, and valid for this popup alone, because closing turns it back on.
    // Until then the back callback stays bound and runs on both clicks.
    popup->AutoCloseOnButtonClick = false;
    popup->OnBackClick();
    popup->OnBackClick();
    EXPECT_EQ(ran, (std::vector<std::string>{"back", "back"}));
    EXPECT_TRUE(popup->IsOpened());
    popup->ClosePopup();
    EXPECT_EQ(ran.back(), "close");
    EXPECT_TRUE(closedCleanly());
}

// With close, back and OK all bound, the key runs close and nothing else. The second popup binds
// just OK, so the key falls through to it.
TEST_F(SharedPopup, TheBackKeyRunsTheFirstOfCloseBackOkAndCloses) {
    open();
    popup->SetOnCloseAction(record("close"));
    pressBackKey();
    EXPECT_EQ(ran, (std::vector<std::string>{"close"}));
    EXPECT_TRUE(closedCleanly());

    ran.clear();
    popup->ShowPopup(std::string("H"), std::string("B"), "OnlyOk", std::string("Ok"), std::nullopt, std::nullopt, "",
                     true, false, false, record("ok"), Callback<>(), Callback<>());
    pressBackKey();
    EXPECT_EQ(ran, (std::vector<std::string>{"ok"}));
    EXPECT_TRUE(closedCleanly());
}

TEST_F(SharedPopup, ABoundBackActionTakesTheKeyAndTheDialogStays) {
    open();
    // Binding a screen action while the dialog is open puts it ahead of the dialog's own handling,
    // so neither a dialog callback nor a close follows.
    gd->setAndroidBackButtonAction(record("screen"));
    pressBackKey();
    EXPECT_EQ(ran, (std::vector<std::string>{"screen"}));
    EXPECT_TRUE(popup->IsOpened());
}

TEST_F(SharedPopup, ADisabledBackKeyNeverClosesThisDialogAgain) {
    // Called before opening, because it is the opening that queues the empty action. Closing takes
    // that entry out of the queue again, but the setting itself stays with the dialog.
    popup->DisableAndroidBackButton();
    open();
    EXPECT_EQ(backStack->AndroidBackButtonQue.size(), 1u) << "an empty action swallows the key while open";
    pressBackKey();
    EXPECT_TRUE(popup->IsOpened());
    EXPECT_TRUE(ran.empty());
    popup->ClosePopup();
    EXPECT_TRUE(backStack->AndroidBackButtonQue.empty());
    open();
    pressBackKey();
    EXPECT_TRUE(popup->IsOpened()) << "also for a later popup on the same dialog";
}

TEST_F(SharedPopup, TheTripleButtonFormShowsEverythingAndKeepsItsCloseAction) {
    popup->ShowPopupTripleButtonWithClose(std::string("H"), std::string("B"), "Triple", "A", "B", "C", record("ok"),
                                          record("back"), record("additional"), record("close"));
    EXPECT_TRUE(popup->CloseButton->activeSelf());
    EXPECT_TRUE(buttonShown(popup->OkButton) && buttonShown(popup->BackButton) && buttonShown(popup->AdditionalButton));
    // A direct close runs the close action and none of the three button callbacks.
    popup->ClosePopup();
    EXPECT_EQ(ran, (std::vector<std::string>{"close"}));
}

TEST_F(SharedPopup, TextIdsAreLocalisedAndTagTheLabels) {
    // A dialog whose body label localises itself (it has not woken yet: the dialog is closed).
    popup->PopupText->gameObject()->addComponent<LocalizeThis>();
    // The two optional ids are the back label and then the additional label: "BACK" is passed
    // second, so it appears on the additional button while the back label ends up empty.
    popup->ShowPopupBasedOnLocalisationIDs("INFO", "GDPR_INFO", "Localised", "OK", std::nullopt, std::string("BACK"),
                                           "", false, true, false, Callback<>(), Callback<>(), Callback<>());
    EXPECT_EQ(textOf(popup->HeaderText), Localizer::text("INFO"));
    const std::string body = textOf(popup->PopupText);
    EXPECT_EQ(body.find("\\N"), std::string::npos) << "backslash-N became a line break";
    EXPECT_EQ(popup->PopupText->getComponent<LocalizeThis>()->StringId, "GDPR_INFO");
    EXPECT_EQ(textOf(popup->BackButtonText), "");
    EXPECT_EQ(textOf(popup->AdditionalButtonText), Localizer::text("BACK"));
}

TEST_F(SharedPopup, AnEmptyNameEntryStoresThePlaceholderName) {
    // A name prompt: the dialog with a text input whose placeholder shows the current name.
    RectTransform* field = content::ui::place("NameField", popup->transform()->find("Window"), Vector2(0.5f, 0.5f),
                                              Vector2(0, 0), Vector2(400, 60));
    auto* input = field->gameObject()->addComponent<InputField>();
    popup->mainInputField = input;
    popup->mainInputFieldPlaceholder =
        content::ui::label(content::ui::stretch("Placeholder", field), "", 24, TextAnchor::MiddleLeft, false);
    gd->setPlayerName("Hunter77");
    // The current name goes in as the input's placeholder and the input itself is left untouched,
    // so confirming stores "Hunter77" again instead of an empty name.
    popup->ShowPopup(std::string("Name"), std::string("Choose a name"), "NamePopup", std::string("Ok"), std::nullopt,
                     std::nullopt, gd->getPlayerName(), true, false, true, Callback<>(), Callback<>(), Callback<>());
    EXPECT_TRUE(input->gameObject()->activeSelf());
    popup->setNewPlayerName();
    EXPECT_EQ(gd->getPlayerName(), "Hunter77");
    EXPECT_TRUE(gd->isSavePending());
    EXPECT_TRUE(closedCleanly());

    popup->ShowPopup(std::string("Name"), std::string("Choose a name"), "NamePopup", std::string("Ok"), std::nullopt,
                     std::nullopt, gd->getPlayerName(), true, false, true, Callback<>(), Callback<>(), Callback<>());
    // UpdateField filters the typed text in place: "Ann Lee-42!" loses the space, hyphen and
    // exclamation mark. It is called by hand before confirming, so the name is stored already
    // filtered.
    input->setText("Ann Lee-42!");
    popup->UpdateField();
    EXPECT_EQ(input->text(), "AnnLee42");
    popup->setNewPlayerName();
    EXPECT_EQ(gd->getPlayerName(), "AnnLee42");
}

TEST_F(SharedPopup, TheNameFieldKeepsOnlyLettersAndDigits) {
    EXPECT_EQ(PopupHandler::lettersAndDigits("Ann Lee-42!"), "AnnLee42");
    // The filter has to work on whole UTF-8 characters, since ë takes two bytes and the symbol
    // after it three. The literal is split before 7 because a hex escape would otherwise swallow
    // that digit.
    EXPECT_EQ(PopupHandler::lettersAndDigits("Zoë\xE2\x80\xA2" "7"), "Zoë7") << "letters of other scripts stay";
    EXPECT_EQ(PopupHandler::lettersAndDigits(""), "");
}

} // namespace
} // namespace hm::game
