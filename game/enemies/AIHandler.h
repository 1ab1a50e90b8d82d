#pragma once

#include <memory>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Coroutine.h"
#include "game/core/EnemyIds.h"
#include "game/core/IResetable.h"
#include "game/core/PoolIds.h"
#include "game/core/SoundIds.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/mission/MovementHandler.h"

namespace hm::game {

// The older, rule-based brain of the special enemies and of the player's turret. It scores
// nothing: beside a health, an attack and a movement component it decides once a frame which of
// the two runs, when to look for a new target, which clip plays and when the body is dead. It also
// plays the appearance (clip or trigger, effect, sound) with the state locked meanwhile, keeps the
// body on the ground, calls nearby allies when hit and records the kill.
//
// Subclasses replace single steps (the frame update, findTarget, kill, attackedBy, reset, the
// start hook) and call the base step first.
class AIHandler : public Behaviour, public IResetable {
    HM_COMPONENT(AIHandler)

public:
    // Scaled seconds between two target searches of one enemy.
    static constexpr float kTargetCheckInterval = 0.5f;
    // Allies within this many units of a hit enemy may join against the attacker.
    static constexpr float kAllyAlertRadius = 4.0f;
    // A body farther than this from the ground plane has left the world.
    static constexpr float kOutOfWorldHeight = 1000.0f;

    // ---- authored ----
    // The body is animated by a state-machine animator; otherwise by legacy clips played by name.
    bool isAnimationControllerActive = false;
    float runAnimationSpeed = 1.0f;
    std::shared_ptr<const AnimationClip> run;
    std::shared_ptr<const AnimationClip> idle;
    std::shared_ptr<const AnimationClip> spawn;
    std::string spawnAnimatorTriggerName;
    PoolIds spawnEffect = PoolIds::POOLED_GROUND_EXPLOSION;
    SoundIds SpawnSoundEffect = SoundIds::SOUND_NONE;
    float SpawnSoundEffectProbability = 1.0f;
    // ENEMY_NONE records nothing.
    EnemyIds enemyId = static_cast<EnemyIds>(0);
    bool recordKillFlag = true;
    SoundIds deathSound = SoundIds::SOUND_BUTTONS;

    // ---- state ----
    // Priority of the current target: its marker's default priority when found by a search, the
    // attacker's priority when set by an alert.
    int _targetPriority = 0;

    // ---- the resettable step (also every take from a pool) ----
    void reset() override;

    void stopAnimation();
    void startAnimation();
    // Holds the frame update's decisions for that many scaled seconds (animation events).
    void lockInternalState(float time);

    virtual void findTarget();
    virtual void kill();
    virtual void kill(bool playDeathSound, bool recordDeath);
    // The health component's attacked notification: allies close by may turn on the attacker.
    virtual void attackedBy(GameObject* attacker);

    // ---- queries ----
    bool isInternalStateLocked() const { return _lockInternalState; }
    bool spawnPlayed() const { return _spawnPlayed; }
    bool spawnFinished() const { return _spawnFinished; }
    float lastTargetCheckStamp() const { return _lastTargetCheckStamp; }
    float groundedY() const { return _groundedY; }
    HealthHandler* healthHandler() const { return _healthHandler.get(); }
    AttackHandler* attackHandler() const { return _attackHandler.get(); }
    MovementHandler* movementHandler() const { return _movementHandler.get(); }
    Animation* legacyAnimation() const { return _animation.get(); }
    Animator* animator() const { return currentAnimator.get(); }

protected:
    // The creation hook.
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // The start hook, before the first frame update.
    void start() override;
    // The frame update.
    void update() override;

    // Centre of the collider's bounds, or the object's position without a collider.
    Vector3 getCenter() const;
    bool isGrounded() const;
    // Death notifications of the health component.
    void recordKillEvent(GameObject* dying);
    void CheckStarCondition(GameObject* dying);
    Coroutine unlockState(float time);
    void stopUnlockRoutine();
    void playClip(const std::shared_ptr<const AnimationClip>& clip);
    void setWalking(bool walking);
    void setMoverEnabled(bool enabled);
    void setAttackEnabled(bool enabled);
    // The attack component's target is missing, switched off, without a live health.
    bool attackTargetIsGone() const;

    Ref<HealthHandler> _healthHandler;
    Ref<AttackHandler> _attackHandler;
    Ref<MovementHandler> _movementHandler;
    Ref<Animation> _animation;
    Ref<Collider> _collider;
    Ref<Rigidbody> _rigidBody;
    float _groundedY = 0.0f;
    bool _spawnPlayed = false;
    bool _spawnFinished = false;
    float _lastTargetCheckStamp = 0.0f;
    bool _lockInternalState = false;
    Ref<Animator> currentAnimator;
    CoroutineHandle _stateRoutine;
    bool isPoolCreated = false;

    int _isStoppedId = 0;
    int _isDeathId = 0;
    int _isWalkingId = 0;
};

} // namespace hm::game
