#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemies/AIAction.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/AIController.h"

namespace hm::game {

// Keeps the attack component on a target: wins while an attack runs, or when the attack component
// could strike its target right now and nothing more urgent is going on.
class AttackAIAction : public AIAction {
    HM_COMPONENT(AttackAIAction)

public:
    static constexpr float kTargetCheckPeriod = 0.5f;
    static constexpr float kAttackingScore = 999.0f;
    static constexpr float kCanAttackScore = 0.95f;

    float EvaluateAction() override;
    void ExecuteAction() override;

protected:
    void onEnable() override;

private:
    float _nextTargetCheckTime = 0.0f;
    Ref<GameObject> _attackTarget;
};

} // namespace hm::game
