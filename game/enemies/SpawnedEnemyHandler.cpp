#include "game/enemies/SpawnedEnemyHandler.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/enemies/WanderingAIAction.h"
#include "game/mission/LevelController.h"

namespace hm::game {

bool SpawnedEnemyHandler::canWatch(const GameObject& enemy) { return enemy.getComponent<WanderingAIAction>() != nullptr; }

void SpawnedEnemyHandler::start() {
    _sqrMaxDistanceToPlayer = maxDistanceToPlayer * maxDistanceToPlayer;
    if (LevelController* level = LevelController::Instance()) _player = level->player;
    _wanderingAiAction = getComponent<WanderingAIAction>();
    _healthHandler = getComponent<HealthHandler>();
    if (!_wanderingAiAction) {
        // Only a patrol tells that the enemy has lost interest; without one it would either never
        // go or go in the middle of a fight.
        Debug::logError("SpawnedEnemyHandler on '" + gameObject()->name() +
                        "': the enemy has no wandering action, so it is never despawned");
        _refused = true;
        destroy(this);
    }
}

void SpawnedEnemyHandler::onEnable() { _checkTime = Time::time(); }

void SpawnedEnemyHandler::update() {
    if (_refused) return;
    HealthHandler* health = _healthHandler.get();
    if (health && health->isDead()) return;
    const float now = Time::time();
    if (now < _checkTime) return;
    WanderingAIAction* wandering = _wanderingAiAction.get();
    if (!wandering || !wandering->HasExecutedRecently()) return;
    _checkTime = now + kCheckPeriod;
    GameObject* player = _player.get();
    if (!player) return;
    const Vector3 offset = transform()->position() - player->transform()->position();
    if (offset.sqrMagnitude() <= _sqrMaxDistanceToPlayer) return;

    // Keep the record alive past the switch-off, which removes this component at the end of the frame.
    std::shared_ptr<EnemyInfo> info = _enemyInfo;
    gameObject()->setActive(false);
    OnEnemyDespawn.invoke(info.get());
    OnEnemyDespawn.clear();
}

void SpawnedEnemyHandler::onDisable() {
    if (!isDestroyRequested()) destroy(this);
}

} // namespace hm::game
