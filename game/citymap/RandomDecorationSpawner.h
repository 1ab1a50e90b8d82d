#pragma once

#include "engine/core/Behaviour.h"
#include "game/citymap/WeightedFrequencyPrefabsContainer.h"

namespace hm::game {

// Adds one weighted-random decoration (or none, for an empty slot) under its object when the
// object is created.
class RandomDecorationSpawner : public Behaviour {
    HM_COMPONENT(RandomDecorationSpawner)

public:
    WeightedFrequencyPrefabsContainer Prefabs;

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
