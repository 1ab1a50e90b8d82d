/*
 * Runs one tween from 0 to 1 whose value drives both the label's position and its opacity, then
 * deactivates the object.
 */
#include "game/menus/animations/TextFloatFade.h"

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace hm::game {

void TextFloatFade::Animate() {
    // A call in mid-flight starts the new movement from wherever the label is then.
    initialPosition = transform()->localPosition();
    tween::Tweens::kill(transform());
    Ref<TextFloatFade> self(this);
    tween::Tweens::to(
        [self](const float& v) {
            if (self) self->updateTween(v);
        },
        0.0f, 1.0f, 2.0f)
        ->SetEase(tween::Ease::InOutSine)
        ->SetTarget(transform())
        ->OnComplete([self] {
            if (self) self->completeTween();
        });
}

void TextFloatFade::updateTween(float value) {
    transform()->setLocalPosition(initialPosition + maxPositionOffset * value);
    if (!text) return;
    Color c = text->color();
    // Opaque up to 0.7, then linear: at 0.85 the alpha is 1 - 0.15 / 0.3 = 0.5.
    c.a = value <= 0.7f ? 1.0f : 1.0f - (value - 0.7f) / 0.3f;
    text->setColor(c);
}

void TextFloatFade::completeTween() { gameObject()->setActive(false); }

} // namespace hm::game
