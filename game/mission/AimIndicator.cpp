/*
 * Holds the common state of an aim marker and animates its alpha through the variant's GetAlpha
 * and SetAlpha. Show starts a fade, and its completion may start an endless pulse; _tweener holds
 * whichever is running. Hide and onDestroy kill it. While visible, each late update has the
 * variant redraw itself.
 */
#include "game/mission/AimIndicator.h"

#include "engine/tween/Tweens.h"

namespace hm::game {

AimIndicator::AimIndicator(const AimIndicator& o)
    : Behaviour(o),
      StaticDistance(o.StaticDistance),
      WeaponRangeToIndicatorRangeFactor(o.WeaponRangeToIndicatorRangeFactor),
      ShowTime(o.ShowTime),
      MaxAlpha(o.MaxAlpha),
      AlphaLoopMinValue(o.AlphaLoopMinValue),
      AlphaLoopTime(o.AlphaLoopTime),
      _distance(o._distance),
      _direction(o._direction),
      _canShoot(o._canShoot),
      _isVisible(o._isVisible),
      _weaponRange(o._weaponRange) {}

// The running tween holds this component by Ref (its guard), so it dies quietly with it.
AimIndicator::~AimIndicator() = default;

void AimIndicator::SetDistance(float value) {
    // Uses the weapon range set so far, so SetWeaponRange has to come first. With factor 1.5 and
    // range 8, a value of 0.5 gives 6; with StaticDistance it is 12.
    _distance = WeaponRangeToIndicatorRangeFactor * _weaponRange * (StaticDistance ? 1.0f : value);
}

bool AimIndicator::isTweening() const { return _tweener && _tweener->IsActive(); }

void AimIndicator::start() { SetAlpha(0.0f); }

void AimIndicator::killTween() {
    if (_tweener) _tweener->Kill();
    _tweener.reset();
}

void AimIndicator::Show() {
    _isVisible = true;
    // A repeated Show leaves a running fade or pulse alone instead of restarting it.
    if (isTweening()) return;
    Ref<AimIndicator> self(this);
    auto fade = tween::Tweens::to<float>(
        [self] { return self ? self->GetAlpha() : 0.0f; },
        [self](const float& a) {
            if (self) self->SetAlpha(a);
        },
        MaxAlpha, ShowTime);
    fade->guard = Ref<Object>(this);
    fade->SetTarget(this);
    fade->OnComplete([self] {
        if (self) self->startPulse();
    });
    _tweener = fade;
}

void AimIndicator::startPulse() {
    _tweener.reset();
    if (!(AlphaLoopMinValue >= 0.0f && AlphaLoopMinValue < MaxAlpha && AlphaLoopTime > 0.0f)) return;
    Ref<AimIndicator> self(this);
    auto pulse = tween::Tweens::to<float>(
        [self] { return self ? self->GetAlpha() : 0.0f; },
        [self](const float& a) {
            if (self) self->SetAlpha(a);
        },
        AlphaLoopMinValue, AlphaLoopTime);
    pulse->guard = Ref<Object>(this);
    // Yoyo runs back and forth without end between the alpha at the start of the pulse and
    // AlphaLoopMinValue.
    pulse->SetTarget(this)->SetLoops(-1, tween::LoopType::Yoyo);
    _tweener = pulse;
}

void AimIndicator::Hide() {
    _direction = Vector3::zero();
    _distance = 0.0f;
    // Killed before hiding, as a running tween would write its alpha over the hidden state.
    killTween();
    HideIndicator();
    _isVisible = false;
}

void AimIndicator::lateUpdate() {
    if (_isVisible) DrawIndicator();
}

void AimIndicator::onDestroy() { killTween(); }

} // namespace hm::game
