#pragma once

#include "game/combat/LinearMovementHandler.h"

namespace hm::game {

// A projectile that weaves: besides its straight physics step it swings each frame to either side
// of its course, Amplitude degrees at most, one full swing every Interval seconds.
class SineMovementHandler : public LinearMovementHandler {
    HM_COMPONENT(SineMovementHandler)

public:
    float Amplitude = 60.0f;  // degrees
    float Interval = 0.5f;    // seconds

protected:
    void update() override;
};

} // namespace hm::game
