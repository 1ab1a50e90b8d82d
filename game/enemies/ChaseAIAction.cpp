/*
 * Scores and runs the pursuit of one target. EvaluateAction drops a target that no longer
 * qualifies, looks for a new one at intervals and returns the score; ExecuteAction turns the held
 * target into a destination for the controller. Targets also arrive through SetTarget, directly or
 * from the callback that InitAction registers, and that method keeps the cached components in step
 * with the target. The agent's speed comes from a base set in InitAction and a factor drawn in
 * onEnable; StopAction puts the plain base back.
 */
#include "game/enemies/ChaseAIAction.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/AIController.h"
#include "game/enemies/EliteEnemyHandler.h"
#include "game/enemies/PerceptionUtils.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"
#include "game/mission/ThirdPersonCharacter.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {
int playerInRangeId() {
    static const int id = Animator::stringToHash("PlayerInRange");
    return id;
}
} // namespace

void ChaseAIAction::InitAction() {
    if (HealthHandler* own = _healthHandler.get()) own->attackedCallback.add(this, &ChaseAIAction::WasAttacked);
    // The base is 0 until this has run, and onEnable, ExecuteAction and StopAction each compute
    // the agent's speed from it.
    _baseNavMeshSpeed =
        perception::baseAgentSpeed(*this) * SWRVE::GetResourceAttribute<float>("Gameplay", "EnemiesSpeedMultiplier", 1.0f);
}

void ChaseAIAction::onDestroy() {
    // Pairs with the registration in InitAction, so the health component keeps no callback into a
    // destroyed action.
    if (HealthHandler* own = _healthHandler.get()) own->attackedCallback.remove(this, &ChaseAIAction::WasAttacked);
}

void ChaseAIAction::onEnable() {
    const bool elite = getComponent<EliteEnemyHandler>() != nullptr;
    // The elite or plain values are copied here, so a change of elite status or of these settings
    // takes hold at the next enable.
    _movementMinSpeedDeviation = elite ? EliteMovementMinSpeedDeviation : MovementMinSpeedDeviation;
    _movementMaxSpeedDeviation = elite ? EliteMovementMaxSpeedDeviation : MovementMaxSpeedDeviation;
    _targetPositionRandomizingEnabled = elite ? EliteTargetPositionRadomizingEnabled : TargetPositionRadomizingEnabled;
    _retargetMaxIterationsRandomMin = elite ? EliteRetargetMaxIterationsRandomMin : RetargetMaxIterationsRandomMin;
    _retargetMaxIterationsRandomMax = elite ? EliteRetargetMaxIterationsRandomMax : RetargetMaxIterationsRandomMax;
    _forwardVectorMinimumRandomVariation =
        elite ? EliteForwardVectorMinimumRandomVariation : ForwardVectorMinimumRandomVariation;
    _forwardVectorMaximumRandomVariation =
        elite ? EliteForwardVectorMaximumRandomVariation : ForwardVectorMaximumRandomVariation;
    _forwardAngleVariation = elite ? EliteForwardAngleVariation : ForwardAngleVariation;
    // One draw per enable gives a steady pace: a base of 4 and a draw of 1.1 give an agent speed
    // of 4.4, and the animation gets the same 1.1 to match.
    _speedFactor = Random::range(_movementMinSpeedDeviation, _movementMaxSpeedDeviation);
    if (NavMeshAgent* agent = _navMeshAgent.get()) agent->setSpeed(_speedFactor * _baseNavMeshSpeed);
    if (AIController* brain = _aiController.get()) brain->moveAnimationSpeed = _speedFactor;
    // Lets the first evaluation search at once instead of waiting out a period.
    _nextTargetCheckTime = Time::time();
    _sqrDistanceFromTargetToReach = distanceFromTargetToReach * distanceFromTargetToReach;
    SetTarget(nullptr);
}

void ChaseAIAction::SetTarget(GameObject* target) {
    // Repeated hits from the current target end here, so they do not show the marker again.
    if (target == _chaseTarget.get()) return;
    _chaseTarget = target;
    if (!target) {
        _chaseTargetHealthHandler = nullptr;
        _attackTarget = nullptr;
        _chaseTargetRigidbody = nullptr;
        return;
    }
    _chaseTargetHealthHandler = target->getComponent<HealthHandler>();
    _attackTarget = target->getComponent<AttackTarget>();
    _chaseTargetRigidbody = target->getComponent<Rigidbody>();
    // A "!" over the head as the chase begins.
    if (AIStatusDisplayer* marker = aiStatus.get()) {
        marker->RemoveStatus(AIStatus::ATTENTION, false);
        marker->SetStatus(AIStatus::CHASE, kMarkerTime);
    }
}

// A hit redirects the chase even while another target is held, without the cone and range tests of
// the search. The distance limit in EvaluateAction still applies.
void ChaseAIAction::WasAttacked(GameObject* attacker) { SetTarget(attacker); }

void ChaseAIAction::drawMaxCancellations() {
    _maxNumberOfCancellations = Random::range(_retargetMaxIterationsRandomMin, _retargetMaxIterationsRandomMax + 1);
}

