/*
 * Caches the components an action works with, then runs its InitAction hook, and owns the target
 * list that all actions share.
 */
#include "game/enemies/AIAction.h"

#include "engine/core/GameObject.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/AIController.h"
#include "game/mission/ObjectInfo.h"

namespace hm::game {

std::vector<ObjectInfo>& AIAction::enemiesInRangeList() {
    // Built on the first call with room for 20 entries, so smaller queries never reallocate.
    static std::vector<ObjectInfo> list = [] {
        std::vector<ObjectInfo> l;
        l.reserve(20);
        return l;
    }();
    return list;
}

void AIAction::awake() {
    _aiController = getComponent<AIController>();
    _animator = getComponentInChildren<Animator>(true);
    _attackHandler = getComponent<AIAttackHandler>();
    _navMeshAgent = getComponent<NavMeshAgent>();
    _healthHandler = getComponent<HealthHandler>();
    // Comes last because overrides may use the references cached above.
    InitAction();
}

} // namespace hm::game
