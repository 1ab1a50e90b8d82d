#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/PoolIds.h"
#include "game/enemies/AIAction.h"
#include "game/enemies/ChaseAIAction.h"
#include "game/enemies/WanderingAIAction.h"

namespace hm::game {


// The toxic enemy stops and spits one projectile straight ahead; wherever the projectile ends (a
// hit or its range), a poison cloud blows up.
class ToxicZombieSpitAIAction : public AIAction {
    HM_COMPONENT(ToxicZombieSpitAIAction)

public:
    // ---- authored ----
    PoolIds bulletId = PoolIds::POOLED_UNNASSIGNED;
    Ref<Transform> splitTransform;
    float minDistanceToTrigger = 4.0f;
    float cooldownDuration = 3.0f;
    float actionDuration = 3.0f;

    float EvaluateAction() override;
    void ExecuteAction() override;
    void StopAction() override;
    void InitAction() override;

    // The projectile's removal notification: a cloud blows up where it ended.
    void leaveToxicAura(GameObject* projectile);

    // ---- state, for tools and tests ----
    bool isInProgress() const { return _isInProgress; }
    bool hasSpitted() const { return _hasSpitted; }
    float startTimestamp() const { return _startTimestamp; }

protected:
    void onEnable() override;
    void onDestroy() override;
    void update() override;
    bool usesFrameUpdates() const override { return true; }

private:
    void OwnerDied(GameObject* owner);
    void spit();

    Ref<GameObject> _spitTarget;
    bool _isInProgress = false;
    float _startTimestamp = 0.0f;
    bool _hasSpitted = false;
    Ref<WanderingAIAction> _wanderingAIAction;
    Ref<ChaseAIAction> _chaseAIAction;
    float _sqrMinDistanceToTrigger = 16.0f;
};

} // namespace hm::game
