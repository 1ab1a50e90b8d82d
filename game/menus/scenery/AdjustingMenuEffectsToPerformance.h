#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// The menu's costly effects (smoke, flames) come on only above the lowest graphics quality.
class AdjustingMenuEffectsToPerformance : public Behaviour {
    HM_COMPONENT(AdjustingMenuEffectsToPerformance)

public:
    std::vector<Ref<GameObject>> EffectsOnlyForHighPerformance;  // off in the scene

    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
