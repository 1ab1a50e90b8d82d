/*
 * Sets whether the listed particle systems emit each time the component is enabled: off in a night
 * mission, on otherwise. Missing game data, mission or day-time config counts as day.
 */
#include "game/presentation/ZombieSpawnParticleNightModeHandler.h"

#include "game/core/GameData.h"
#include "game/objectives/Mission.h"
#include "game/progression/campaign/DayTimeConfig.h"

namespace hm::game {

void ZombieSpawnParticleNightModeHandler::onEnable() {
    bool night = false;
    if (GameData* data = GameData::Instance())
        if (Mission* mission = data->GetCurrentMission())
            if (DayTimeConfig* dayTime = mission->DayTimeConfig.get()) night = dayTime->IsNight;
    for (const auto& ps : ParticleSystemsToDisableAtNight)
        if (ps) ps->emission.enabled = !night;
}

} // namespace hm::game
