/*
 * Passes each changed value of a debug console variable to ConsoleCommandManager, starting once
 * start has attached the handler.
 */
#include "game/devtools/MobileConsoleCommands.h"

#include "game/devtools/ConsoleCommandManager.h"
#include "game/devtools/Variables.h"

namespace hm::game {

void MobileConsoleCommands::start() {
    Variables::ConsoleCommand().addChangedHandler([](const platform::MobileDebugConsole::Variable& variable) {
        ConsoleCommandManager::CallConsoleCommand(variable.value());
    });
}

} // namespace hm::game
