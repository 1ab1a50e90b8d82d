/*
 * Gates the on-device console: builds without developer tools never keep it, others ask the
 * application, and awake destroys the console object before removing the platform console.
 */
#include "game/devtools/MobileConsoleInit.h"

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/debugconsole/MobileDebugConsole.h"

namespace hm::game {

bool MobileConsoleInit::keepsConsole() {
#if HM_DEV_TOOLS
    return Application::isDevelopmentBuild();
#else
    return false;
#endif
}

void MobileConsoleInit::awake() {
    if (keepsConsole()) return;
    if (GameObject* console = consoleObject.get()) destroy(console);
    platform::MobileDebugConsole::remove();
}

} // namespace hm::game
