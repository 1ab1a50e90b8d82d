/*
 * Plays a shrink-and-grow press animation on a target and leaves the target at full size when the
 * component is disabled.
 */
#include "game/menus/widgets/ButtonTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace hm::game {

void ButtonTween::tweenButton() {
    GameObject* target = tweenTarget.get();
    if (!target) return;
    Transform* t = target->transform();
    t->setLocalScale(Vector3::one());
    // Buttons are pressed on paused screens too: the animation runs on real time.
    tween::Tweens::sequence()
        ->Append(tween::DOScale(t, 0.75f, tweenTime)->SetEase(tween::Ease::OutSine))
        ->Append(tween::DOScale(t, 1.0f, tweenTime)->SetEase(tween::Ease::OutSine))
        ->SetUpdate(true)
        ->SetTarget(t);
}

void ButtonTween::onDisable() {
    GameObject* target = tweenTarget.get();
    if (!target) return;
    // Finds the sequence by the transform set as its target. Killing comes before the reset so
    // that no running tween overwrites the scale; otherwise a button hidden mid-press could
    // reappear shrunken.
    tween::Tweens::kill(target->transform());
    target->transform()->setLocalScale(Vector3::one());
}

} // namespace hm::game
