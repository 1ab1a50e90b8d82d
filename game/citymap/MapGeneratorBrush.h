#pragma once

#include <vector>

#include "engine/core/JsonDataAsset.h"
#include "game/citymap/MapGeneratorBrushPattern.h"
#include "game/citymap/WeightedFrequencyPrefabsContainer.h"

namespace hm::game {

// One entry of a brush: the pattern a cell must fit and the templates placed there.
struct BrushPrefabsPattern {
    WeightedFrequencyPrefabsContainer PrefabsContainer;
    AssetRef<MapGeneratorBrushPattern> Pattern;
    // The piece gets a random quarter-turn yaw instead of the pattern's.
    bool AllowAnyRotation = false;

    HM_FIELDS(PrefabsContainer, Pattern, AllowAnyRotation)
};

// Rule patterns with their templates, in priority order.
class MapGeneratorBrush : public JsonDataAsset<MapGeneratorBrush> {
public:
    std::vector<BrushPrefabsPattern> BrushPrefabsPatterns;

    HM_FIELDS(BrushPrefabsPatterns)

    void onLoaded() override {
        for (BrushPrefabsPattern& entry : BrushPrefabsPatterns) entry.PrefabsContainer.Initialize();
    }
};

} // namespace hm::game