float ChaseAIAction::EvaluateAction() {
    if (GameObject* target = _chaseTarget.get()) {
        const HealthHandler* health = _chaseTargetHealthHandler.get();
        const AttackTarget* marker = _attackTarget.get();
        // Tested at every evaluation, so a dead or inactive target is let go without waiting for
        // the timed check below. A negative priority also rules a target out.
        if (!target->activeInHierarchy() || (health && health->isDead()) || (marker && marker->defaultPriority < 0))
            SetTarget(nullptr);
    }
    const float now = Time::time();
    if (now >= _nextTargetCheckTime) {
        _nextTargetCheckTime = now + kTargetCheckPeriod;
        if (GameObject* target = _chaseTarget.get()) {
            const float d2 = (target->transform()->position() - transform()->position()).sqrMagnitude();
            // The limit for letting go is wider than the search range: with the defaults a target
            // found at 12 units is still held at 20 and dropped at 25 (625 >= 625). This keeps the
            // chase from flickering at the edge of the search range.
            if (d2 >= chaseMaxDistance * chaseMaxDistance) SetTarget(nullptr);
        } else if (LevelInfo* registry = LevelInfo::Instance()) {
            SetTarget(registry->findClosestPriorityAdjusted(perception::eyePosition(gameObject()), true,
                                                            HealthType::TYPE_FRIENDLY, chaseSearchDistance,
                                                            transform()->forward(), fovAngle / 2.0f, false));
            drawMaxCancellations();
        }
    }
    if (!_chaseTarget) return 0.0f;
    return ChaseOverWanderingPriority ? 1.0f : 0.5f;
}

bool ChaseAIAction::targetIsHero() const {
    const LevelController* level = LevelController::Instance();
    return level && _chaseTarget && level->player.get() == _chaseTarget.get();
}

Vector3 ChaseAIAction::RandomizedTargetPosition(Vector3 t) const {
    if (!_targetPositionRandomizingEnabled) return t;
    GameObject* target = _chaseTarget.get();
    float range = Random::range(_forwardVectorMinimumRandomVariation, _forwardVectorMaximumRandomVariation);
    const bool hero = targetIsHero();
    const Rigidbody* body = _chaseTargetRigidbody.get();
    const bool heroMoving = hero && body && body->velocity().sqrMagnitude() >= 0.00001f * 0.00001f;
    // Only a moving hero is led by the drawn distance; any other target gets a fixed 1.
    if (!heroMoving) range = 1.0f;
    Vector3 dir = Vector3::forward();
    if (target) {
        const ThirdPersonCharacter* mover = hero ? target->getComponent<ThirdPersonCharacter>() : nullptr;
        dir = mover ? mover->GetCurrentMovement().normalized() : target->transform()->forward();
    }
    const Vector3 v = dir * range;
    const float a = Random::range(-_forwardAngleVariation / 2.0f, _forwardAngleVariation / 2.0f);
    // The same vector is added twice, the second time turned by the random angle. With a range of
    // 3, an angle of 0 lands 6 units ahead, while 90 degrees lands 3 ahead and 3 to the side.
    return t + v + Quaternion::angleAxis(a, Vector3::up()) * v;
}

void ChaseAIAction::ExecuteAction() {
    GameObject* target = _chaseTarget.get();
    AIController* brain = _aiController.get();
    if (!target || !brain) return;
    if (HealthHandler* own = _healthHandler.get())
        if (GameObject* bar = own->healthBarRoot.get(); bar && !bar->activeSelf()) bar->setActive(true);
    if (AIAttackHandler* attack = _attackHandler.get(); attack && attack->GetTarget() != target) attack->SetTarget(target);
    if (Animator* a = _animator.get(); a && a->hasParameter(playerInRangeId())) a->setBool(playerInRangeId(), true);
    PlayerInRangeSetAction.invoke(true);
    // Whatever ran before (a slow patrol) may have changed the pace: the chase runs at its own.
    if (NavMeshAgent* agent = _navMeshAgent.get()) agent->setSpeed(_speedFactor * _baseNavMeshSpeed);
    brain->moveAnimationSpeed = _speedFactor;

    const Vector3 own = transform()->position();
    const Vector3 at = target->transform()->position();
    const float d2 = (at - own).sqrMagnitude();
    // Within reach the enemy's own position becomes the destination, so it stands still instead of
    // pushing into the target.
    if (d2 <= _sqrDistanceFromTargetToReach) {
        brain->SetDestination(own);
        return;
    }
    Vector3 lead = at;
    // Normalising makes the lead one unit long however fast the target moves.
    if (const Rigidbody* body = _chaseTargetRigidbody.get()) lead += body->velocity().normalized();
    Vector3 destination;
    if (d2 < chaseSearchCloseDistance * chaseSearchCloseDistance) {
        destination = lead;
        _chaseTargetRandomPosition.reset();
    } else {
        const Vector3 r = RandomizedTargetPosition(at);
        if (_chaseTargetRandomPosition) {
            ++_currentNumberOfCancellations;
            // A stored point is held over several steps so that the enemy does not change course
            // at each one. It is given up when closer than one unit or when the count reaches the
            // drawn limit: with a limit of 3, a point stored at step 1 serves steps 2 and 3 and is
            // dropped at step 4.
            if ((*_chaseTargetRandomPosition - own).sqrMagnitude() < 1.0f ||
                _currentNumberOfCancellations >= _maxNumberOfCancellations) {
                _chaseTargetRandomPosition.reset();
                _currentNumberOfCancellations = 0;
                drawMaxCancellations();
                destination = RandomizedTargetPosition(at);
            } else {
                destination = *_chaseTargetRandomPosition;
            }
        } else {
            _chaseTargetRandomPosition = r;
            destination = r;
        }
    }
    brain->SetDestination(destination);
}

void ChaseAIAction::StopAction() {
    if (AIController* brain = _aiController.get()) {
        brain->SetDestination(transform()->position());
        brain->moveAnimationSpeed = 1.0f;
    }
    // Forgetting the target makes the next evaluation score 0 unless its search finds one.
    SetTarget(nullptr);
    if (NavMeshAgent* agent = _navMeshAgent.get()) agent->setSpeed(_baseNavMeshSpeed);
}

} // namespace hm::game
