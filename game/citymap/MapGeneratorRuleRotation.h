#pragma once

#include "game/citymap/TileRule.h"

namespace hm::game {

class WeightedFrequencyPrefabsContainer;

// One orientation of a brush entry: the turned pattern and the yaw its pieces are placed with.
struct MapGeneratorRuleRotation {
    int Rotation = 0;
    TileRulesPattern RulePattern{};
    // The brush entry's container (owned by the brush asset).
    WeightedFrequencyPrefabsContainer* Prefabs = nullptr;
    bool RandomRotation = false;
};

} // namespace hm::game
