/*
 * Runs a reusable dialog with up to four buttons and an optional text field. The show methods set
 * the texts and visible buttons and store the caller's actions. A click runs its action and,
 * unless AutoCloseOnButtonClick is off, ClosePopup then clears the actions and hides the object.
 * The back key takes its own path: update offers it to GameData first and turns to OnBackButton if
 * it was not handled there. The last methods filter, generate and store a player name held in the
 * text field.
 */
#include "game/menus/popups/PopupHandler.h"

#include <exception>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/AndroidBackButtonManager.h"
#include "game/core/GameData.h"
#include "game/core/LocalizeThis.h"
#include "game/core/Localizer.h"
#include "game/services/PlayerNameGenerator.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

// A missing text empties the label, so wording from an earlier use of the dialog does not remain.
void setLabel(Text* label, const PopupHandler::OptionalText& text) {
    if (label) label->setText(text.value_or(std::string()));
}

// "\N" in a table text stands for a line break.
std::string withLineBreaks(const std::string& text) { return Strings::replace(text, "\\N", "\n"); }

bool isLetterOrDigit(char32_t c) {
    if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // Beyond ASCII: letters of other scripts stay; the punctuation, symbol and emoji blocks go.
    if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
    if (c >= 0x2000 && c <= 0x2BFF) return false;
    if (c >= 0x3000 && c <= 0x303F) return false;
    if (c >= 0xFE30 && c <= 0xFE4F) return false;
    // The gaps between these ranges keep the full-width digits (U+FF10 to U+FF19) and letters
    // (U+FF21 to U+FF3A, U+FF41 to U+FF5A).
    if ((c >= 0xFF00 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) ||
        (c >= 0xFF5B && c <= 0xFF65))
        return false;
    if (c >= 0x1F000) return false;
    return true;
}

} // namespace

void PopupHandler::setButtonShown(Button* button, bool shown) {
    if (button) button->gameObject()->setActive(shown);
}

// A missing header or body keeps the text already on its label, while a missing OK or back text
// clears it. OnClose and the visibility of OkButton are left as they are.
void PopupHandler::ShowPopup(const OptionalText& headerText, const OptionalText& popupText,
                             const std::string& popupTitle, const OptionalText& okButton,
                             const OptionalText& backButton, const OptionalText& additionalButton,
                             const std::string& inputPlaceholder, bool onlyOkButton, bool addAdditionalButton,
                             bool addInputField, Action ok, Action back, Action additional) {
    gameObject()->setActive(true);
    gameObject()->setName(popupTitle);
    if (GameObject* close = CloseButton.get()) close->setActive(false);
    setButtonShown(BackButton.get(), !onlyOkButton);
    // onlyOkButton wins: with it set, addAdditionalButton shows nothing.
    setButtonShown(AdditionalButton.get(), !onlyOkButton && addAdditionalButton);
    if (headerText && HeaderText) HeaderText->setText(*headerText);
    if (popupText && PopupText) PopupText->setText(*popupText);
    if (InputField* input = mainInputField.get()) {
        input->gameObject()->setActive(addInputField);
        if (Text* placeholder = mainInputFieldPlaceholder.get()) placeholder->setText(inputPlaceholder);
    }
    setLabel(OkButtonText.get(), okButton);
    setLabel(BackButtonText.get(), backButton);
    if (addAdditionalButton) setLabel(AdditionalButtonText.get(), additionalButton);
    OnOk = std::move(ok);
    OnBack = std::move(back);
    OnAdditional = std::move(additional);
}

