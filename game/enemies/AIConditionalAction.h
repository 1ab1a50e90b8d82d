#pragma once

#include "game/enemies/AIAction.h"
#include "game/enemies/AICondition.h"

namespace hm::game {

// An action that scores a fixed value while its condition holds. No enemy carries one yet: it is
// the place for designers' simple rules (e.g. "close to where I am going").
class AIConditionalAction : public AIAction {
public:
    AIConditionPtr condition;
    bool initConditionFulfilled = false;

    // The score while the condition holds.
    virtual float evaluationValue() const = 0;

    void InitAction() override;
    float EvaluateAction() override;
};

} // namespace hm::game
