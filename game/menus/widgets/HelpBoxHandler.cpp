/*
 * Runs the bubble as two scale tweens on its transform, a pop-in and a delayed shrink that finally
 * deactivates the object. Show starts both at once; a touch kills both and shrinks without delay.
 */
#include "game/menus/widgets/HelpBoxHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenPackage.h"

namespace hm::game {

void HelpBoxHandler::shrink(float delay) {
    Ref<GameObject> self(gameObject());
    tween::DOScale(transform(), 0.0f, kPopSeconds)
        ->SetEase(tween::Ease::InQuad)
        ->SetDelay(delay)
        ->OnComplete([self] {
            if (GameObject* go = self.get()) go->setActive(false);
        });
}

void HelpBoxHandler::Show() {
    transform()->setLocalScale(Vector3(0, 0, 0));
    tween::Tweens::kill(transform());
    tween::DOScale(transform(), 1.0f, kPopSeconds)->SetEase(tween::Ease::OutBack);
    // The delay counts from this call and includes the pop-in: the shrink begins at 3 s and ends
    // at 3.25 s.
    shrink(kShownSeconds);
    _shownFrame = Time::frameCount();
}

void HelpBoxHandler::update() {
    if (!gameObject()->activeInHierarchy() || Input::touchCount() < 1) return;
    if (Time::frameCount() == _shownFrame) return;
    if (!tween::Tweens::isTweening(transform())) return;
    tween::Tweens::kill(transform());
    shrink(0);
}

} // namespace hm::game
