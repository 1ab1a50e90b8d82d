#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// The look of a mortar shot leaving its launcher: it flies off and up, away from its parent, and
// is gone after 3 s.
class MortarShot : public Behaviour {
    HM_COMPONENT(MortarShot)

public:
    static constexpr float kFlightTime = 3.0f;

    void destroyShot();

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
