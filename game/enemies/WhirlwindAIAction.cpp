/*
 * Runs a timed spin that rushes an enemy at its target. EvaluateAction picks and remembers the
 * target and scores it, ExecuteAction aims and starts the spin, and lateUpdate then moves the body
 * frame by frame until _targetTime, when it calls StopAction. Damage comes in separately through
 * the trigger callbacks, which do nothing unless _isWhirling is set. Both StopAction and onEnable
 * go through resetAfterSpin, which clears the flag and starts the cooldown.
 */
#include "game/enemies/WhirlwindAIAction.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/combat/PlayerHealthHandler.h"
#include "game/core/GameData.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/AIController.h"
#include "game/mission/LevelInfo.h"

namespace hm::game {

namespace {
int whirlwindId() {
    static const int id = Animator::stringToHash("Whirlwind");
    return id;
}
int playerInRangeId() {
    static const int id = Animator::stringToHash("PlayerInRange");
    return id;
}
void setBool(Animator* a, int id, bool v) {
    if (a && a->hasParameter(id)) a->setBool(id, v);
}
} // namespace

void WhirlwindAIAction::awake() {
    AIAction::awake();
    registerInvokable("ActivateVFX", [this] { ActivateVFX(); });
}

void WhirlwindAIAction::InitAction() {
    _selfCollider = getComponent<Collider>();
    _rigidbody = getComponent<Rigidbody>();
}

void WhirlwindAIAction::onEnable() {
    // Half the depth of the bounds along z serves as the radius. It is read once per enabling, so
    // InitAction must have found the collider by then or the old value stays.
    if (const Collider* c = _selfCollider.get()) _selfColliderRadius = c->bounds().extents.z;
    const GameData* data = GameData::Instance();
    _difficultyDamageMultiplier = data ? data->getDamageDifficultyMultiplier() : 1.0f;
    resetAfterSpin();
}

void WhirlwindAIAction::onDisable() {
    if (GameObject* vfx = RotationVFX.get()) vfx->setActive(false);
    if (AudioSource* s = WhirlwindAudioSourceRef.get()) s->stop();
}

// The range is a ring widened by both radii. With a minimum of 2, a maximum of 6 and radii adding
// up to 1, distances from 3 (included) up to 7 (excluded) pass. Squares are compared to save a
// root, and the line of sight is asked last, once the distance fits.
bool WhirlwindAIAction::IsInWhirlAttackRange(GameObject* target) const {
    const AIAttackHandler* attack = _attackHandler.get();
    if (!target || !attack) return false;
    const float radii = _attackTargetColliderRadius + _selfColliderRadius;
    const float far = WhirlwindAttackRange + radii;
    const float near = WhirlwindMinimumAttackRange + radii;
    const float d2 = (target->transform()->position() - transform()->position()).sqrMagnitude();
    return d2 < far * far && d2 >= near * near && attack->IsObjectInLineOfSight(target, far);
}

float WhirlwindAIAction::EvaluateAction() {
    const float now = Time::time();
    if (now < _cooldownTime) return 0.0f;
    // Far above the 0.75 of a fresh spin, so a running one outbids it. The cooldown test above
    // does not get in the way, as _cooldownTime is moved only by resetAfterSpin.
    if (_isWhirling) return 999.0f;
    AIAttackHandler* attack = _attackHandler.get();
    if (!attack || attack->IsAttacking() || attack->IsRunAttacking()) return 0.0f;
    GameObject* target = attack->GetTarget();
    // The registry search is the fallback for an enemy without an attack target and runs at most
    // every half second. Between searches the target stays null and the score is 0.
    if (!target && now >= _nextTargetCheckTime) {
        _nextTargetCheckTime = now + 0.5f;
        if (LevelInfo* registry = LevelInfo::Instance())
            target = registry->findClosestPriorityAdjusted(transform()->position(), HealthType::TYPE_FRIENDLY);
    }
    _attackTarget = target;
    // Measured between the two bodies' edges, so the target's own width counts.
    _attackTargetColliderRadius = target ? LevelInfo::colliderRadiusOf(target) : 0.0f;
    return IsInWhirlAttackRange(target) ? 0.75f : 0.0f;
}

bool WhirlwindAIAction::ObtainTargetPoint() {
    GameObject* target = _attackTarget.get();
    const AIAttackHandler* attack = _attackHandler.get();
    if (!target || !attack) return false;
    const Vector3 d = target->transform()->position() - transform()->position();
    // A target on the same spot gives no direction, so the last one is kept.
    if (d.sqrMagnitude() > 1e-8f) _targetPointNormalized = d.normalized();
    const float far = WhirlwindAttackRange + _attackTargetColliderRadius + _selfColliderRadius;
    // Only the far limit counts here. The direction is already updated when this answers false:
    // that stops a spin from starting, but a re-aim in lateUpdate ignores the answer and spins on.
    return attack->IsObjectInLineOfSight(target, far);
}

void WhirlwindAIAction::ExecuteAction() {
    if (!_isWhirling && ObtainTargetPoint()) StartWhirling();
}

void WhirlwindAIAction::StartWhirling() {
    if (AIController* brain = _aiController.get()) brain->DisableAnimationHandling(true);
    _isWhirling = true;
    _currentSpeed = 0.0f;
    _targetTime = Time::time() + WhirlwindTime;
    // ActivateVFX checks _isWhirling again, so a spin that ends within this half second does not
    // switch the effect on afterwards.
    invoke("ActivateVFX", 0.5f);
    // lateUpdate moves the body itself, so the agent must not steer at the same time.
    if (NavMeshAgent* agent = _navMeshAgent.get(); agent && agent->isOnNavMesh()) agent->setIsStopped(true);
    Animator* a = _animator.get();
    setBool(a, whirlwindId(), true);
    setBool(a, playerInRangeId(), true);
    _targetpitch = Random::range(0.9f, 1.15f);
    if (AudioSource* s = WhirlwindAudioSourceRef.get()) {
        s->setPitch(0.0f);
        s->play();
    }
}

void WhirlwindAIAction::ActivateVFX() {
    if (!_isWhirling) return;
    if (GameObject* vfx = RotationVFX.get()) vfx->setActive(true);
}

// The step is scaled by m, so the wobble grows with the speed. For m = (0, 0, 0.1), a sine of 1
// and an amplitude of 0.5 it is (0.05, 0, 0).
Vector3 WhirlwindAIAction::wobbleOf(Vector3 m, float wave, float freq, float amplitude) {
    const float w = std::sin(wave * freq) * amplitude;
    return Vector3(m.z * w, 0.0f, -m.x * w);
}

void WhirlwindAIAction::lateUpdate() {
    if (!_isWhirling) return;
    const float now = Time::time();
    if (now >= _targetTime) {
        StopAction();
        return;
    }
    const float dt = Time::deltaTime();
    _wave += dt;
    _nextRetarget += dt;
    if (_nextRetarget >= WhirlRetargetTime) {
        _nextRetarget = 0.0f;
        ObtainTargetPoint();
    }
    if (_currentSpeed < WhirlwindSpeed) _currentSpeed += WhirlwindSpeedAccelleration * dt;
    // Trims the overshoot of the last ramp step. With a speed of 8 and an acceleration of 4 the
    // top is reached after two seconds.
    if (_currentSpeed > WhirlwindSpeed) _currentSpeed = WhirlwindSpeed;
    const Vector3 m = _targetPointNormalized * (_currentSpeed * dt);
    const Vector3 next = transform()->position() + m + wobbleOf(m, _wave, WhirlwindFreq, WhirlwindAmplitude);
    if (Rigidbody* body = _rigidbody.get()) body->movePosition(next);
    else transform()->setPosition(next);
    // The speed test guards the division. At half speed with a _targetpitch of 1.1 the pitch is
    // 0.55.
    if (AudioSource* s = WhirlwindAudioSourceRef.get(); s && WhirlwindSpeed > 0.0f)
        s->setPitch(_currentSpeed / WhirlwindSpeed * _targetpitch);
}

void WhirlwindAIAction::contactDamage(Collider& other, bool entry) {
    if (!_isWhirling) return;
    GameObject* go = other.gameObject();
    if (!go || !go->compareTag("Player")) return;
    auto* hero = go->getComponent<PlayerHealthHandler>();
    if (!hero) return;
    // The damage is per second, scaled to one physics step: 20 over a step of 0.02 s takes 0.4 per
    // callback.
    hero->getHit(Vector3::zero(), WhirlwindDamage * _difficultyDamageMultiplier * Time::fixedDeltaTime(),
                 DamageType::TYPE_DEFAULT, gameObject(), false, "", WeaponIds::NOT_SET);
    if (entry) hero->PlayBodyHitSound();
}

void WhirlwindAIAction::onTriggerEnter(Collider& other) { contactDamage(other, true); }
void WhirlwindAIAction::onTriggerStay(Collider& other) { contactDamage(other, false); }

void WhirlwindAIAction::StopAction() {
    if (AudioSource* s = WhirlwindAudioSourceRef.get()) s->stop();
    _wave = 0.0f;
    Animator* a = _animator.get();
    setBool(a, playerInRangeId(), true);
    setBool(a, whirlwindId(), false);
    if (NavMeshAgent* agent = _navMeshAgent.get(); agent && agent->isOnNavMesh()) {
        // The agent is set down where the spin ended before it may move again, otherwise it would
        // go on from its old place.
        agent->warp(transform()->position());
        agent->setIsStopped(false);
    }
    resetAfterSpin();
}

void WhirlwindAIAction::resetAfterSpin() {
    if (AIController* brain = _aiController.get()) {
        brain->DisableAnimationHandling(false);
        // Read before the flag is cleared below: a new evaluation is asked for only when a spin
        // was running, not on a plain enabling.
        if (_isWhirling) brain->SetNewEvaluationTime(0.0f);
    }
    _isWhirling = false;
    _cooldownTime = Time::time() + WhirlwindCooldownTime;
    if (GameObject* vfx = RotationVFX.get()) vfx->setActive(false);
}

} // namespace hm::game
