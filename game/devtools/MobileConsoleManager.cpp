/*
 * Polls input each frame and turns two triggers into console actions: a touch gesture shows the
 * platform console, and the back-quote key toggles the debug window. Start registers the text
 * commands first, then wakes the window.
 */
#include "game/devtools/MobileConsoleManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/devtools/TWConsole.h"
#include "platform/debugconsole/MobileDebugConsole.h"

namespace hm::game {

bool MobileConsoleManager::checkTouchGesture(const std::vector<Touch>& touches) {
    // An empty list must be turned away here, because all_of is true for no elements.
    if (touches.size() <= 3) return false;
    return std::all_of(touches.begin(), touches.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

void MobileConsoleManager::registerCommands() {
    ConsoleCommandManager::RegisterConsoleCommand(
        "enableConsole", ConsoleCommandManager::NoArgHandler([] { platform::MobileDebugConsole::setEnabled(true); }),
        "Enables mobile console");
    ConsoleCommandManager::RegisterConsoleCommand(
        "disableConsole", ConsoleCommandManager::NoArgHandler([] { platform::MobileDebugConsole::setEnabled(false); }),
        "Disables mobile console");
}

void MobileConsoleManager::start() {
    registerCommands();
    (void)TWConsole::WakeUp();
}

void MobileConsoleManager::update() {
    if (checkTouchGesture(Input::touches())) platform::MobileDebugConsole::show();
    if (Input::getKeyDown(KeyCode::BackQuote)) {
        // WakeUp can yield null, in which case the key press does nothing.
        if (TWConsole* console = TWConsole::WakeUp()) {
            if (console->isShown()) console->HideConsole();
            else console->ShowConsole();
        }
    }
}

} // namespace hm::game
