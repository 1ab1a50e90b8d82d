#pragma once

#include <vector>

#include "game/enemies/AICondition.h"

namespace hm::game {

// Several conditions judged together; the group itself is judged once, at start.
class AIConditionsGroup : public AICondition {
public:
    std::vector<AIConditionPtr> conditions;
    bool mustFulfillAllConditions = true;

    std::unique_ptr<AICondition> clone() const override { return std::make_unique<AIConditionsGroup>(*this); }
    bool IsRuntimeCondition() const override { return false; }
    void RootAiAction(AIAction* action) override;
    void InitCondition() override;
    bool IsInitConditionFulfilled() override;
    // With mustFulfillAllConditions every runtime member must hold; without it, at least one
    // (a group of no runtime members holds).
    bool IsConditionFulfilled() override;
};

} // namespace hm::game
