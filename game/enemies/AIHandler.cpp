/*
 * Runs an enemy by fixed rules, in a set order each frame: world limit and landing, death or the
 * choice between moving, attacking and searching, the appearance, and last the walking or idle
 * animation. _lockInternalState suspends only the choice; the appearance and the timed lock both
 * use it. Hits and deaths arrive from outside the frame through callbacks on the health component.
 * reset() reopens the appearance, and the end of the appearance hands control back to the mover
 * and the attack.
 */
#include "game/enemies/AIHandler.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameData.h"
#include "game/core/PoolConfig.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"
#include "game/mission/MovementHandler.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

namespace {

constexpr float kSoundFullVolumeDistance = 7.5f;
constexpr float kSoundSilentDistance = 40.0f;

void playAt(SoundIds id, Vector3 position) {
    if (id == SoundIds::SOUND_NONE) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->playSoundAtPosition(id, position, kSoundFullVolumeDistance, kSoundSilentDistance);
}

// An object without a marker ranks 0. Since an alert needs a strictly higher priority, an unmarked
// attacker cannot draw an ally away from a target ranked 0 or above.
int priorityOf(const GameObject* obj, bool attacker) {
    const auto* marker = obj ? obj->getComponent<AttackTarget>() : nullptr;
    if (!marker) return 0;
    return attacker ? marker->attackerPriority : marker->defaultPriority;
}

} // namespace

// ---- life cycle ----

void AIHandler::awake() {
    _isStoppedId = Animator::stringToHash("IsStopped");
    _isDeathId = Animator::stringToHash("IsDeath");
    _isWalkingId = Animator::stringToHash("IsWalking");
    _rigidBody = getComponent<Rigidbody>();
    currentAnimator = getComponentInChildren<Animator>(true);
    // A legacy-animated body keeps its animator (if any) out of the way of the clips.
    if (!isAnimationControllerActive)
        if (Animator* a = currentAnimator.get()) a->setEnabled(false);
}

void AIHandler::onEnable() {
    if (Rigidbody* body = _rigidBody.get()) {
        const auto c = static_cast<int>(body->constraints());
        // Lifts only the vertical freeze and keeps the other constraint bits, so a body placed
        // above the ground can fall until update() sees it land.
        body->setConstraints(
            static_cast<RigidbodyConstraints>(c & ~static_cast<int>(RigidbodyConstraints::FreezePositionY)));
    }
    // Height of the pivot above the ground when the box rests on it: a box 2 high with its centre
    // at 0.5 gives 1 - 0.5 = 0.5. Scale is applied later, in isGrounded().
    if (auto* box = getComponent<BoxCollider>()) _groundedY = box->size().y * 0.5f - box->center().y;
    _healthHandler = getComponent<HealthHandler>();
    if (HealthHandler* health = _healthHandler.get()) {
        // Paired with the removal in onDisable(), so an enemy that is switched off and on again
        // does not report one death twice. It also restores the record callback that kill() may
        // have taken off.
        health->addOnDeathCallback({this, &AIHandler::recordKillEvent});
        health->addOnDeathCallback({this, &AIHandler::CheckStarCondition});
    }
}

void AIHandler::onDisable() {
    if (HealthHandler* health = _healthHandler.get()) {
        health->removeOnDeathCallback({this, &AIHandler::recordKillEvent});
        health->removeOnDeathCallback({this, &AIHandler::CheckStarCondition});
    }
}

void AIHandler::start() {
    if (HealthHandler* health = _healthHandler.get()) {
        // Added beside whoever else watches the hits (objectives, voices), never in their place.
        health->attackedCallback.remove({this, &AIHandler::attackedBy});
        // The removal just before keeps this to one entry if the hook runs again.
        health->attackedCallback.add({this, &AIHandler::attackedBy});
    }
    _attackHandler = getComponent<AttackHandler>();
    _movementHandler = getComponent<MovementHandler>();
    _animation = getComponentInChildren<Animation>(true);
    _collider = getComponent<Collider>();
    if (_movementHandler && run && !isAnimationControllerActive)
        if (Animation* a = _animation.get())
            if (AnimationState* s = a->state(run->name())) s->speed = runAnimationSpeed;
    _lockInternalState = false;
    // With a zero stamp the first search is due at once, unless the clock itself has not yet
    // passed kTargetCheckInterval.
    _lastTargetCheckStamp = 0.0f;
    // Done once per component. isPoolCreated also permits the appearance to draw the effect, and
    // it is set even when the effect has no row.
    if (!isPoolCreated && spawnEffect != PoolIds::POOLED_UNNASSIGNED && PoolConfig::hasInstance()) {
        if (PoolSpecs* row = PoolConfig::getSpecs(spawnEffect)) {
            row->poolSize = row->initialPoolSize;
            PoolConfig::AddNewElementsToPool(*row);
        }
        isPoolCreated = true;
    }
}

