/*
 * Compares the badge's home place with the visible width every frame and either leaves it at home
 * or pins it near the edge it has passed. The side is kept as -1, 0 or 1, and the arrows are
 * touched only when it changes.
 */
#include "game/menus/scroll/ScrollViewNotification.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace hm::game {

void ScrollViewNotification::awake() {
    rectTransform = dynamic_cast<RectTransform*>(transform());
    // Parenting comes before the home position is read, so that position is in the content's space
    // and can be added to the content's own offset below.
    if (ScrollViewContent) transform()->setParent(ScrollViewContent.get());
    initialPosition = transform()->localPosition();
    // A height of 0 makes an arrow invisible while it stays active; this matches the starting
    // direction of 0.
    for (GameObject* arrow : {LeftArrow.get(), RightArrow.get()})
        if (arrow) arrow->transform()->setLocalScale(Vector3(1, 0, 1));
    if (ScrollViewContent)
        if (RectTransform* viewport = ScrollViewContent->parentRectTransform())
            scrollVisibleAreaWidth = viewport->rect().width;
}

void ScrollViewNotification::lateUpdate() {
    if (!ScrollViewContent) return;
    const Vector3 content = ScrollViewContent->localPosition();
    // Taken from the home position and not from the pinned one, so pinning does not affect the
    // next test.
    const float d = content.x + initialPosition.x;
    const float w = scrollVisibleAreaWidth;
    // With a width of 800 and an offset of 70, the badge is pinned at 730 once its home passes
    // 870, and at 70 once it falls below -70.
    if (d > w + offset) {
        // The badge moves with the content, so the content's position is subtracted to hold it
        // still in view: at a content x of -300 it is put at 1030, which shows at 730.
        transform()->setLocalPosition(Vector3(w - offset, verticalPosition, initialPosition.z) - content);
        currentDirection = 1;
    } else if (d < -offset) {
        transform()->setLocalPosition(Vector3(offset, verticalPosition, initialPosition.z) - content);
        currentDirection = -1;
    } else {
        transform()->setLocalPosition(initialPosition);
        currentDirection = 0;
    }
    // Without this return a visible arrow's growth would be restarted every frame and never
    // finish.
    if (currentDirection == previousDirection) return;
    previousDirection = currentDirection;
    if (currentDirection == -1) {
        hideArrow(RightArrow.get());
        showArrow(LeftArrow.get());
    } else if (currentDirection == 1) {
        showArrow(RightArrow.get());
        hideArrow(LeftArrow.get());
    } else {
        hideArrow(LeftArrow.get());
        hideArrow(RightArrow.get());
    }
}

void ScrollViewNotification::showArrow(GameObject* arrow) {
    if (!arrow) return;
    tween::Tweens::kill(arrow->transform());
    tween::DOScale(arrow->transform(), Vector3(1, 1, 1), 1.0f)->SetEase(tween::Ease::OutExpo);
}

void ScrollViewNotification::hideArrow(GameObject* arrow) {
    if (!arrow) return;
    // A growth still running would scale the arrow up again after it was hidden.
    tween::Tweens::kill(arrow->transform());
    arrow->transform()->setLocalScale(Vector3(1, 0, 1));
}

} // namespace hm::game