// Stores the ids in the LocalizeThis components first and then passes the looked-up texts to
// ShowPopup, which writes over any raw id that SetLocalization put on a label it fills. Only the
// body has its line-break marks replaced. An absent back or additional id leaves that component's
// StringId unchanged.
void PopupHandler::ShowPopupBasedOnLocalisationIDs(const std::string& headerTextId, const std::string& popupTextId,
                                                   const std::string& popupTitle, const std::string& okButtonId,
                                                   const OptionalText& backButtonId,
                                                   const OptionalText& additionalButtonId,
                                                   const std::string& inputPlaceholder, bool onlyOkButton,
                                                   bool addAdditionalButton, bool addInputField, Action ok,
                                                   Action back, Action additional) {
    if (HeaderText) SetLocalization(HeaderText->gameObject(), headerTextId);
    if (PopupText) SetLocalization(PopupText->gameObject(), popupTextId);
    if (OkButtonText) SetLocalization(OkButtonText->gameObject(), okButtonId);
    if (AdditionalButtonText && additionalButtonId) SetLocalization(AdditionalButtonText->gameObject(), *additionalButtonId);
    if (BackButtonText && backButtonId) SetLocalization(BackButtonText->gameObject(), *backButtonId);
    OptionalText backLabel, additionalLabel;
    if (backButtonId) backLabel = Localizer::text(*backButtonId);
    if (additionalButtonId) additionalLabel = Localizer::text(*additionalButtonId);
    ShowPopup(Localizer::text(headerTextId), withLineBreaks(Localizer::text(popupTextId)), popupTitle,
              Localizer::text(okButtonId), backLabel, additionalLabel, inputPlaceholder, onlyOkButton,
              addAdditionalButton, addInputField, std::move(ok), std::move(back), std::move(additional));
}

// Unlike ShowPopup, this turns on all four buttons, switches the text field off and stores an
// OnClose action.
void PopupHandler::ShowPopupTripleButtonWithClose(const OptionalText& headerText, const OptionalText& popupText,
                                                  const std::string& popupTitle, const std::string& okButton,
                                                  const std::string& backButton, const std::string& additionalButton,
                                                  Action ok, Action back, Action additional, Action close) {
    gameObject()->setActive(true);
    gameObject()->setName(popupTitle);
    if (GameObject* closeButton = CloseButton.get()) closeButton->setActive(true);
    setButtonShown(OkButton.get(), true);
    setButtonShown(BackButton.get(), true);
    setButtonShown(AdditionalButton.get(), true);
    if (InputField* input = mainInputField.get()) input->gameObject()->setActive(false);
    if (headerText && HeaderText) HeaderText->setText(*headerText);
    if (popupText && PopupText) PopupText->setText(*popupText);
    setLabel(OkButtonText.get(), okButton);
    setLabel(BackButtonText.get(), backButton);
    setLabel(AdditionalButtonText.get(), additionalButton);
    OnOk = std::move(ok);
    OnBack = std::move(back);
    OnAdditional = std::move(additional);
    OnClose = std::move(close);
}

// Looks on the object itself, then among its children; without a LocalizeThis nothing changes.
void PopupHandler::SetLocalization(GameObject* obj, const std::string& lockitId) {
    if (!obj) return;
    LocalizeThis* localize = obj->getComponent<LocalizeThis>();
    if (!localize) localize = obj->getComponentInChildren<LocalizeThis>(true);
    if (!localize) return;
    Text* label = localize->getComponent<Text>();
    if (label && !localize->HasBeenLocalized()) label->setText(lockitId);
    localize->StringId = lockitId;
}

// Exceptions derived from std::exception end here in the log, so the callers still go on to close
// the dialog after a failed action.
void PopupHandler::run(const Action& action, const char* what) {
    if (!action) return;
    // A copy: the action may replace the dialog's callbacks while it runs.
    Action copy = action;
    try {
        copy();
    } catch (const std::exception& e) {
        Debug::logError(std::string("PopupHandler: the ") + what + " action failed: " + e.what());
    }
}

// OnClose runs first, while the dialog is still active and its actions are still set.
// AutoCloseOnButtonClick goes back to true at each closing, so a caller that wants the dialog to
// survive a click must switch it off for each showing.
void PopupHandler::ClosePopup() {
    run(OnClose, "close");
    OnOk = Action();
    OnBack = Action();
    OnAdditional = Action();
    OnClose = Action();
    AutoCloseOnButtonClick = true;
    gameObject()->setName(kClosedName);
    gameObject()->setActive(false);
    _closedInFrame = Time::frameCount();
}

