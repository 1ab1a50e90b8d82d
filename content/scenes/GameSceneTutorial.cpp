/*
 * Builds the objects that the first missions' lessons show and links them to a
 * GameplayTutorialManager. The helpers make the film stripes, the arrow round the movement stick
 * and the hold-the-device picture; buildGameplayTutorial adds the hand on its own canvas and the
 * overlay, then fills in the manager's fields. Parts made by other builders are looked up by path
 * under the canvas, once, while this runs, so they must already exist under those names. The
 * stripes, stick arrow, hand canvas and device picture start switched off, and the lesson scripts
 * start disabled.
 */
#include <string>

#include "content/scenes/GameSceneParts.h"
#include "content/scenes/SceneUi.h"
#include "content/scenes/TutorialOverlay.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/tutorials/CinemaStripes.h"
#include "game/menus/tutorials/TalkingPortraits.h"
#include "game/menus/tutorials/TutorialHandHandler.h"
#include "game/menus/tutorials/TutorialManager.h"
#include "game/menus/widgets/Typewriter.h"
#include "game/mission/LevelController.h"
#include "game/mission/TargetAimJoystickHandler.h"
#include "game/mission/WeaponSwitchHandler.h"
#include "game/mission/tutorials/GameplayTutorialManager.h"
#include "game/presentation/PauseScreenHandler.h"

