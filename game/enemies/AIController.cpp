/*
 * Picks an enemy's action by score and keeps the agent and the animator in step with it. Each
 * frame runs scoring, then execution, then animation, and the first two wait on separate due
 * times, so the choice and its repetition can run at different rates. Both stay closed until the
 * animation step finds the animator outside its "spawn" state and sets _spawned. reset() closes
 * that gate again and forgets the previous choice, which makes a reused enemy begin like a new
 * one.
 */
#include "game/enemies/AIController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/enemies/AIAction.h"

namespace hm::game {

namespace {
int forwardId() {
    static const int id = Animator::stringToHash("Forward");
    return id;
}
int playerInRangeId() {
    static const int id = Animator::stringToHash("PlayerInRange");
    return id;
}
int attackId() {
    static const int id = Animator::stringToHash("Attack");
    return id;
}

// Only parameters the controller has: an enemy without one of them stays quiet instead of warning.
void setFloatIfPresent(Animator* a, int id, float v) {
    if (a && a->hasParameter(id)) a->setFloat(id, v);
}
} // namespace

void AIController::awake() {
    _actions.clear();
    for (AIAction* action : getComponents<AIAction>()) _actions.emplace_back(action);
    _navMeshAgent = getComponent<NavMeshAgent>();
    _animator = getComponentInChildren<Animator>(true);
}

void AIController::start() { reset(); }

void AIController::reset() {
    const float now = Time::time();
    // Due times equal to now are already due, so the first spawned frame scores and acts without a
    // delay.
    _evaluateActionsTime = now;
    _executeActionTime = now;
    _spawned = false;
    _bestAction = nullptr;
    _lastExecutedAction = nullptr;
    _animatorSpeedValue = 0.0f;
    if (Animator* a = _animator.get()) {
        if (a->hasParameter(playerInRangeId())) a->setBool(playerInRangeId(), false);
        setFloatIfPresent(a, forwardId(), 0.0f);
        if (a->hasParameter(attackId())) a->resetTrigger(attackId());
    }
    // An agent that is still off, as with deferAgentUntilPlaced, is skipped here; update()
    // switches it on later.
    if (NavMeshAgent* agent = _navMeshAgent.get(); agent && agent->isActiveAndEnabled())
        agent->warp(transform()->position());
}

AIAction* AIController::bestAction() const { return _bestAction.get(); }
AIAction* AIController::lastExecutedAction() const { return _lastExecutedAction.get(); }

void AIController::onDisable() {
    if (!deferAgentUntilPlaced) return;
    if (NavMeshAgent* agent = _navMeshAgent.get()) agent->setEnabled(false);
}

void AIController::update() {
    if (deferAgentUntilPlaced)
        if (NavMeshAgent* agent = _navMeshAgent.get(); agent && !agent->enabled()) agent->setEnabled(true);
    if (_spawned) {
        EvaluateActions();
        ExecuteBestAction();
    }
    // This step also sets _spawned, so it has to run until the spawn state is over; scoring starts
    // in the frame after that.
    if (!_animationHandlingDisabled) HandleAnimation();
}

void AIController::EvaluateActions() {
    const float now = Time::time();
    if (now < _evaluateActionsTime) return;
    _evaluateActionsTime = now + evaluateActionsDelay;
    _bestAction = nullptr;
    float best = 0.0f;
    for (const Ref<AIAction>& ref : _actions) {
        AIAction* action = ref.get();
        if (!action) continue;
        const float score = action->EvaluateAction();
        // ">=": a tie goes to the action later in component order.
        if (score > 0.0f && score >= best) {
            _bestAction = action;
            best = score;
        }
    }
    // A changed choice drops the rest of the execution wait. If the old action ran at 10.0 with a
    // 0.25 delay and another wins at 10.1, the new one runs in that same frame instead of at
    // 10.25.
    if (_bestAction && _bestAction.get() != _lastExecutedAction.get()) _executeActionTime = now;
}

void AIController::ExecuteBestAction() {
    AIAction* best = _bestAction.get();
    if (!best) return;
    const float now = Time::time();
    if (now < _executeActionTime) return;
    _executeActionTime = now + executeActionDelay;
    // The old action is stopped before the new one starts, so its clean-up cannot undo what the
    // new one sets up.
    if (AIAction* last = _lastExecutedAction.get(); last && last != best) last->StopAction();
    best->ExecuteAction();
    _lastExecutedAction = best;
}

void AIController::HandleAnimation() {
    NavMeshAgent* agent = _navMeshAgent.get();
    Animator* a = _animator.get();
    if (!_spawned) {
        // A missing animator or controller counts as not spawning, so such an enemy is released on
        // its first pass.
        const bool inSpawn = a && a->hasController() && a->getCurrentAnimatorStateInfo(0).isName("spawn");
        if (inSpawn) {
            if (agent && !agent->isStopped()) agent->setIsStopped(true);
            return;
        }
        _spawned = true;
        if (agent) agent->setIsStopped(false);
        return;
    }
    if (!agent || agent->isStopped()) return;
    const float nominal = agent->speed();
    const float ratio = nominal > 0.0f ? agent->velocity().magnitude() / nominal : 0.0f;
    const float dt = Time::deltaTime();
    // The dead band is as wide as the larger step, so the value cannot overshoot and jitter. At dt
    // 0.02 the band is 0.06, against steps of 0.04 up and 0.06 down.
    if (std::fabs(ratio - _animatorSpeedValue) < 3.0f * dt) return;
    if (ratio > _animatorSpeedValue)
        _animatorSpeedValue += 2.0f * dt;
    else
        _animatorSpeedValue -= 3.0f * dt;
    _animatorSpeedValue = std::clamp(_animatorSpeedValue, 0.0f, 1.0f);
    setFloatIfPresent(a, forwardId(), _animatorSpeedValue * moveAnimationSpeed);
}

void AIController::SetDestination(Vector3 destination) {
    NavMeshAgent* agent = _navMeshAgent.get();
    if (!agent || !agent->isOnNavMesh()) return;
    if (agent->destination() == destination) return;
    agent->setDestination(destination);
}

// Measures the straight line, not the path left. Without an agent it reports arrival, so a caller
// waiting for it is not held up.
bool AIController::HasReachedDestination() const {
    const NavMeshAgent* agent = _navMeshAgent.get();
    if (!agent) return true;
    const float stop = agent->stoppingDistance();
    return (transform()->position() - agent->destination()).sqrMagnitude() <= stop * stop;
}

// Zeroes "Forward" directly because HandleAnimation() leaves a stopped agent's value alone.
void AIController::DisableMovement() {
    setFloatIfPresent(_animator.get(), forwardId(), 0.0f);
    _animatorSpeedValue = 0.0f;
    if (NavMeshAgent* agent = _navMeshAgent.get()) agent->setIsStopped(true);
}

void AIController::EnableMovement() {
    if (NavMeshAgent* agent = _navMeshAgent.get()) agent->setIsStopped(false);
}

// Only scoring is postponed; the current best action is still executed at its own pace.
void AIController::SetNewEvaluationTime(float evaluateActionDelay) {
    _evaluateActionsTime = Time::time() + evaluateActionDelay;
}

// A negative value means not read yet. The agent is looked up directly, so this also works before
// awake() has filled _navMeshAgent.
float AIController::baseAgentSpeed() {
    if (_baseAgentSpeed < 0.0f) {
        const NavMeshAgent* agent = getComponent<NavMeshAgent>();
        _baseAgentSpeed = agent ? agent->speed() : 0.0f;
    }
    return _baseAgentSpeed;
}

void AIController::ResetAllActions() {
    for (const Ref<AIAction>& ref : _actions)
        if (AIAction* action = ref.get()) action->StopAction();
}

} // namespace hm::game
