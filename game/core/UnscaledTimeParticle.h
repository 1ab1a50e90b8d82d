#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// Keeps its particle system playing while the game is paused (effects behind pause and end
// screens), by advancing it on real time whenever the time scale is stopped.
class UnscaledTimeParticle : public Behaviour {
    HM_COMPONENT(UnscaledTimeParticle)

public:
    void awake() override;
    void update() override;
};

} // namespace hm::game
