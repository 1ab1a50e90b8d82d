// The mission's pause overlay and its end screens: the victory panel, the success screen with its
// star rows, rewards and experience bar, and the failure screen with its revive offer.
#include <string>
#include <vector>

#include "content/scenes/ChestPanels.h"
#include "content/scenes/GameSceneParts.h"
#include "content/scenes/SceneUi.h"
#include "engine/app/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/menus/widgets/DisableableButton.h"
#include "game/mission/LevelController.h"
#include "game/objectives/StarConditionScript.h"
#include "game/presentation/FailureScreenHandler.h"
#include "game/devtools/DebugCanvasHandler.h"
#include "game/presentation/PauseScreenHandler.h"
#include "game/presentation/ResultsScreenHandler.h"
#include "game/presentation/StarContainer.h"
#include "game/presentation/XpLevelProgressHandler.h"
#include "game/progression/TokenCurrencyChest.h"

namespace hm::content::game_scene {

namespace {

// Builds the pause overlay and the results screens in code and stores their widgets in the fields
// of the handler components that run them. buildEndScreens is the entry: it builds the pause side
// first, then the results side, and links both to the level. Small helpers make the repeated
// pieces, and the larger builders return a handler or an inactive object for later display. Apart
// from the two developer buttons, no click listener is attached here; the other buttons are only
// laid out or handed to a handler. Build order matters, because later siblings on the canvas draw
// over earlier ones.
const Color kGold{1.0f, 0.84f, 0.31f, 1};
const Color kGem{0.31f, 0.76f, 0.97f, 1};
const Color kFail{0.85f, 0.25f, 0.22f, 1};
const Color kMuted{0.62f, 0.64f, 0.68f, 1};
const Color kInset{0.06f, 0.07f, 0.08f, 1};

Image* icon(Transform* parent, const std::string& name, const char* sprite, Vector2 anchor, Vector2 position, Vector2 size) {
    // White is a neutral tint, so the sprite keeps its own colours until a caller sets another
    // one, as the level badges and the skull do.
    Image* image = ui::panel(ui::place(name, parent, anchor, position, size), Color::white());
    image->setSprite(SpriteAtlas::get(sprite));
    // An icon often lies on top of a button; if it took raycasts it could catch the tap meant for
    // what is underneath.
    image->raycastTarget = false;
    return image;
}

// A dark window with an accent strip on top, the look of every panel of the game.
RectTransform* window(Transform* parent, Vector2 size, Color accent) {
    RectTransform* w = ui::place("Window", parent, Vector2(0.5f, 0.5f), Vector2(0, 0), size);
    ui::panel(w, ui::kPanel);
    // As wide as the window and 8 high, with its middle 4 below the top edge, so the strip lies
    // just inside the window whatever size is passed.
    RectTransform* strip = ui::place("Accent", w, Vector2(0.5f, 1), Vector2(0, -4), Vector2(size.x, 8));
    ui::panel(strip, accent)->raycastTarget = false;
    return w;
}

// A button with an icon on its left and a caption (an id, localised) or a number (not).
Button* iconButton(Transform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                   const char* sprite, const std::string& caption, bool localise, Color color, Text** captionOut = nullptr) {
    RectTransform* rect = ui::place(name, parent, anchor, position, size);
    Image* background = ui::panel(rect, color);
    auto* button = rect->gameObject()->addComponent<Button>();
    // The background is the graphic the button tints for its states; the icon and the label keep
    // their own colours.
    button->setTargetGraphic(background);
    // Sizes follow the button's height: at 70 high the icon is 49 square and centred 38.5 from the
    // left edge. The label below moves 21 to the right and gives up 70 of its width to make room
    // for it.
    icon(rect, "Icon", sprite, Vector2(0, 0.5f), Vector2(size.y * 0.55f, 0), Vector2(size.y * 0.7f, size.y * 0.7f));
    Text* text = ui::label(ui::place("Label", rect, Vector2(0.5f, 0.5f), Vector2(size.y * 0.3f, 0), Vector2(size.x - size.y, size.y)),
                           caption, 26, TextAnchor::MiddleCenter, localise);
    // Callers that change the text later ask for the label here; the others leave the argument out
    // and it stays null.
    if (captionOut) *captionOut = text;
    return button;
}

// ---- pause ----

game::PauseScreenHandler* pauseOverlay(game::LevelController* level, Transform* canvas) {
    // The button that opens it stays on the heads-up display.
    Button* pauseButton = ui::button(ui::place("PauseButton", canvas, Vector2(1, 1), Vector2(-60, -50), Vector2(80, 70)),
                                     "", false, ui::kButton);
    icon(pauseButton->transform(), "Icon", "Pause", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(48, 48));

    // Created after the pause button on the same canvas, so the dimmer covers that button while
    // the overlay shows.
    RectTransform* root = ui::stretch("PauseScreen", canvas);
    Image* dimmer = ui::panel(root, Color(0.02f, 0.03f, 0.05f, 0.72f));
    auto* pause = root->gameObject()->addComponent<game::PauseScreenHandler>();
    // The level may be null, as buildEndScreens allows, and is then stored as null.
    pause->controller = level;
    pause->dimmerImage = dimmer;
    pause->pauseButton = pauseButton;

    RectTransform* w = window(root, Vector2(560, 420), ui::kAccent);
    ui::label(ui::place("Title", w, Vector2(0.5f, 1), Vector2(0, -58), Vector2(500, 70)), "MISSION_PAUSED", 48,
              TextAnchor::MiddleCenter, true, ui::kAccent);
    pause->resumeButton = ui::button(ui::place("ResumeButton", w, Vector2(0.5f, 1), Vector2(0, -150), Vector2(360, 76)),
                                     "MISSION_RESUME", true, ui::kAccent);

    // The two switches, each with a red cross while it is off.
    auto toggle = [&](const char* name, float x, const char* sprite, const char* caption, Ref<Button>& button,
                      Ref<Image>& mark) {
        Button* b = iconButton(w, name, Vector2(0.5f, 1), Vector2(x, -250), Vector2(170, 70), sprite, caption, true,
                               ui::kButton);
        // Its centre, 38 from the left, falls on the icon's centre at 38.5 for this 70-high
        // button, so the bar strikes through the icon and not the caption. The bar is left visible
        // here; the handler receives it to show or hide with the setting.
        Image* cross = ui::panel(ui::place("Off", b->transform(), Vector2(0, 0.5f), Vector2(38, 0), Vector2(48, 8)), kFail);
        cross->raycastTarget = false;
        // The bar is 48 by 8 and lies flat until this turn makes it a diagonal stroke.
        cross->transform()->setLocalRotation(Quaternion::euler(0, 0, 45));
        button = b;
        mark = cross;
    };
    toggle("SoundButton", -95, "Sound", "PAUSE_SOUND", pause->soundButton, pause->soundDisabledImage);
    toggle("MusicButton", 95, "Music", "PAUSE_MUSIC", pause->musicButton, pause->musicDisabledImage);

    pause->menuButton = ui::button(ui::place("PauseMenuButton", w, Vector2(0.5f, 0), Vector2(0, 60), Vector2(360, 64)),
                                   "MAIN_MENU_BUTTON", true, ui::kButton);

    // The developer's way out of a paused mission: it ends as won.
    Button* debug = ui::button(ui::place("PauseDebugButton", root, Vector2(0.5f, 0), Vector2(0, 50), Vector2(300, 56)),
                               "MISSION_COMPLETE_BUTTON", true, Color(0.3f, 0.2f, 0.45f, 1));
    // The listener holds a reference it can test, not a bare pointer, because the button and the
    // handler are separate objects and either may go first.
    Ref<game::PauseScreenHandler> self(pause);
    debug->onClick.addListener([self] {
        if (!self) return;
        // The pause is lifted before the command ends the mission, so the end sequence does not
        // begin with the pause flag still set.
        self->SetIsPaused(false);
        self->debugResumeGame();
        game::ConsoleCommandManager::CallConsoleCommand("debugendgame true");
    });
    pause->debugButton = debug->gameObject();
    // Shown and hidden with the debug button above: the in-mission debug panel.
    game::DebugCanvasHandler* panel = buildDebugCanvas(canvas, pause);
    Button* openPanel = ui::button(ui::place("DebugPanelButton", debug->transform(), Vector2(0.5f, 1), Vector2(0, 44),
                                             Vector2(300, 56)),
                                   "DEBUG_PANEL_BUTTON", true, Color(0.3f, 0.2f, 0.45f, 1));
    Ref<game::DebugCanvasHandler> panelRef(panel);
    openPanel->onClick.addListener([panelRef] {
        if (game::DebugCanvasHandler* p = panelRef.get()) {
            p->gameObject()->setActive(true);
            // The panel is created before the results screen and the chest panel, so it would draw
            // beneath them; moving it to the end of the canvas puts it in front each time it
            // opens.
            p->transform()->setAsLastSibling();
        }
    });
    return pause;
}

// ---- the success screen ----

game::StarContainer* starRow(Transform* parent, int index, float y) {
    // Names count from one, so index 0 becomes StarRow1. The vertical position comes from the
    // caller and is measured from the top of the window.
    RectTransform* rect = ui::place("StarRow" + std::to_string(index + 1), parent, Vector2(0, 1), Vector2(250, y), Vector2(460, 84));
    auto* row = rect->gameObject()->addComponent<game::StarContainer>();
    row->flagImage = ui::panel(ui::stretch("Flag", rect), ui::kButton);
    row->flagImage->raycastTarget = false;
    row->flagCenterImage = ui::panel(ui::place("FlagCenter", rect, Vector2(0, 0.5f), Vector2(44, 0), Vector2(72, 72)), kInset);
    row->flagCenterImage->setSprite(SpriteAtlas::get("Circle"));
    row->flagCenterImage->raycastTarget = false;
    // The empty and the full star share one spot and both are left active; the row's component
    // gets both so it can choose between them. The full one is created second and so lies on top.
    row->starIconFail = icon(rect, "StarFail", "StarEmpty", Vector2(0, 0.5f), Vector2(44, 0), Vector2(58, 58));
    row->starIconSuccess = icon(rect, "StarSuccess", "Star", Vector2(0, 0.5f), Vector2(44, 0), Vector2(58, 58));
    // Not localised by the label: the text starts empty and is written later through the row. It
    // covers 90 to 430 of the 460 width, clear of the 72-wide disc centred at 44.
    row->description = ui::label(ui::place("Description", rect, Vector2(0, 0.5f), Vector2(260, 10), Vector2(340, 44)), "",
                                 22, TextAnchor::MiddleLeft, false);
    RectTransform* timerLine = ui::place("TimerLine", rect, Vector2(0, 0.5f), Vector2(260, -22), Vector2(340, 26));
    row->timerText = ui::label(ui::stretch("Timer", timerLine), "", 18, TextAnchor::MiddleLeft, false, kMuted);
    // The line object is what gets hidden, not the text inside it. The row keeps just the text, so
    // showing the timer means activating the text's parent.
    timerLine->gameObject()->setActive(false);
    return row;
}

// A reward line: icon, amount.
Text* rewardLine(Transform* parent, const std::string& name, const char* sprite, float y) {
    RectTransform* rect = ui::place(name, parent, Vector2(1, 1), Vector2(-250, y), Vector2(400, 64));
    ui::panel(rect, kInset)->raycastTarget = false;
    icon(rect, "Icon", sprite, Vector2(0, 0.5f), Vector2(40, 0), Vector2(48, 48));
    // The returned label is the sole part a caller needs: the icon and the backing never change,
    // while the amount starts at 0 and is a plain number, hence not localised.
    return ui::label(ui::place("Amount", rect, Vector2(0, 0.5f), Vector2(190, 0), Vector2(240, 60)), "0", 40,
                     TextAnchor::MiddleLeft, false);
}

game::XpLevelProgressHandler* experienceBar(Transform* parent, Canvas* canvas) {
    RectTransform* rect = ui::place("Experience", parent, Vector2(0.5f, 0), Vector2(0, 150), Vector2(900, 90));
    auto* xp = rect->gameObject()->addComponent<game::XpLevelProgressHandler>();
    xp->parentCanvas = canvas;
    // Makes a tinted disc and returns the number on it. The badges sit at -400 and 400, outside
    // the bar's ends at -350 and 350, so neither covers the fill.
    auto levelBadge = [&](const char* name, float x) {
        Image* badge = icon(rect, name, "Circle", Vector2(0.5f, 0.5f), Vector2(x, -12), Vector2(66, 66));
        badge->setColor(Color(0.45f, 0.3f, 0.85f, 1));
        return ui::label(ui::stretch("Level", badge->transform()), "1", 30, TextAnchor::MiddleCenter, false);
    };
    xp->currentLevelText = levelBadge("CurrentLevel", -400);
    xp->nextLevelText = levelBadge("NextLevel", 400);
    RectTransform* back = ui::place("Bar", rect, Vector2(0.5f, 0.5f), Vector2(0, -12), Vector2(700, 26));
    ui::panel(back, kInset)->raycastTarget = false;
    Image* fill = ui::panel(ui::stretch("Fill", back, 3), Color(0.55f, 0.4f, 0.95f, 1));
    // The fill amount has an effect only on an image of the Filled type. With the horizontal
    // method the bar grows by changing that amount from 0 to 1, without resizing the rectangle.
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Horizontal);
    fill->setFillAmount(0);
    fill->raycastTarget = false;
    xp->levelFillImage = fill;
    // The marker starts at x -350, the left end of the 700-wide bar, which agrees with the fill
    // amount of 0 set above. Changing the bar's width means changing this start as well.
    xp->progressIndicator = icon(rect, "Marker", "ObjectiveArrow", Vector2(0.5f, 0.5f), Vector2(-350, 14), Vector2(20, 16));
    xp->progressIndicator->transform()->setLocalRotation(Quaternion::euler(0, 0, 180));
    ui::label(ui::place("Caption", rect, Vector2(0.5f, 1), Vector2(-250, -6), Vector2(200, 32)), "RESULTS_EXPERIENCE", 22,
              TextAnchor::MiddleLeft, true, kMuted);
    xp->XpTextToUpdate = ui::label(ui::place("Reward", rect, Vector2(0.5f, 1), Vector2(0, -6), Vector2(200, 44)), "0", 30,
                                   TextAnchor::MiddleCenter, false, Color(0.75f, 0.65f, 1.0f, 1));
    xp->playerXpText = ui::label(ui::place("Total", rect, Vector2(0.5f, 1), Vector2(250, -6), Vector2(200, 32)), "0", 22,
                                 TextAnchor::MiddleRight, false, kMuted);
    return xp;
}

// The highlight of a star won in this run: it breathes, on real time.
std::shared_ptr<Material> shineMaterial() {
    auto material = Material::create("UI/Scalable");
    material->setName("StarShine");
    material->setColor(Color(1.0f, 0.97f, 0.85f, 1));
    // Minus one loop count means endless, and Yoyo runs each second pass backwards: 0.6 seconds up
    // to 1.12 and 0.6 back, 1.2 for a full breath. SetUpdate(true) keeps it moving when the time
    // scale is zero.
    tween::DOFloat(material.get(), 1.12f, "_Scale", 0.6f)->SetLoops(-1, tween::LoopType::Yoyo)->SetEase(tween::Ease::InOutSine)->SetUpdate(true);
    return material;
}

// Fills the success fields of the results handler, which must therefore exist already, and returns
// the screen switched off. The canvas is needed only to pass on to the experience bar.
GameObject* successScreen(game::ResultsScreenHandler* results, Transform* root, Canvas* canvas) {
    RectTransform* screen = ui::stretch("SuccessScreen", root);
    ui::panel(screen, ui::kBackdrop);
    RectTransform* w = window(screen, Vector2(1080, 640), kGold);
    ui::label(ui::place("Title", w, Vector2(0.5f, 1), Vector2(0, -50), Vector2(900, 64)), "MISSION_COMPLETED", 46,
              TextAnchor::MiddleCenter, true, kGold);

    // Rows are 96 apart and 84 high, leaving a gap of 12: row 0 is at -140, row 1 at -236, row 2
    // at -332. The count comes from the handler, so its array and the rows stay in step.
    for (int i = 0; i < game::ResultsScreenHandler::kStarRows; ++i)
        results->starContainers[static_cast<std::size_t>(i)] = starRow(w, i, -140.0f - 96.0f * static_cast<float>(i));

    results->totalCoins = rewardLine(w, "Coins", "Coin", -140);
    results->totalGems = rewardLine(w, "Gems", "Gem", -216);

    // The multiplier: for a video, or for gems (their price on the button).
    auto multiplier = [&](const char* name, const char* caption, Ref<Button>& video, Ref<game::DisableableButton>& gems,
                          Ref<Text>& price) {
        Button* v = iconButton(w, std::string(name) + "Video", Vector2(1, 1), Vector2(-250, -306), Vector2(260, 70), "Ad",
                               caption, false, Color(0.9f, 0.6f, 0.1f, 1));
        v->gameObject()->setActive(false);
        video = v;
        Text* priceLabel = nullptr;
        Button* g = iconButton(w, std::string(name) + "Gems", Vector2(1, 1), Vector2(-250, -306), Vector2(260, 70), "Gem",
                               "1", false, Color(0.15f, 0.45f, 0.65f, 1), &priceLabel);
        // On the gem button the main label carries the price, so the multiplier needs a label of
        // its own at the right edge. On the video button the caption is the main label.
        ui::label(ui::place("Multiplier", g->transform(), Vector2(1, 0.5f), Vector2(-40, 0), Vector2(70, 60)), caption, 30,
                  TextAnchor::MiddleCenter, false, kGold);
        // Replaces the position iconButton gave the label, and does not add to it: the price goes
        // from 21 right of the centre to 10 left of it, away from the multiplier.
        priceLabel->transform()->setLocalPosition(Vector3(-10, 0, 0));
        gems = g->gameObject()->addComponent<game::DisableableButton>();
        g->gameObject()->setActive(false);
        price = priceLabel;
    };
    multiplier("DoubleCoins", "x2", results->doubleCoinsButton, results->doubleCoinsButtonGems,
               results->doubleCoinsButtonGemsAmountLabel);
    multiplier("TrippleCoins", "x3", results->trippleCoinsButton, results->trippleCoinsButtonGems,
               results->trippleCoinsButtonGemsAmountLabel);

    // Same height as the coins line and laid over its right end, so it reads as a mark on that
    // amount. It is created after the line, which keeps it in front, and stays hidden until the
    // handler shows it.
    RectTransform* badge = ui::place("MultiplierBadge", w, Vector2(1, 1), Vector2(-90, -140), Vector2(76, 48));
    ui::panel(badge, ui::kAccent)->raycastTarget = false;
    ui::label(ui::stretch("Label", badge), "x2", 30, TextAnchor::MiddleCenter, false);
    badge->gameObject()->setActive(false);
    results->doubleCoinsInfo = badge->gameObject();

    results->xpLevelProgressHandler = experienceBar(w, canvas);

    // Replay shows only while a star is missing: the row centres what it holds.
    RectTransform* buttons = ui::place("Buttons", w, Vector2(0.5f, 0), Vector2(0, 52), Vector2(700, 70));
    auto* row = buttons->gameObject()->addComponent<HorizontalLayoutGroup>();
    row->spacing = 40;
    row->childAlignment = TextAnchor::MiddleCenter;
    // With control and expansion both off, the group only positions the buttons and they keep
    // their 300 by 70 size. Together they take 300 + 40 + 300 = 640 of the 700 width; with replay
    // hidden, continue moves to the middle.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    Button* replay = iconButton(buttons, "ReplayButton", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(300, 70), "Back",
                                "RESULTS_REPLAY", true, ui::kButton);
    results->replayButton = replay->gameObject();
    Button* next = ui::button(ui::place("SuccessScreenContinueButton", buttons, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(300, 70)),
                              "RESULTS_CONTINUE", true, ui::kAccent);
    // The same button is stored twice, as the button and, on the next line, as its object; both
    // fields must keep pointing at one widget.
    results->continueButton = next;
    results->SuccessScreenContinueButton = next->gameObject();
    // One material is made for the screen, so every star drawn with it breathes in step. Storing
    // the shared pointer keeps the material alive after this function returns.
    results->shineMaterial = shineMaterial();
    screen->gameObject()->setActive(false);
    return screen->gameObject();
}

