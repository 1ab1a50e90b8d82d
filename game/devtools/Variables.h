#pragma once

#include "platform/debugconsole/MobileDebugConsole.h"

namespace hm::game {

// The on-device console's variables the game declares. "ConsoleCommand": a tester types a whole
// console line into it and every new value runs (MobileConsoleCommands).
class Variables {
public:
    Variables() = delete;
    static constexpr const char* kConsoleCommandName = "ConsoleCommand";
    // Declared on first use, for the rest of the process.
    static platform::MobileDebugConsole::Variable& ConsoleCommand();
};

} // namespace hm::game
