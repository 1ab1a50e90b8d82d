#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hm::game {

// Sinks an object the farther its source is from the hero, so distant things drop below the
// horizon of a curved-world look.
class SphericalAttenuateTransform : public Behaviour {
    HM_COMPONENT(SphericalAttenuateTransform)

public:
    static constexpr float _RADIUS = 225.0f;
    static constexpr float _ATTENUATE = 180.0f;

    Ref<Transform> sourceTransform;
    Ref<Transform> outputTransform;

    // How far below its source an object at this distance from the hero sits.
    static float Lowering(float distance);

    void update() override;
};

} // namespace hm::game
