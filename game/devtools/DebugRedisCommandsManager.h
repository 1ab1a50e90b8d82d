#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hm::game {

// The testers' favourite console lines, kept as members of one set in the back end's key-value
// store, shared by every device on the same back end. Failures (no client, an error code, no
// reply) are ignored: the caller simply hears nothing.
class DebugRedisCommandsManager {
public:
    static constexpr std::int32_t DEBUG_COMMANDS_REDIS_ID = 1;
    static constexpr const char* DEBUG_COMMANDS_LIST_ID = "ZOMBIE_DEBUG_COMMANDS";

    using Members = std::function<void(const std::vector<std::string>&)>;

    DebugRedisCommandsManager() = delete;

    static void AddRedisConsoleCommand(const std::string& param);
    static void RemoveRedisConsoleCommand(const std::string& param);
    // successAction (may be empty) gets the members once they arrive.
    static void GetAllRedisConsoleCommands(Members successAction);
    // Runs the request as a routine on the profile hub's object, so that it survives scene loads.
    static void callRedisCommand(const std::string& command, Members successAction,
                                 std::vector<std::string> arguments);
};

} // namespace hm::game
