// The live-event run's part of the "Game" scene: the run controller with its HUD layer (the
// modes' widgets, the centre text, the reward banner), the arrow to the closest enemy and the
// run's end panels. Outside a live-event run the controller and the arrow switch themselves off.
#include <string>

#include "content/scenes/GameSceneParts.h"
#include "content/scenes/SceneUi.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/liveevents/AddSelfToObjectsToHide.h"
#include "game/liveevents/IndicateClosestEnemy.h"
#include "game/liveevents/LiveEventFailScreenController.h"
#include "game/liveevents/LiveEventModeController.h"
#include "game/liveevents/LiveEventSuccessScreenController.h"
#include "game/liveevents/WaveClearedPanelHandler.h"

namespace hm::content::game_scene {

namespace {

const Color kGold{1.0f, 0.84f, 0.31f, 1};
const Color kFail{0.85f, 0.25f, 0.22f, 1};
const Color kMuted{0.62f, 0.64f, 0.68f, 1};

Image* picture(RectTransform* rect, const std::string& sprite, Color tint) {
    Image* image = ui::panel(rect, tint);
    image->setSprite(SpriteAtlas::get(sprite));
    image->raycastTarget = false;
    return image;
}

// The banner that announces a reward won during the run, under the centre text.
game::WaveClearedPanelHandler* buildRewardBanner(Transform* hud) {
    RectTransform* root = ui::place("WaveClearedPanel", hud, Vector2(0.5f, 0.5f), Vector2(0, -40), Vector2(420, 110));
    root->gameObject()->addComponent<CanvasGroup>()->blocksRaycasts = false;
    ui::panel(root, Color(0.07f, 0.08f, 0.10f, 0.85f))->raycastTarget = false;
    auto* banner = root->gameObject()->addComponent<game::WaveClearedPanelHandler>();
    RectTransform* reward = ui::place("Reward", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(400, 100));
    banner->Reward = reward->gameObject();
    RectTransform* iconRect = ui::place("RewardIcon", reward, Vector2(0.5f, 0.5f), Vector2(-60, 0), Vector2(72, 72));
    iconRect->gameObject()->addComponent<CanvasGroup>()->blocksRaycasts = false;
    banner->RewardIcon = picture(iconRect, "Coin", Color::white());
    banner->RewardAmountTexts.emplace_back(ui::label(ui::place("Amount", reward, Vector2(0.5f, 0.5f), Vector2(50, 0),
                                                               Vector2(160, 60)),
                                                     "", 42, TextAnchor::MiddleLeft, false, kGold));
    banner->rewardIconCoins = SpriteAtlas::get("Coin");
    banner->rewardIconGems = SpriteAtlas::get("Gem");
    banner->rewardIconRankPoints = SpriteAtlas::get("Trophy");
    banner->rewardIconKeyA = SpriteAtlas::get("KeyBronze");
    banner->rewardIconKeyB = SpriteAtlas::get("KeySilver");
    banner->rewardIconKeyC = SpriteAtlas::get("KeyGold");
    root->gameObject()->setActive(false);
    return banner;
}

RectTransform* endWindow(Transform* parent, const std::string& name, const std::string& title, Color accent) {
    RectTransform* base = ui::stretch(name, parent);
    ui::panel(base, ui::kBackdrop);
    RectTransform* w = ui::place("Window", base, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(560, 400));
    ui::panel(w, ui::kPanel);
    ui::panel(ui::place("Accent", w, Vector2(0.5f, 1), Vector2(0, -4), Vector2(560, 8)), accent)->raycastTarget = false;
    ui::label(ui::place("Title", w, Vector2(0.5f, 1), Vector2(0, -56), Vector2(520, 60)), title, 40, TextAnchor::MiddleCenter,
              true, accent);
    return w;
}

game::LiveEventSuccessScreenController* buildSuccessPanel(Transform* canvas) {
    RectTransform* w = endWindow(canvas, "LiveEventSuccessScreen", "LE_RUN_COMPLETE", kGold);
    auto* screen = w->parent()->gameObject()->addComponent<game::LiveEventSuccessScreenController>();
    screen->resultsBase = w->parent()->gameObject();
    ui::label(ui::place("ScoreCaption", w, Vector2(0.5f, 1), Vector2(0, -120), Vector2(400, 30)), "LE_YOUR_SCORE", 24,
              TextAnchor::MiddleCenter, true, kMuted);
    screen->ScoreText = ui::label(ui::place("Score", w, Vector2(0.5f, 1), Vector2(0, -170), Vector2(400, 70)), "", 56,
                                  TextAnchor::MiddleCenter, false);
    screen->HighScoreText = ui::label(ui::place("NewBest", w, Vector2(0.5f, 1), Vector2(0, -220), Vector2(400, 30)),
                                      "LE_NEW_BEST", 24, TextAnchor::MiddleCenter, true, kGold);
    ui::label(ui::place("BestCaption", w, Vector2(0.5f, 1), Vector2(-70, -260), Vector2(160, 30)), "LE_BEST_SCORE", 22,
              TextAnchor::MiddleRight, true, kMuted);
    screen->HighScoreValueText = ui::label(ui::place("Best", w, Vector2(0.5f, 1), Vector2(60, -260), Vector2(200, 30)), "",
                                           24, TextAnchor::MiddleLeft, false);
    screen->ContinueButton = ui::button(ui::place("ContinueButton", w, Vector2(0.5f, 0), Vector2(0, 56), Vector2(300, 64)),
                                        "RESULTS_CONTINUE", true, ui::kAccent);
    w->parent()->gameObject()->setActive(false);
    return screen;
}

game::LiveEventFailScreenController* buildFailPanel(Transform* canvas) {
    RectTransform* w = endWindow(canvas, "LiveEventFailScreen", "LE_RUN_FAILED", kFail);
    auto* screen = w->parent()->gameObject()->addComponent<game::LiveEventFailScreenController>();
    screen->resultsBase = w->parent()->gameObject();
    screen->failPanel = w->gameObject();
    screen->repeatButton = ui::button(ui::place("RepeatButton", w, Vector2(0.5f, 0), Vector2(0, 150), Vector2(300, 64)),
                                      "LE_PLAY_AGAIN", true, ui::kAccent);
    screen->backToMenuButton = ui::button(ui::place("MenuButton", w, Vector2(0.5f, 0), Vector2(0, 66), Vector2(300, 64)),
                                          "MAIN_MENU_BUTTON", true, ui::kButton);
    w->parent()->gameObject()->setActive(false);
    return screen;
}

// A flat red arrow head lying on the ground, pointing along its forward axis.
void buildClosestEnemyArrow() {
    GameObject* arrow = GameObject::create("ClosestEnemyArrow");
    for (int side : {-1, 1}) {
        GameObject* blade = GameObject::createPrimitive(PrimitiveType::Cube);
        blade->setName(side < 0 ? "Left" : "Right");
        blade->transform()->setParent(arrow->transform(), false);
        blade->transform()->setLocalPosition(Vector3(0.09f * static_cast<float>(side), 0, 0.12f));
        blade->transform()->setLocalRotation(Quaternion::euler(0, -35.0f * static_cast<float>(side), 0));
        blade->transform()->setLocalScale(Vector3(0.07f, 0.04f, 0.42f));
        if (auto* collider = blade->getComponent<Collider>()) destroyImmediate(collider);
        if (auto* r = blade->getComponent<MeshRenderer>()) r->material()->setColor(Color(0.95f, 0.22f, 0.18f, 1));
    }
    arrow->addComponent<game::IndicateClosestEnemy>();
}

} // namespace

game::LiveEventModeController* buildLiveEventController(Transform* canvas) {
    auto* controller = GameObject::create("LiveEventModeController")->addComponent<game::LiveEventModeController>();
    RectTransform* hud = ui::stretch("LiveEventHud", canvas);
    hud->gameObject()->addComponent<game::AddSelfToObjectsToHide>();
    controller->CanvasTransform = hud;
    if (GameObject* tpl = Resources::load<GameObject>("Prefabs/UI/LiveEvents/CenterInfo"))
        controller->centerInfo.centerInfoHandlerTemplate = tpl->getComponent<game::CenterInfoHandler>();
    controller->waveClearedPanelHandler = buildRewardBanner(hud);
    return controller;
}

void buildLiveEventRunParts(game::LiveEventModeController* controller, Transform* canvas, game::MapGenerator* city) {
    if (!controller) return;
    controller->MapGenerator = city;
    // The mission HUD's own controls go with the run's widgets while an end panel shows.
    for (const char* name : {"PauseButton", "SkillSlots", "JoystickPlacer", "TargetAimJoystickWrapper", "DeveloperShortcuts"})
        if (Transform* t = canvas->find(name)) controller->ObjectsToHide.emplace_back(t->gameObject());
    controller->liveEventSuccessScreenController = buildSuccessPanel(canvas);
    controller->liveEventFailScreenController = buildFailPanel(canvas);
    buildClosestEnemyArrow();
}

} // namespace hm::content::game_scene
