/*
 * Hands back the console's own variable by reference, registered under the shared name constant.
 */
#include "game/devtools/Variables.h"

namespace hm::game {

platform::MobileDebugConsole::Variable& Variables::ConsoleCommand() {
    return platform::MobileDebugConsole::registerVariable(kConsoleCommandName, "");
}

} // namespace hm::game
