#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// A camera that trails behind and above its target, pulled in when something stands behind it.
class SmoothFollow : public Behaviour {
    HM_COMPONENT(SmoothFollow)

public:
    Ref<Transform> target;
    float distance = 3.0f;
    float height = 1.0f;
    float damping = 5.0f;
    bool smoothRotation = true;
    float rotationDamping = 10.0f;
    Vector3 targetLookAtOffset;
    float bumperDistanceCheck = 2.5f;
    float bumperCameraHeight = 1.0f;
    Vector3 bumperRayOffset;

    void awake() override;
    void fixedUpdate() override;
};

} // namespace hm::game
