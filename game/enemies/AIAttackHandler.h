#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/HealthHandler.h"
#include "game/core/IResetable.h"
#include "game/core/PoolIds.h"
#include "game/enemies/AIController.h"

namespace hm::game {

// The attack component of every utility-AI enemy. The actions hand it a target; from then on it
// decides by itself, once a frame, when an attack starts (cool-down, facing, range), roots the
// enemy for a standing attack and fires the animator's triggers. The attack animation calls back
// twice: AttackStartEvent lands the melee hit or fires the volley, AttackEndEvent releases the
// enemy. After every frame update it turns the enemy toward its target.
class AIAttackHandler : public Behaviour, public IResetable {
    HM_COMPONENT(AIAttackHandler)

public:
    enum class AttackType { NONE = 0, MELEE = 1, RANGED = 2, MELEE_AND_RANGED = 3 };

    // A target that stood still this many frames in a row is struck standing, not on the run.
    static constexpr int kRunAttackStillFrames = 6;

    // ---- authored ----
    AttackType attackType = AttackType::MELEE;
    float meleeAttackRange = 1.0f;
    float meleeDamage = 5.0f;
    float meleeAttackSpeedModifier = 1.0f;
    float meleeDelayBetweenAttacks = 1.0f;
    float meleeAllowedAttackAngle = 60.0f;
    // Degrees per second; negative turns onto the target at once.
    float meleeRotateTowardsTargetAngleDelta = 360.0f;
    bool allowDoubleAttack = false;
    bool allowAttackWhileRunning = false;
    float rangedAttackRange = 6.0f;
    float rangedDamage = 8.0f;
    float rangedAttackSpeedModifier = 1.0f;
    float rangedDelayBetweenAttacks = 1.0f;
    float rangedAllowedAttackAngle = 30.0f;
    float rangedRotateTowardsTargetAngleDelta = 360.0f;
    bool applyPredictionToTargetPoint = false;
    PoolIds bulletPoolId = PoolIds::POOLED_UNNASSIGNED;
    Ref<Transform> bulletSpawnPoint;
    float bulletMovementSpeed = 7.0f;
    int numberOfBullets = 1;
    float bulletsSpreadAngle = 30.0f;
    bool playSpawnSoundOnlyOnSingleBullet = false;
    // An attack whose animation never raises its end event still ends this long after it started,
    // so a missing or cut event cannot root the enemy for good.
    float maxAttackDuration = 3.0f;

    // ---- notifications ----
    Event<bool> PlayerInRangeSetAction;
    // Raised when an attack starts, right after PlayerInRangeSetAction(true).
    Event<> AttackAction;

    void reset() override;

    // None clears the target and everything cached about it.
    void SetTarget(GameObject* target);
    GameObject* GetTarget() const { return _attackTarget.get(); }
    bool IsAttacking() const { return _isAttacking; }
    bool IsRunAttacking() const { return _isRunAttack; }
    bool WasMeleeAttack() const { return _wasMeleeAttack; }
    bool CanMakeAttack() const;

    float GetMeleeAttackRangeWithCollider(GameObject* target, float rangeModifier) const;
    float GetRangedAttackRangeWithCollider(GameObject* target, float rangeModifier) const;
    bool IsInMeleeRange(GameObject* target) const;
    bool IsInRangedRange(GameObject* target) const;
    bool IsInAttackRange(GameObject* target) const;
    bool IsAllowedAttackAngle(GameObject* target) const;
    bool IsObjectInLineOfSight(GameObject* obj, float maxDistance) const;

    void SetDifficultyDamageMultiplier(float multiplier) { _difficultyDamageMultiplier = multiplier; }
    float difficultyDamageMultiplier() const { return _difficultyDamageMultiplier; }

    // Marked frames of the attack animations.
    void AttackStartEvent();
    void AttackEndEvent();

    // ---- state, for tools and tests ----
    int inPlaceAttackCounter() const { return _inPlaceAttackCounter; }
    float nextAttackTime() const { return _nextAttackTime; }
    float selfColliderRadius() const { return _selfColliderRadius; }
    float bulletMovementSpeedPredictionMultiplier() const { return _bulletMovementSpeedPredictionMultiplier; }
    // The aim point of projectile `spreadAngle` of a volley fired now (lead and fan included).
    Vector3 aimPointFor(Vector3 bulletPosition, float spreadAngle) const;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void lateUpdate() override;

private:
    void CreateBullet(float spreadAngle, bool doNotPlaySpawnAudio);
    void FireVolley();
    void startMeleeAttack();
    void startRangedAttack();
    float targetRadiusOf(GameObject* target) const;
    bool targetInRangedRangeForTurning() const;

    Ref<AIController> _aiController;
    Ref<Animator> _animator;
    Ref<Collider> _selfCollider;
    float _selfColliderRadius = 0.0f;
    int _raycastMask = 0;
    Ref<GameObject> _attackTarget;
    float _attackTargetColliderRadius = 0.0f;
    Ref<HealthHandler> _attackTargetHealthHandler;
    Ref<AttackTarget> attackTarget;
    Ref<Rigidbody> _targetRigidBody;
    float _nextAttackTime = 0.0f;
    bool _isAttacking = false;
    bool _wasMeleeAttack = false;
    bool _isRunAttack = false;
    int _inPlaceAttackCounter = 0;
    float _bulletMovementSpeedPredictionMultiplier = 1.0f;
    float _difficultyDamageMultiplier = 1.0f;
    float _attackStartTime = 0.0f;
};

} // namespace hm::game