// The first panel of a success: a banner across the screen; a tap anywhere goes on.
GameObject* victoryPanel(Transform* root) {
    RectTransform* panel = ui::stretch("VictoryPanel", root);
    Image* backdrop = ui::panel(panel, Color(0, 0, 0, 0.55f));
    auto* button = panel->gameObject()->addComponent<Button>();
    // The full-screen backdrop is the button's graphic, which makes the whole screen the tap area.
    // The banner and its strips turn raycasts off so that taps on them still reach it.
    button->setTargetGraphic(backdrop);
    // A canvas group gives the panel and all its children a single alpha, so they can fade as one.
    panel->gameObject()->addComponent<CanvasGroup>();
    RectTransform* banner = ui::place("Banner", panel, Vector2(0.5f, 0.5f), Vector2(0, 20), Vector2(1280, 170));
    ui::panel(banner, ui::kPanel)->raycastTarget = false;
    ui::panel(ui::place("Top", banner, Vector2(0.5f, 1), Vector2(0, -4), Vector2(1280, 8)), kGold)->raycastTarget = false;
    ui::panel(ui::place("Bottom", banner, Vector2(0.5f, 0), Vector2(0, 4), Vector2(1280, 8)), kGold)->raycastTarget = false;
    // Running from -1 to 1 gives the offsets directly: x is -110, 0 and 110, and the names are
    // Star1 to Star3. The middle star is larger, 96 against 72, and sits 14 higher.
    for (int i = -1; i <= 1; ++i)
        icon(banner, "Star" + std::to_string(i + 2), "Star", Vector2(0.5f, 1), Vector2(110.0f * static_cast<float>(i), i == 0 ? 10.0f : -4.0f),
             i == 0 ? Vector2(96, 96) : Vector2(72, 72));
    ui::label(ui::place("Title", banner, Vector2(0.5f, 0.5f), Vector2(0, -20), Vector2(1100, 90)), "RESULTS_VICTORY", 72,
              TextAnchor::MiddleCenter, true, kGold);
    ui::label(ui::place("Tap", panel, Vector2(0.5f, 0), Vector2(0, 110), Vector2(800, 40)), "RESULTS_TAP_TO_CONTINUE", 26,
              TextAnchor::MiddleCenter, true, kMuted);
    panel->gameObject()->setActive(false);
    return panel->gameObject();
}

