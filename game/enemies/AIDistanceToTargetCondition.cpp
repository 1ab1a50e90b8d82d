/*
 * Compares squared distances to avoid a root, using a limit and an agent that InitCondition()
 * stores, so that call must come first and again after distanceToTarget changes.
 */
#include "game/enemies/AIDistanceToTargetCondition.h"

#include "engine/core/Transform.h"

namespace hm::game {

void AIDistanceToTargetCondition::InitCondition() {
    sqrDistanceToTarget = distanceToTarget * distanceToTarget;
    AIAction* root = aiAction.get();
    navMeshAgent = root ? root->getComponent<NavMeshAgent>() : nullptr;
}

bool AIDistanceToTargetCondition::IsConditionFulfilled() {
    AIAction* root = aiAction.get();
    const NavMeshAgent* agent = navMeshAgent.get();
    // A missing enemy or agent counts as not fulfilled.
    if (!root || !agent) return false;
    return (root->transform()->position() - agent->destination()).sqrMagnitude() <= sqrDistanceToTarget;
}

} // namespace hm::game
