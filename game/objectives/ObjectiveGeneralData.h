#pragma once

#include <cstdint>
#include <string>

#include "engine/text/Fields.h"

namespace hm::game {

// What every objective template sets about its objective, whatever its kind.
struct ObjectiveGeneralData {
    // Text id of the objective's name.
    std::string ObjectiveName;
    // Text id of the last tracker text, shown once it is completed.
    std::string ObjectiveCompletedText;
    // Experience for completing it, before the campaign's multiplier.
    std::int32_t BaseObjectiveExp = 0;
    // Needs no free grid point of its own: its objects stand at the grid origin.
    bool CanSpawnAnywhere = false;
    bool SuppressCoinsSpawnOnCompletion = false;
    bool SuppressObjectivePopupComplete = false;
    // The hero's own enemy spawner rests while this objective runs.
    bool TurnOffPlayerEnemySpawnerWhenActive = false;

    HM_FIELDS(ObjectiveName, ObjectiveCompletedText, BaseObjectiveExp, CanSpawnAnywhere, SuppressCoinsSpawnOnCompletion,
              SuppressObjectivePopupComplete, TurnOffPlayerEnemySpawnerWhenActive)
};

} // namespace hm::game
