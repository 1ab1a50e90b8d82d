#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/Ask.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// One command on the back end's key-value store RedisID (the game's is 1), in the set commands
// the back end speaks: "SADD" key members... (answers the number added), "SREM" key members...
// (the number removed), "SMEMBERS" key (the members, sorted), "SISMEMBER" key member ("1" or
// "0"), "SCARD" key (the count) and "DEL" key ("1" when a set went). Everyone may read a set;
// the developer tools' own sets (such as "ZOMBIE_DEBUG_COMMANDS") only testers may change.
//
// Result_ErrorCode: 0 none, 1 unknown command, 2 wrong arguments, 3 not allowed, 4 too large, 5
// unknown store, -1 no answer came (not checked in, connection lost, timed out).
class RedisCommandInvokeAsk : public Ask {
public:
    using ArgumentList = std::vector<std::optional<std::string>>;

    std::int32_t RedisID = 0;
    std::string Command;
    std::string Key;
    // The caller's own list, kept as it is; every none entry in it becomes the empty text.
    std::shared_ptr<ArgumentList> Arguments;

    // Throws std::invalid_argument without an argument list (an empty one for none).
    RedisCommandInvokeAsk(std::int32_t redisId, const std::optional<std::string>& command,
                          const std::optional<std::string>& key, std::shared_ptr<ArgumentList> arguments);

    // A new argument list of these texts.
    static std::shared_ptr<ArgumentList> MakeArguments(const std::vector<std::string>& texts);

    // None when the reply held no text (also for an empty list).
    const std::optional<std::vector<std::string>>& Result_Strings() const { return strings_; }
    std::int32_t Result_ErrorCode() const { return errorCode_; }
    bool Result_Status() const { return status_; }

    static void Callback_OnRedisCommandInvokeComplete(std::uint32_t askId, const char* label, SCHandle strings,
                                                      std::int32_t errorCode, SCBool succeeded);
    void OnRedisCommandInvokeComplete(const std::string& label, std::optional<std::vector<std::string>> strings,
                                      std::int32_t errorCode, bool succeeded);
    const char* askName() const override { return "RedisCommandInvokeAsk"; }

protected:
    void OnExecutionStart() override;

private:
    std::optional<std::vector<std::string>> strings_;
    std::int32_t errorCode_ = 0;
    bool status_ = false;
};

} // namespace hm::game
