#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// Bobbing with its own period and phase on each axis (floating props, drifting debris).
class AdvancedSinMovement : public Behaviour {
    HM_COMPONENT(AdvancedSinMovement)

public:
    Vector3 MaxPositionOffset;
    float XSinePeroid = 0.0f;
    float XTimeOffset = 0.0f;
    float YSinePeroid = 0.0f;
    float YTimeOffset = 0.0f;
    float ZSinePeroid = 0.0f;
    float ZTimeOffset = 0.0f;
    Vector3 initialPosition;
    float XactualPeroid = 0.0f;
    float YactualPeroid = 0.0f;
    float ZactualPeroid = 0.0f;

    void ResetInitialPosition();

    void start() override;
    void onEnable() override;
    void update() override;
};

} // namespace hm::game
