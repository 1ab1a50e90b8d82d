#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/devtools/ConsoleAction.h"

namespace hm::game {

// The one process-wide table of developer console commands. Subsystems register short named
// commands into it when their components are created; the debug console, deep links, the remote
// favourite commands, the headless runner's --exec and a few menu buttons ("deeplink menucampaign")
// run command lines through it, so it is part of every build.
//
// Names are stored lower-cased and matched case-insensitively. Entries live until replaced or
// unregistered: a handler bound to a component must hold it by Ref and do nothing once it is gone,
// since the entry outlives the component (and the engine) otherwise.
class ConsoleCommandManager {
public:
    using Handler = std::function<void(const std::string&)>;
    using NoArgHandler = std::function<void()>;

    ConsoleCommandManager() = delete;

    // Replaces an earlier command of the same name (it moves to the end of the help listing).
    static void RegisterConsoleCommand(const std::string& functionName, Handler function, const std::string& comment);
    static void RegisterConsoleCommand(const std::string& functionName, NoArgHandler function, const std::string& comment);
    static void UnregisterConsoleCommand(const std::string& functionName);
    static bool IsConsoleCommandRegistered(const std::string& functionName);

    // Runs one command line: the text before the first blank names the command, the rest (without
    // its leading white space) is the argument text. An unknown name logs
    // "<name> console command was not found". A handler that throws is logged; the caller goes on.
    static void CallConsoleCommand(const std::string& consoleInput);

    // The registered names in listing order (registration order).
    static std::vector<std::string> commandNames();
    // The text the "help" command logs for this filter.
    static std::string helpText(const std::string& commandPart);

private:
    static void ListCommands(const std::string& commandPart);
};

} // namespace hm::game