void AIHandler::reset() {
    _spawnPlayed = false;
    _spawnFinished = false;
    if (Animation* a = _animation.get()) {
        a->stop();
        if (spawn && a->getClip(spawn->name())) a->play(spawn->name());
    }
    // A timer left from the previous life would otherwise release the lock in the middle of the
    // new appearance. The flag itself stays as it is until the appearance ends.
    stopUnlockRoutine();
    if (Rigidbody* body = _rigidBody.get()) body->setVelocity(Vector3::zero());
}

// ---- animation ----

void AIHandler::stopAnimation() {
    if (Animation* a = _animation.get(); a && !isAnimationControllerActive) {
        a->stop();
    } else if (Animator* an = currentAnimator.get(); an && isAnimationControllerActive) {
        an->setBool(_isStoppedId, true);
        an->setEnabled(false);
    }
}

// Resumes only an animator-driven body; a legacy body gets its next clip from update().
void AIHandler::startAnimation() {
    if (!isAnimationControllerActive) return;
    if (Animator* an = currentAnimator.get()) {
        an->setBool(_isStoppedId, false);
        an->setEnabled(true);
    }
}

// A clip the component does not hold is ignored, and whatever is playing goes on.
void AIHandler::playClip(const std::shared_ptr<const AnimationClip>& clip) {
    if (!clip) return;
    if (Animation* a = _animation.get(); a && a->getClip(clip->name())) a->play(clip->name());
}

void AIHandler::setWalking(bool walking) {
    if (isAnimationControllerActive) {
        if (Animator* an = currentAnimator.get()) an->setBool(_isWalkingId, walking);
    } else {
        playClip(walking ? run : idle);
    }
}

// ---- the internal lock ----

void AIHandler::lockInternalState(float time) {
    _lockInternalState = true;
    // The latest call decides when the lock ends. A lock of 2 seconds taken at 10.0 and followed
    // by one of 0.5 at 10.5 ends at 11.0, not at 12.0.
    stopUnlockRoutine();
    _stateRoutine = startCoroutine(unlockState(time));
}

Coroutine AIHandler::unlockState(float time) {
    co_await waitForSeconds(time);
    // The handle is dropped first because this routine is about to end and must not be stopped
    // through it later.
    _stateRoutine = CoroutineHandle{};
    _lockInternalState = false;
}

void AIHandler::stopUnlockRoutine() {
    if (_stateRoutine) stopCoroutine(_stateRoutine);
    _stateRoutine = CoroutineHandle{};
}

// ---- helpers ----

Vector3 AIHandler::getCenter() const {
    if (const Collider* c = _collider.get()) return c->bounds().center;
    return transform()->position();
}

bool AIHandler::isGrounded() const {
    // The ground is the plane y = 0. With _groundedY 0.5 and a vertical scale of 2, only a height
    // within 0.0001 of 1.0 counts, on either side.
    return std::abs(transform()->position().y - _groundedY * transform()->localScale().y) < 0.0001f;
}

void AIHandler::setMoverEnabled(bool enabled) {
    if (MovementHandler* m = _movementHandler.get()) m->setEnabled(enabled);
}

void AIHandler::setAttackEnabled(bool enabled) {
    if (AttackHandler* a = _attackHandler.get()) a->setEnabled(enabled);
}

bool AIHandler::attackTargetIsGone() const {
    const AttackHandler* attack = _attackHandler.get();
    GameObject* target = attack ? attack->getTarget() : nullptr;
    if (!target || !target->activeInHierarchy()) return true;
    const auto* health = target->getComponent<HealthHandler>();
    return !health || !health->enabled() || health->getHealth() <= 0.0f;
}

// ---- the frame update ----

