#include "game/devtools/ConsoleManager.h"

#include "engine/app/Debug.h"
#include "engine/text/Strings.h"
#include "game/citymap/MeshCombine.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/services/Deeplink.h"

namespace hm::game {

void ConsoleManager::registerCommands() {
    ConsoleCommandManager::RegisterConsoleCommand("merge", ConsoleCommandManager::Handler(&ConsoleManager::setMeshMerging),
                                                  "[X] sets mesh merging to on [1] or off [0]");
    ConsoleCommandManager::RegisterConsoleCommand("deeplink", ConsoleCommandManager::Handler(&ConsoleManager::runDeeplink),
                                                  "Execute deeplink");
}

void ConsoleManager::runDeeplink(const std::string& argument) {
    if (Deeplink* executor = Deeplink::Instance()) executor->execute(argument, false);
    else Debug::logWarning("deeplink: there is no deep-link executor outside the main menu");
}

void ConsoleManager::setMeshMerging(const std::string& argument) {
    const std::string value = Strings::trim(argument);
    if (value.empty()) MeshCombine::MergingEnabled = !MeshCombine::MergingEnabled;
    else MeshCombine::MergingEnabled = value == "1";
    HM_LOG(std::string("Mesh merging ") + (MeshCombine::MergingEnabled ? "on" : "off"));
}

} // namespace hm::game
