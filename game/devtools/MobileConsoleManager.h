#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/Touch.h"

namespace hm::game {

// Opens the debug console: four or more fingers landing together on a phone, the key left of "1"
// (`) on a desktop. Registers "enableConsole" and "disableConsole", which switch the on-device
// console. In development builds it wakes the debug window at start so the log is captured from
// then on and the window can draw the console.
class MobileConsoleManager : public Behaviour {
    HM_COMPONENT(MobileConsoleManager)

public:
    // Four or more touches, every one in its first frame: a finger that moved, rested or lifted
    // spoils the frame.
    static bool checkTouchGesture(const std::vector<Touch>& touches);
    static void registerCommands();

protected:
    void start() override;
    void update() override;
};

} // namespace hm::game
