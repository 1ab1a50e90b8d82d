#pragma once

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/HealthHandler.h"
#include "game/core/IResetable.h"
#include "game/core/SoundIds.h"
#include "game/core/WeaponIds.h"
#include "game/core/WeaponSpecs.h"
#include "game/mission/MovementHandler.h"

namespace hm::game {

// The base of every attack component (the hero's gun and melee weapon, enemies, turrets). What
// exists so far is the targeting side the movers, the hero controller and the registry read: the
// weapon row, the target with what setTarget takes of it, range tests, the firing flag and the
// force-fire burst. The attack loop itself (animations, delayed strikes, projectiles) arrives with
// the weapons; until then an attack component never strikes.
class AttackHandler : public Behaviour, public IResetable {
    HM_COMPONENT(AttackHandler)

public:
    // ---- authored ----
    WeaponIds weaponId = WeaponIds::NOT_SET;
    float damageBase = 0.0f;
    bool damageScalesWithDifficulty = false;
    // May attack a target in range.
    bool allowAttack = true;
    // No attack starts while set.
    bool preventAttacks = false;
    SoundIds attackSound = SoundIds::SOUND_NONE;
    // Turned toward the target while attacking (or always with keepRotated).
    Ref<Transform> rotatedTransform;
    bool keepRotated = false;
    // Degrees per second; below 0 the transform turns at once.
    float maxAngleDelta = -1.0f;
    // After each strike or shot.
    Event<> attackCallback;

    // ---- state ----
    // damageBase, times the run's damage multiplier when it scales (set at each reset).
    float dmgModifier = 0.0f;
    float currentAttackDuration = 0.0f;

    // ---- the resettable step ----
    void reset() override;

    // ---- attacks ----
    virtual float getFirerateModifier() { return 1.0f; }
    virtual void enemyKilled(GameObject* /*enemy*/) {}
    virtual void enemyHit(GameObject* /*enemy*/) {}
    virtual void attackStarted() { _isAttackStarted = true; }
    virtual void attackEnded();
    virtual void setForceFire(bool state);
    virtual bool isAllowedAttackAngle(float /*angle*/) { return true; }
    virtual void playAttackSound(bool /*force*/, float /*volume*/) {}
    virtual void setTarget(GameObject* target);
    virtual GameObject* getTarget() const { return _attackTarget.get(); }
    virtual void equipWeapon(const WeaponSpecs& specs);
    virtual bool isAttacking() const { return _attackTarget && _isFiring; }
    // The weapon row's range; 0 without a row.
    virtual float getRange();
    // Distance to the target below range + both collider half widths.
    virtual bool isInAttackRange();
    virtual bool isTargetingAllowed() { return !preventAttacks; }

    // Within one fire interval (corrected by the fire-rate modifier) of the last attack.
    bool isFiring() const { return _isFiring; }
    bool GetIsFiring() const { return _isFiring; }
    void updateIsFiringState();

    // The weapon row in use, or none.
    const WeaponSpecs* GetSpecs() const { return _specs ? &*_specs : nullptr; }
    // The same, loading the row of weaponId when none is set yet.
    const WeaponSpecs* getSpecs();
    // The row's damage x damageMultiplier; 0 without a row.
    float getDamage();

    // The registry's best target seen from the own collider's centre, with line of sight and in
    // range: hostile first, then neutral; none without registry or collider.
    void setClosestTarget();
    GameObject* getClosestTarget();

    bool GetFireBurstInProgress() const;
    void FireBurstHasEnded() { _fireBurstEnded = true; }
    bool HasFireBurstEnded() const { return _fireBurstEnded; }
    void SetIsAutoAim(bool value) { _isAutoAim = value; }
    bool GetIsAutoAim() const { return _isAutoAim; }
    bool isForceFire() const { return _forceFire; }
    bool isAttackStarted() const { return _isAttackStarted; }
    float attackStamp() const { return _attackStamp; }

    float targetColliderRadius() const { return _attackTargetColliderRadius; }
    float selfColliderRadius() const { return _selfColliderRadius; }
    HealthHandler* targetHealthHandler() const { return _targetHealthHandler.get(); }
    AttackTarget* targetAttackTarget() const { return _targetAttackTarget.get(); }
    MovementHandler* targetMovementHandler() const { return _targetMovementHandler.get(); }
    Vector3 forwardAtTargetChange() const { return _forwardAtTargetChange; }

protected:
    void awake() override;
    void start() override;
    void update() override;

    // Centre of the own collider's bounds, or the object's position without one.
    Vector3 attackOrigin() const;

    std::optional<WeaponSpecs> _specs;
    float _attackStamp = -1.0f;
    bool _forceFire = false;
    bool _isFiring = false;
    bool _isAttackStarted = false;
    bool _fireBurstEnded = true;
    float _fireBurstStart = -1.0f;
    bool _isAutoAim = false;
    float _contactDelay = 0.0f;
    float _currentAttackAngle = -1.0f;
    float _attackTargetColliderRadius = 0.0f;
    float _selfColliderRadius = 0.0f;
    Vector3 _forwardAtTargetChange = Vector3::forward();

    Ref<GameObject> _attackTarget;
    Ref<HealthHandler> _targetHealthHandler;
    Ref<AttackTarget> _targetAttackTarget;
    Ref<MovementHandler> _targetMovementHandler;
    Ref<Collider> _collider;
    Ref<Animator> _animator;
};

} // namespace hm::game
