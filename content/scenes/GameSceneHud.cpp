#include <string>

#include "content/scenes/GameSceneParts.h"
#include "content/scenes/SceneUi.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/combat/HealthHandler.h"
#include "game/mission/LevelController.h"
#include "game/presentation/CrystalsGameplayHandler.h"
#include "game/presentation/CurrencyGameplayHandler.h"
#include "game/presentation/FailureScreenHandler.h"
#include "game/presentation/FullScreenCountDownHandler.h"
#include "game/presentation/TextBoxHandler.h"
#include "engine/ui/CanvasGroup.h"
#include "game/presentation/HealthBar.h"
#include "game/presentation/IngameTextHandler.h"
#include "game/presentation/PauseScreenHandler.h"
#include "game/presentation/ResultsScreenHandler.h"

namespace hm::content::game_scene {

namespace {

using game::CurrencyGameplayHandler;

// A counter at the top left: a coloured chip and a number.
Text* counter(Transform* canvas, const std::string& name, float y, Color chip) {
    RectTransform* rect = ui::place(name, canvas, Vector2(0, 1), Vector2(110, y), Vector2(180, 44));
    ui::panel(rect, Color(0, 0, 0, 0.35f));
    ui::panel(ui::place("Chip", rect, Vector2(0, 0.5f), Vector2(22, 0), Vector2(28, 28)), chip);
    return ui::label(ui::place("Amount", rect, Vector2(0, 0.5f), Vector2(105, 0), Vector2(120, 40)), "0", 26,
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

game::HealthBar* heroHealthBar(Transform* canvas) {
    RectTransform* root = ui::place("PlayerHealthBar", canvas, Vector2(0.5f, 1), Vector2(0, -40), Vector2(420, 34));
    ui::panel(root, Color(0, 0, 0, 0.5f));
    auto* bar = root->gameObject()->addComponent<game::HealthBar>();
    bar->decreaseImage = filled(ui::stretch("Decrease", root, 3), Color(0.95f, 0.85f, 0.3f, 1));
    bar->fillImage = filled(ui::stretch("Fill", root, 3), Color(0.3f, 0.85f, 0.35f, 1));
    bar->healthText = ui::label(ui::stretch("Value", root), "", 22, TextAnchor::MiddleCenter, false);
    return bar;
}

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

void buildMissionHud(game::LevelController* level, Transform* canvas, GameObject* hero) {
    Transform* hud = ui::stretch("Hud", canvas);

    auto* gems = hud->gameObject()->addComponent<CurrencyGameplayHandler>();
    gems->currency = CurrencyGameplayHandler::Currency::Gems;
    gems->label = counter(hud, "GemsCounter", -40, Color(0.25f, 0.85f, 0.95f, 1));
    GameObject* revivesGo = ui::place("RevivesHolder", hud, Vector2(0, 1), Vector2(0, 0), Vector2(0, 0))->gameObject();
    auto* revives = revivesGo->addComponent<CurrencyGameplayHandler>();
    revives->currency = CurrencyGameplayHandler::Currency::UsableRevives;
    revives->label = counter(hud, "RevivesCounter", -92, Color(0.95f, 0.35f, 0.4f, 1));
    GameObject* crystalsGo = ui::place("CrystalsHolder", hud, Vector2(0, 1), Vector2(0, 0), Vector2(0, 0))->gameObject();
    auto* crystals = crystalsGo->addComponent<game::CrystalsGameplayHandler>();
    crystals->label = counter(hud, "CrystalsCounter", -144, Color(0.7f, 0.45f, 0.95f, 1));
    crystals->label->setText("0/4");

    // The hero's message box: a dark strip that widens with the typed text.
    RectTransform* messageBase = ui::place("HeroMessageBase", hud, Vector2(0.5f, 0.5f), Vector2(0, 140), Vector2(0, 56));
    ui::panel(messageBase, Color(0.04f, 0.05f, 0.06f, 0.6f));
    Text* message = ui::label(ui::place("HeroMessage", messageBase, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(900, 56)),
                              "", 34, TextAnchor::MiddleCenter, false, ui::kText);
    messageBase->gameObject()->setActive(false);

    game::HealthBar* heroBar = heroHealthBar(hud);
    if (hero) {
        auto* text = hero->getComponent<game::IngameTextHandler>();
        if (!text) text = hero->addComponent<game::IngameTextHandler>();
        text->targetText = message;
        text->textBase = messageBase;
        if (auto* health = hero->getComponent<game::HealthHandler>(); health && !health->healthBar) {
            health->healthBar = heroBar;
            health->healthBarRoot = heroBar->gameObject();
        }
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
        level->hcCounter = gems;
        level->usableRevivesCounter = revives;
        level->crystalsCounter = crystals;
        level->pauseScreen = pause;
        level->resultsScreen = results;
    }
}

} // namespace hm::content::game_scene
