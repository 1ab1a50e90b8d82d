/*
 * Runs a charge attack as a state machine: a wind-up (PRE), a dash (CHARGE) and a stun (STUN).
 * EvaluateAction picks the target and scores it, ExecuteAction sets _isCharging, and from then on
 * fixedUpdate steps the states. A collision or the time limit ends the dash through StartStun.
 * StopAction sets _stopping and schedules finishReset, which clears both flags and starts the
 * cooldown. The agent moves the enemy outside a dash and the rigidbody during it, so each handover
 * has to keep the two in step.
 */
#include "game/enemies/ChargeAIAction.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collision.h"
#include "engine/time/Time.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/PlayerHealthHandler.h"
#include "game/core/GameData.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/AIController.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"

namespace hm::game {

namespace {
struct Params {
    int attackSpeed = Animator::stringToHash("AttackSpeed");
    int playerInRange = Animator::stringToHash("PlayerInRange");
    int stunned = Animator::stringToHash("Stunned");
    int startStunned = Animator::stringToHash("StartStunned");
    int forward = Animator::stringToHash("Forward");
    int preChargeStart = Animator::stringToHash("PreChargeStart");
};
// The names are hashed once, on the first call, and shared by all enemies with this action.
const Params& params() {
    static const Params p;
    return p;
}

// This and the next two helpers skip a missing animator or a parameter its controller lacks, so
// callers need no checks of their own.
void setBool(Animator* a, int id, bool v) {
    if (a && a->hasParameter(id)) a->setBool(id, v);
}
void setFloat(Animator* a, int id, float v) {
    if (a && a->hasParameter(id)) a->setFloat(id, v);
}
void setTrigger(Animator* a, int id) {
    if (a && a->hasParameter(id)) a->setTrigger(id);
}
void setActive(GameObject* go, bool v) {
    if (go && go->activeSelf() != v) go->setActive(v);
}
} // namespace

void ChargeAIAction::awake() {
    AIAction::awake();
    // ShowDirIndicator schedules the hide by this string, so the two spellings must match.
    // EnableStunParticle is reached by message and ignores the message's argument.
    registerInvokable("HideDirIndicator", [this] { HideDirIndicator(); });
    registerMessage("EnableStunParticle", [this](const std::string&) { EnableStunParticle(); });
}

void ChargeAIAction::InitAction() {
    _selfCollider = getComponent<Collider>();
    _rigidbody = getComponent<Rigidbody>();
}

// An enable goes through the same reset as a finished charge, so an enemy reused from a pool
// carries over no state, effects or speed.
void ChargeAIAction::onEnable() { restartResetRoutine(); }

void ChargeAIAction::restartResetRoutine() {
    // Drops a reset that is still pending, so that two requests in one frame end in a single
    // finishReset.
    if (_resetRoutine) coroutines::stop(_resetRoutine);
    // Hosted on the coordinator so that the reset completes even when this enemy goes back to its
    // pool in the meantime.
    Behaviour* host = LevelController::Instance();
    if (!host || !host->isActiveAndEnabled()) host = this;
    _resetHost = host;
    _resetRoutine = host->startCoroutine(resetRoutine(Ref<ChargeAIAction>(this)));
    // A host that cannot run routines (an inactive one): reset at once.
    if (!_resetRoutine) finishReset();
}

// The host may outlive this action, so the routine holds a Ref and checks it after the wait
// instead of using a plain this.
Coroutine ChargeAIAction::resetRoutine(Ref<ChargeAIAction> self) {
    co_await waitForEndOfFrame();
    if (ChargeAIAction* a = self.get()) a->finishReset();
}

void ChargeAIAction::finishReset() {
    _resetRoutine = CoroutineHandle();
    // Half the collider's depth on z serves as its radius: a box 2 deep gives 1. It is read again
    // at each reset.
    if (const Collider* c = _selfCollider.get()) _selfColliderRadius = c->bounds().extents.z;
    const GameData* data = GameData::Instance();
    _difficultyDamageMultiplier = data ? data->getDamageDifficultyMultiplier() : 1.0f;
    switchOff(StunPartileToEnable.get());
    switchOff(WarnPartileToEnable.get());
    if (GameObject* marker = PreChargePartileToEnable.get()) {
        // ShowDirIndicator detaches the marker for the wind-up; this puts it back under the enemy.
        marker->transform()->setParent(transform(), false);
        setActive(marker, false);
    }
    switchOff(ChargePartileToEnable.get());
    if (AIController* brain = _aiController.get()) {
        brain->DisableAnimationHandling(false);
        // Replaces the long evaluation time that fixedUpdate requested when the wind-up began.
        brain->SetNewEvaluationTime(0.0f);
    }
    _attackTargetColliderRadius = 0.0f;
    const float now = Time::time();
    // The cooldown counts from the reset, so it also holds back an enemy that has just been
    // enabled.
    _cooldownTime = now + NextChargeDelayTime;
    _nextTargetCheckTime = now;
    _nextChargeRetarget = 0.0f;
    _isCharging = false;
    _stopping = false;
    _state = chargeState::NONE;
    // Outside a dash the agent moves the enemy; the body only rides along.
    if (Rigidbody* body = _rigidbody.get()) {
        body->setVelocity(Vector3::zero());
        body->setIsKinematic(true);
    }
}

void ChargeAIAction::switchOff(GameObject* effect) { setActive(effect, false); }

void ChargeAIAction::setTarget(GameObject* target) {
    _attackTarget = target;
    // The target's own width counts: the ranges are measured between the two bodies' edges.
    _attackTargetColliderRadius = target ? LevelInfo::colliderRadiusOf(target) : 0.0f;
}

// Expects setTarget to have been called for the same target, since it uses the stored radius. With
// a range of 10, a minimum of 4 and radii adding up to 1, distances from 5 up to but not including
// 11 pass, given line of sight. Squares are compared to spare the square root.
bool ChargeAIAction::IsInChargeAttackRange(GameObject* target) const {
    if (!target) return false;
    const AIAttackHandler* attack = _attackHandler.get();
    if (!attack) return false;
    const float radii = _attackTargetColliderRadius + _selfColliderRadius;
    const float far = ChargeAttackRange + radii;
    const float near = ChargeMinimumAttackRange + radii;
    const float d2 = (target->transform()->position() - transform()->position()).sqrMagnitude();
    return d2 < far * far && d2 >= near * near && attack->IsObjectInLineOfSight(target, far);
}

float ChargeAIAction::EvaluateAction() {
    // Holds the top score for the whole charge, including the short wait between StopAction and
    // finishReset.
    if (_isCharging) return 9999.0f;
    const float now = Time::time();
    AIAttackHandler* attack = _attackHandler.get();
    if (now < _cooldownTime || !attack || attack->IsAttacking() || attack->IsRunAttacking()) return 0.0f;
    GameObject* target = attack->GetTarget();
    if (!target && now >= _nextTargetCheckTime) {
        _nextTargetCheckTime = now + 0.5f;
        if (LevelInfo* registry = LevelInfo::Instance())
            target = registry->findClosestPriorityAdjusted(transform()->position(), HealthType::TYPE_FRIENDLY);
    }
    // A target that is present is set again on every evaluation, because finishReset zeroes its
    // radius and the range test needs it. A null is passed on just once, when the target is lost.
    if (target != _attackTarget.get() || target) setTarget(target);
    // Ranks below the 0.95 that AttackAIAction gives a strike that is possible right now.
    return IsInChargeAttackRange(_attackTarget.get()) ? 0.75f : 0.0f;
}

void ChargeAIAction::ExecuteAction() {
    // A repeated call during a charge must not throw the state machine back to its beginning.
    if (_isCharging) return;
    _state = chargeState::NONE;
    _isCharging = true;
    // The charge works from its own _attackTarget, so clearing the attack component's target does
    // not lose it.
    if (AIAttackHandler* attack = _attackHandler.get()) attack->SetTarget(nullptr);
}

void ChargeAIAction::turnBodyToward(Vector3 direction, float maxDegrees) {
    // Height is dropped so that the enemy turns without tilting. A target straight above or below
    // leaves no direction to face, and the turn is skipped.
    Vector3 flat(direction.x, 0.0f, direction.z);
    if (flat.sqrMagnitude() < 1e-8f) return;
    Transform* t = transform();
    const Quaternion wanted = Quaternion::lookRotation(flat.normalized());
    const Quaternion next = Quaternion::rotateTowards(t->rotation(), wanted, maxDegrees);
    // During a dash the body is simulated, so it gets the rotation as well as the transform.
    if (Rigidbody* body = _rigidbody.get(); body && !body->isKinematic()) body->moveRotation(next);
    t->setRotation(next);
}

void ChargeAIAction::fixedUpdate() {
    // A stopped action waits for its reset at the end of the frame.
    if (!_isCharging || _stopping) return;
    const float step = Time::fixedDeltaTime();
    const float now = Time::time();
    Animator* a = _animator.get();
    const Params& p = params();
    GameObject* target = _attackTarget.get();
    switch (_state) {
    case chargeState::NONE: {
        // The agent must stand still through the whole charge; StopAction lets it go again.
        if (NavMeshAgent* agent = _navMeshAgent.get(); agent && agent->isOnNavMesh()) agent->setIsStopped(true);
        _state = chargeState::PRE;
        _targetTime = now + PreChargeTime;
        // Asks for an evaluation time that spans all three phases: 1, 2 and 3 seconds would give
        // 6.
        if (AIController* brain = _aiController.get())
            brain->SetNewEvaluationTime(PreChargeTime + ChargeMaxTime + ChargeStunTime);
        setBool(a, p.playerInRange, false);
        setActive(WarnPartileToEnable.get(), true);
        setTrigger(a, p.preChargeStart);
        if (AudioSource* s = PreChargeAudioSource.get()) s->play();
        break;
    }
    case chargeState::PRE:
        if (now < _targetTime) {
            // Climbs by 2 per second up to 0.5, which takes a quarter of a second from 0.
            _forward = std::min(0.5f, _forward + 2.0f * step);
            setFloat(a, p.forward, _forward);
            // The limit is per step: 270 degrees a second with a step of 0.02 allows 5.4 degrees.
            if (target) turnBodyToward(target->transform()->position() - transform()->position(), 270.0f * step);
            ShowDirIndicator();
        } else {
            // If sight is lost here, StopAction sets _stopping. StartCharge still runs, but
            // fixedUpdate then does nothing more until finishReset has put everything back.
            ObtainChargeTargetPointOrStopAction(true);
            StartCharge();
            turnBodyToward(_chargeTargetPointNormalized, 180.0f * step);
        }
        break;
    case chargeState::CHARGE:
        if (now < _targetTime) {
            // Despite its name this counts the seconds since the last aim, and starts over at each
            // retarget.
            _nextChargeRetarget += step;
            if (_nextChargeRetarget >= ChargeRetargetTime) {
                _nextChargeRetarget = 0.0f;
                ObtainChargeTargetPointOrStopAction(false);
            }
            // Reaches 1 at half of the top speed: with a maximum of 10, a speed of 2.5 gives 0.5
            // and 5 or more gives 1.
            _forward = Mathf::clamp(_currentChargeSpeed * 2.0f / MaxChargeSpeed, 0.0f, 1.0f);
            _currentChargeSpeed = Mathf::clamp(_currentChargeSpeed + step * ChargeAcceleration, 0.0f, MaxChargeSpeed);
            if (Rigidbody* body = _rigidbody.get()) body->setVelocity(_chargeTargetPointNormalized * _currentChargeSpeed);
            // Carries the agent along with the body, so that it takes over from where the dash
            // ended and not from where it began.
            if (NavMeshAgent* agent = _navMeshAgent.get(); agent && agent->isOnNavMesh())
                agent->warp(_rigidbody ? _rigidbody->position() : transform()->position());
            setFloat(a, p.forward, _forward);
        } else {
            StartStun();
        }
        break;
    case chargeState::STUN:
        if (now >= _targetTime) StopAction();
        break;
    }
}

// With true the direction stays as it was and only sight is checked; with false it is aimed at the
// target first. The stored value is a direction of length 1, not a point, and a target at nearly
// the same spot leaves the old one in place. No minimum range applies here, so closing in does not
// end the dash.
void ChargeAIAction::ObtainChargeTargetPointOrStopAction(bool onlyLineOfSightCheck) {
    GameObject* target = _attackTarget.get();
    if (!onlyLineOfSightCheck && target) {
        const Vector3 d = target->transform()->position() - transform()->position();
        if (d.sqrMagnitude() > 1e-8f) _chargeTargetPointNormalized = d.normalized();
    }
    const AIAttackHandler* attack = _attackHandler.get();
    const float far = ChargeAttackRange + _attackTargetColliderRadius + _selfColliderRadius;
    if (!attack || !attack->IsObjectInLineOfSight(target, far)) StopAction();
}

void ChargeAIAction::StartCharge() {
    ObtainChargeTargetPointOrStopAction(false);
    _currentChargeSpeed = MinChargeSpeed;
    _nextTargetCheckTime = 0.0f;
    // During the dash fixedUpdate drives the animator itself; StartStun and finishReset give the
    // handling back to the brain.
    if (AIController* brain = _aiController.get()) brain->DisableAnimationHandling(true);
    Animator* a = _animator.get();
    setBool(a, params().playerInRange, true);
    setFloat(a, params().attackSpeed, ChargeAttackSpeedModifier);
    _state = chargeState::CHARGE;
    const float now = Time::time();
    _targetTime = now + (now - _targetTime) + ChargeMaxTime;
    setActive(ChargePartileToEnable.get(), true);
    // The body takes over the movement for the dash.
    if (Rigidbody* body = _rigidbody.get()) body->setIsKinematic(false);
    if (ChargeSoundMethodToCall.getPersistentEventCount() > 0) ChargeSoundMethodToCall.invoke();
}

// Both ways out of a dash lead here, a collision and the time limit, so the body is still
// simulated on entry. Its velocity is cleared before it turns kinematic. The stun effect is not
// switched on here but by EnableStunParticle.
void ChargeAIAction::StartStun() {
    if (AIController* brain = _aiController.get()) brain->DisableAnimationHandling(false);
    Animator* a = _animator.get();
    setBool(a, params().playerInRange, false);
    _state = chargeState::STUN;
    const float now = Time::time();
    _targetTime = now + (now - _targetTime) + ChargeStunTime;
    setBool(a, params().stunned, true);
    setTrigger(a, params().startStunned);
    if (Rigidbody* body = _rigidbody.get()) {
        body->setVelocity(Vector3::zero());
        body->setIsKinematic(true);
    }
    switchOff(ChargePartileToEnable.get());
}

void ChargeAIAction::onCollisionEnter(Collision& collision) {
    // Contacts count during the dash alone. The first one that ends it moves the state to STUN, so
    // one dash cannot hurt the player twice.
    if (!_isCharging || _stopping || _state != chargeState::CHARGE) return;
    GameObject* other = collision.gameObject();
    if (!other) return;
    if (other->compareTag("Player")) {
        if (auto* hero = other->getComponent<PlayerHealthHandler>()) {
            hero->PlayBodyHitSound();
            // Damage scales with difficulty: 20 at a multiplier of 1.5 deals 30.
            hero->getHit(Vector3::zero(), ChargeDamage * _difficultyDamageMultiplier, DamageType::TYPE_DEFAULT,
                         gameObject(), false, "", WeaponIds::NOT_SET);
            if (Rigidbody* body = collision.rigidbody())
                body->addForce(_chargeTargetPointNormalized * ChargeForceAppliedToPlayer, ForceMode::Impulse);
            if (LevelController* level = LevelController::Instance()) level->SetCameraShake(2.0f, 10.0f, 0.35f, true);
        }
        // Anything tagged as the player ends the dash, even an object without a health handler,
        // which takes no damage or push.
        StartStun();
        return;
    }
    // Running into another hostile does not end the dash.
    if (const HealthHandler* h = other->getComponent<HealthHandler>(); h && h->type == HealthType::TYPE_HOSTILE) return;
    // The street under the feet is no obstacle: only what the dash runs into ends it.
    bool fromBelowOnly = collision.contactCount() > 0;
    // Level ground has a normal with y of 1 and a wall one of 0. One contact below 0.7 is enough
    // to count as an obstacle, so touching a wall and the ground together ends the dash; so does a
    // collision that reports no contacts.
    for (const ContactPoint& c : collision.contacts())
        if (c.normal.y < 0.7f) fromBelowOnly = false;
    if (fromBelowOnly) return;
    StartStun();
}

void ChargeAIAction::ShowDirIndicator() {
    GameObject* marker = PreChargePartileToEnable.get();
    if (!marker) return;
    Transform* m = marker->transform();
    // Detached, the marker no longer turns with the enemy. This runs on every wind-up step, and
    // the parent check limits the detaching to the first.
    if (m->parent()) m->setParent(nullptr, true);
    const Vector3 own = transform()->position();
    m->setPosition(Vector3(own.x, 0.3f, own.z));
    if (GameObject* target = _attackTarget.get()) {
        // Measured from the marker's own position, so the marker has to be moved first.
        const Vector3 d = target->transform()->position() - m->position();
        if (d.sqrMagnitude() > 1e-8f) m->setRotation(Quaternion::lookRotation(d.normalized()));
    }
    setActive(marker, true);
    // The wind-up steps keep showing the marker; once they end, the delayed hide takes it away.
    invoke("HideDirIndicator", 1.0f);
}

void ChargeAIAction::HideDirIndicator() { setActive(PreChargePartileToEnable.get(), false); }

void ChargeAIAction::EnableStunParticle() {
    if (GameObject* stun = StunPartileToEnable.get(); stun && !stun->activeSelf()) stun->setActive(true);
}

// Ends the action from any state, and the cooldown restarts even if no charge was running. The
// body keeps its dash settings until finishReset.
void ChargeAIAction::StopAction() {
    if (NavMeshAgent* agent = _navMeshAgent.get(); agent && agent->isStopped() && agent->isOnNavMesh()) {
        // The agent is moved to the body before it is released, or it would carry on from an
        // outdated place.
        agent->warp(_rigidbody ? _rigidbody->position() : transform()->position());
        agent->setIsStopped(false);
    }
    Animator* a = _animator.get();
    setBool(a, params().stunned, false);
    setFloat(a, params().forward, 0.0f);
    setBool(a, params().playerInRange, true);
    switchOff(StunPartileToEnable.get());
    _state = chargeState::NONE;
    // _isCharging stays true until the reset, and together with the state NONE it would make
    // fixedUpdate begin a new wind-up; _stopping prevents that.
    if (_isCharging) _stopping = true;
    restartResetRoutine();
}

} // namespace hm::game
