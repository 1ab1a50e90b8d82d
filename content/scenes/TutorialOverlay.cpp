/*
 * Builds two UI trees in code and wires them to their controllers. The hand is made first, since
 * its handler is passed into the overlay builder, which stores it on the tutorial manager beside
 * the fade, hint box, portrait and typewriter. Both builders finish their objects before assigning
 * them to the controller's fields. The hand's animator and the typewriter are both set to unscaled
 * time, so the tutorial keeps moving while game time is stopped.
 */
#include "content/scenes/TutorialOverlay.h"

#include "content/scenes/SceneUi.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/tutorials/TutorialHandHandler.h"
#include "game/menus/tutorials/TutorialManager.h"
#include "game/menus/widgets/Typewriter.h"

namespace hm::content {

namespace {

const Color kSkin(0.96f, 0.82f, 0.68f, 1);

// Turns off raycasts on the decoration it makes, so a press on the hand or the portrait goes
// through to what lies beneath.
Image* sprite(RectTransform* rect, const char* name, Color color) {
    Image* image = ui::panel(rect, color);
    image->setSprite(SpriteAtlas::get(name));
    image->raycastTarget = false;
    return image;
}

} // namespace

game::TutorialHandHandler* buildTutorialHand(Transform* handCanvas) {
    RectTransform* root = ui::place("HandRoot", handCanvas, Vector2(0, 0), Vector2(0, 0), Vector2(10, 10));
    root->gameObject()->addComponent<Animator>()->controllerPath = "Animators/TutorialHand";
    root->gameObject()->getComponent<Animator>()->updateMode = AnimatorUpdateMode::UnscaledTime;
    RectTransform* ring = ui::place("TapRing", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(70, 70));
    sprite(ring, "TutorialTapRing", Color(1, 1, 1, 0.85f));
    RectTransform* model = ui::place("Model", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(10, 10));
    // The tilt turns the model about its own origin, which is close to the fingertip: the finger
    // is centred at -38 and 82 long, so its tip is at -38 + 41 = 3. Moving the finger along y
    // without regard to this would swing the tip away from the tap ring.
    model->setLocalRotation(Quaternion::euler(0, 0, 25));
    RectTransform* finger = ui::place("Finger", model, Vector2(0.5f, 0.5f), Vector2(0, -38), Vector2(30, 82));
    sprite(finger, "TutorialHandPart", kSkin);
    RectTransform* palm = ui::place("Palm", model, Vector2(0.5f, 0.5f), Vector2(12, -104), Vector2(78, 78));
    sprite(palm, "TutorialHandPart", kSkin);
    RectTransform* cuff = ui::place("Cuff", model, Vector2(0.5f, 0.5f), Vector2(12, -152), Vector2(70, 26));
    sprite(cuff, "TutorialHandPart", ui::kAccent);

    auto* hand = handCanvas->gameObject()->addComponent<game::TutorialHandHandler>();
    hand->handRoot = root->gameObject();
    hand->handModel = model->gameObject();
    return hand;
}

game::TutorialManager* buildTutorialOverlay(Transform* canvas, game::TutorialHandHandler* hand) {
    RectTransform* overlay = ui::stretch("TutorialOverlay", canvas);
    RectTransform* fadeRect = ui::stretch("BackgroundFade", overlay);
    // Starts with zero alpha, and unlike the other images here keeps its raycast setting, because
    // the button on the same object needs the presses.
    Image* fade = ui::panel(fadeRect, Color(0, 0, 0, 0));
    Button* fadeButton = fadeRect->gameObject()->addComponent<Button>();
    fadeRect->gameObject()->setActive(false);

    RectTransform* hint = ui::place("TutorialHint", overlay, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(620, 150));
    hint->gameObject()->addComponent<CanvasGroup>();
    RectTransform* background = ui::place("Background", hint, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(620, 150));
    ui::panel(background, Color(0.07f, 0.08f, 0.1f, 0.95f))->raycastTarget = false;
    // Across the 620 wide box the frame spans -305 to -195 and the text -170 to 290, which leaves
    // a gap of 25 between them; resizing one means shifting the other.
    RectTransform* frame = ui::place("RobotFrame", hint, Vector2(0.5f, 0.5f), Vector2(-250, 0), Vector2(110, 110));
    sprite(frame, "RobotPortraitFrame", ui::kAccent);
    RectTransform* robot = ui::place("Robot", frame, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(90, 90));
    sprite(robot, "RobotPortrait", Color::white());
    RectTransform* textRect = ui::place("TextHint", hint, Vector2(0.5f, 0.5f), Vector2(60, 0), Vector2(460, 130));
    Text* text = ui::label(textRect, "", 26, TextAnchor::MiddleLeft, false);
    // The hint box lies over the screen it explains; it must not take the presses meant for it.
    text->raycastTarget = false;
    auto* typewriter = hint->gameObject()->addComponent<game::Typewriter>();
    typewriter->targetText = text;
    typewriter->unscaledTimeUpdate = true;
    hint->gameObject()->setActive(false);

    // The manager sits on the overlay root, not on the fade or the hint, so it stays active while
    // both of those are switched off.
    auto* manager = overlay->gameObject()->addComponent<game::TutorialManager>();
    manager->TutorialHandHandler = hand;
    manager->BackgroundFade = fade;
    manager->TutorialHint = hint;
    manager->TutorialHintBackground = background;
    manager->TextHint = text;
    manager->RobotFrameRoot = frame->gameObject();
    manager->RobotImage = robot->gameObject();
    manager->typewriter = typewriter;
    fadeButton->onClick.addListener(manager, &game::TutorialManager::fadeClicked);
    return manager;
}

} // namespace hm::content
