#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hm::game {

// Keeps its object on another object's position every frame (rotation and scale stay its own).
class FollowObjectPosition : public Behaviour {
    HM_COMPONENT(FollowObjectPosition)

public:
    Ref<Transform> TargetTransform;

    void update() override;
};

} // namespace hm::game
