#include <string>

#include "content/scenes/GameSceneParts.h"
#include "content/scenes/SceneUi.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/AmmoHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/PlayerShootingHandler.h"
#include "game/mission/LevelController.h"
#include "game/presentation/CrystalsGameplayHandler.h"
#include "game/presentation/CurrencyGameplayHandler.h"
#include "game/presentation/FailureScreenHandler.h"
#include "game/presentation/FullScreenCountDownHandler.h"
#include "game/presentation/TextBoxHandler.h"
#include "engine/ui/CanvasGroup.h"
#include "game/presentation/DurationElement.h"
#include "game/presentation/HealthBar.h"
#include "game/presentation/HealthBarElement.h"
#include "game/presentation/IngameTextHandler.h"
#include "game/presentation/PauseScreenHandler.h"
#include "game/presentation/ResultsScreenHandler.h"

namespace hm::content::game_scene {

namespace {

using game::CurrencyGameplayHandler;

// A counter at the top left: what it counts as an icon and a caption, then the number.
Text* counter(Transform* canvas, const std::string& name, float y, const char* icon, const char* captionId) {
    RectTransform* rect = ui::place(name, canvas, Vector2(0, 1), Vector2(130, y), Vector2(220, 44));
    ui::panel(rect, Color(0, 0, 0, 0.35f));
    Image* image = ui::panel(ui::place("Icon", rect, Vector2(0, 0.5f), Vector2(24, 0), Vector2(32, 32)), Color::white());
    image->setSprite(SpriteAtlas::get(icon));
    image->raycastTarget = false;
    ui::label(ui::place("Caption", rect, Vector2(1, 0.5f), Vector2(-52, 0), Vector2(96, 40)), captionId, 18,
              TextAnchor::MiddleRight, true, Color(0.8f, 0.8f, 0.78f, 1));
    return ui::label(ui::place("Amount", rect, Vector2(0, 0.5f), Vector2(90, 0), Vector2(70, 40)), "0", 26,
                     TextAnchor::MiddleLeft, false);
}

// A filled image that empties from the right.
Image* filled(RectTransform* rect, Color color) {
    Image* image = ui::panel(rect, color);
    image->setType(Image::Type::Filled);
    image->setFillMethod(Image::FillMethod::Horizontal);
    image->setFillAmount(1.0f);
    return image;
}

// The hero's ammunition: a segmented bar at the bottom of the screen, its count beside it, and in
// the same place the machine gun's spin-up bar (the machine gun shows one or the other).
void ammunitionBars(Transform* hud, GameObject* hero) {
    auto* ammo = hero ? hero->getComponent<game::AmmoHandler>() : nullptr;
    if (!ammo) return;
    // Over the aim stick, where the thumb that fires is.
    RectTransform* root = ui::place("AmmoBarRoot", hud, Vector2(1, 0), Vector2(-215, 335), Vector2(360, 34));
    RectTransform* bar = ui::place("AmmoBar", root, Vector2(0.5f, 0.5f), Vector2(-30, 0), Vector2(300, 26));
    ui::panel(bar, Color(0.05f, 0.06f, 0.07f, 0.75f))->raycastTarget = false;
    Image* fill = filled(ui::stretch("Fill", bar, 3), Color(0.98f, 0.76f, 0.25f, 1));
    fill->raycastTarget = false;
    // The authored divider sits at the bar's left edge; the handler moves it and its copies onto
    // the segment boundaries.
    RectTransform* divider = ui::place("Divider", bar, Vector2(0, 0.5f), Vector2(0, 0), Vector2(4, 26));
    ui::panel(divider, Color(0.05f, 0.06f, 0.07f, 1))->raycastTarget = false;
    Text* count = ui::label(ui::place("AmmoText", root, Vector2(1, 0.5f), Vector2(-26, 0), Vector2(60, 34)), "0", 26,
                            TextAnchor::MiddleCenter, false, ui::kText);
    ammo->ammoBarRectTransform = bar;
    ammo->segmentsFillImage = fill;
    ammo->dividerImage = divider->gameObject()->getComponent<Image>();
    ammo->ammoText = count;

    if (auto* gun = hero->getComponent<game::PlayerShootingHandler>()) {
        RectTransform* spin = ui::place("MachineGunWarmUpBar", hud, Vector2(1, 0), Vector2(-245, 335), Vector2(300, 26));
        ui::panel(spin, Color(0.05f, 0.06f, 0.07f, 0.75f))->raycastTarget = false;
        auto* warmUp = spin->gameObject()->addComponent<game::HealthBar>();
        warmUp->fillImage = filled(ui::stretch("Fill", spin, 3), Color(0.45f, 0.8f, 1.0f, 1));
        warmUp->fillImage->raycastTarget = false;
        warmUp->healthText = ui::label(ui::place("Shots", spin, Vector2(1, 0.5f), Vector2(34, 0), Vector2(60, 34)), "",
                                       24, TextAnchor::MiddleCenter, false, ui::kText);
        spin->gameObject()->setActive(false);
        gun->machineGunWarmUpBar = warmUp;
    }
}

} // namespace

game::HealthBarElement* worldHealthBar(Transform* parent, const std::string& name, Vector2 size, Color fill,
                                       GameObject* owner) {
    RectTransform* root = ui::place(name, parent, Vector2(0, 0), Vector2(-1000, -1000), size);
    ui::panel(root, Color(0, 0, 0, 0.55f))->raycastTarget = false;
    auto* element = root->gameObject()->addComponent<game::HealthBarElement>();
    auto* bar = root->gameObject()->addComponent<game::HealthBar>();
    bar->decreaseImage = filled(ui::stretch("Decrease", root, 2), Color(0.95f, 0.85f, 0.3f, 1));
    bar->fillImage = filled(ui::stretch("Fill", root, 2), fill);
    bar->healthText = ui::label(ui::stretch("Value", root), "", static_cast<int>(size.y * 0.8f), TextAnchor::MiddleCenter,
                                false);
    bar->decreaseImage->raycastTarget = false;
    bar->fillImage->raycastTarget = false;
    element->healthBar = bar;
    if (owner) element->setOwner(owner);
    return element;
}

namespace {

game::FailureScreenHandler* failureScreen(Transform* canvas) {
    RectTransform* root = ui::stretch("FailureScreen", canvas);
    ui::panel(root, ui::kBackdrop);
    auto* failure = root->gameObject()->addComponent<game::FailureScreenHandler>();
    RectTransform* window = ui::place("Window", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(720, 380));
    ui::panel(window, ui::kPanel);
    ui::label(ui::place("Title", window, Vector2(0.5f, 1), Vector2(0, -60), Vector2(660, 70)), "MISSION_FAILED", 48,
              TextAnchor::MiddleCenter, true, ui::kAccent);
    failure->reviveButton = ui::button(ui::place("ReviveButton", window, Vector2(0.5f, 0), Vector2(-230, 70),
                                                 Vector2(200, 70)),
                                       "MISSION_REVIVE", true, ui::kAccent);
    failure->restartButton = ui::button(ui::place("RetryButton", window, Vector2(0.5f, 0), Vector2(0, 70),
                                                  Vector2(200, 70)),
                                        "MISSION_RETRY", true, ui::kButton);
    failure->continueButton = ui::button(ui::place("DeclineButton", window, Vector2(0.5f, 0), Vector2(230, 70),
                                                   Vector2(200, 70)),
                                         "MAIN_MENU_BUTTON", true, ui::kButton);
    root->gameObject()->setActive(false);
    return failure;
}

game::ResultsScreenHandler* resultsScreen(Transform* canvas, game::FailureScreenHandler* failure) {
    RectTransform* root = ui::stretch("ResultsScreen", canvas);
    auto* results = root->gameObject()->addComponent<game::ResultsScreenHandler>();
    results->failureScreen = failure;
    RectTransform* victory = ui::stretch("VictoryPanel", root);
    ui::panel(victory, ui::kBackdrop);
    RectTransform* window = ui::place("Window", victory, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(720, 380));
    ui::panel(window, ui::kPanel);
    ui::label(ui::place("Title", window, Vector2(0.5f, 1), Vector2(0, -60), Vector2(660, 70)), "MISSION_COMPLETED", 48,
              TextAnchor::MiddleCenter, true, ui::kAccent);
    results->continueButton = ui::button(ui::place("ContinueButton", window, Vector2(0.5f, 0), Vector2(0, 70),
                                                   Vector2(260, 70)),
                                         "MAIN_MENU_BUTTON", true, ui::kAccent);
    results->victoryPanel = victory->gameObject();
    victory->gameObject()->setActive(false);
    return results;
}

game::DurationElement* durationTemplate(Transform* parent) {
    RectTransform* root = ui::place("DurationElement", parent, Vector2(0, 0), Vector2(-1000, -1000), Vector2(90, 10));
    ui::panel(root, Color(0, 0, 0, 0.55f))->raycastTarget = false;
    auto* element = root->gameObject()->addComponent<game::DurationElement>();
    element->fillImage = filled(ui::stretch("Fill", root, 2), Color(0.4f, 0.8f, 1, 1));
    element->fillImage->raycastTarget = false;
    root->gameObject()->setActive(false);
    return element;
}

game::PauseScreenHandler* pauseScreen(Transform* canvas) {
    RectTransform* root = ui::stretch("PauseScreen", canvas);
    auto* pause = root->gameObject()->addComponent<game::PauseScreenHandler>();
    pause->pauseButton = ui::button(ui::place("PauseButton", root, Vector2(1, 1), Vector2(-60, -50), Vector2(80, 70)),
                                    "II", false, ui::kButton);
    RectTransform* panelRoot = ui::stretch("PausePanel", root);
    ui::panel(panelRoot, ui::kBackdrop);
    RectTransform* window = ui::place("Window", panelRoot, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(560, 340));
    ui::panel(window, ui::kPanel);
    ui::label(ui::place("Title", window, Vector2(0.5f, 1), Vector2(0, -55), Vector2(500, 70)), "MISSION_PAUSED", 44,
              TextAnchor::MiddleCenter, true, ui::kAccent);
    pause->resumeButton = ui::button(ui::place("ResumeButton", window, Vector2(0.5f, 0), Vector2(-130, 70),
                                               Vector2(220, 70)),
                                     "MISSION_RESUME", true, ui::kAccent);
    pause->menuButton = ui::button(ui::place("PauseMenuButton", window, Vector2(0.5f, 0), Vector2(130, 70),
                                             Vector2(220, 70)),
                                   "MAIN_MENU_BUTTON", true, ui::kButton);
    pause->screenRoot = panelRoot->gameObject();
    return pause;
}

} // namespace

void buildMissionHud(game::LevelController* level, Transform* canvas, GameObject* hero, int crystalsInMission,
                     Transform* worldBars) {
    Transform* hud = ui::stretch("Hud", canvas);

    auto* gems = hud->gameObject()->addComponent<CurrencyGameplayHandler>();
    gems->currency = CurrencyGameplayHandler::Currency::Gems;
    gems->label = counter(hud, "GemsCounter", -40, "Gem", "HUD_GEMS");
    GameObject* revivesGo = ui::place("RevivesHolder", hud, Vector2(0, 1), Vector2(0, 0), Vector2(0, 0))->gameObject();
    auto* revives = revivesGo->addComponent<CurrencyGameplayHandler>();
    revives->currency = CurrencyGameplayHandler::Currency::UsableRevives;
    revives->label = counter(hud, "RevivesCounter", -92, "Revive", "HUD_REVIVES");
    GameObject* crystalsGo = ui::place("CrystalsHolder", hud, Vector2(0, 1), Vector2(0, 0), Vector2(0, 0))->gameObject();
    auto* crystals = crystalsGo->addComponent<game::CrystalsGameplayHandler>();
    crystals->label = counter(hud, "CrystalsCounter", -144, "Crystal", "HUD_CRYSTALS");
    // The test ground hides no crystals: the counter shows once a map places some.
    crystals->setCrystalsInMission(crystalsInMission);


    // The hero's message box: a dark strip that widens with the typed text.
    RectTransform* messageBase = ui::place("HeroMessageBase", hud, Vector2(0.5f, 0.5f), Vector2(0, 140), Vector2(0, 56));
    ui::panel(messageBase, Color(0.04f, 0.05f, 0.06f, 0.6f));
    Text* message = ui::label(ui::place("HeroMessage", messageBase, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(900, 56)),
                              "", 34, TextAnchor::MiddleCenter, false, ui::kText);
    messageBase->gameObject()->setActive(false);

    if (hero) {
        auto* text = hero->getComponent<game::IngameTextHandler>();
        if (!text) text = hero->addComponent<game::IngameTextHandler>();
        text->targetText = message;
        text->textBase = messageBase;
        // The hero's bar rides above him like every actor's, so it never covers a target's bar.
        if (auto* health = hero->getComponent<game::HealthHandler>(); health && !health->healthBar) {
            game::HealthBarElement* element =
                worldHealthBar(worldBars, "PlayerHealthBar", Vector2(150, 22), Color(0.3f, 0.85f, 0.35f, 1), hero);
            health->healthBar = element->healthBar;
            health->healthBarRoot = element->gameObject();
        }
        ammunitionBars(hud, hero);
    }

    // The big count-down numbers, driven by interface and animation events: a shadowed outline
    // behind the number, invisible until a count starts.
    RectTransform* countRoot = ui::place("FullScreenCountDown", hud, Vector2(0.5f, 0.5f), Vector2(0, 40), Vector2(400, 260));
    auto* countGroup = countRoot->gameObject()->addComponent<CanvasGroup>();
    countGroup->setAlpha(0);
    countGroup->blocksRaycasts = false;
    Text* countOutline = ui::label(ui::place("Outline", countRoot, Vector2(0.5f, 0.5f), Vector2(4, -4), Vector2(400, 260)), "",
                                   180, TextAnchor::MiddleCenter, false, Color(0, 0, 0, 0.55f));
    Text* countText = ui::label(ui::place("Number", countRoot, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(400, 260)), "", 180,
                                TextAnchor::MiddleCenter, false, ui::kAccent);
    auto* countDown = countRoot->gameObject()->addComponent<game::FullScreenCountDownHandler>();
    countDown->CanvasGroupForAlphaAndScaleChange = countGroup;
    countDown->TextElement = countText;
    countDown->TextElementOutline = countOutline;

    // A text box that slides in from the left edge with a hint and away again on its button.
    GameObject* textBoxHolder = ui::stretch("TextBoxHolder", hud)->gameObject();
    RectTransform* box = ui::place("TextBox", textBoxHolder->transform(), Vector2(0, 0.5f), Vector2(0, -120), Vector2(520, 150));
    box->setPivot(Vector2(0, 0.5f));
    ui::panel(box, Color(0.06f, 0.07f, 0.09f, 0.85f));
    Text* boxText = ui::label(ui::place("Text", box, Vector2(0.5f, 0.5f), Vector2(0, 18), Vector2(480, 90)), "", 26,
                              TextAnchor::MiddleLeft, false, ui::kText);
    Button* boxButton = ui::button(ui::place("Confirm", box, Vector2(0.5f, 0), Vector2(0, 32), Vector2(180, 48)), "OK", false,
                                   ui::kAccent, nullptr);
    auto* textBox = textBoxHolder->addComponent<game::TextBoxHandler>();
    textBox->textBoxObj = box->gameObject();
    textBox->textBoxText = boxText;
    textBox->confirmButton = boxButton;
    boxButton->onClick.addListener(textBox, &game::TextBoxHandler::dismissText);

    game::PauseScreenHandler* pause = pauseScreen(canvas);
    game::FailureScreenHandler* failure = failureScreen(canvas);
    game::ResultsScreenHandler* results = resultsScreen(canvas, failure);

    if (level) {
        // The templates the coordinator copies for actors that need a bar (spawned enemies, gear
        // with a timer): kept switched off beside the live bars.
        game::HealthBarElement* healthTemplate =
            worldHealthBar(worldBars, "HealthBarElement", Vector2(110, 16), Color(0.9f, 0.25f, 0.2f, 1), nullptr);
        healthTemplate->gameObject()->setActive(false);
        level->healthBarElement = healthTemplate;
        level->durationElement = durationTemplate(worldBars);
        level->hcCounter = gems;
        level->usableRevivesCounter = revives;
        level->crystalsCounter = crystals;
        level->pauseScreen = pause;
        level->resultsScreen = results;
    }
}

} // namespace hm::content::game_scene
