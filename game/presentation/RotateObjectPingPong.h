#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"

namespace hm::game {

// A turntable that swings its object ±frequency degrees about the world vertical (skill previews);
// shown again while turned away, it can first blend back to where it started.
class RotateObjectPingPong : public Behaviour {
    HM_COMPONENT(RotateObjectPingPong)

public:
    float frequency = 0.0f;
    bool ReturnToInitialRotationOnEnable = false;
    float ReturnToInitialRotationTime = 1.0f;
    Quaternion initialRotation = Quaternion::identity();
    Quaternion enableRotation = Quaternion::identity();
    float timeDelta = 0.0f;
    bool _rotationComeback = false;
    float _comebackTime = 0.0f;

    void ResetToInitialRotation();

    void start() override;
    void onEnable() override;
    void update() override;

private:
    bool _hasInitial = false;
};

} // namespace hm::game
