#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// Widens a background picture on screens wider than 2:1 so no bare edge shows beside it.
class BackgroundScaleToScreen : public Behaviour {
    HM_COMPONENT(BackgroundScaleToScreen)

public:
    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
