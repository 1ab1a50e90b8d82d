#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// Sways its object about its starting angles by MaxRotationOffset degrees, once per SinePeroid.
class SineRotation : public Behaviour {
    HM_COMPONENT(SineRotation)

public:
    Vector3 MaxRotationOffset;
    float SinePeroid = 0.0f;
    Vector3 initialRotation;
    float actualPeroid = 0.0f;

    void start() override;
    void update() override;
};

} // namespace hm::game
