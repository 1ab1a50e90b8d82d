/*
 * Authored amplitudes and periods sit beside the rest angles and angular speeds that onEnable
 * fills in.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// Swaying with its own period on each axis.
class AdvancedSinRotation : public Behaviour {
    HM_COMPONENT(AdvancedSinRotation)

public:
    Vector3 MaxRotationOffset;
    float XSinePeroid = 0.0f;
    float YSinePeroid = 0.0f;
    float ZSinePeroid = 0.0f;
    Vector3 initialRotation;
    // Radians per second, despite the name: a period of 2 gives about 3.14.
    float XactualPeroid = 0.0f;
    float YactualPeroid = 0.0f;
    float ZactualPeroid = 0.0f;

    void onEnable() override;
    void update() override;
};

} // namespace hm::game
