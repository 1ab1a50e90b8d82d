#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/AIAction.h"

namespace hm::game {

// A timed spin toward the hero: the enemy ramps up to its top speed along the direction to its
// target with a sideways wobble, re-aims at a fixed interval, and its spinning trigger hurts the
// hero for every second of contact. A cooldown follows each spin (and each enabling).
class WhirlwindAIAction : public AIAction {
    HM_COMPONENT(WhirlwindAIAction)

public:
    // ---- authored (all but the re-aim interval are set per template) ----
    Ref<GameObject> RotationVFX;
    float WhirlwindMinimumAttackRange = 0.0f;
    float WhirlwindAttackRange = 0.0f;
    float WhirlwindTime = 0.0f;
    float WhirlwindSpeed = 0.0f;
    float WhirlwindSpeedAccelleration = 0.0f;
    float WhirlwindFreq = 0.0f;
    float WhirlwindAmplitude = 0.0f;
    float WhirlwindDamage = 0.0f;
    float WhirlwindCooldownTime = 0.0f;
    float WhirlRetargetTime = 1.0f;
    Ref<AudioSource> WhirlwindAudioSourceRef;

    float EvaluateAction() override;
    void ExecuteAction() override;
    void StopAction() override;
    void InitAction() override;

    void SetDifficultyDamageMultiplier(float multiplier) { _difficultyDamageMultiplier = multiplier; }
    void ActivateVFX();
    bool IsInWhirlAttackRange(GameObject* target) const;
    // The sideways step of a spin's frame: perpendicular to the travel step m on the ground.
    static Vector3 wobbleOf(Vector3 m, float wave, float freq, float amplitude);

    // ---- state, for tools and tests ----
    bool isWhirling() const { return _isWhirling; }
    float cooldownTime() const { return _cooldownTime; }
    float currentSpeed() const { return _currentSpeed; }
    Vector3 targetDirection() const { return _targetPointNormalized; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    bool usesFrameUpdates() const override { return true; }

private:
    bool ObtainTargetPoint();
    void StartWhirling();
    void contactDamage(Collider& other, bool entry);
    void resetAfterSpin();

    float _cooldownTime = 0.0f;
    float _currentSpeed = 0.0f;
    bool _isWhirling = false;
    float _targetTime = 0.0f;
    Vector3 _targetPointNormalized = Vector3::forward();
    float _difficultyDamageMultiplier = 1.0f;
    float _nextTargetCheckTime = 0.0f;
    Ref<GameObject> _attackTarget;
    float _attackTargetColliderRadius = 0.0f;
    Ref<Collider> _selfCollider;
    float _selfColliderRadius = 0.0f;
    Ref<Rigidbody> _rigidbody;
    float _wave = 0.0f;
    float _nextRetarget = 0.0f;
    float _targetpitch = 1.0f;
};

} // namespace hm::game
