/*
 * Each enable starts a coroutine that takes a pooled drone and hands it this object as target, or
 * quietly gives up without one.
 */
#include "game/enemies/HealingDroneEscort.h"

#include "engine/core/Transform.h"
#include "game/core/EnemyConfig.h"
#include "game/enemies/HealingDroneAI.h"

namespace hm::game {

void HealingDroneEscort::onEnable() { startCoroutine(callDrone()); }

Coroutine HealingDroneEscort::callDrone() {
    co_await nextFrame();
    if (!EnemyConfig::hasInstance()) co_return;
    GameObject* drone = EnemyConfig::getFromPool(droneId);
    if (!drone) co_return;
    // The offset is turned by the patient's rotation, so it follows the patient's facing.
    drone->transform()->setPosition(transform()->position() + transform()->rotation() * offset);
    if (auto* ai = drone->getComponent<HealingDroneAI>()) ai->SetTarget(gameObject());
}

} // namespace hm::game