void AIHandler::update() {
    const float now = Time::time();

    // Out of the world: the body dies like any other rather than falling for ever.
    if (std::abs(transform()->position().y) > kOutOfWorldHeight) {
        if (HealthHandler* health = _healthHandler.get()) {
            health->setHealth(0.0f);
        } else {
            // Without a health component there is no death to go through, so the object is just
            // switched off and the frame ends.
            gameObject()->setActive(false);
            return;
        }
    }

    // Landing.
    if (Rigidbody* body = _rigidBody.get()) {
        const auto c = static_cast<int>(body->constraints());
        const auto freezeY = static_cast<int>(RigidbodyConstraints::FreezePositionY);
        if ((c & freezeY) == 0 && isGrounded()) body->setConstraints(static_cast<RigidbodyConstraints>(c | freezeY));
    }

    // Decision.
    HealthHandler* health = _healthHandler.get();
    AttackHandler* attack = _attackHandler.get();
    MovementHandler* mover = _movementHandler.get();
    bool searchCheck = false;
    // Tested ahead of the lock, so a locked enemy can still die.
    if (health && health->isDead()) {
        // kill() may end this object, so the handle is tested before any member is read again.
        Ref<AIHandler> self(this);
        kill();
        // A dead body enables nothing again: the appearance and the animation steps are skipped.
        if (!self || !gameObject()->activeInHierarchy() || health->isDead()) return;
    } else if (!_lockInternalState) {
        // A mover with movementVector set takes precedence, and the attack component is then left
        // as it was.
        if (mover && mover->movementVector) mover->setEnabled(true);
        else if (attack) attack->setEnabled(true);

        if (attack && attack->isAttacking()) {
            if (mover) mover->setEnabled(false);
            // An attack normally holds the body still. One of zero priority does not: the mover
            // comes back on and a search for another target is allowed.
            if (attack->isZeroPriority()) {
                if (mover) mover->setEnabled(true);
                searchCheck = true;
            }
        } else {
            if (mover) mover->setEnabled(true);
            // The order matters: a mover without a target asks for a search even when the attack
            // component is off. Past that test, a disabled attack rules the search out, and an
            // enabled one asks for it only when its target is gone.
            if (mover && mover->enabled() && !mover->movementVector && !mover->hasTarget()) searchCheck = true;
            else if (!attack || !attack->enabled()) searchCheck = false;
            else searchCheck = attackTargetIsGone();
        }
        // After a search at 10.0 the next one comes in the first frame later than 10.5.
        // findTarget() writes the stamp, so an override that skips the base step would search
        // every frame.
        if (searchCheck && now - _lastTargetCheckStamp > kTargetCheckInterval) {
            Ref<AIHandler> self(this);
            findTarget();
            if (!self || !gameObject()->activeInHierarchy()) return;
        }
    }

    // Appearance, once per life.
    if (!_spawnPlayed) {
        Animation* a = _animation.get();
        const bool legacySpawn = spawn && a;
        const bool triggerSpawn = isAnimationControllerActive && !spawnAnimatorTriggerName.empty();
        if (legacySpawn || triggerSpawn) {
            if (a && spawn && a->getClip(spawn->name())) a->play(spawn->name());
            if (triggerSpawn)
                if (Animator* an = currentAnimator.get()) {
                    an->setEnabled(true);
                    an->setTrigger(spawnAnimatorTriggerName);
                }
            _lockInternalState = true;
            // Undoes what the decision step may have switched on earlier in this same frame.
            setMoverEnabled(false);
            setAttackEnabled(false);
        }
        if (spawnEffect != PoolIds::POOLED_UNNASSIGNED && isPoolCreated)
            if (GameObject* fx = PoolConfig::getFromPool(spawnEffect)) fx->transform()->setPosition(transform()->position());
        if (SpawnSoundEffect != SoundIds::SOUND_NONE && Random::value() <= SpawnSoundEffectProbability)
            playAt(SpawnSoundEffect, transform()->position());
        _spawnPlayed = true;
    }

    if (!_spawnFinished) {
        // Only the legacy animation is waited for, whichever clip it plays, so a looping spawn
        // clip would keep the enemy locked.
        if (Animation* a = _animation.get(); a && a->isPlaying()) return;
        _spawnFinished = true;
        setMoverEnabled(true);
        setAttackEnabled(true);
        _lockInternalState = false;
        return;
    }

    // Animation.
    mover = _movementHandler.get();
    // Both pointers are fetched again because findTarget() may have run since they were first
    // read.
    attack = _attackHandler.get();
    if (mover && mover->enabled()) {
        // Walking needs a target that has not been reached yet; without a target the body idles.
        setWalking(!(mover->hasReachedTarget() || !mover->hasTarget()));
    } else if (attack && !attack->isAttacking() && idle && !isAnimationControllerActive) {
        playClip(idle);
    }
}

