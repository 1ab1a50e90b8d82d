/*
 * Runs a countdown in update and keeps the element over its owner in lateUpdate. The two end
 * differently: running out of time destroys the object, while losing the owner only switches it
 * off. Set the duration and the owner before StartCounting.
 */
#include "game/presentation/DurationElement.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/presentation/ScreenFollow.h"

namespace hm::game {

void DurationElement::start() {
    rect = dynamic_cast<RectTransform*>(transform());
    if (Transform* parent = transform()->parent()) parentCanvas = parent->gameObject()->getComponentInParent<Canvas>();
}

void DurationElement::StartCounting() {
    gameObject()->setActive(true);
    startTimestamp = Time::time();
    counting = true;
    if (Image* fill = TimerFill.get()) fill->setFillAmount(1.0f);
}

// Moves only the start time; it neither starts a stopped countdown nor shows a hidden element.
void DurationElement::refreshStartTimestamp() { startTimestamp = Time::time(); }

void DurationElement::update() {
    if (!counting) return;
    const float elapsed = Time::time() - startTimestamp;
    // Reaching the duration exactly ends the countdown, and a duration of 0 ends it on the first
    // update. Past this test the duration is above zero, so the division below is sound: 4 s with
    // 1 s elapsed gives a fill of 0.75.
    if (!(duration > elapsed)) {
        counting = false;
        destroy(gameObject());
        return;
    }
    if (Image* fill = TimerFill.get()) fill->setFillAmount((duration - elapsed) / duration);
}

void DurationElement::lateUpdate() {
    GameObject* o = owner.get();
    if (!o || o->isDestroyRequested() || !o->activeInHierarchy()) {
        gameObject()->setActive(false);
        return;
    }
    followOwnerOnScreen(rect.get(), o, parentCanvas.get(), OffsetY);
}

} // namespace hm::game
