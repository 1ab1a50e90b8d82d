#include "game/devtools/ConsoleManager.h"

#include "engine/app/Debug.h"
#include "engine/text/Strings.h"
#include "game/citymap/MeshCombine.h"
#include "game/devtools/ConsoleCommandManager.h"

namespace hm::game {

void ConsoleManager::registerCommands() {
    ConsoleCommandManager::RegisterConsoleCommand("merge", ConsoleCommandManager::Handler(&ConsoleManager::setMeshMerging),
                                                  "[X] sets mesh merging to on [1] or off [0]");
}

void ConsoleManager::setMeshMerging(const std::string& argument) {
    const std::string value = Strings::trim(argument);
    if (value.empty()) MeshCombine::MergingEnabled = !MeshCombine::MergingEnabled;
    else MeshCombine::MergingEnabled = value == "1";
    HM_LOG(std::string("Mesh merging ") + (MeshCombine::MergingEnabled ? "on" : "off"));
}

} // namespace hm::game