void PopupHandler::runButton(const Action& action) {
    run(action, "button");
    if (AutoCloseOnButtonClick) {
        // The button's action has answered the dialog, so OnClose is dropped before ClosePopup
        // could run it as well. If the action already closed the dialog, as
        // NotEnoughCurrencyPopup::GoToStore does, this second closing finds no OnClose to run.
        OnClose = Action();
        ClosePopup();
    }
}

void PopupHandler::OnOkClick() { runButton(OnOk); }
void PopupHandler::OnBackClick() { runButton(OnBack); }
void PopupHandler::OnAdditionalClick() { runButton(OnAdditional); }

// Runs the first action that is set, in the order close, back, OK, so a dialog with only OnOk
// takes the back key as OK. It closes whatever AutoCloseOnButtonClick says, and OnClose is cleared
// so that ClosePopup does not run it a second time.
void PopupHandler::OnBackButton() {
    if (OnClose) run(OnClose, "close");
    else if (OnBack) run(OnBack, "back");
    else if (OnOk) run(OnOk, "ok");
    OnClose = Action();
    ClosePopup();
}

bool PopupHandler::IsOpened() const { return gameObject() && gameObject()->activeSelf(); }

void PopupHandler::onEnable() {
    if (!AndroidBackButtonDisabled) return;
    // While open, the bound back action swallows the key.
    if (AndroidBackButtonManager* manager = AndroidBackButtonManager::Instance())
        manager->SetAndroidBackButton(Action([] {}));
}

void PopupHandler::onDisable() {
    if (!AndroidBackButtonDisabled) return;
    // The empty Action replaces the one bound in onEnable, which would otherwise go on swallowing
    // the key.
    if (AndroidBackButtonManager* manager = AndroidBackButtonManager::Instance()) manager->SetAndroidBackButton(Action());
}

void PopupHandler::update() {
    if (!Input::getKeyDown(KeyCode::Escape)) return;
    GameData* gd = GameData::Instance();
    // A back action executed by GameData uses up the key press, so the dialog's own back handling
    // does not run on top of it.
    if (gd && gd->executeAndroidBackButtonAction()) return;
    if (!AndroidBackButtonDisabled) OnBackButton();
}

// Rebuilds the text one code point at a time, with decodeNext moving pos forward. Spaces and ASCII
// punctuation go too: "Ann_7 !" becomes "Ann7".
std::string PopupHandler::lettersAndDigits(const std::string& text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = Utf8::decodeNext(text, pos);
        if (c != Utf8::kReplacement && isLetterOrDigit(c)) Utf8::append(out, c);
    }
    return out;
}

void PopupHandler::UpdateField() {
    InputField* input = mainInputField.get();
    if (!input) return;
    std::string filtered = lettersAndDigits(input->text());
    // Written only when the filter removed something, and without a notification, so the
    // correction does not set off the field's change listeners.
    if (filtered != input->text()) input->setTextWithoutNotify(filtered);
}

void PopupHandler::generateRandomName() {
    if (InputField* input = mainInputField.get()) input->setText(PlayerNameGenerator::GenerateNewPlayerName());
}

void PopupHandler::setNewPlayerName() {
    std::string name;
    if (InputField* input = mainInputField.get()) name = input->text();
    // An empty field falls back to the placeholder's text as the name.
    if (name.empty())
        if (Text* placeholder = mainInputFieldPlaceholder.get()) name = placeholder->text();
    if (GameData* gd = GameData::Instance()) {
        gd->setPlayerName(name);
        // getPlayerName is read after setPlayerName, so the name sent is the one GameData holds.
        if (auto* properties = SWRVE::userPropertiesBuilder())
            properties->SetUserPropertiesToSendIfChanged("playerName", gd->getPlayerName());
        gd->savePlayerData();
    }
    AutoCloseOnButtonClick = true;
    ClosePopup();
}

} // namespace hm::game
