#pragma once

#include <string>

namespace hm::game {

// The developer command set that switches game systems from the console.
class ConsoleManager {
public:
    ConsoleManager() = delete;

    // Registers the set's commands ("merge", "deeplink"); calling again replaces them with the same ones.
    static void registerCommands();

    // "merge": a blank argument toggles mesh merging, "1" switches it on, anything else off.
    // Merged-cell containers read the flag when they start, so it applies to the next city.
    static void setMeshMerging(const std::string& argument);
    // "deeplink": runs the argument as a deep-link line of the game's own (menu buttons use it).
    static void runDeeplink(const std::string& argument);
};

} // namespace hm::game
