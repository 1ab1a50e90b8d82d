#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// A marker text for builds in progress that stays up across scene loads.
class WorkInProgressText : public Behaviour {
    HM_COMPONENT(WorkInProgressText)

public:
    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