// ---- failure ----

game::FailureScreenHandler* failureScreen(Transform* root) {
    // The handler lives on the screen object itself, so the object switched off at the end is also
    // the one the returned handler belongs to.
    RectTransform* screen = ui::stretch("FailureScreen", root);
    ui::panel(screen, Color(0.08f, 0, 0, 0.65f));
    auto* failure = screen->gameObject()->addComponent<game::FailureScreenHandler>();
    RectTransform* w = window(screen, Vector2(760, 460), kFail);
    ui::label(ui::place("Title", w, Vector2(0.5f, 1), Vector2(0, -60), Vector2(700, 70)), "MISSION_FAILED", 50,
              TextAnchor::MiddleCenter, true, kFail);
    Image* skull = icon(w, "Skull", "Skull", Vector2(0.5f, 1), Vector2(0, -150), Vector2(84, 84));
    skull->setColor(Color(0.85f, 0.85f, 0.85f, 1));

    // One revive offer shows at a time, above the two ways out.
    Button* usable = iconButton(w, "ReviveForUsableRevive", Vector2(0.5f, 0.5f), Vector2(0, -50), Vector2(360, 84), "Revive",
                                "MISSION_REVIVE", true, Color(0.2f, 0.6f, 0.3f, 1));
    // The extra component goes on the same object as the button, and the handler keeps that
    // component, not the button. The gem offer does the same, while the video offer is stored as a
    // plain button.
    failure->ReviveForUsableRevive = usable->gameObject()->addComponent<game::DisableableButton>();
    Text* price = nullptr;
    Button* gems = iconButton(w, "ReviveForHCButton", Vector2(0.5f, 0.5f), Vector2(0, -50), Vector2(360, 84), "Gem", "5", false,
                              Color(0.15f, 0.45f, 0.65f, 1), &price);
    ui::label(ui::place("Caption", gems->transform(), Vector2(1, 0.5f), Vector2(-100, 0), Vector2(160, 60)), "MISSION_REVIVE", 28,
              TextAnchor::MiddleCenter, true);
    // The price moves to 70 left of the centre, leaving the right half of the 360-wide button to
    // the caption, whose 160 width is centred 80 right of the middle.
    price->transform()->setLocalPosition(Vector3(-70, 0, 0));
    failure->ReviveForHCButton = gems->gameObject()->addComponent<game::DisableableButton>();
    failure->ReviveForHCAmountText = price;
    Button* video = iconButton(w, "ReviveForVideoButton", Vector2(0.5f, 0.5f), Vector2(0, -50), Vector2(360, 84), "Ad",
                               "MISSION_REVIVE", true, Color(0.9f, 0.6f, 0.1f, 1));
    failure->ReviveForVideoButton = video;
    // All three offers occupy the same place in the window, so they start hidden and the handler
    // has to turn on the one that applies.
    for (Button* b : {usable, gems, video}) b->gameObject()->setActive(false);

    failure->restartButton = ui::button(ui::place("RetryButton", w, Vector2(0.5f, 0), Vector2(-150, 64), Vector2(260, 70)),
                                        "MISSION_RETRY", true, ui::kAccent);
    failure->continueButton = ui::button(ui::place("DeclineButton", w, Vector2(0.5f, 0), Vector2(150, 64), Vector2(260, 70)),
                                         "MAIN_MENU_BUTTON", true, ui::kButton);

    // A child of the screen, not of the window, so it stays at the bottom edge of the display. It
    // starts hidden, and the handler holds the object to show it.
    RectTransform* hint = ui::place("Hint", screen, Vector2(0.5f, 0), Vector2(0, 70), Vector2(900, 60));
    ui::panel(hint, Color(0.06f, 0.07f, 0.09f, 0.9f))->raycastTarget = false;
    icon(hint, "Icon", "Info", Vector2(0, 0.5f), Vector2(36, 0), Vector2(40, 40));
    ui::label(ui::place("Text", hint, Vector2(0.5f, 0.5f), Vector2(24, 0), Vector2(800, 56)), "FAILURE_HINT", 22,
              TextAnchor::MiddleCenter, true);
    hint->gameObject()->setActive(false);
    failure->Hint = hint->gameObject();
    screen->gameObject()->setActive(false);
    return failure;
}

