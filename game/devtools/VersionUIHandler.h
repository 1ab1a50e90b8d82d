#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// Shows the application version and the build revision ("1.4.2 r.5123") in the text label of
// its object.
class VersionUIHandler : public Behaviour {
    HM_COMPONENT(VersionUIHandler)

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
