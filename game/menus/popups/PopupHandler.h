#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace hm::game {

// The game's one modal message dialog: a header, a body, up to three buttons (ok, back,
// additional), a close button and an optional text input. It sits on a dialog object that stays
// inactive until ShowPopup opens it; the popup id a caller passes becomes the object's name, so the
// open dialog can be found by name ("Popup" when closed).
//
// There is no queue: opening an open dialog replaces its texts and callbacks. Callbacks run
// synchronously inside the click, the back key or ClosePopup.
class PopupHandler : public Behaviour {
    HM_COMPONENT(PopupHandler)

public:
    using Action = Callback<>;
    // A text that may be absent: absent header or body texts keep the previous ones.
    using OptionalText = std::optional<std::string>;

    static constexpr const char* kClosedName = "Popup";

    // Set on the object.
    Ref<Button> BackButton;
    Ref<Button> OkButton;
    Ref<Button> AdditionalButton;
    Ref<Text> BackButtonText;
    Ref<Text> OkButtonText;
    Ref<Text> AdditionalButtonText;
    Ref<Text> HeaderText;
    Ref<Text> PopupText;
    Ref<InputField> mainInputField;
    Ref<Text> mainInputFieldPlaceholder;
    Ref<Image> BackgroundImage;
    Ref<GameObject> CloseButton;

    Action OnOk;
    Action OnBack;
    Action OnAdditional;
    Action OnClose;
    // Close the dialog after a button's callback.
    bool AutoCloseOnButtonClick = true;
    // The back key does not close this dialog (for every later opening too).
    bool AndroidBackButtonDisabled = false;

    void ShowPopup(const OptionalText& headerText, const OptionalText& popupText, const std::string& popupTitle,
                   const OptionalText& okButton, const OptionalText& backButton, const OptionalText& additionalButton,
                   const std::string& inputPlaceholder, bool onlyOkButton, bool addAdditionalButton,
                   bool addInputField, Action ok, Action back, Action additional);
    // The same with text ids; "\N" in the localised body becomes a line break.
    void ShowPopupBasedOnLocalisationIDs(const std::string& headerTextId, const std::string& popupTextId,
                                         const std::string& popupTitle, const std::string& okButtonId,
                                         const OptionalText& backButtonId, const OptionalText& additionalButtonId,
                                         const std::string& inputPlaceholder, bool onlyOkButton,
                                         bool addAdditionalButton, bool addInputField, Action ok, Action back,
                                         Action additional);
    void ShowPopupTripleButtonWithClose(const OptionalText& headerText, const OptionalText& popupText,
                                        const std::string& popupTitle, const std::string& okButton,
                                        const std::string& backButton, const std::string& additionalButton, Action ok,
                                        Action back, Action additional, Action close);
    // Tags the label of the object (or of its first child that has one) with a text id, so it
    // localises itself when it wakes and follows language changes.
    static void SetLocalization(GameObject* obj, const std::string& lockitId);

    void ClosePopup();
    void OnOkClick();
    void OnBackClick();
    void OnAdditionalClick();
    void OnBackButton();
    void DisableAndroidBackButton() { AndroidBackButtonDisabled = true; }
    bool IsOpened() const;
    // The frame in which the dialog last closed (-1 before it ever did).
    int closedInFrame() const { return _closedInFrame; }

    void SetOnOkAction(Action a) { OnOk = std::move(a); }
    void SetOnBackAction(Action a) { OnBack = std::move(a); }
    void SetOnAdditionalAction(Action a) { OnAdditional = std::move(a); }
    void SetOnCloseAction(Action a) { OnClose = std::move(a); }
    const Action& GetOnOkAction() const { return OnOk; }
    const Action& GetOnBackAction() const { return OnBack; }
    const Action& GetOnAdditionalAction() const { return OnAdditional; }
    const Action& GetOnCloseAction() const { return OnClose; }

    // The player-name entry of the name prompt.
    void setNewPlayerName();
    // A generated name into the input field.
    void generateRandomName();
    // Keeps only the letters and digits of the input, in their order.
    void UpdateField();
    static std::string lettersAndDigits(const std::string& text);

    // Shows or hides a button's object.
    static void setButtonShown(Button* button, bool shown);

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void runButton(const Action& action);
    int _closedInFrame = -1;
    static void run(const Action& action, const char* what);
};

} // namespace hm::game
