#pragma once

#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/enemies/AICondition.h"

namespace hm::game {

// Holds while the enemy is within distanceToTarget of where its agent is heading; judged at every
// scoring.
class AIDistanceToTargetCondition : public AICondition {
public:
    float distanceToTarget = 0.0f;
    float sqrDistanceToTarget = 0.0f;
    Ref<NavMeshAgent> navMeshAgent;

    std::unique_ptr<AICondition> clone() const override { return std::make_unique<AIDistanceToTargetCondition>(*this); }
    bool IsRuntimeCondition() const override { return true; }
    void InitCondition() override;
    bool IsConditionFulfilled() override;
};

} // namespace hm::game
