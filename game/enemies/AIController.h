#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/core/IResetable.h"
#include "game/enemies/AIAction.h"

namespace hm::game {

// The utility-AI brain of every regular enemy. It asks each action on its object for a score every
// evaluateActionsDelay seconds and runs the best one every executeActionDelay seconds; the actions
// steer the navigation agent. Nothing is scored while the spawn animation plays. Each frame the
// agent's actual speed becomes the animator's "Forward".
class AIController : public Behaviour, public IResetable {
    HM_COMPONENT(AIController)

public:
    // ---- authored ----
    float evaluateActionsDelay = 0.25f;
    float executeActionDelay = 0.25f;
    // Multiplies "Forward"; the actions overwrite it to match their walking speed.
    float moveAnimationSpeed = 1.0f;
    // The agent (switched off on the template) joins the navigation surface only in the brain's
    // first frame of each use, where the spawner has put the enemy, and leaves it when the enemy is
    // switched off: a pooled enemy is made and taken at its pool's place, which need not be on the
    // surface.
    bool deferAgentUntilPlaced = false;

    void reset() override;

    // A new destination only when it differs from the agent's current one, so that repeating a
    // step never restarts the path.
    void SetDestination(Vector3 destination);
    // Within the agent's stopping distance of its destination.
    bool HasReachedDestination() const;
    // Roots the enemy (an attack that stands, a special move).
    void DisableMovement();
    void EnableMovement();
    // Holds the current choice for that long (special moves that must not be interrupted).
    void SetNewEvaluationTime(float evaluateActionDelay);
    // For special moves that animate the body themselves.
    void DisableAnimationHandling(bool state) { _animationHandlingDisabled = state; }
    void ResetAllActions();
    // The agent's speed as authored on the template, taken the first time an action asks (all of
    // them ask when they are created, before any of them changes the speed).
    float baseAgentSpeed();

    // ---- state, for actions, tools and tests ----
    AIAction* bestAction() const;
    AIAction* lastExecutedAction() const;
    bool isSpawned() const { return _spawned; }
    float animatorSpeedValue() const { return _animatorSpeedValue; }
    const std::vector<Ref<AIAction>>& actions() const { return _actions; }
    NavMeshAgent* navMeshAgent() const { return _navMeshAgent.get(); }
    Animator* animator() const { return _animator.get(); }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

private:
    void EvaluateActions();
    void ExecuteBestAction();
    void HandleAnimation();

    std::vector<Ref<AIAction>> _actions;
    float _evaluateActionsTime = 0.0f;
    float _executeActionTime = 0.0f;
    float _animatorSpeedValue = 0.0f;
    Ref<AIAction> _bestAction;
    Ref<AIAction> _lastExecutedAction;
    Ref<NavMeshAgent> _navMeshAgent;
    Ref<Animator> _animator;
    bool _spawned = false;
    bool _animationHandlingDisabled = false;
    float _baseAgentSpeed = -1.0f;
};

} // namespace hm::game
