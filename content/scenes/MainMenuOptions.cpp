/*
 * Builds the contents of the options panel in code and wires each control to the component that
 * answers it. buildOptionsPanel puts two handlers on the panel object first, then creates the grid
 * cells one after another, storing controls in the handlers' fields and hooking clicks and value
 * changes to their methods. The helpers before it make the repeated pieces: buttons, sliders,
 * volume rows, and the language and credits dialogs. Dialogs hang under a separate parent and are
 * handed to the options handler by reference. Facebook sign-in and the name prompt go to the
 * menu's state manager instead.
 */
#include "content/scenes/MainMenuOptions.h"

#include <string>

#include "content/scenes/SceneUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GridLayoutSizeAdjustor.h"
#include "game/core/LanguageSelectPopupHandler.h"
#include "game/menus/MenuStateManager.h"
#include "game/menus/options/CreditsPanel.h"
#include "game/menus/options/EngineDataPrivacyText.h"
#include "game/menus/options/OptionsPanelAudioSlidersHandler.h"
#include "game/menus/options/PlayerPanelHandler.h"
#include "game/menus/options/SupportButton.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/menus/popups/PopupHandlerGDPR.h"
#include "game/menus/widgets/ButtonTween.h"
#include "game/menus/widgets/DelayedButton.h"
#include "game/menus/widgets/DisableableButton.h"
#include "game/presentation/ButtonSound.h"
#include "game/devtools/VersionUIHandler.h"
#include "game/services/DataPrivacyUnityButton.h"
#include "game/services/OpenWebsite.h"
#include "game/services/TWCustomerSupport.h"

