/*
 * Carries out a spin that steers toward a target and damages everything friendly-typed around the
 * enemy. EvaluateAction stores the target that ExecuteAction needs; after the start, update deals
 * the damage and watches for the end while fixedUpdate moves and turns the body. When time runs
 * out or the target is lost, update only clears _isInProgress. Animation, movement, particles and
 * sound are given back in StopAction, which the owner's death also calls.
 */
#include "game/enemies/WhirlwindToTargetAIAction.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/AIController.h"
#include "game/enemies/ChaseAIAction.h"
#include "game/enemies/WanderingAIAction.h"
#include "game/mission/LevelInfo.h"

namespace hm::game {

namespace {
int whirlwindId() {
    static const int id = Animator::stringToHash("Whirlwind");
    return id;
}
void setBool(Animator* a, int id, bool v) {
    if (a && a->hasParameter(id)) a->setBool(id, v);
}
} // namespace

void WhirlwindToTargetAIAction::InitAction() {
    _wanderingAIAction = getComponent<WanderingAIAction>();
    _chaseAIAction = getComponent<ChaseAIAction>();
    _rigidBody = getComponent<Rigidbody>();
    _targetsToHit.reserve(20);
    // Both derived values are worked out once, so later changes to the authored fields have no
    // effect until InitAction runs again.
    _sqrMinDistanceToTrigger = minDistanceToTrigger * minDistanceToTrigger;
    _radiansAngularVelocity = angularVelocity * Mathf::Deg2Rad;
}

void WhirlwindToTargetAIAction::onEnable() {
    // Set ahead of the clock to delay the first spin. EvaluateAction adds the duration and the
    // cooldown on top, so with the defaults it can come 3 + 3 + 3 = 9 seconds after enabling.
    _whirlwindStartTimestamp = Time::time() + cooldownDuration;
    if (HealthHandler* health = _healthHandler.get())
        health->addOnDeathCallback({this, &WhirlwindToTargetAIAction::OwnerDied});
}

void WhirlwindToTargetAIAction::onDisable() {
    if (AudioSource* s = whirlwindAudioSource.get()) s->stop();
    if (GameObject* p = tornadoParticles.get()) p->setActive(false);
}

void WhirlwindToTargetAIAction::onDestroy() {
    if (HealthHandler* health = _healthHandler.get())
        health->removeOnDeathCallback({this, &WhirlwindToTargetAIAction::OwnerDied});
}

void WhirlwindToTargetAIAction::OwnerDied(GameObject* /*owner*/) { StopAction(); }

float WhirlwindToTargetAIAction::EvaluateAction() {
    if (_isInProgress) return 999.0f;
    const float now = Time::time();
    // Counted from the start of the last spin: with the defaults the next may begin 6 seconds
    // later, 3 after a full-length spin.
    if (now < _whirlwindStartTimestamp + whirlwindDuration + cooldownDuration) return 0.0f;
    if (const WanderingAIAction* wander = _wanderingAIAction.get(); wander && wander->HasExecutedRecently()) return 0.0f;
    GameObject* target = nullptr;
    if (const ChaseAIAction* chase = _chaseAIAction.get()) target = chase->GetTarget();
    if (!target)
        if (const AIAttackHandler* attack = _attackHandler.get()) target = attack->GetTarget();
    // Stored even when null or too close, so ExecuteAction works with the latest choice and does
    // nothing without one.
    _whirlwindTarget = target;
    if (!target) return 0.0f;
    // Squared distances: with the default of 4, anything under 16 is refused and exactly 4 units
    // is accepted.
    if ((target->transform()->position() - transform()->position()).sqrMagnitude() < _sqrMinDistanceToTrigger)
        return 0.0f;
    return 0.85f;
}

void WhirlwindToTargetAIAction::ExecuteAction() {
    if (_isInProgress) return;
    GameObject* target = _whirlwindTarget.get();
    if (!target) return;
    const float now = Time::time();
    _whirlwindStartTimestamp = now;
    // Set one interval ahead, so the first hit waits for two: with 0.25 it falls just after 0.5
    // seconds, and later ones follow about 0.25 apart.
    _lastDamageTimestamp = now + damageFrequency;
    _isInProgress = true;
    const Vector3 d = target->transform()->position() - transform()->position();
    if (d.sqrMagnitude() > 1e-8f) _startVector = d.normalized();
    if (GameObject* p = tornadoParticles.get()) p->setActive(true);
    if (AudioSource* s = whirlwindAudioSource.get()) {
        s->setPitch(0.0f);
        s->play();
    }
    if (AIController* brain = _aiController.get()) {
        // fixedUpdate drives the body during the spin, so the controller's own movement has to be
        // off until StopAction.
        brain->DisableMovement();
        brain->DisableAnimationHandling(true);
    }
    setBool(_animator.get(), whirlwindId(), true);
}

void WhirlwindToTargetAIAction::update() {
    if (!_isInProgress) return;
    const float now = Time::time();
    // Climbs by 3 per second from 0 and so reaches full pitch after a third of a second.
    if (AudioSource* s = whirlwindAudioSource.get()) s->setPitch(std::min(1.0f, s->pitch() + 3.0f * Time::deltaTime()));
    if (now > _lastDamageTimestamp + damageFrequency) {
        _lastDamageTimestamp = now;
        if (LevelInfo* registry = LevelInfo::Instance()) {
            registry->getAliveObjectsInArea(transform()->position(), attackRadius, HealthType::TYPE_FRIENDLY,
                                            &_targetsToHit);
            // Copied first: a hit may kill and change the registry.
            std::vector<Ref<HealthHandler>> hits;
            for (const ObjectInfo& info : _targetsToHit) hits.push_back(info.healthHandler);
            _targetsToHit.clear();
            // Each reference is resolved right before its hit, so an object that an earlier hit
            // has removed is skipped.
            for (const Ref<HealthHandler>& h : hits)
                if (HealthHandler* health = h.get())
                    health->getHit(Vector3::zero(), singleAttackDamage, DamageType::TYPE_DEFAULT, gameObject(), false,
                                   "", WeaponIds::NOT_SET);
        }
    }
    GameObject* target = _whirlwindTarget.get();
    if (now > _whirlwindStartTimestamp + whirlwindDuration || !target || !target->activeInHierarchy())
        _isInProgress = false;
}

void WhirlwindToTargetAIAction::fixedUpdate() {
    GameObject* target = _whirlwindTarget.get();
    if (!_isInProgress || !target) return;
    const float step = Time::fixedDeltaTime();
    if (Rigidbody* body = _rigidBody.get()) {
        // A kinematic body does not follow a velocity, so it is moved by hand: 5 units per second
        // over a 0.02 s step make 0.1. A dynamic body gets the velocity and the physics moves it.
        if (body->isKinematic()) body->movePosition(body->position() + _startVector * (whirlwindSpeed * step));
        else body->setVelocity(_startVector * whirlwindSpeed);
    } else {
        transform()->setPosition(transform()->position() + _startVector * (whirlwindSpeed * step));
    }
    // Keeps the agent on the body's place, so that it does not pull back to where the spin began.
    if (NavMeshAgent* agent = _navMeshAgent.get(); agent && agent->isOnNavMesh()) agent->warp(transform()->position());
    const Vector3 d = target->transform()->position() - transform()->position();
    // Turning comes after the move and so shapes the next step. At 30 degrees per second a 0.02 s
    // step turns at most 0.6 degrees, and a quarter turn takes the whole default spin of 3
    // seconds.
    if (d.sqrMagnitude() > 1e-8f)
        _startVector = Vector3::rotateTowards(_startVector, d.normalized(), _radiansAngularVelocity * step, 0.0f);
}

void WhirlwindToTargetAIAction::StopAction() {
    _isInProgress = false;
    // A dynamic body would coast on with the last velocity set by fixedUpdate.
    if (Rigidbody* body = _rigidBody.get(); body && !body->isKinematic()) body->setVelocity(Vector3::zero());
    setBool(_animator.get(), whirlwindId(), false);
    if (AIController* brain = _aiController.get()) {
        brain->DisableAnimationHandling(false);
        brain->EnableMovement();
    }
    if (GameObject* p = tornadoParticles.get()) p->setActive(false);
    // Hands the target over so that the chase goes on after the same object.
    if (ChaseAIAction* chase = _chaseAIAction.get()) chase->SetTarget(_whirlwindTarget.get());
    if (AudioSource* s = whirlwindAudioSource.get()) s->stop();
}

} // namespace hm::game
