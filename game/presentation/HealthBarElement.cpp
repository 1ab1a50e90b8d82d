/*
 * Caches the rectangles and the canvas in start, then in each late update checks the owner, fits
 * the text box and moves the element.
 */
#include "game/presentation/HealthBarElement.h"

#include "engine/core/Transform.h"
#include "game/presentation/ScreenFollow.h"

namespace hm::game {

void HealthBarElement::start() {
    if (Text* label = text.get()) _textRect = dynamic_cast<RectTransform*>(label->transform());
    _rect = dynamic_cast<RectTransform*>(transform());
    if (Transform* parent = transform()->parent()) _parentCanvas = parent->gameObject()->getComponentInParent<Canvas>();
    if (RectTransform* box = textBase.get()) box->gameObject()->setActive(false);
}

void HealthBarElement::lateUpdate() {
    GameObject* owner = _owner.get();
    // Switching off also ends these updates, so the element cannot bring itself back;
    // HealthBarAssigner does that in onEnable.
    if (!owner || owner->isDestroyRequested() || !owner->activeInHierarchy()) {
        gameObject()->setActive(false);
        return;
    }
    // The box follows the label's width while it is shown: a label 80 wide gets a box of 90.
    if (RectTransform* box = textBase.get(); box && box->gameObject()->activeSelf())
        if (RectTransform* label = _textRect.get())
            box->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, label->rect().width + 10.0f);
    followOwnerOnScreen(_rect.get(), owner, _parentCanvas.get(), offsetY);
}

} // namespace hm::game
