#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// Picks the device's graphics quality when its camera object is created.
class CameraSettings : public Behaviour {
    HM_COMPONENT(CameraSettings)

public:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
