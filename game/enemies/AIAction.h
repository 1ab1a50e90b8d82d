#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/combat/HealthHandler.h"

namespace hm::game {

class AIAttackHandler;
class AIController;
struct ObjectInfo;

// One scored behaviour of a utility-AI enemy. The brain calls EvaluateAction at every scoring and
// ExecuteAction while the action stays best; actions that run over time score 999 while running
// so that the brain keeps them, and ignore repeated steps.
class AIAction : public Behaviour {
public:
    AIAction() = default;
    AIAction(const AIAction&) = default;
    ~AIAction() override = default;

    // Above 0 makes the action a candidate.
    virtual float EvaluateAction() = 0;
    // One repeatable step.
    virtual void ExecuteAction() = 0;
    // Once, when another action takes over.
    virtual void StopAction() {}
    // Once, right after the references are cached.
    virtual void InitAction() {}

    AIController* aiController() const { return _aiController.get(); }

    // One list for every area query of every action of every enemy (refilled by each query, never
    // kept across frames), so perception allocates nothing.
    static std::vector<ObjectInfo>& enemiesInRangeList();

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

    Ref<AIController> _aiController;
    Ref<Animator> _animator;
    Ref<AIAttackHandler> _attackHandler;
    Ref<NavMeshAgent> _navMeshAgent;
    Ref<HealthHandler> _healthHandler;
};

} // namespace hm::game
