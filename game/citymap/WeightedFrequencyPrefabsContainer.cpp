/*
 * Turns the authored frequencies into running sums and picks the entry whose band a single uniform
 * draw falls into. Picking rebuilds the sums only when the list's length has changed, so an edited
 * Frequency needs an explicit Initialize.
 */
#include "game/citymap/WeightedFrequencyPrefabsContainer.h"

#include "engine/app/Debug.h"
#include "engine/math/Random.h"

namespace hm::game {

// Frequencies 1, 3 and 0 give thresholds 1, 4 and 4: a draw of 0.5 picks entry 0, a draw of 1
// picks entry 1, and entry 2 has no band.
void WeightedFrequencyPrefabsContainer::Initialize() {
    totalFrequency_ = 0.0f;
    cachedThresholdFrequencies_.assign(WeightedFrequencyPrefabs.size(), 0.0f);
    for (std::size_t i = 0; i < WeightedFrequencyPrefabs.size(); ++i) {
        totalFrequency_ += WeightedFrequencyPrefabs[i].Frequency;
        cachedThresholdFrequencies_[i] = totalFrequency_;
    }
}

int WeightedFrequencyPrefabsContainer::indexForDraw(float r) const {
    if (cachedThresholdFrequencies_.empty()) return -1;
    for (std::size_t i = 0; i < cachedThresholdFrequencies_.size(); ++i)
        if (cachedThresholdFrequencies_[i] > r) return static_cast<int>(i);
    // When every frequency is 0, the draw is 0 and ends here too.
    return 0;
}

GameObject* WeightedFrequencyPrefabsContainer::GetRandomPrefab() {
    // A list edited since the last Initialize would index past the thresholds.
    if (cachedThresholdFrequencies_.size() != WeightedFrequencyPrefabs.size()) Initialize();
    const float r = Random::range(0.0f, totalFrequency_);
    const int index = indexForDraw(r);
    if (index < 0) {
        Debug::logError("WeightedFrequencyPrefabsContainer: no templates to pick from");
        return nullptr;
    }
    return WeightedFrequencyPrefabs[static_cast<std::size_t>(index)].Prefab.get();
}

} // namespace hm::game
