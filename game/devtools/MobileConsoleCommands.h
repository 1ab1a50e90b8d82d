#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// Runs every new value of the on-device console's "ConsoleCommand" variable as a console line.
// The handler stays for the rest of the process (the variable does too); a second copy of the
// component attaches a second one, as each copy is one more listener.
class MobileConsoleCommands : public Behaviour {
    HM_COMPONENT(MobileConsoleCommands)

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
