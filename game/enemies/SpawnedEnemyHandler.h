#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/TrackedEvent.h"
#include "game/enemies/EnemyInfo.h"
#include "game/enemies/WanderingAIAction.h"

namespace hm::game {

// Sends a wandering enemy back to its pool once the hero is far away. Added by the spawn
// utilities for one placement and gone with the enemy's next switch-off. Only a patrolling enemy
// is ever taken: one that chases or attacks stays, however far it is.
class SpawnedEnemyHandler : public Behaviour {
    HM_COMPONENT(SpawnedEnemyHandler)

public:
    // Seconds of game time between two distance tests of one enemy.
    static constexpr float kCheckPeriod = 1.0f;

    // Raised once, with the city record (none for a wave enemy), right after the despawn.
    TrackedEvent<EnemyInfo*> OnEnemyDespawn;
    float maxDistanceToPlayer = 35.0f;

    EnemyInfo* enemyInfo() const { return _enemyInfo.get(); }
    void setEnemyInfo(std::shared_ptr<EnemyInfo> info) { _enemyInfo = std::move(info); }

    // The enemy has a wandering action to watch; without one it could never be despawned.
    static bool canWatch(const GameObject& enemy);

protected:
    void start() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    std::shared_ptr<EnemyInfo> _enemyInfo;
    Ref<GameObject> _player;
    float _checkTime = 0.0f;
    float _sqrMaxDistanceToPlayer = 35.0f * 35.0f;
    Ref<WanderingAIAction> _wanderingAiAction;
    Ref<HealthHandler> _healthHandler;
    bool _refused = false;
};

} // namespace hm::game
