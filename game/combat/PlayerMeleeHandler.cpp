/*
 * Turns force fire into a melee strike and blends the hero's full-body animation layer around it.
 * The frame step checks the target and the angle, then starts delayedAttack, which waits for the
 * moment of contact, picks what is hit and passes it to HitTarget. Meanwhile the frame step raises
 * the layer weight while _isFiring holds, keeps the mover off and hands it back once the weight
 * has fallen to 0. Since a strike can be cut short, onDisable stops the routine and undoes what it
 * has switched: layer, mover, trail and target.
 */
#include "game/combat/PlayerMeleeHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/PoolConfig.h"
#include "game/enemies/AIController.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"
#include "game/mission/TargetAimJoystickHandler.h"
#include "game/objectives/MissionController.h"

namespace hm::game {

int PlayerMeleeHandler::MeleeAttackRoll() {
    static const int id = Animator::stringToHash("MeleeAttackRoll");
    return id;
}

// ---- life cycle ----

void PlayerMeleeHandler::awake() {
    AttackHandler::awake();
    // A melee weapon faces its target at once.
    maxAngleDelta = -1.0f;
    _animator = getComponent<Animator>();
    if (Animator* animator = heroAnimator()) _animatorFullBodyAnimsLayerIndex = animator->getLayerIndex("FullBodyAnims");
    if (MissionController* missions = MissionController::Instance()) {
        missions->EvacuationStartedAction.add(this, &PlayerMeleeHandler::OnEvacuationStartedAction);
        _evacuationSubscribed = true;
    }
}

void PlayerMeleeHandler::onDestroy() {
    if (_evacuationSubscribed)
        if (MissionController* missions = MissionController::Instance())
            missions->EvacuationStartedAction.remove(this, &PlayerMeleeHandler::OnEvacuationStartedAction);
    _targetingIndicator.destroyMarker();
}

void PlayerMeleeHandler::start() {
    _movementHandler = getComponent<MovementHandler>();
    _character = getComponent<ThirdPersonCharacter>();
    _playerController = getComponent<PlayerController>();
    _playerHealthHandler = getComponent<PlayerHealthHandler>();
    AttackHandler::start();
    // The hero's animator was taken in awake; the base start looks in the children too.
    if (Animator* own = getComponent<Animator>()) _animator = own;
    const WeaponSpecs* row = GetSpecs();
    if (row && !row->isMeleeAttack) Debug::logError("Assigned a ranged attack for a melee attack handler!");
    _targetingIndicator.create(targetingIndicatorPrefab.get());
    // The hit effect's pool is filled here when nothing has made it yet, so that the first hit
    // finds its effect ready.
    if (row && row->meleeHitFx != PoolIds::POOLED_UNNASSIGNED && PoolConfig::hasInstance())
        if (PoolSpecs* pool = PoolConfig::getSpecs(row->meleeHitFx); pool && !PoolConfig::PoolExists(*pool)) {
            pool->poolSize = pool->initialPoolSize;
            PoolConfig::AddNewElementsToPool(*pool);
        }
    _contactDelay = row ? row->meleeContactDelay : 0.0f;
}

void PlayerMeleeHandler::onDisable() {
    // Stopping the routine also skips its closing part, so the trail has to be switched off by
    // hand below. Without the mover's return the hero would stay unable to walk when this
    // component is disabled in mid-swing.
    if (_strikeRoutine) stopCoroutine(_strikeRoutine);
    _strikeRoutine = CoroutineHandle();
    _meleeAnimatorLayerWeight = 0.0f;
    if (Animator* animator = heroAnimator(); animator && _animatorFullBodyAnimsLayerIndex >= 0)
        animator->setLayerWeight(_animatorFullBodyAnimsLayerIndex, 0.0f);
    _meleeAnimatorLayerEnabled = false;
    setMoverEnabled(true);
    if (TrailRenderer* t = _trailRender.get()) t->emitting = false;
    setTarget(nullptr);
}

void PlayerMeleeHandler::setMoverEnabled(bool enabled) {
    if (MovementHandler* mover = _movementHandler.get()) mover->setEnabled(enabled);
}

// ---- the weapon ----

void PlayerMeleeHandler::equipWeapon(const WeaponSpecs& weaponSpecs) {
    if (GetSpecs() == &weaponSpecs) return;
    AttackHandler::equipWeapon(weaponSpecs.copy());
    if (GameObject* old = _weaponModel.get()) destroy(old);
    // Both references are cleared with the old model, so a failed load leaves no trail and
    // delayedAttack then skips its trail step.
    _weaponModel = nullptr;
    _trailRender = nullptr;
    GameObject* tpl = weaponSpecs.weaponPrefabPath.empty() ? nullptr
                                                            : Resources::load<GameObject>(weaponSpecs.weaponPrefabPath);
    Transform* hand = weaponSpawnTransform ? weaponSpawnTransform.get() : transform();
    if (!tpl) {
        Debug::logError(gameObject()->name() + ": no melee weapon model at '" + weaponSpecs.weaponPrefabPath + "'");
        return;
    }
    if (GameObject* model = instantiate(tpl, hand)) {
        _weaponModel = model;
        _trailRender = model->getComponentInChildren<TrailRenderer>(true);
        if (TrailRenderer* t = _trailRender.get()) t->emitting = false;
    }
}

void PlayerMeleeHandler::setTarget(GameObject* target) {
    AttackHandler::setTarget(target);
    _targetCollider = target ? target->getComponent<Collider>() : nullptr;
    if (!target) _targetingIndicator.hide();
}

// The angle is -1 in a frame that wants no strike and 0 when there is no target, so a swing at
// empty air is allowed. At 44 degrees the strike goes, at 45 it does not.
bool PlayerMeleeHandler::isAllowedAttackAngle() { return _currentAttackAngle >= 0.0f && _currentAttackAngle < kStrikeAngle; }

void PlayerMeleeHandler::playAttackSound(bool /*Attenuation*/, float /*AttenuationPercentage*/) {
    AudioSource* source = MeleeWeaponSwingAudioSource.get();
    const WeaponSpecs* row = GetSpecs();
    if (!source || !row || row->meleeAttackAudioClips.empty()) return;
    // Built anew for each swing from the row's clips and this component's ranges, so the play
    // order must live in the two index members.
    AudioSourceAndClips clips;
    clips.AudioSourceRef = source;
    clips.AudioClipsRef = row->meleeAttackAudioClips;
    clips.MinVolumeRange = swingMinVolume;
    clips.MaxVolumeRange = swingMaxVolume;
    clips.MinPitchRange = swingMinPitch;
    clips.MaxPitchRange = swingMaxPitch;
    AudioSourceAndClips::PlaySound(source, clips, _meleeSoundIndexToPlay, _lastmeleeSoundIndexToPlay);
}

// ---- the frame step ----

void PlayerMeleeHandler::update() {
    // Must come first: the tests below for a new strike and for the layer both read _isFiring.
    updateIsFiringState();
    if (GameObject* target = _attackTarget.get()) {
        HealthHandler* health = _targetHealthHandler.get();
        if (!target->activeInHierarchy() || (health && health->isDead())) setTarget(nullptr);
    }

    _currentAttackAngle = -1.0f;
    if (!preventAttacks && allowAttack && !_isFiring && _forceFire) {
        _currentAttackAngle = 0.0f;
        if (GameObject* target = _attackTarget.get()) {
            const Vector3 to = target->transform()->position() - transform()->position();
            const Vector3 forward = transform()->forward();
            // Height is left out, so a target on a ledge straight ahead still counts as 0 degrees.
            _currentAttackAngle = Vector3::angle(Vector3(to.x, 0.0f, to.z), Vector3(forward.x, 0.0f, forward.z));
        }
        if (isAllowedAttackAngle()) {
            if (Animator* animator = heroAnimator()) animator->setInteger(MeleeAttackRoll(), Random::range(0, 3));
            if (PlayerController* controller = _playerController.get()) controller->FireTrigger();
            _strikeRoutine = startCoroutine(delayedAttack());
            _attackStamp = Time::time();
            ++_strikes;
            playAttackSound(false, 1.0f);
        }
    }

    // Runs once as the layer comes on. A strike that begins while the layer is still fading out
    // skips this and lifts the weight from where it stands.
    if (_isFiring && !_meleeAnimatorLayerEnabled) {
        _meleeAnimatorLayerWeight = 0.0f;
        _meleeAnimatorLayerEnabled = true;
        if (TargetAimJoystickHandler* stick = TargetAimJoystickHandler::Instance(); stick && stick->GetIsAimed())
            transform()->lookAt(TargetAimJoystickHandler::GetLookAtAimPosition(
                transform()->position(), stick->GetLastAimingAngle(), stick->GetLastAimingDistance()));
        if (MovementHandler* mover = _movementHandler.get()) {
            // Cleared before the mover goes off, so no old movement is left to resume when it
            // comes back on.
            mover->movementVector.reset();
            mover->setEnabled(false);
        }
        if (ThirdPersonCharacter* character = _character.get()) character->Stop();
    }

    if (_meleeAnimatorLayerEnabled) {
        const PlayerHealthHandler* health = _playerHealthHandler.get();
        if (health && health->isDead()) {
            // Death drops the layer at once instead of fading it, which also ends the takeover
            // below.
            _meleeAnimatorLayerWeight = 0.0f;
        } else {
            // With a frame of 0.02 s the step is 0.2, about five frames for a full blend.
            const float step = Time::deltaTime() / kLayerBlendTime;
            _meleeAnimatorLayerWeight += _isFiring ? step : -step;
        }
        _meleeAnimatorLayerWeight = Mathf::clamp(_meleeAnimatorLayerWeight, 0.0f, 1.0f);
        if (Animator* animator = heroAnimator(); animator && _animatorFullBodyAnimsLayerIndex >= 0)
            animator->setLayerWeight(_animatorFullBodyAnimsLayerIndex, _meleeAnimatorLayerWeight);
        // The mover returns only when the layer has faded fully, not when the strike ends.
        if (_meleeAnimatorLayerWeight <= 0.0f) {
            _meleeAnimatorLayerEnabled = false;
            setMoverEnabled(true);
        }
    }

    if (_targetingIndicator) {
        if (!_evacuationHasStarted && _attackTarget) {
            _targetingIndicator.show(_attackTarget.get(), _targetCollider.get());
            return;
        }
        if (!_attackTarget) _targetingIndicator.forgetInactiveTarget();
        _targetingIndicator.hide();
    }
}

// ---- the strike ----

Coroutine PlayerMeleeHandler::delayedAttack() {
    if (TrailRenderer* t = _trailRender.get()) t->emitting = true;
    co_await waitForSeconds(_contactDelay);
    // Read again after the wait, as the weapon or the target may have changed since the swing
    // began.
    const WeaponSpecs* row = GetSpecs();
    const float knockbackForce = row ? row->meleeKnockbackForce : 0.0f;
    if (row && row->meleeAttackAngle > 0.0f) {
        if (LevelInfo* info = LevelInfo::Instance()) {
            // A range of 2 with radii of 0.5 and 0.4 reaches 2.9. The angle is halved for the
            // query, so 120 is passed as 60.
            const float reach = getRange() + _attackTargetColliderRadius + _selfColliderRadius;
            // Copied: a hit may kill, and a death changes the registry.
            const std::vector<ObjectInfo> hits =
                info->GetObjectsInConeWithHealthHandler(transform(), row->meleeAttackAngle * 0.5f, reach);
            for (const ObjectInfo& o : hits) {
                HealthHandler* health = o.healthHandler.get();
                if (!health || health->type != HealthType::TYPE_HOSTILE) continue;
                // Asked of the object itself: the registry's record may predate its AI.
                HitTarget(health, o.colliderRadius,
                          knockbackForce > 0.0f && health->getComponent<AIController>() != nullptr);
            }
        }
    } else if (GameObject* target = _attackTarget.get()) {
        const float reach = getRange() * kSingleTargetReach + _attackTargetColliderRadius + _selfColliderRadius;
        // Compared as squares to save the root. Range 2 with two radii of 0.5 gives a reach of
        // 3.5, so a squared distance under 12.25 hits; a target that has moved farther during the
        // wait is missed.
        if ((target->transform()->position() - transform()->position()).sqrMagnitude() < reach * reach)
            if (HealthHandler* health = _targetHealthHandler.get())
                HitTarget(health, _attackTargetColliderRadius,
                          knockbackForce > 0.0f && target->getComponent<AIController>() != nullptr);
    }
    attackCallback.invoke();
    if (_trailRender) {
        const float firerate = row ? row->firerate : 0.0f;
        // The trail stays on for the rest of the strike: a firerate of 0.8 with contact at 0.3
        // leaves 0.5. Contact later than the firerate gives 0 rather than a negative wait.
        co_await waitForSecondsRealtime(std::max(0.0f, firerate - _contactDelay));
        if (TrailRenderer* t = _trailRender.get()) t->emitting = false;
    }
}

void PlayerMeleeHandler::HitTarget(HealthHandler* targetHealthHandler, float targetColliderRadius, bool knockback) {
    if (!targetHealthHandler) return;
    const WeaponSpecs* row = GetSpecs();
    // The hit may kill and destroy the target, so a Ref is taken and the position read before it;
    // afterwards only the Ref is asked.
    Ref<HealthHandler> target(targetHealthHandler);
    const Vector3 at = targetHealthHandler->transform()->position();
    targetHealthHandler->getHit(Vector3::zero(), getDamage(), row ? row->damageType : DamageType::TYPE_DEFAULT,
                                gameObject(), false, std::string(), row ? row->id : weaponId);
    if (row && row->meleeHitFx != PoolIds::POOLED_UNNASSIGNED) ShowHitFx(at + Vector3(0, targetColliderRadius, 0));
    if (HealthHandler* h = target.get()) {
        h->playMeleeHitSound();
        // Knockback needs a weapon row; delayedAttack asks for it only when the row's force is
        // above 0.
        if (knockback) {
            // On the coordinator, so that the push outlives the strike (and a switch of weapons).
            LevelController* level = LevelController::Instance();
            Behaviour* host = level && level->isActiveAndEnabled() ? static_cast<Behaviour*>(level) : this;
            host->startCoroutine(
                KnockbackTarget(Ref<GameObject>(h->gameObject()), transform()->forward(), row->meleeKnockbackForce));
        }
    }
}

void PlayerMeleeHandler::ShowHitFx(Vector3 targetPosition) {
    const WeaponSpecs* row = GetSpecs();
    if (!row || !PoolConfig::hasInstance()) return;
    if (GameObject* fx = PoolConfig::getFromPool(row->meleeHitFx)) {
        // Placed before it is switched on, so the effect does not start at its last position.
        fx->transform()->setPosition(targetPosition);
        fx->setActive(true);
    }
}

Coroutine PlayerMeleeHandler::KnockbackTarget(Ref<GameObject> target, Vector3 dir, float force) {
    GameObject* go = target.get();
    if (!go) co_return;
    // An actor's own body is only pushed; one is lent for the push only when it has none, and
    // only that lent body is taken away again.
    Rigidbody* body = go->getComponent<Rigidbody>();
    Ref<Rigidbody> added;
    if (!body) {
        body = go->addComponent<Rigidbody>();
        body->setUseGravity(false);
        body->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
        added = body;
    }
    body->addForce(dir * force, ForceMode::Impulse);
    co_await waitForSeconds(kKnockbackBodyLife);
    // The Ref is empty when the actor had its own body or was destroyed during the wait, and then
    // nothing is removed.
    if (Rigidbody* lent = added.get()) destroy(lent);
}

} // namespace hm::game
