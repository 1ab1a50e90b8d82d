#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/UiEvent.h"
#include "game/enemies/AIAction.h"

namespace hm::game {

// Rushes the hero: with him between the near and the far charge range and in sight, the enemy
// stops, winds up while turning toward him with a direction marker on the ground, then dashes in a
// straight line with growing speed, re-aiming five times a second. The dash ends in a stun (a hit
// on the hero, anything but another enemy, or the dash time running out); after the stun a
// cooldown starts. During the dash the physical body moves the enemy and the navigation agent only
// follows it.
class ChargeAIAction : public AIAction {
    HM_COMPONENT(ChargeAIAction)

public:
    enum class chargeState { NONE = 0, PRE = 1, CHARGE = 2, STUN = 3 };

    // ---- authored ----
    Ref<GameObject> PreChargePartileToEnable;
    Ref<GameObject> ChargePartileToEnable;
    Ref<GameObject> StunPartileToEnable;
    Ref<GameObject> WarnPartileToEnable;
    float PreChargeTime = 0.5f;
    float ChargeMaxTime = 1.5f;
    float ChargeStunTime = 2.0f;
    float ChargeRetargetTime = 0.2f;
    float NextChargeDelayTime = 3.0f;
    float MinChargeSpeed = 5.0f;
    float MaxChargeSpeed = 15.0f;
    float ChargeAcceleration = 10.0f;
    float ChargeAttackRange = 8.0f;
    float ChargeMinimumAttackRange = 2.0f;
    float ChargeDamage = 8.0f;
    float ChargeForceAppliedToPlayer = 30.0f;
    float ChargeAttackSpeedModifier = 1.0f;
    Ref<AudioSource> PreChargeAudioSource;
    UiEvent<> ChargeSoundMethodToCall;

    float EvaluateAction() override;
    void ExecuteAction() override;
    void StopAction() override;
    void InitAction() override;

    // For an animation event of the stun animation.
    void EnableStunParticle();
    void SetDifficultyDamageMultiplier(float multiplier) { _difficultyDamageMultiplier = multiplier; }
    void HideDirIndicator();

    bool IsInChargeAttackRange(GameObject* target) const;

    // ---- state, for tools and tests ----
    chargeState state() const { return _state; }
    bool isCharging() const { return _isCharging; }
    float cooldownTime() const { return _cooldownTime; }
    float targetTime() const { return _targetTime; }
    float currentChargeSpeed() const { return _currentChargeSpeed; }
    Vector3 chargeDirection() const { return _chargeTargetPointNormalized; }
    GameObject* chargeTarget() const { return _attackTarget.get(); }
    float selfColliderRadius() const { return _selfColliderRadius; }
    float attackTargetColliderRadius() const { return _attackTargetColliderRadius; }

protected:
    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;
    void onCollisionEnter(Collision& collision) override;
    bool usesFrameUpdates() const override { return true; }

private:
    static Coroutine resetRoutine(Ref<ChargeAIAction> self);
    void finishReset();
    void restartResetRoutine();
    void ObtainChargeTargetPointOrStopAction(bool onlyLineOfSightCheck);
    void StartCharge();
    void StartStun();
    void ShowDirIndicator();
    void turnBodyToward(Vector3 direction, float maxDegrees);
    void setTarget(GameObject* target);
    void switchOff(GameObject* effect);

    chargeState _state = chargeState::NONE;
    bool _isCharging = false;
    bool _stopping = false;
    Ref<GameObject> _attackTarget;
    float _attackTargetColliderRadius = 0.0f;
    Ref<Collider> _selfCollider;
    float _selfColliderRadius = 0.0f;
    Ref<Rigidbody> _rigidbody;
    float _nextTargetCheckTime = 0.0f;
    float _nextChargeRetarget = 0.0f;
    float _currentChargeSpeed = 0.0f;
    float _targetTime = 0.0f;
    float _forward = 0.0f;
    float _cooldownTime = 0.0f;
    Vector3 _chargeTargetPointNormalized = Vector3::forward();
    float _difficultyDamageMultiplier = 1.0f;
    CoroutineHandle _resetRoutine;
    Ref<Behaviour> _resetHost;
};

} // namespace hm::game