namespace hm::content {

namespace {

// Shared by the option buttons, the volume rows and the blood switch, so that all the cells of the
// grid look alike.
const Color kCell{0.16f, 0.18f, 0.21f, 1};
const Color kTrack{0.08f, 0.09f, 0.11f, 1};
const Color kMute{0.90f, 0.22f, 0.20f, 1};
// The page the engine's data-privacy button opens.
constexpr const char* kEnginePrivacyAddress = "https://hollowmarch.example/privacy/engine";

// Puts a tinted atlas sprite on the rect. Its raycasts are off so that the picture does not take a
// tap meant for the button or slider it decorates.
Image* sprite(RectTransform* rect, const std::string& name, Color tint) {
    Image* image = ui::panel(rect, tint);
    image->setSprite(SpriteAtlas::get(name));
    image->raycastTarget = false;
    return image;
}

// Turns the rect into a button with a click sound and a tween. The background stays on the rect
// itself as the target graphic, while the tween is given the child named "Face". Callers find that
// child by name and put labels and icons under it, so content added directly to the rect would
// stay out of the tween.
game::DelayedButton* menuButton(RectTransform* rect, Color color) {
    Image* background = ui::panel(rect, color);
    GameObject* go = rect->gameObject();
    go->addComponent<game::ButtonSound>();
    RectTransform* face = ui::stretch("Face", rect);
    auto* tween = go->addComponent<game::ButtonTween>();
    tween->tweenTarget = face->gameObject();
    auto* button = go->addComponent<game::DelayedButton>();
    button->setTargetGraphic(background);
    return button;
}

// A grid cell that is one wide button with a caption; the caption is returned through `caption`.
game::DelayedButton* optionButton(Transform* grid, const std::string& name, const std::string& textId,
                                  Text** caption = nullptr) {
    // The parent's grid layout arranges the cells, so the position given here is only a starting
    // value.
    RectTransform* rect = ui::place(name, grid, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(460, 64));
    game::DelayedButton* button = menuButton(rect, kCell);
    // An empty id stands for a caption without a fixed text: "LANGUAGE" passes true as the last
    // argument, "" passes false. The label goes under Face so that it moves with the button's
    // tween.
    Text* label = ui::label(ui::stretch("Label", rect->find("Face"), 8), textId, 26, TextAnchor::MiddleCenter,
                            !textId.empty());
    // Callers that never touch the caption again leave the pointer null.
    if (caption) *caption = label;
    return button;
}

// A 0..1 slider: a dark track, an accent fill and a round knob.
Slider* slider(RectTransform* rect) {
    // The track's raycasts are left as ui::panel sets them, while fill and knob have theirs turned
    // off. Of the three graphics only the track can therefore take a press or drag.
    ui::panel(rect, kTrack);
    // Fill and knob each get a parent area of their own, so that the fill can be inset from the
    // track while the knob's area covers all of it.
    RectTransform* fillArea = ui::stretch("FillArea", rect, 6);
    RectTransform* fill = ui::stretch("Fill", fillArea);
    ui::panel(fill, ui::kAccent)->raycastTarget = false;
    RectTransform* handleArea = ui::stretch("HandleArea", rect);
    // At 34 units the knob stands out above and below the tracks it is used on, which are 22 high
    // in the volume rows and 30 in the blood switch.
    RectTransform* handle = ui::place("Handle", handleArea, Vector2(0, 0.5f), Vector2(0, 0), Vector2(34, 34));
    sprite(handle, "Knob", ui::kText);
    auto* s = rect->gameObject()->addComponent<Slider>();
    s->setFillRect(fill);
    s->setHandleRect(handle);
    return s;
}

// One volume row: an icon that mutes (a red slash while muted) and the slider.
Slider* volumeRow(Transform* grid, const std::string& name, const std::string& icon, Image** muteImage,
                  game::DelayedButton** muteButton) {
    // Both output pointers must be valid, unlike the optional caption of optionButton: the mute
    // button and the slash are written through them without a test.
    RectTransform* cell = ui::place(name, grid, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(460, 64));
    ui::panel(cell, kCell)->raycastTarget = false;
    // The button's own background is fully transparent. It still serves as the target graphic,
    // while the icon and the slash under Face are what the player sees.
    RectTransform* iconRect = ui::place("MuteButton", cell, Vector2(0, 0.5f), Vector2(40, 0), Vector2(52, 52));
    *muteButton = menuButton(iconRect, Color(0, 0, 0, 0));
    sprite(ui::stretch("Icon", iconRect->find("Face")), icon, ui::kText);
    // Created after the icon under the same parent, so that the slash is drawn over it.
    RectTransform* slash = ui::place("Muted", iconRect->find("Face"), Vector2(0.5f, 0.5f), Vector2(0, 0),
                                     Vector2(64, 8));
    // Turned by 45 degrees, the 64 by 8 bar covers about 51 units each way, (64 + 8) × 0.707, and
    // so just fits the 52-unit button.
    slash->setLocalEulerAngles(Vector3(0, 0, 45));
    *muteImage = ui::panel(slash, kMute);
    (*muteImage)->raycastTarget = false;
    // Measured from the cell's centre the slider spans -134 to 206 (36 ± 170), in a cell that
    // spans -230 to 230. The wider gap on the left is for the mute button.
    RectTransform* track = ui::place("Slider", cell, Vector2(0.5f, 0.5f), Vector2(36, 0), Vector2(340, 22));
    return slider(track);
}

// Builds the language dialog, hidden, and returns its handler. The handler receives an empty grid
// and a button template, so no language is named here. The close button is not part of it:
// buildOptionsPanel adds that.
game::LanguageSelectPopupHandler* languagePopup(Transform* dialogs) {
    RectTransform* root = ui::stretch("LanguageSelectPopup", dialogs);
    ui::panel(root, ui::kBackdrop);
    RectTransform* window = ui::place("Window", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(620, 460));
    ui::panel(window, ui::kPanel);
    ui::label(ui::place("Header", window, Vector2(0.5f, 1), Vector2(0, -40), Vector2(560, 50)), "LANGUAGE", 34,
              TextAnchor::MiddleCenter, true, ui::kAccent);
    RectTransform* content = ui::place("Content", window, Vector2(0.5f, 0.5f), Vector2(0, -10), Vector2(560, 300));
    auto* grid = content->gameObject()->addComponent<GridLayoutGroup>();
    // Two columns fill the content width exactly: 2 × 270 + 20 = 560. Four rows take 4 × 60 + 3 ×
    // 14 = 282 of the 300 units of height, so eight languages fit; a fifth row would need 356.
    grid->cellSize = Vector2(270, 60);
    grid->spacing = Vector2(20, 14);
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    // The template the list copies, one per language; its holder keeps it out of sight while the
    // copies come out active.
    RectTransform* templates = ui::stretch("Templates", window);
    RectTransform* prefab = ui::place("LanguageButton", templates, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(270, 60));
    menuButton(prefab, ui::kButton);
    prefab->gameObject()->addComponent<game::DisableableButton>();
    ui::label(ui::stretch("Label", prefab->find("Face"), 6), "", 26, TextAnchor::MiddleCenter, false);
    templates->gameObject()->setActive(false);
    auto* handler = root->gameObject()->addComponent<game::LanguageSelectPopupHandler>();
    handler->Content = content->gameObject();
    handler->LanguageButtonPrefab = prefab->gameObject();
    // Hidden as the last step, once the handler has its content and template.
    root->gameObject()->setActive(false);
    return handler;
}

// Builds the credits dialog and returns its root, hidden. Its OK button hides it without help from
// the options handler, whereas the language dialog is closed through that handler.
GameObject* creditsPanel(Transform* dialogs) {
    RectTransform* root = ui::stretch("CreditsPanel", dialogs);
    ui::panel(root, ui::kBackdrop);
    RectTransform* window = ui::place("Window", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(760, 520));
    ui::panel(window, ui::kPanel);
    ui::label(ui::place("Header", window, Vector2(0.5f, 1), Vector2(0, -45), Vector2(700, 50)), "CREDITS", 36,
              TextAnchor::MiddleCenter, true, ui::kAccent);
    ui::label(ui::place("Text", window, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(680, 320)), "CREDITS_TEXT", 24,
              TextAnchor::MiddleCenter, true);
    Text* okLabel = nullptr;
    Button* close = ui::button(ui::place("CloseButton", window, Vector2(0.5f, 0), Vector2(0, 50), Vector2(220, 64)),
                               "OK", true, ui::kAccent, &okLabel);
    // The listener captures a Ref and tests it before use, so a click that comes after the panel
    // is gone does nothing.
    Ref<GameObject> self(root->gameObject());
    close->onClick.addListener([self] {
        if (self) self->setActive(false);
    });
    root->gameObject()->addComponent<game::CreditsPanel>();
    root->gameObject()->setActive(false);
    return root->gameObject();
}

} // namespace

// Needs valid pointers for all three arguments. Call it once per panel, since each call adds new
// handlers, cells and dialogs. The handlers are added first because the steps after them fill
// their fields and bind to their methods.
void buildOptionsPanel(Transform* optionsPanel, Transform* dialogs, game::MenuStateManager* menu) {
    GameObject* panelObject = optionsPanel->gameObject();
    auto* options = panelObject->addComponent<game::PlayerPanelHandler>();
    auto* sound = panelObject->addComponent<game::OptionsPanelAudioSlidersHandler>();
    // Testers' reports name the build by the version and revision shown here.
    Text* version = ui::label(ui::place("VersionLabel", optionsPanel, Vector2(0.5f, 0), Vector2(0, 40), Vector2(600, 36)),
                              "", 22, TextAnchor::MiddleCenter, false, Color(0.6f, 0.62f, 0.66f, 1));
    // Lets taps pass through the text to whatever lies under it.
    version->raycastTarget = false;
    version->gameObject()->addComponent<game::VersionUIHandler>();

    RectTransform* gridRect = ui::place("OptionsGrid", optionsPanel, Vector2(0.5f, 0.5f), Vector2(0, -55),
                                        Vector2(1000, 500));
    auto* grid = gridRect->gameObject()->addComponent<GridLayoutGroup>();
    // Twelve cells are added below, which makes six rows of two. At this size they take 2 × 470 +
    // 12 = 952 of the 1000 units of width and 6 × 64 + 5 × 12 = 444 of the 500 units of height.
    grid->cellSize = Vector2(470, 64);
    grid->spacing = Vector2(12, 12);
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->childAlignment = TextAnchor::UpperCenter;
    auto* adjustor = gridRect->gameObject()->addComponent<game::GridLayoutSizeAdjustor>();
    // Has to agree with the layout's constraintCount above. The row count starts at the handler's
    // own minimum, and the handler keeps the adjustor as gridLayout.
    adjustor->columns = 2;
    adjustor->rows = game::PlayerPanelHandler::kMinRows;
    adjustor->dynamic = adjustor->adjustableX = adjustor->adjustableY = true;
    options->gridLayout = adjustor;
    Transform* cells = gridRect;

    // Sound first: it is what players open the options for most.
    Image* musicMute = nullptr;
    Image* effectsMute = nullptr;
    game::DelayedButton* musicMuteButton = nullptr;
    game::DelayedButton* effectsMuteButton = nullptr;
    // The order in which cells are created is the order in which the grid shows them, so moving
    // one of these calls moves its cell. volumeRow returns the slider and passes the mute button
    // and slash back through the locals.
    sound->MsxSlider = volumeRow(cells, "MusicVolume", "Music", &musicMute, &musicMuteButton);
    sound->SfxSlider = volumeRow(cells, "EffectsVolume", "Sound", &effectsMute, &effectsMuteButton);
    sound->MsxMuteImage = musicMute;
    sound->SfxMuteImage = effectsMute;
    // Listeners go on after the handler has its sliders and slash images, so a value change cannot
    // reach it half wired. The mute buttons are not stored, because the handler only needs their
    // clicks.
    sound->MsxSlider->onValueChanged.addListener(sound, &game::OptionsPanelAudioSlidersHandler::MsxSliderValueChanged);
    sound->SfxSlider->onValueChanged.addListener(sound, &game::OptionsPanelAudioSlidersHandler::SfxSliderValueChanged);
    musicMuteButton->onClick.addListener(sound, &game::OptionsPanelAudioSlidersHandler::ToggleMsxMute);
    effectsMuteButton->onClick.addListener(sound, &game::OptionsPanelAudioSlidersHandler::ToggleSfxMute);

    // The blood switch: a two-position slider.
    RectTransform* bloodCell = ui::place("BloodSetting", cells, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(460, 64));
    ui::panel(bloodCell, kCell)->raycastTarget = false;
    ui::label(ui::place("Label", bloodCell, Vector2(0, 0.5f), Vector2(150, 0), Vector2(260, 50)), "BLOOD", 26,
              TextAnchor::MiddleLeft, true);
    Slider* blood = slider(ui::place("Switch", bloodCell, Vector2(1, 0.5f), Vector2(-80, 0), Vector2(100, 30)));
    // With the slider's 0 to 1 range, whole numbers leave just two values: a drag to 0.7 lands on
    // 1, one to 0.3 on 0.
    blood->setWholeNumbers(true);
    options->BloodSlider = blood;
    blood->onValueChanged.addListener(options, &game::PlayerPanelHandler::BloodSettingValueChanged);

    // The popup that this click asks for is created and handed to the handler near the end of the
    // function, which works because no click arrives during building.
    game::DelayedButton* language = optionButton(cells, "LanguageButton", "LANGUAGE");
    language->onClick.addListener(options, &game::PlayerPanelHandler::ShowLanguagesPopup);

    // One button serves both login and logout, so it has no fixed text id. The caption starts
    // empty and the handler gets both the button and its text.
    Text* signInCaption = nullptr;
    game::DelayedButton* signIn = optionButton(cells, "LoginToFacebookButton", "", &signInCaption);
    signIn->onClick.addListener(menu, &game::MenuStateManager::ToggleFacebookLoginLogout);
    options->LoginToFacebookButton = signIn;
    options->LoginToFacebookButtonText = signInCaption;

    game::DelayedButton* name = optionButton(cells, "PlayerNameButton", "CHANGE_NAME");
    name->onClick.addListener(menu, &game::MenuStateManager::ShowPopupChooseName);

    game::DelayedButton* restore = optionButton(cells, "RestoreButton", "RESTORE_PURCHASES");
    restore->onClick.addListener(options, &game::PlayerPanelHandler::RestorePressed);
    options->RestoreButton = restore;

    // No click listener is added here; the two components on the button's object are all the
    // wiring it gets.
    game::DelayedButton* support = optionButton(cells, "SupportButton", "SUPPORT");
    support->gameObject()->addComponent<game::TWCustomerSupport>();
    support->gameObject()->addComponent<game::SupportButton>();

    game::DelayedButton* credits = optionButton(cells, "CreditsButton", "CREDITS");
    credits->onClick.addListener(options, &game::PlayerPanelHandler::creditsPressed);

    // The method behind this button is termsOfServicePressed, so look there to change what the
    // privacy settings entry does.
    game::DelayedButton* consent = optionButton(cells, "PrivacySettingsButton", "PRIVACY_SETTINGS");
    consent->onClick.addListener(options, &game::PlayerPanelHandler::termsOfServicePressed);

    // The label gets no text id because the EngineDataPrivacyText on it carries the id. Its font
    // is 19 instead of the 26 used for the other option captions.
    Text* privacyCaption = nullptr;
    game::DelayedButton* privacy = optionButton(cells, "DataPrivacyButton", "", &privacyCaption);
    privacyCaption->gameObject()->addComponent<game::EngineDataPrivacyText>()->textID = "DATA_PRIVACY";
    privacyCaption->setFontSize(19);
    // The engine's own privacy button, pressed by ours once the device is online.
    RectTransform* engineRect = ui::place("EngineDataPrivacyButton", privacy->transform(), Vector2(0.5f, 0.5f),
                                          Vector2(0, 0), Vector2(10, 10));
    // No graphic: taps reach it only through ours.
    auto* engineButton = engineRect->gameObject()->addComponent<Button>();
    engineButton->gameObject()->addComponent<game::OpenWebsite>()->url = kEnginePrivacyAddress;
    // The guard stands between the visible button and the engine's one: a tap calls the guard,
    // which holds the engine button to press and, from further down, the popup for a missing
    // connection. Binding the visible button straight to the website would skip that check.
    auto* privacyGuard = privacy->gameObject()->addComponent<game::DataPrivacyUnityButton>();
    privacyGuard->dataPrivacyButton = engineButton;
    privacy->onClick.addListener(privacyGuard, &game::DataPrivacyUnityButton::DataPrivacyUnityButtonClicked);

    // The handler is given the cell's whole object and not just the button component, so that it
    // can switch the entire cell on or off.
    game::DelayedButton* debugConsole = optionButton(cells, "DebugConsoleButton", "");
    debugConsole->onClick.addListener(options, &game::PlayerPanelHandler::displayRedisDebugConsole);
    options->DebugRedisCommandsConsoleButton = debugConsole->gameObject();

    // The invitation to sign in, above the grid.
    RectTransform* hint = ui::place("FacebookHint", optionsPanel, Vector2(0.5f, 0.5f), Vector2(0, 225),
                                    Vector2(760, 44));
    // As placed here the hint spans y 203 to 247 (225 ± 22), while the grid's top edge is at 195
    // (-55 + 250), so the two do not overlap.
    Image* hintImage = ui::panel(hint, Color(0.96f, 0.93f, 0.85f, 1));
    hintImage->raycastTarget = false;
    options->facebookHint = hintImage;
    options->facebookHintText =
        ui::label(ui::stretch("Text", hint, 6), "", 22, TextAnchor::MiddleCenter, false, Color(0.12f, 0.12f, 0.14f, 1));
    // Starts hidden; the handler holds the image and the text it needs to fill and show it.
    hint->gameObject()->setActive(false);

    options->userDeviceSwrveIdTextRef = ui::label(
        ui::place("IdsLine", optionsPanel, Vector2(0.5f, 0), Vector2(0, 22), Vector2(1000, 28)), "", 18,
        TextAnchor::MiddleCenter, false, Color(0.6f, 0.62f, 0.66f, 1));

    // The dialogs become siblings in this order, and later siblings are drawn over earlier ones.
    // Keep the no-connection and consent popups after the credits and language dialogs if they are
    // to appear on top.
    options->creditsPanel = creditsPanel(dialogs);
    game::LanguageSelectPopupHandler* languages = languagePopup(dialogs);
    options->LanguageSelectPopupHandlerRef = languages;
    // Added here and not in languagePopup because its click needs the options handler. The window
    // is looked up by name, so "Window" must stay the same in both places.
    Button* languagesClose = ui::button(
        ui::place("CloseButton", languages->transform()->find("Window"), Vector2(0.5f, 0), Vector2(0, 45),
                  Vector2(220, 60)),
        "BACK", true, ui::kButton);
    languagesClose->onClick.addListener(options, &game::PlayerPanelHandler::HideLanguagesPopup);

    // Its own dialog: the back key stays off on it for good once it was shown.
    game::PopupHandler* offline = ui::popup(dialogs, "NoConnectionPopup");
    // The options handler and the privacy guard share this one popup, so a change to it shows up
    // in both uses.
    options->noConnectionPopup = offline;
    privacyGuard->noConnectionPopup = offline;
    options->GDPRPopup = ui::consentPopup(dialogs);
}

} // namespace hm::content
