// The live-event run's part of the "Game" scene: the run controller with its HUD layer (the
// modes' widgets, the centre text, the reward banner), the arrow to the closest enemy and the
// run's end panels. Outside a live-event run the controller and the arrow switch themselves off.
#include <string>

#include "content/scenes/GameSceneParts.h"
#include "content/scenes/LiveEventEndScreens.h"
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

// Makes a picture that lets touches through to whatever lies beneath it. A white tint leaves the
// sprite in its own colours.
Image* picture(RectTransform* rect, const std::string& sprite, Color tint) {
    Image* image = ui::panel(rect, tint);
    image->setSprite(SpriteAtlas::get(sprite));
    image->raycastTarget = false;
    return image;
}

// The banner that announces a reward won during the run, under the centre text.
game::WaveClearedPanelHandler* buildRewardBanner(Transform* hud) {
    RectTransform* root = ui::place("WaveClearedPanel", hud, Vector2(0.5f, 0.5f), Vector2(0, -40), Vector2(420, 110));
    // The banner appears in mid-screen during play, so neither it nor its icon may take touches
    // meant for the controls.
    root->gameObject()->addComponent<CanvasGroup>()->blocksRaycasts = false;
    ui::panel(root, Color(0.07f, 0.08f, 0.10f, 0.85f))->raycastTarget = false;
    auto* banner = root->gameObject()->addComponent<game::WaveClearedPanelHandler>();
    RectTransform* reward = ui::place("Reward", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(400, 100));
    banner->Reward = reward->gameObject();
    RectTransform* iconRect = ui::place("RewardIcon", reward, Vector2(0.5f, 0.5f), Vector2(-60, 0), Vector2(72, 72));
    iconRect->gameObject()->addComponent<CanvasGroup>()->blocksRaycasts = false;
    // The coin is only the starting picture; the sprites assigned below give the handler one for
    // each kind of reward.
    banner->RewardIcon = picture(iconRect, "Coin", Color::white());
    // The handler takes a list of amount texts; this banner supplies a single one, empty until
    // there is a reward to show.
    banner->RewardAmountTexts.emplace_back(ui::label(ui::place("Amount", reward, Vector2(0.5f, 0.5f), Vector2(50, 0),
                                                               Vector2(160, 60)),
                                                     "", 42, TextAnchor::MiddleLeft, false, kGold));
    banner->rewardIconCoins = SpriteAtlas::get("Coin");
    banner->rewardIconGems = SpriteAtlas::get("Gem");
    banner->rewardIconRankPoints = SpriteAtlas::get("Trophy");
    banner->rewardIconKeyA = SpriteAtlas::get("KeyBronze");
    banner->rewardIconKeyB = SpriteAtlas::get("KeySilver");
    banner->rewardIconKeyC = SpriteAtlas::get("KeyGold");
    // Hidden once everything is wired. The controller reaches it through the returned pointer, so
    // it need not be found while inactive.
    root->gameObject()->setActive(false);
    return banner;
}

// A flat red arrow head lying on the ground, pointing along its forward axis.
void buildClosestEnemyArrow() {
    GameObject* arrow = GameObject::create("ClosestEnemyArrow");
    // The two blades mirror each other. The left one sits at x -0.09 and turns 35 degrees inward;
    // half its length of 0.42 carries its front end to about x 0.03, z 0.29, just past the middle,
    // so the blades overlap into a point. Its rear end lies near x -0.21, z -0.05. Changing the
    // angle, offset or length alone opens a gap at the tip or makes the blades cross.
    for (int side : {-1, 1}) {
        GameObject* blade = GameObject::createPrimitive(PrimitiveType::Cube);
        blade->setName(side < 0 ? "Left" : "Right");
        // Parented without keeping the world pose, so the position, rotation and scale set next
        // are relative to the arrow.
        blade->transform()->setParent(arrow->transform(), false);
        blade->transform()->setLocalPosition(Vector3(0.09f * static_cast<float>(side), 0, 0.12f));
        blade->transform()->setLocalRotation(Quaternion::euler(0, -35.0f * static_cast<float>(side), 0));
        blade->transform()->setLocalScale(Vector3(0.07f, 0.04f, 0.42f));
        // The primitive may come with a collider, which would let a mere marker block movement or
        // stop shots. It is removed at once, not at the end of the frame, so physics never gets to
        // see it.
        if (auto* collider = blade->getComponent<Collider>()) destroyImmediate(collider);
        if (auto* r = blade->getComponent<MeshRenderer>()) r->material()->setColor(Color(0.95f, 0.22f, 0.18f, 1));
    }
    // No pointer to the arrow is handed out; from here on this component alone runs it.
    arrow->addComponent<game::IndicateClosestEnemy>();
}

} // namespace

// The first of two steps: it makes the controller and its own HUD layer. The returned controller
// then goes to buildLiveEventRunParts, which adds the city, the controls to hide and the end
// panels.
game::LiveEventModeController* buildLiveEventController(Transform* canvas) {
    auto* controller = GameObject::create("LiveEventModeController")->addComponent<game::LiveEventModeController>();
    RectTransform* hud = ui::stretch("LiveEventHud", canvas);
    // The layer is not among the names collected in buildLiveEventRunParts; this component is
    // there to put it on the hide list.
    hud->gameObject()->addComponent<game::AddSelfToObjectsToHide>();
    controller->CanvasTransform = hud;
    // If the template can't be loaded, the controller keeps its centre text field as it was and
    // the rest of the layer is still built.
    if (GameObject* tpl = Resources::load<GameObject>("Prefabs/UI/LiveEvents/CenterInfo"))
        controller->centerInfo.centerInfoHandlerTemplate = tpl->getComponent<game::CenterInfoHandler>();
    controller->waveClearedPanelHandler = buildRewardBanner(hud);
    return controller;
}

// Call this after the mission HUD's controls are on the canvas. They are looked up by name, and
// one that is absent or renamed is skipped without a message, so it would stay visible behind an
// end panel. Call it once for each controller: a second call would list the controls again and
// create another set of panels and another arrow.
void buildLiveEventRunParts(game::LiveEventModeController* controller, Transform* canvas, game::MapGenerator* city) {
    // Without a controller nothing is built, not even the arrow.
    if (!controller) return;
    controller->MapGenerator = city;
    // The mission HUD's own controls go with the run's widgets while an end panel shows.
    for (const char* name : {"PauseButton", "SkillSlots", "JoystickPlacer", "TargetAimJoystickWrapper", "DeveloperShortcuts"})
        if (Transform* t = canvas->find(name)) controller->ObjectsToHide.emplace_back(t->gameObject());
    controller->liveEventSuccessScreenController = buildLiveEventSuccessScreen(canvas);
    controller->liveEventFailScreenController = buildLiveEventFailScreen(canvas);
    buildClosestEnemyArrow();
}

} // namespace hm::content::game_scene
