/*
 * Runs an endless coroutine that waits 8 to 12 seconds, then takes a bolt from the pool and places
 * it within 8 units of the player on the ground plane.
 */
#include "game/presentation/RandomThunderbolts.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/core/PoolConfig.h"
#include "game/mission/LevelController.h"

namespace hm::game {

void RandomThunderbolts::start() {
    startCoroutine(strikes());
    // Setting the player after the coroutine starts is in time, since the first wait lasts at
    // least 8 seconds.
    if (LevelController* level = LevelController::Instance()) player = level->player;
}

Coroutine RandomThunderbolts::strikes() {
    while (true) {
        auto wait = waitForSeconds(Random::range(8.0f, 12.0f));
        co_await wait;
        if (!player || thunderboltId == PoolIds::POOLED_UNNASSIGNED || !PoolConfig::hasInstance()) continue;
        const Vector2 offset = Random::insideUnitCircle();
        if (GameObject* bolt = PoolConfig::getFromPool(thunderboltId))
            bolt->transform()->setPosition(player->transform()->position() + Vector3(offset.x * 8.0f, 0.0f, offset.y * 8.0f));
    }
}

} // namespace hm::game
