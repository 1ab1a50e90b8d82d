#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/AttackTarget.h"
#include "game/enemies/AIAction.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/AIController.h"
#include "game/enemies/AIStatusDisplayer.h"

namespace hm::game {


// Pursues a target: one it sees in its search cone, one that hit it, or one it is told to go for.
// Close in it runs straight at the target (a step ahead of a moving one); farther away it may run
// to randomised points ahead of the target, so that a pack spreads out and cuts the hero off. It
// hands the target to the attack component, which strikes by itself once in range.
class ChaseAIAction : public AIAction {
    HM_COMPONENT(ChaseAIAction)

public:
    static constexpr float kTargetCheckPeriod = 0.5f;
    // How long the marker shows that the chase began.
    static constexpr float kMarkerTime = 1.2f;

    // ---- authored ----
    bool ChaseOverWanderingPriority = false;
    float fovAngle = 60.0f;
    float chaseSearchDistance = 12.5f;
    float chaseSearchCloseDistance = 4.5f;
    float chaseMaxDistance = 25.0f;
    float distanceFromTargetToReach = 1.0f;
    float MovementMinSpeedDeviation = 1.0f;
    float MovementMaxSpeedDeviation = 1.0f;
    bool TargetPositionRadomizingEnabled = false;
    int RetargetMaxIterationsRandomMin = 1;
    int RetargetMaxIterationsRandomMax = 10;
    float ForwardVectorMinimumRandomVariation = 1.0f;
    float ForwardVectorMaximumRandomVariation = 5.0f;
    float ForwardAngleVariation = 180.0f;
    // The same, in force while the enemy is an elite.
    float EliteMovementMinSpeedDeviation = 1.0f;
    float EliteMovementMaxSpeedDeviation = 1.0f;
    bool EliteTargetPositionRadomizingEnabled = false;
    int EliteRetargetMaxIterationsRandomMin = 1;
    int EliteRetargetMaxIterationsRandomMax = 10;
    float EliteForwardVectorMinimumRandomVariation = 1.0f;
    float EliteForwardVectorMaximumRandomVariation = 5.0f;
    float EliteForwardAngleVariation = 180.0f;
    Ref<AIStatusDisplayer> aiStatus;

    // Raised with true at every chase step.
    Event<bool> PlayerInRangeSetAction;

    void SetTarget(GameObject* target);
    GameObject* GetTarget() const { return _chaseTarget.get(); }

    float EvaluateAction() override;
    void ExecuteAction() override;
    void StopAction() override;
    void InitAction() override;

    // ---- state, for tools and tests ----
    float baseNavMeshSpeed() const { return _baseNavMeshSpeed; }
    float speedFactor() const { return _speedFactor; }
    std::optional<Vector3> chaseTargetRandomPosition() const { return _chaseTargetRandomPosition; }
    int maxNumberOfCancellations() const { return _maxNumberOfCancellations; }
    // A randomised point for a target at `t` (the point itself when randomising is off).
    Vector3 RandomizedTargetPosition(Vector3 t) const;

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    void WasAttacked(GameObject* attacker);
    void drawMaxCancellations();
    bool targetIsHero() const;

    Ref<GameObject> _chaseTarget;
    Ref<HealthHandler> _chaseTargetHealthHandler;
    Ref<AttackTarget> _attackTarget;
    Ref<Rigidbody> _chaseTargetRigidbody;
    float _nextTargetCheckTime = 0.0f;
    float _sqrDistanceFromTargetToReach = 1.0f;
    std::optional<Vector3> _chaseTargetRandomPosition;
    int _maxNumberOfCancellations = 6;
    int _currentNumberOfCancellations = 0;
    bool _targetPositionRandomizingEnabled = false;
    int _retargetMaxIterationsRandomMin = 1;
    int _retargetMaxIterationsRandomMax = 10;
    float _forwardVectorMinimumRandomVariation = 1.0f;
    float _forwardVectorMaximumRandomVariation = 5.0f;
    float _forwardAngleVariation = 180.0f;
    float _movementMinSpeedDeviation = 1.0f;
    float _movementMaxSpeedDeviation = 1.0f;
    float _baseNavMeshSpeed = 0.0f;
    float _speedFactor = 1.0f;
};

} // namespace hm::game
