#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "game/combat/HealthType.h"
#include "game/enemies/AIAction.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/AIController.h"

namespace hm::game {

// Backs away from an opponent that came too close (the shooters' way to keep their distance):
// straight back or along the opponent's own heading, turned aside as far as needed to find a
// reachable point; never twice within delayBetweenRetreats.
class RetreatAIAction : public AIAction {
    HM_COMPONENT(RetreatAIAction)

public:
    // ---- authored ----
    float retreatCheckDistance = 5.0f;
    float retreatDistance = 9.0f;
    float delayBetweenRetreats = 4.0f;

    // Raised with true at every retreat step.
    Event<bool> PlayerInRangeSetAction;

    float EvaluateAction() override;
    void ExecuteAction() override;
    void StopAction() override { _retreatDestination.reset(); }
    void InitAction() override;

    // ---- state, for tools and tests ----
    std::optional<Vector3> retreatDestination() const { return _retreatDestination; }
    Vector3 retreatDirection() const { return _retreatDirection; }
    float lastRetreatTime() const { return _lastRetreatTime; }

protected:
    void onEnable() override;

private:
    std::optional<Vector3> findRetreatPoint() const;

    HealthType _enemyHealthType = HealthType::TYPE_FRIENDLY;
    std::optional<Vector3> _retreatDestination;
    Vector3 _retreatDirection = Vector3::back();
    float _lastRetreatTime = 0.0f;
};

} // namespace hm::game
