/*
 * Sends set commands to the back end and hands the resulting strings to a callback. The public
 * methods choose the command and its arguments, callRedisCommand starts a routine on the GameData
 * object, and that routine sends the request, waits and delivers. Callers return at once.
 */
#include "game/devtools/DebugRedisCommandsManager.h"

#include <exception>
#include <memory>

#include "engine/app/Debug.h"
#include "engine/time/Coroutine.h"
#include "game/backend/RedisCommandInvokeAsk.h"
#include "game/backend/SocialSDK.h"
#include "game/core/GameData.h"

namespace hm::game {

namespace {

// Takes its parameters by value, because the routine outlives the call that started it and
// references to the caller's strings would dangle.
Coroutine requestRoutine(std::string command, DebugRedisCommandsManager::Members successAction,
                         std::vector<std::string> arguments) {
    std::shared_ptr<RedisCommandInvokeAsk> ask;
    try {
        ask = SocialSDK::RedisCommandInvoke(DebugRedisCommandsManager::DEBUG_COMMANDS_REDIS_ID, command,
                                            std::string(DebugRedisCommandsManager::DEBUG_COMMANDS_LIST_ID),
                                            RedisCommandInvokeAsk::MakeArguments(arguments));
    } catch (const std::exception& e) {
        Debug::logError("DebugRedisCommandsManager: the \"" + command + "\" command was not sent: " + e.what());
        co_return;
    }
    if (!ask) co_return;
    co_await ask;
    // The callback runs only when the reply carries a string list. Add and remove pass none, so
    // their replies end here.
    if (ask->Result_Strings() && successAction) successAction(*ask->Result_Strings());
}

} // namespace

void DebugRedisCommandsManager::AddRedisConsoleCommand(const std::string& param) {
    callRedisCommand("SADD", nullptr, {param});
}

void DebugRedisCommandsManager::RemoveRedisConsoleCommand(const std::string& param) {
    callRedisCommand("SREM", nullptr, {param});
}

void DebugRedisCommandsManager::GetAllRedisConsoleCommands(Members successAction) {
    callRedisCommand("SMEMBERS", std::move(successAction), {});
}

void DebugRedisCommandsManager::callRedisCommand(const std::string& command, Members successAction,
                                                 std::vector<std::string> arguments) {
    GameData* gd = GameData::Instance();
    // The routine needs an active, enabled object to run on; otherwise the command is dropped with
    // a warning and the callback is never called.
    if (!gd || !gd->isActiveAndEnabled()) {
        Debug::logWarning("DebugRedisCommandsManager: no profile hub to run the \"" + command + "\" command on");
        return;
    }
    gd->startCoroutine(requestRoutine(command, std::move(successAction), std::move(arguments)));
}

} // namespace hm::game
