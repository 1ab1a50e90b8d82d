#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/time/Coroutine.h"
#include "game/combat/AssetRef.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/Skill.h"
#include "game/core/IResetable.h"
#include "game/core/SoundIds.h"
#include "game/core/SoundSpecs.h"
#include "game/core/WeaponIds.h"
#include "game/core/WeaponSpecs.h"
#include "game/mission/MovementHandler.h"

namespace hm::game {

// The attack component every armed actor carries: the hero's gun and melee weapon, enemies with
// claws or guns, turrets. It holds one weapon row and one target and runs the attack loop once a
// frame: range and facing checks, the attack animation, the delayed contact, the cool-down from the
// weapon's fire rate and the attack sound. Ranged weapons (ShootingHandler) replace the contact
// with projectiles. Attacks start on their own while the target is in range (allowAttack), or
// because a caller holds force fire (the hero's fire controls), which also opens a fire burst.
class AttackHandler : public Behaviour, public IResetable {
    HM_COMPONENT(AttackHandler)

public:
    // Contact reach is this much of the range farther than the start test, so a target that
    // stepped back a little is still hit.
    static constexpr float kContactReachFactor = 1.5f;
    // Ranged attacks start only when facing the target this closely; melee within 90 degrees.
    static constexpr float kRangedAttackAngle = 2.5f;
    static constexpr float kMeleeAttackAngle = 90.0f;

    // ---- authored ----
    WeaponIds weaponId = WeaponIds::ASSAULT_RIFLE;
    // Factor of all damage this component deals (0 deals none).
    float damageBase = 0.0f;
    bool damageScalesWithDifficulty = false;
    // Below 1: a shorter interval between attacks.
    float attackIntervalModifier = 1.0f;
    float attackAnimationSpeed = 1.0f;
    // A legacy clip played on the object's Animation; without one the animator trigger is used.
    std::shared_ptr<const AnimationClip> attackAnimation;
    std::string attackAnimationTriggerName;
    // The moment of contact as a fraction of the legacy clip's length.
    float attackContactDelay = 0.0f;
    // The node that turns to face the target (a turret head, a body); optional.
    Ref<Transform> rotatedTransform;
    bool keepRotated = false;
    // Degrees per second; below 0 the node turns onto the target at once, tilt included.
    float maxAngleDelta = 0.0f;
    bool attackIsLooping = false;
    // No attack starts and nothing is targeted while set (hero states, skills).
    bool preventAttacks = false;
    // When false only force fire starts attacks.
    bool allowAttack = true;
    SoundIds attackSound = SoundIds::SOUND_BUTTONS;
    float attackSoundDelay = 0.0f;
    // When set, damage comes from this skill's damage upgrade instead of the row's damage.
    AssetRef<Skill> damageIncreaseSkill;
    // After each contact attempt (and after each projectile of a ranged attack).
    Event<> attackCallback;

    // ---- state ----
    float dmgModifier = 0.0f;
    // Seconds the current attack (a series of shots) has lasted.
    float currentAttackDuration = 0.0f;

    // ---- the resettable step ----
    void reset() override;

    // ---- hooks ----
    virtual float getFirerateModifier() { return attackIntervalModifier; }
    virtual void enemyKilled(GameObject* /*enemy*/) {}
    virtual void enemyHit(GameObject* /*enemy*/) {}
    virtual void attackStarted() { _isAttackStarted = true; }
    virtual void attackEnded();
    virtual void setForceFire(bool state);
    virtual bool isAllowedAttackAngle();
    virtual void playAttackSound(bool Attenuation, float AttenuationPercentage);
    virtual void setTarget(GameObject* target);
    virtual GameObject* getTarget() const { return _attackTarget.get(); }
    virtual void equipWeapon(const WeaponSpecs& specs);
    // The contact moment of one attack (a routine started at every attack start).
    virtual Coroutine delayedAttack();
    virtual bool isAttacking() { return _attackTarget && _isFiring; }
    virtual float getRange();
    // Straight distance to the target below range + both collider half widths (strict).
    virtual bool isInAttackRange();
    virtual bool isTargetingAllowed() { return !preventAttacks; }

