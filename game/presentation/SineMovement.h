#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// Bobs its object about where it started, along MaxPositionOffset, once per SinePeroid seconds.
class SineMovement : public Behaviour {
    HM_COMPONENT(SineMovement)

public:
    Vector3 MaxPositionOffset;
    float SinePeroid = 0.0f;
    float TimeOffset = 0.0f;
    Vector3 initialPosition;
    float actualPeroid = 0.0f;

    void ResetInitialPosition();

    void start() override;
    void onEnable() override;
    void update() override;
};

} // namespace hm::game
