#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// Marks an object as something targeting may pick, with the priority it is picked with. A negative
// priority means it is never picked (the hero once the mission ends).
class AttackTarget : public Behaviour {
    HM_COMPONENT(AttackTarget)

public:
    int defaultPriority = 0;

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
