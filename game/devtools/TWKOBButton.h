#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace hm::game::prelt {

// Names a button for the maker's test tool (set on the template); does nothing in the game.
class TWKOBButton : public Behaviour {
    HM_COMPONENT(TWKOBButton)

public:
    std::string buttonName;
    std::string buttonSuffix;
    int id = 0;

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game::prelt
