#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/Fields.h"
#include "game/combat/AssetRef.h"

namespace hm::game {

// One entry of a weighted template list; an empty template is the chance of nothing.
struct WeightedFrequencyPrefab {
    AssetRef<GameObject> Prefab;
    float Frequency = 1.0f;

    HM_FIELDS(Prefab, Frequency)
};

// Templates picked by authored frequency with one float draw per pick.
class WeightedFrequencyPrefabsContainer {
public:
    std::vector<WeightedFrequencyPrefab> WeightedFrequencyPrefabs;

    HM_FIELDS(WeightedFrequencyPrefabs)

    // Before the first pick and again after the list changes.
    void Initialize();
    // One float draw in [0, total]; the first entry whose running sum is above it, or the first
    // entry when none is (a draw of exactly the total). An empty list logs and gives null, after
    // the same one draw, so the sequence of a map does not depend on it.
    GameObject* GetRandomPrefab();
    // The entry index a draw of `r` picks (-1 for an empty list).
    int indexForDraw(float r) const;

    float totalFrequency() const { return totalFrequency_; }
    const std::vector<float>& cachedThresholdFrequencies() const { return cachedThresholdFrequencies_; }

private:
    float totalFrequency_ = 0.0f;
    std::vector<float> cachedThresholdFrequencies_;
};

} // namespace hm::game
