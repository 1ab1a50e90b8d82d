/*
 * Fades the coloured icon through its alpha and, on activation, bounces the button's scale.
 */
#include "game/menus/navigation/NavigationButton.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenPackage.h"

namespace hm::game {

void NavigationButton::jump() {
    Transform* t = transform();
    tween::Tweens::kill(t);
    // The scale drops to 0.85 at once, grows to 1.1 in 0.15 s and settles at 1 in another 0.2 s.
    t->setLocalScale(Vector3(0.85f, 0.85f, 0.85f));
    tween::Tweens::sequence()
        ->Append(tween::DOScale(t, 1.1f, 0.15f)->SetEase(tween::Ease::InCubic))
        ->Append(tween::DOScale(t, 1.0f, 0.2f)->SetEase(tween::Ease::OutCubic));
}

void NavigationButton::Colorize(bool state) {
    Image* icon = ColoredIconImage.get();
    if (!icon) return;
    // Starting from the present alpha lets a fade that was cut short turn round without a visible
    // step.
    const float start = icon->color().a;
    tween::Tweens::kill(transform());
    // The jump goes first: the opacity tween below must not stop it.
    if (state) jump();
    const float end = state ? 1.0f : 0.0f;
    const float duration = state ? kFadeInSeconds : kFadeOutSeconds;
    Ref<Image> iconRef(icon);
    tween::Tweens::to<float>(
        [iconRef](const float& value) {
            Image* image = iconRef.get();
            if (!image) return;
            // At zero the image is disabled and its colour left alone, so the alpha keeps its last
            // positive value.
            if (value > 0) {
                Color c = image->color();
                c.a = value;
                image->setColor(c);
            }
            image->setEnabled(value > 0);
        },
        start, end, duration)
        ->SetEase(tween::Ease::OutExpo)
        ->SetTarget(transform());
}

} // namespace hm::game
