#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// Nudges its object once, when created: position, rotation (degrees, about its own axes) and
// scale, each axis by a draw within its limit. Nine draws even when every limit is zero.
class RandomPositionRotationOffset : public Behaviour {
    HM_COMPONENT(RandomPositionRotationOffset)

public:
    Vector3 PositionMaxOffset;
    Vector3 RotationMaxOffset;
    Vector3 ScaleMaxOffset;

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
