#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace hm::game {

// A sprite on the ground around the hero that shows where an aimed action lands and whether it
// may be used there. Show fades it in to MaxAlpha (then pulses, when configured); Hide clears it
// at once. While visible it is redrawn after every frame step (lateUpdate). The hero controller
// owns one per equipped weapon and one for skills.
class AimIndicator : public Behaviour {
public:
    AimIndicator() = default;
    // A copy (a cloned hero) starts with no fade of its own: the original's tween writes to the
    // original, so sharing it would leave the copy unable to fade in.
    AimIndicator(const AimIndicator& o);
    ~AimIndicator() override;

    // ---- set on the template ----
    // The length ignores the distance passed in.
    bool StaticDistance = false;
    float WeaponRangeToIndicatorRangeFactor = 1.5f;
    // Fade-in seconds.
    float ShowTime = 1.0f;
    float MaxAlpha = 0.25f;
    // The low end of the pulse after the fade-in; negative: no pulse.
    float AlphaLoopMinValue = -1.0f;
    // One leg of the pulse in seconds; 0 or less: no pulse.
    float AlphaLoopTime = 0.0f;

    // ---- the variants ----
    virtual void SetAlpha(float alpha) = 0;
    virtual float GetAlpha() = 0;
    virtual void HideIndicator() = 0;
    virtual void DrawIndicator() = 0;

    // ---- driven by the hero controller ----
    void SetWeaponRange(float range) { _weaponRange = range; }
    void SetWeaponRangeToIndicatorRangeFactor(float factor) { WeaponRangeToIndicatorRangeFactor = factor; }
    void SetCanShoot(bool canShoot) { _canShoot = canShoot; }
    // factor x weapon range x (1 with StaticDistance, else value).
    void SetDistance(float value);
    void SetDirection(Vector3 direction) { _direction = direction; }
    void Show();
    void Hide();

    bool isVisible() const { return _isVisible; }
    float distance() const { return _distance; }
    Vector3 direction() const { return _direction; }
    bool canShoot() const { return _canShoot; }
    float weaponRange() const { return _weaponRange; }
    // The fade or pulse is running.
    bool isTweening() const;

    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

protected:
    void startPulse();
    void killTween();

    tween::TweenPtr _tweener;
    float _distance = 0.0f;
    Vector3 _direction;
    bool _canShoot = false;
    bool _isVisible = false;
    float _weaponRange = 8.0f;
};

} // namespace hm::game
