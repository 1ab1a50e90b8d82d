/*
 * Select and Deselect run a scale tween and an alpha tween side by side, both targeted at the
 * transform so that one kill stops the pair. isSelected makes repeated calls do nothing, and a
 * finished hide switches the object off.
 */
#include "game/menus/animations/SelectionCircle.h"

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace hm::game {

void SelectionCircle::awake() {
    if (!circleImage) circleImage = gameObject()->getComponent<Image>();
}

float SelectionCircle::currentAlpha() const { return circleImage ? circleImage->color().a : 1.0f; }

void SelectionCircle::Select() {
    if (isSelected) return;
    gameObject()->setActive(true);
    if (animateFirstTime) {
        transform()->setLocalScale(startAnimScale);
        // A hide still in progress would end by disabling the object, so it is stopped before the
        // ring is shown again.
        tween::Tweens::kill(transform());
        tween::DOScale(transform(), 1.0f, showAnimLength)->SetEase(tween::Ease::OutCubic)->SetDelay(0.02f);
        // The callbacks hold a Ref and test it, since the tween may outlive this component.
        Ref<SelectionCircle> self(this);
        tween::Tweens::to(
            [self](const float& a) {
                if (self) self->updateAlpha(a);
            },
            currentAlpha(), 1.0f, 1.0f)
            ->SetEase(tween::Ease::OutCubic)
            ->SetTarget(transform());
    } else {
        // Taken once while animateFirstTime is false; setting it makes later selections animate.
        animateFirstTime = true;
        transform()->setLocalScale(Vector3(1, 1, 1));
        updateAlpha(1);
    }
    isSelected = true;
}

void SelectionCircle::Deselect() {
    if (!isSelected) return;
    tween::Tweens::kill(transform());
    tween::DOScale(transform(), startAnimScale, hideAnimLength)->SetEase(tween::Ease::OutCubic)->SetDelay(0.02f);
    Ref<SelectionCircle> self(this);
    tween::Tweens::to(
        [self](const float& a) {
            if (self) self->updateAlpha(a);
        },
        currentAlpha(), 0.0f, hideAnimLength)
        ->SetEase(tween::Ease::OutCubic)
        ->SetTarget(transform())
        ->OnComplete([self] {
            if (self) self->disableObject();
        });
    // Cleared before the fade ends, so a Select during the hide is accepted and fades in from the
    // current alpha.
    isSelected = false;
}

void SelectionCircle::updateAlpha(float a) {
    if (circleImage) circleImage->setColor(Color(1, 1, 1, a));
}

void SelectionCircle::disableObject() { gameObject()->setActive(false); }

} // namespace hm::game
