#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// Holds its object at one world height whatever its parent does (markers on bobbing objects).
class KeepVerticalPosition : public Behaviour {
    HM_COMPONENT(KeepVerticalPosition)

public:
    float TargetYPosition = 0.0f;

    void update() override;
};

} // namespace hm::game
