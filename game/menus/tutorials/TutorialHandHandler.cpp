/*
 * Places the tutorial hand in one of two modes, told apart by _worldPosition. While it is set,
 * lateUpdate places the hand again each frame; while it is empty, the hand stays where
 * setUIPosition or a tween put it. Both modes turn the target into a viewport point, turn that
 * into a point for the hand and add handOffset.
 */
#include "game/menus/tutorials/TutorialHandHandler.h"

#include "engine/animation/Animator.h"
#include "engine/app/Screen.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Debug.h"
#include "game/mission/CameraMain.h"

namespace hm::game {

namespace {

// An overlay canvas has no depth: its points stand this far in front of the hand's camera.
constexpr float kOverlayDepth = 10.0f;

// On a 1920 by 1080 screen without a camera, the point (960, 270) becomes (0.5, 0.25) at the
// overlay depth. A screen size of zero gives 0 instead of a division by zero.
Vector3 viewportOf(const Camera* camera, Vector3 world) {
    if (camera) return camera->worldToViewportPoint(world);
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return Vector3(w > 0 ? world.x / w : 0.0f, h > 0 ? world.y / h : 0.0f, kOverlayDepth);
}

} // namespace

Vector3 TutorialHandHandler::handPointAtViewport(Vector3 viewport) const {
    if (const Camera* cam = handCam.get()) return cam->viewportToWorldPoint(viewport);
    return Vector3(viewport.x * static_cast<float>(Screen::width()), viewport.y * static_cast<float>(Screen::height()), 0.0f);
}

// The offset counts from the centre of the rect: for a target of 200 by 100, (0.1, -0.1) is 20 to
// the right and 10 down, in the target's own space before transformPoint. A target without a
// RectTransform ignores the offset, and a null target yields the hand's present position.
Vector3 TutorialHandHandler::getTargetPosition(GameObject* uiTargetItem, Vector2 relativeOffset) const {
    if (!uiTargetItem) return handRoot ? handRoot->transform()->position() : Vector3();
    auto* rect = dynamic_cast<RectTransform*>(uiTargetItem->transform());
    Vector3 world = uiTargetItem->transform()->position();
    if (rect) {
        const Rect r = rect->rect();
        const Vector2 local = r.center() + Vector2(relativeOffset.x * r.width, relativeOffset.y * r.height);
        world = rect->transformPoint(Vector3(local.x, local.y, 0));
    }
    return handPointAtViewport(viewportOf(uiCamera.get(), world));
}

void TutorialHandHandler::setUIPosition(GameObject* uiItem, bool hideHand) {
    // Must be cleared, or the next lateUpdate would pull the hand back to the world point.
    _worldPosition.reset();
    if (GameObject* model = handModel.get()) model->setActive(true);
    GameObject* root = handRoot.get();
    if (!root) {
        Debug::logError("TutorialHandHandler: no hand root to place");
        return;
    }
    root->setActive(!hideHand);
    // A hidden hand is placed too, so it is already in position when something shows it.
    root->transform()->setPosition(getTargetPosition(uiItem) + handOffset);
}

tween::TweenPtr TutorialHandHandler::TweenUIPosition(GameObject* uiTargetItem, Vector2 relativeOffset) {
    GameObject* root = handRoot.get();
    if (!root) return nullptr;
    // Pointing at an element ends any following of a world point.
    _worldPosition.reset();
    // The destination is worked out once, so a target that moves during the tween is not followed.
    return tween::DOMove(root->transform(), getTargetPosition(uiTargetItem, relativeOffset) + handOffset, kTweenTime)
        ->SetEase(tween::Ease::OutSine);
}

// Swings to and fro without end, so the caller has to stop the returned tween. It starts from
// where the hand is now; place the hand first.
tween::TweenPtr TutorialHandHandler::SlideHand(Vector3 offset, float slideDuration, tween::Ease easeType) {
    GameObject* root = handRoot.get();
    if (!root) return nullptr;
    return tween::DOMove(root->transform(), root->transform()->position() + offset, slideDuration)
        ->SetEase(easeType)
        ->SetLoops(-1, tween::LoopType::Yoyo);
}

void TutorialHandHandler::playDoubleTap() {
    if (GameObject* root = handRoot.get())
        if (auto* animator = root->getComponent<Animator>()) animator->play(kDoubleTapState);
}

void TutorialHandHandler::setWorldPosition(Vector3 pos) {
    if (GameObject* model = handModel.get()) model->setActive(true);
    _worldPosition = pos;
    placeAtWorldPosition();
}

void TutorialHandHandler::placeAtWorldPosition() {
    GameObject* root = handRoot.get();
    if (!root || !_worldPosition) return;
    const Camera* main = CameraMain::main();
    // Without a main camera the hand goes to the middle of the screen.
    const Vector3 viewport = main ? main->worldToViewportPoint(*_worldPosition) : Vector3(0.5f, 0.5f, 0);
    root->transform()->setPosition(handPointAtViewport(viewport) + handOffset);
}

void TutorialHandHandler::lateUpdate() {
    if (_worldPosition) placeAtWorldPosition();
}

} // namespace hm::game
