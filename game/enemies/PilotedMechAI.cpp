#include "game/enemies/PilotedMechAI.h"

#include "game/core/GameData.h"
#include "game/core/PoolConfig.h"

namespace hm::game {

void PilotedMechAI::kill() {
    const Vector3 position = transform()->position();
    AIHandler::kill();
    if (GameObject* pilot = PoolConfig::hasInstance() ? PoolConfig::getFromPool(PoolIds::POOLED_MECH_PILOT) : nullptr)
        pilot->transform()->setPosition(position);
    // The pilot is one more enemy of the run.
    if (GameData* data = GameData::Instance()) data->IncreaseEnemySpawnCount();
}

} // namespace hm::game
