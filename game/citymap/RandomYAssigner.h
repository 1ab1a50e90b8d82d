#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// Lifts its object by a tiny random height when created, so overlapping flat pieces of the same
// height do not flicker against each other.
class RandomYAssigner : public Behaviour {
    HM_COMPONENT(RandomYAssigner)

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
