#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace hm::game::prelt {

// Would switch on the maker's test tool; inert, it removes its own object when made.
class TWKOBEnabler : public Behaviour {
    HM_COMPONENT(TWKOBEnabler)

protected:
    void awake() override { destroy(gameObject()); }
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game::prelt
