/*
 * Plays a one-shot area marker: start() shrinks it to nothing, then one tween sequence pops it to
 * full size, fills the ring over ExplosionTime, fades the sprite and destroys the object. The
 * callbacks hold a Ref and test it, since the object can be gone before the sequence ends.
 */
#include "game/combat/FrogAreaAttackIndicator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace hm::game {

void FrogAreaAttackIndicator::updateTimer(float value) {
    if (Image* ring = TimerImage.get()) ring->setFillAmount(value);
}

void FrogAreaAttackIndicator::fadeAlpha(float value) {
    if (SpriteRenderer* sprite = _sprite.get()) {
        Color c = sprite->color();
        c.a = value;
        sprite->setColor(c);
    }
}

void FrogAreaAttackIndicator::start() {
    _sprite = gameObject()->getComponentInChildren<SpriteRenderer>(true);
    transform()->setLocalScale(Vector3::zero());
    updateTimer(0.0f);

    Ref<FrogAreaAttackIndicator> self(this);
    // The fade starts from the sprite's own alpha, so a sprite at 0.6 does not jump to 1 first.
    const float startAlpha = _sprite ? _sprite->color().a : 1.0f;
    auto sequence = tween::Tweens::sequence();
    // The steps run one after another: with ExplosionTime 1.5 the ring is full 1.53 s into the
    // sequence.
    sequence->AppendInterval(0.02f);
    sequence->Append(tween::DOScale(transform(), Vector3::one(), 0.01f)->SetEase(tween::Ease::OutBack));
    sequence->Append(tween::Tweens::to<float>([self](const float& v) {
        if (self) self->updateTimer(v);
    }, 0.0f, 1.0f, ExplosionTime)->SetEase(tween::Ease::Linear));
    sequence->Append(tween::Tweens::to<float>([self](const float& v) {
        if (self) self->fadeAlpha(v);
    }, startAlpha, 0.0f, kFadeTime)->SetEase(tween::Ease::Linear));
    sequence->AppendCallback([self] {
        if (self) destroy(self->gameObject());
    });
    sequence->SetTarget(this);
}

} // namespace hm::game
