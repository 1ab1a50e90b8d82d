/*
 * Keeps the two inspector views and the debug window's browser page in step: start() copies the
 * hierarchy view's state to the window, and each toggle flips that view and hands the new state to
 * the others.
 */
#include "game/devtools/RuntimeInspectorPanel.h"

#include "engine/core/GameObject.h"
#include "game/devtools/TWConsole.h"

namespace hm::game {

void RuntimeInspectorPanel::awake() {
    dontDestroyOnLoad(gameObject());
    registerInvokable("ToggleInspector", [this] { ToggleInspector(); });
}

void RuntimeInspectorPanel::start() {
    const GameObject* hierarchy = RuntimeHierarchy.get();
    showBrowser(hierarchy && hierarchy->activeSelf());
}

void RuntimeInspectorPanel::ToggleInspector() {
    GameObject* hierarchy = RuntimeHierarchy.get();
    if (!hierarchy) return;
    const bool shown = !hierarchy->activeSelf();
    hierarchy->setActive(shown);
    if (GameObject* inspector = RuntimeInspector.get()) inspector->setActive(shown);
    showBrowser(shown);
}

void RuntimeInspectorPanel::showBrowser(bool shown) {
    // Hiding asks Instance() instead of WakeUp(), so a window is not created merely to be closed.
    TWConsole* console = shown ? TWConsole::WakeUp() : TWConsole::Instance();
    if (!console) return;
    if (shown) {
        TWConsole::CurrentMenu = TWConsole::kBrowserMenu;
        console->ShowConsole();
    } else {
        console->HideConsole();
    }
}

} // namespace hm::game