// ---- targets and allies ----

void AIHandler::findTarget() {
    // Stamped before the search, so one that finds nothing also waits the full interval. In that
    // case the old target and priority stay in place.
    _lastTargetCheckStamp = Time::time();
    LevelInfo* info = LevelInfo::Instance();
    GameObject* target = info ? info->findClosestPriorityAdjusted(getCenter(), HealthType::TYPE_FRIENDLY) : nullptr;
    if (!target) return;
    _targetPriority = priorityOf(target, false);
    if (AttackHandler* attack = _attackHandler.get()) attack->setTarget(target);
    if (MovementHandler* mover = _movementHandler.get()) mover->setTarget(target);
}

void AIHandler::attackedBy(GameObject* attacker) {
    if (!attacker) return;
    LevelInfo* info = LevelInfo::Instance();
    const HealthHandler* own = _healthHandler.get();
    if (!info || !own) return;
    const Vector3 position = transform()->position();
    const int p = priorityOf(attacker, true);
    AttackHandler* ownAttack = _attackHandler.get();
    // This is the state of the enemy that was hit, not of the ally: while it is attacking, no ally
    // is redirected.
    const bool busy = ownAttack && ownAttack->isAttacking();
    Ref<GameObject> attackerRef(attacker);
    for (const ObjectInfo& entry : info->getObjectsInArea(position, kAllyAlertRadius)) {
        AIHandler* ally = entry.aiHandler.get();
        HealthHandler* allyHealth = entry.healthHandler.get();
        GameObject* obj = entry.obj.get();
        if (!ally || !allyHealth || !obj || allyHealth->type != own->type) continue;
        // The chance to join falls with distance: a draw from 0 to 4 must reach the ally's
        // distance, so about 75% join at 1 unit and 25% at 3.
        const float r = Random::range(0.0f, kAllyAlertRadius);
        if (r < Vector3::distance(obj->transform()->position(), position)) continue;
        // Equal priorities change nothing, so allies do not swing between attackers of the same
        // rank.
        if (ally->_targetPriority < p && !busy && attackerRef) {
            ally->_targetPriority = p;
            if (AttackHandler* a = obj->getComponent<AttackHandler>()) a->setTarget(attackerRef.get());
            if (MovementHandler* m = obj->getComponent<MovementHandler>()) m->setTarget(attackerRef.get());
        }
    }
}

// ---- death ----

void AIHandler::recordKillEvent(GameObject* dying) {
    if (!recordKillFlag) return;
    if (GameData* data = GameData::Instance()) data->recordKill(enemyId, dying ? dying : gameObject(), -1);
}

void AIHandler::CheckStarCondition(GameObject* /*dying*/) {
    const HealthHandler* health = _healthHandler.get();
    // A death whose last damage did not come from the player is not reported to the level.
    if (!health || !health->isLastDamageFromPlayer) return;
    LevelController* lc = LevelController::Instance();
    if (lc && !lc->AIKillCallback.empty()) lc->AIKillCallback.invoke();
}

void AIHandler::kill() { kill(true, true); }

void AIHandler::kill(bool playDeathSound, bool recordDeath) {
    Ref<AIHandler> self(this);
    if (!recordDeath) {
        // Must come before health->kill() below, so that this death cannot reach the kill record.
        // The spawn count is lowered instead.
        if (HealthHandler* health = _healthHandler.get()) health->removeOnDeathCallback({this, &AIHandler::recordKillEvent});
        if (GameData* data = GameData::Instance()) data->DecreaseEnemySpawnCount();
    }
    if (isAnimationControllerActive)
        if (Animator* an = currentAnimator.get()) an->setBool(_isDeathId, true);
    if (playDeathSound) playAt(deathSound, transform()->position());
    if (MovementHandler* mover = _movementHandler.get()) {
        mover->setEnabled(false);
        mover->clearTarget();
    }
    if (AttackHandler* attack = _attackHandler.get()) {
        attack->setEnabled(false);
        // Ends attack routines still under way, so none of them carries on after death.
        attack->stopAllCoroutines();
        attack->setTarget(nullptr);
    }
    // Comes last because it may end this object; the handle is checked before the timer is
    // touched.
    if (HealthHandler* health = _healthHandler.get()) health->kill();
    else gameObject()->setActive(false);
    if (self) stopUnlockRoutine();
}

} // namespace hm::game
