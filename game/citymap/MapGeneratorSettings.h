#pragma once

#include "engine/core/JsonDataAsset.h"

namespace hm::game {

// How a city is sized and dressed; one asset per mission type.
class MapGeneratorSettings : public JsonDataAsset<MapGeneratorSettings> {
public:
    int MinMapSize = 40;
    int MaxMapSize = 50;
    int MinSectorSize = 10;
    int MaxSectorSize = 16;
    float CarsAmount = 0.25f;
    int WallSize = 4;
    bool SpawnObjectivesOnPlazasOnly = true;
    int ObjectivesSpawnPointsMapEdgeBounds = 9;

    HM_FIELDS(MinMapSize, MaxMapSize, MinSectorSize, MaxSectorSize, CarsAmount, WallSize, SpawnObjectivesOnPlazasOnly,
              ObjectivesSpawnPointsMapEdgeBounds)
};

} // namespace hm::game