namespace hm::content::game_scene {

namespace {

const Color kSkin(0.96f, 0.82f, 0.68f, 1);
const Color kStripe(0.02f, 0.02f, 0.03f, 0.92f);

// Picture that takes no presses, so that pieces made with it can lie over the controls without
// blocking them.
Image* sprite(RectTransform* rect, const char* name, Color color) {
    Image* image = ui::panel(rect, color);
    image->setSprite(SpriteAtlas::get(name));
    image->raycastTarget = false;
    return image;
}

// The film stripes with the caption on the lower one. They take no presses: the controls under
// the lower stripe keep working.
game::TalkingPortraits* buildStripes(Transform* canvas) {
    RectTransform* root = ui::stretch("TalkingPortraits", canvas);
    // Each stripe's centre lies half its height from the screen edge, so the top one covers the
    // upper 72 units and the bottom one the lower 80. The great width keeps their ends out of
    // sight on wide screens.
    RectTransform* top = ui::place("TopStripe", root, Vector2(0.5f, 1), Vector2(0, -36), Vector2(4000, 72));
    ui::panel(top, kStripe)->raycastTarget = false;
    RectTransform* bottom = ui::place("BottomStripe", root, Vector2(0.5f, 0), Vector2(0, 40), Vector2(4000, 80));
    ui::panel(bottom, kStripe)->raycastTarget = false;
    Text* caption = ui::label(ui::place("Caption", bottom, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(1100, 72)), "", 32,
                              TextAnchor::MiddleCenter, false, ui::kText);
    caption->raycastTarget = false;
    auto* portraits = root->gameObject()->addComponent<game::TalkingPortraits>();
    for (RectTransform* stripe : {top, bottom}) {
        // A group's alpha applies to everything beneath it, so the lower stripe and its caption
        // can fade as one. Just the stripes are switched off; the root that carries
        // TalkingPortraits stays active.
        auto* group = stripe->gameObject()->addComponent<CanvasGroup>();
        group->blocksRaycasts = false;
        stripe->gameObject()->setActive(false);
    }
    portraits->TopStripe = top->gameObject()->getComponent<CanvasGroup>();
    portraits->BottomStripe = bottom->gameObject()->getComponent<CanvasGroup>();
    portraits->BottomFadeText = caption;
    return portraits;
}

// The arrow that circles the movement stick toward the first objective; its picture bobs.
GameObject* buildStickArrow(Transform* canvas, GameObject** imageOut) {
    // Under the stick, the arrow is centred on it and moves along with it; when the path isn't
    // found, it ends up in the middle of the canvas. The caller must pass a valid imageOut, which
    // is written without a check.
    Transform* parent = canvas;
    if (Transform* stick = canvas->find("JoystickPlacer/Joystick")) parent = stick;
    RectTransform* arrow = ui::place("JoystickTutorialArrow", parent, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(10, 10));
    // Turning the arrow swings this offset round its centre at a radius of 135: after a turn of 90
    // degrees the picture goes from (0, 135) to (-135, 0). The bobbing belongs to the picture
    // inside, so it doesn't disturb the direction or the radius.
    RectTransform* offset = ui::place("Offset", arrow, Vector2(0.5f, 0.5f), Vector2(0, 135), Vector2(10, 10));
    RectTransform* image = ui::place("JoystickArrowImage", offset, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(70, 60));
    sprite(image, "TutorialStickArrow", ui::kAccent);
    arrow->gameObject()->setActive(false);
    *imageOut = image->gameObject();
    return arrow->gameObject();
}

// "Hold your phone like this": a phone on its side gripped by two thumbs, with its line.
RectTransform* buildHoldDeviceIcon(Transform* canvas) {
    // High above the hero, who stands in the middle of the screen.
    RectTransform* root = ui::place("HoldDeviceIcon", canvas, Vector2(0.5f, 1), Vector2(0, -190), Vector2(200, 140));
    sprite(root, "HoldDevicePhone", Color::white());
    // The creation order is the drawing order: the phone, its screen, then the thumbs over both.
    RectTransform* screen = ui::place("Screen", root, Vector2(0.5f, 0.5f), Vector2(0, 12), Vector2(156, 84));
    sprite(screen, "White", Color(0.15f, 0.18f, 0.22f, 1));
    // The phone is 200 wide, so its sides are at -100 and 100. A thumb 36 wide centred at 86
    // covers 68 to 104 and so wraps over the side. The sign of x also picks the name.
    for (float x : {-86.0f, 86.0f}) {
        RectTransform* thumb = ui::place(x < 0 ? "ThumbLeft" : "ThumbRight", root, Vector2(0.5f, 0.5f), Vector2(x, -10),
                                         Vector2(36, 48));
        sprite(thumb, "TutorialHandPart", kSkin);
    }
    // Hangs below the picture: centred 24 under its lower edge and 36 high, the line covers 6 to
    // 42 beneath the phone.
    ui::label(ui::place("Label", root, Vector2(0.5f, 0), Vector2(0, -24), Vector2(420, 36)), "TUTORIAL_HOLD_DEVICE", 24,
              TextAnchor::MiddleCenter, true, ui::kText)
        ->raycastTarget = false;
    root->gameObject()->setActive(false);
    return root;
}

} // namespace

void buildGameplayTutorial(game::LevelController* level, Transform* canvas, GameObject* hero) {
    (void)hero;
    // The hand's canvas draws above the controls lifted over the overlay's fade.
    Transform* handCanvas = ui::canvas("TutorialHandCanvas", 100);
    // Canvases are compared by sorting layer before their order within it, so the order given
    // above counts just among canvases of this layer.
    handCanvas->gameObject()->getComponent<Canvas>()->sortingLayerName = game::TutorialManager::kLiftedSortingLayer;
    game::TutorialHandHandler* hand = buildTutorialHand(handCanvas);
    handCanvas->gameObject()->setActive(false);

    game::TalkingPortraits* stripes = buildStripes(canvas);
    GameObject* arrowImage = nullptr;
    GameObject* arrow = buildStickArrow(canvas, &arrowImage);
    RectTransform* hold = buildHoldDeviceIcon(canvas);
    // The overlay is given the same hand that was built on the separate canvas, so there is one
    // hand for both.
    buildTutorialOverlay(canvas, hand);

    GameObject* go = GameObject::create("GameplayTutorialManager");
    auto* manager = go->addComponent<game::GameplayTutorialManager>();
    // This is the whole canvas, not the hand inside it, because the canvas is what was switched
    // off above.
    manager->HandIndicator = handCanvas->gameObject();
    manager->JoystickTutorialArrow = arrow;
    manager->JoystickArrowImage = arrowImage;
    // The button comes through the level, so the pause screen has to be linked to it beforehand;
    // without a level or a pause screen the field is left untouched.
    if (level && level->pauseScreen) manager->PauseButton = level->pauseScreen->pauseButton.get();
    // buildObjectivePanels creates this path. The cast gives null if the object found has a plain
    // Transform instead of a RectTransform.
    if (Transform* tracker = canvas->find("ObjectivePanels/ObjectivesTracker"))
        manager->ObjectivesTracker = dynamic_cast<RectTransform*>(tracker);
    manager->TalkingPortraits = stripes;
    if (Transform* swap = canvas->find("Hud/WeaponSwitchButton"))
        manager->WeaponSwitchHandler = swap->gameObject()->getComponent<game::WeaponSwitchHandler>();
    // The wrapper stands for the attack button as a whole, while the aim handler is taken from its
    // child; each is looked up separately, so one can be missing without affecting the other.
    if (Transform* attack = canvas->find("TargetAimJoystickWrapper")) manager->AttackButton = attack->gameObject();
    if (Transform* aim = canvas->find("TargetAimJoystickWrapper/TargetAimJoystickActiveElement"))
        manager->TargetAimJoystickHandler = aim->gameObject()->getComponent<game::TargetAimJoystickHandler>();
    manager->HoldDeviceIcon = hold;
    // The scripts wait switched off until the manager picks the ones this mission teaches.
    manager->TutorialBasicGameplay = go->addComponent<game::TutorialBasicGameplay>();
    manager->TutorialMedKitGameplay = go->addComponent<game::TutorialMedkitGameplay>();
    manager->TutorialSecondMission = go->addComponent<game::TutorialSecondMission>();
    // The scripts share one object with the manager, so they are disabled one by one; switching
    // off the object would stop the manager too.
    manager->TutorialBasicGameplay->setEnabled(false);
    manager->TutorialMedKitGameplay->setEnabled(false);
    manager->TutorialSecondMission->setEnabled(false);
}

} // namespace hm::content::game_scene
