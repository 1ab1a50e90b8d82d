#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Image.h"
#include "game/combat/AttackTarget.h"
#include "game/enemies/AIAction.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/AIController.h"
#include "game/enemies/AIStatusDisplayer.h"
#include "game/enemies/ListenAIAction.h"

namespace hm::game {


// Patrols around the spawn point and notices the hero: first in a view cone, then anywhere close.
// A noticed opponent is walked to until the chase action has a target of its own. Also the
// enemy's pause after the hero comes back to life: for 3 s it scores above everything but an
// attack in progress, so a revived hero is not mobbed at once.
class WanderingAIAction : public AIAction {
    HM_COMPONENT(WanderingAIAction)

public:
    static constexpr float kTargetCheckPeriod = 0.5f;
    static constexpr float kRespawnGrace = 3.0f;
    static constexpr float kPatrolScore = 0.9f;
    static constexpr float kAlertedScore = 0.25f;
    static constexpr float kRespawnScore = 9999.0f;
    // How long the marker shows that the enemy noticed someone.
    static constexpr float kMarkerTime = 1.2f;

    // ---- authored ----
    float movementSpeedDeviation = 0.15f;
    float maxDistanceFromSpawnPosition = 8.0f;
    float fovAngle = 60.0f;
    float fovDistance = 9.0f;
    float detectWithoutFovDistance = 4.0f;
    Ref<GameObject> fieldOfViewImage;
    // Without it the action never searches: it only reacts to hits, noises and the spawner.
    Ref<Image> attentionIndicatorFill;
    Ref<AIStatusDisplayer> aiStatus;

    // Raised at every step with whether the enemy is alerted.
    Event<bool> PlayerInRangeSetAction;

    // The spawner's "go for him": attention full on that opponent.
    void DetectEnemy(GameObject* enemy);
    void SetAttention(float attentionProgress) { _detectEnemyProgress = attentionProgress; }
    // The step ran within the last 0.3 s (the far despawn only takes wandering enemies).
    bool HasExecutedRecently() const;

    float EvaluateAction() override;
    void ExecuteAction() override;
    void StopAction() override;
    void InitAction() override;

    // ---- state, for tools and tests ----
    GameObject* attentionTarget() const { return _attentionTarget.get(); }
    float detectEnemyProgress() const { return _detectEnemyProgress; }
    std::optional<Vector3> destination() const { return _destination; }
    std::optional<Vector3> spawnPosition() const { return _spawnPosition; }
    float navMeshSpeed() const { return _navMeshSpeed; }
    float playerRespawnTime() const { return _playerRespawnTime; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void SetAttentionTarget(GameObject* target);
    void WasAttacked(GameObject* attacker);
    void PlayerOnDeath(GameObject* player);
    Coroutine waitForPlayerRespawn();
    std::optional<Vector3> findPatrolSpot() const;
    void showViewCone(bool show);
    void showHealthBar(bool show);
    HealthHandler* heroHealth();

    float _baseNavMeshSpeed = 0.0f;
    float _navMeshSpeed = 0.0f;
    float _findNextDestinationTime = 0.0f;
    std::optional<Vector3> _destination;
    float _nextTargetCheckTime = 0.0f;
    float _playerRespawnTime = 0.0f;
    std::optional<Vector3> _spawnPosition;
    float _detectEnemyProgress = 0.0f;
    Ref<GameObject> _attentionTarget;
    Ref<HealthHandler> _attentionTargetHealthHandler;
    Ref<AttackTarget> _attentionTargetAttackPriority;
    float _lastExecutionTimestamp = -1000.0f;
    float _executedRecentlyTimeCondition = 0.3f;
    Ref<ListenAIAction> _listenAIAction;
    Ref<HealthHandler> _playerHealthHandler;
    bool _subscribedToHero = false;
};

} // namespace hm::game
