#include "game/objectives/CollectHandler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/mission/LevelController.h"

namespace hm::game {

void CollectHandler::onTriggerEnter(Collider& other) {
    GameObject* go = other.gameObject();
    LevelController* level = LevelController::Instance();
    // Only the hero himself collects; his ghosts do not.
    if (!go || !level || go != level->player.get()) return;
    Collect();
}

void CollectHandler::Collect() {
    if (_collected) return;
    _collected = true;
    _onCollect.invoke();
    gameObject()->setActive(false);
}

} // namespace hm::game
