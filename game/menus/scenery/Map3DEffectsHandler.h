#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/progression/campaign/CityMapTileEffect.h"

namespace hm::game {

// The flames and smoke of a city-map tile: effect objects named after the effect they show.
class Map3DEffectsHandler : public Behaviour {
    HM_COMPONENT(Map3DEffectsHandler)

public:
    std::vector<Ref<GameObject>> mapEffects;

    void Show(const std::vector<const CityMapTileEffect*>& effects);
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
