#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace hm::game::prelt {

// Would start the test-automation bridge; the game carries the bridge inert, so the object that
// holds it goes away as soon as it is made.
class PRELTManager : public Behaviour {
    HM_COMPONENT(PRELTManager)

protected:
    void awake() override { destroy(gameObject()); }
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game::prelt