// Takes the transform of the object that carries the Canvas component, since the component is
// looked up on that very object. The handler is added first because successScreen writes into it.
game::ResultsScreenHandler* resultsScreen(Transform* canvas) {
    RectTransform* root = ui::stretch("ResultsScreen", canvas);
    auto* results = root->gameObject()->addComponent<game::ResultsScreenHandler>();
    results->victoryPanel = victoryPanel(root);
    results->successScreen = successScreen(results, root, canvas->gameObject()->getComponent<Canvas>());
    // The three screens are children of one root and each starts hidden, as the root does. To see
    // one of them, both the root and that child must be active.
    results->failureScreen = failureScreen(root);
    results->passiveTokensChest = Resources::load<game::TokenCurrencyChest>("Config/TokenCurrencyChests/MISSION_CHEST");
    // Over every other screen: continue hands it the mission's chest.
    results->chestOpeningPanel = buildChestOpeningPanel(canvas);
    // Off until the mission ends: it wakes (and starts its sounds) when it first shows.
    root->gameObject()->setActive(false);
    return results;
}

} // namespace

EndScreens buildEndScreens(game::LevelController* level, Transform* canvas) {
    EndScreens screens;
    // The pause side has to come first: it shares the canvas with the results, and the reverse
    // order would draw the pause overlay above the end screens.
    screens.pause = pauseOverlay(level, canvas);
    screens.results = resultsScreen(canvas);
    // Without a level the screens are still built and returned; just the links from the level to
    // them are left out.
    if (level) {
        level->pauseScreen = screens.pause;
        level->resultsScreen = screens.results;
    }
    return screens;
}

// Adds the heads-up display's objects to the list the results handler hides. Call it once those
// objects exist: a name not found at that moment is skipped and not looked for again. A null
// handler does nothing, and a second call would append the same objects twice.
void hideUnderEndScreens(game::ResultsScreenHandler* results, Transform* canvas) {
    if (!results) return;
    // These must match the object names exactly, such as the PauseButton made in pauseOverlay;
    // renaming an object without changing this list leaves it visible behind the end screens.
    for (const char* name : {"PauseButton", "SkillSlots", "ObjectivePanels", "JoystickPlacer", "TargetAimJoystickWrapper",
                             "DeveloperShortcuts", "TalkingPortraits"})
        if (Transform* t = canvas->find(name)) results->objectsToHide.emplace_back(t->gameObject());
}

} // namespace hm::content::game_scene
