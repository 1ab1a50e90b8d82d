#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// Grows its object from startScale every physics step: over scalingTime up to endScale, or at
// scalingSpeed without limit.
class LinearScalingHandler : public Behaviour {
    HM_COMPONENT(LinearScalingHandler)

public:
    float scalingSpeed = 3.0f;
    bool UseScalingTimeInsteadOfSpeed = false;
    float scalingTime = 1.0f;
    Vector3 startScale;
    Vector3 endScale{1, 1, 1};

    void onEnable() override;
    void fixedUpdate() override;

private:
    float _fraction = 0.0f;
};

} // namespace hm::game
