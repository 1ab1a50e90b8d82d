/*
 * Scores the fixed value unless the condition fails: InitAction settles a non-runtime condition
 * once, while a runtime one is asked at every scoring.
 */
#include "game/enemies/AIConditionalAction.h"

namespace hm::game {

void AIConditionalAction::InitAction() {
    if (!condition) {
        initConditionFulfilled = true;
        return;
    }
    // Tied to the action first, so InitCondition can already use it.
    condition->RootAiAction(this);
    condition->InitCondition();
    initConditionFulfilled = condition->IsInitConditionFulfilled();
}

float AIConditionalAction::EvaluateAction() {
    if (!condition) return evaluationValue();
    if (!initConditionFulfilled) return 0.0f;
    if (condition->IsRuntimeCondition() && !condition->IsConditionFulfilled()) return 0.0f;
    return evaluationValue();
}

} // namespace hm::game