    // ---- queries ----
    bool isFiring() const { return _isFiring; }
    bool GetIsFiring() const { return _isFiring; }
    void updateIsFiringState();
    void setRange(float range);

    // The weapon row in use, or none.
    const WeaponSpecs* GetSpecs() const { return _specs ? &*_specs : nullptr; }
    // The same, loading the row of weaponId when none is set yet.
    const WeaponSpecs* getSpecs();
    // One hit before dmgModifier: the row's damage (or the skill's damage upgrade) x multiplier.
    float getDamage();
    void initDamageModifier();

    // The registry's best target seen from the own collider's centre, with line of sight and in
    // range: hostile first, then neutral; none without registry or collider.
    void setClosestTarget();
    GameObject* getClosestTarget();

    bool GetFireBurstInProgress() const;
    void FireBurstHasEnded() { _fireBurstHasEnded = true; }
    bool HasFireBurstEnded() const { return _fireBurstHasEnded; }
    void SetIsAutoAim(bool value) { _isAutoAim = value; }
    bool GetIsAutoAim() const { return _isAutoAim; }
    bool isForceFire() const { return _forceFire; }
    bool isAttackStarted() const { return _isAttackStarted; }
    // The target has no marker or a marker of priority 0.
    bool isZeroPriority() const;
    float getAttackTimestamp() const { return _attackStamp; }
    float attackStamp() const { return _attackStamp; }
    float getCurrentAngle() const { return _currentAttackAngle; }
    Vector3 getLocalForward() const { return _localForward; }
    Vector3 forwardAtTargetChange() const { return _localForward; }
    float contactDelay() const { return _contactDelay; }

    float targetColliderRadius() const { return _attackTargetColliderRadius; }
    float selfColliderRadius() const { return _selfColliderRadius; }
    HealthHandler* targetHealthHandler() const { return _targetHealthHandler.get(); }
    AttackTarget* targetAttackTarget() const { return _targetAttackTarget.get(); }
    MovementHandler* targetMovementHandler() const { return _targetMovementHandler.get(); }

    // Stops every routine of the component.
    void onDestroyRoutines() { stopAllCoroutines(); }

protected:
    // The creation step.
    void awake() override;
    // The start step.
    void start() override;
    // The attack loop.
    void update() override;
    // Facing the target after every frame update.
    void lateUpdate() override;

    // Centre of the own collider's bounds, or the object's position without one.
    Vector3 attackOrigin() const;
    // The attack start: animation, contact routine, stamp and sound.
    void startAttack();
    Coroutine PlaySoundDelayed(float Delay, SoundIds ids, bool IsLoop, float Att);
    Coroutine PlaySoundAttenuatedDelayed(float Delay, SoundIds ids, Ref<Transform> target);

    std::optional<WeaponSpecs> _specs;
    float _attackStamp = -1.0f;
    Vector3 _localForward = Vector3::forward();
    float _contactDelay = 0.0f;
    float _currentAttackAngle = -1.0f;
    bool _isAttackStarted = false;
    bool _forceFire = false;
    bool _isFiring = false;
    float _fireBurstStartTime = -1.0f;
    bool _isAutoAim = false;
    bool _fireBurstHasEnded = false;
    std::string _attackAnimName;
    float _attackTargetColliderRadius = 0.0f;
    float _selfColliderRadius = 0.0f;

    Ref<GameObject> _attackTarget;
    Ref<HealthHandler> _targetHealthHandler;
    Ref<AttackTarget> _targetAttackTarget;
    Ref<MovementHandler> _targetMovementHandler;
    Ref<Collider> _collider;
    Ref<Animator> _animator;
    Ref<Animation> _legacyAnimation;
};

} // namespace hm::game
