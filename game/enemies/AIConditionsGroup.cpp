/*
 * Joins several conditions into one, passing set-up on to each and skipping empty slots.
 */
#include "game/enemies/AIConditionsGroup.h"

namespace hm::game {

void AIConditionsGroup::RootAiAction(AIAction* action) {
    AICondition::RootAiAction(action);
    for (AIConditionPtr& c : conditions)
        if (c) c->RootAiAction(action);
}

void AIConditionsGroup::InitCondition() {
    for (AIConditionPtr& c : conditions)
        if (c) c->InitCondition();
}

// Members judged at creation must all hold, whatever mustFulfillAllConditions says; runtime
// members pass here.
bool AIConditionsGroup::IsInitConditionFulfilled() {
    for (AIConditionPtr& c : conditions)
        if (c && !c->IsInitConditionFulfilled()) return false;
    return true;
}

bool AIConditionsGroup::IsConditionFulfilled() {
    bool anyRuntime = false;
    bool anyFulfilled = false;
    for (AIConditionPtr& c : conditions) {
        if (!c || !c->IsRuntimeCondition()) continue;
        anyRuntime = true;
        const bool fulfilled = c->IsConditionFulfilled();
        if (mustFulfillAllConditions && !fulfilled) return false;
        anyFulfilled = anyFulfilled || fulfilled;
    }
    // With results false and true, the all mode has already returned false and the any mode gives
    // true. A group without runtime members passes.
    return mustFulfillAllConditions || !anyRuntime || anyFulfilled;
}

} // namespace hm::game
