/*
 * Sends one command with its key and arguments to the native library and keeps the reply.
 * Execution passes the native call a static callback and the ask's id; the callback uses that id
 * to find the object again and hands it the reply. The object then stores the results and marks
 * itself finished.
 */
#include "game/backend/RedisCommandInvokeAsk.h"

#include <stdexcept>

#include "game/backend/SCStringArray.h"
#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

RedisCommandInvokeAsk::RedisCommandInvokeAsk(std::int32_t redisId, const std::optional<std::string>& command,
                                             const std::optional<std::string>& key, std::shared_ptr<ArgumentList> arguments)
    : RedisID(redisId), Command(Utils::NotNullString(command)), Key(Utils::NotNullString(key)),
      Arguments(std::move(arguments)) {
    if (!Arguments)
        throw std::invalid_argument("RedisCommandInvokeAsk needs its argument list (an empty one for a command without)");
    // This edits the caller's shared list in place, so whoever else holds it also sees missing
    // entries turned into empty strings.
    for (auto& a : *Arguments)
        if (!a) a = std::string();
}

std::shared_ptr<RedisCommandInvokeAsk::ArgumentList> RedisCommandInvokeAsk::MakeArguments(
    const std::vector<std::string>& texts) {
    auto list = std::make_shared<ArgumentList>();
    for (const auto& t : texts) list->push_back(t);
    return list;
}

void RedisCommandInvokeAsk::OnExecutionStart() {
    std::vector<std::string> args;
    args.reserve(Arguments->size());
    // The list is shared and may have changed since construction, so missing entries are replaced
    // again here. All copies are made before any pointer is taken, as a later change to args could
    // leave pointers dangling.
    for (const auto& a : *Arguments) args.push_back(Utils::NotNullString(a));
    std::vector<const char*> pointers;
    for (const auto& a : args) pointers.push_back(a.c_str());
    // The terminator is not counted: two arguments give three pointers but a count of 2.
    pointers.push_back(nullptr);
    // The command carries no label of its own.
    QUOR_NATIVE(RedisCommandInvoke)(AskID(), "", &RedisCommandInvokeAsk::Callback_OnRedisCommandInvokeComplete, RedisID,
                                    Command.c_str(), Key.c_str(), pointers.data(), static_cast<std::int32_t>(args.size()));
}

void RedisCommandInvokeAsk::Callback_OnRedisCommandInvokeComplete(std::uint32_t askId, const char* label, SCHandle strings,
                                                                  std::int32_t errorCode, SCBool succeeded) {
    // Released when this returns, whatever happens on the way.
    SCStringArray array(strings);
    internal::guardCompletion("Callback_OnRedisCommandInvokeComplete", [&] {
        auto ask = internal::takeAsk<RedisCommandInvokeAsk>("Callback_OnRedisCommandInvokeComplete", askId);
        if (!ask) return;
        std::optional<std::vector<std::string>> texts;
        // An invalid array leaves texts without a value, which stays distinct from a valid array
        // with no strings.
        if (!array.IsInvalid()) texts = array.GetStrings();
        ask->OnRedisCommandInvokeComplete(Utils::CopyText(label), std::move(texts), errorCode, succeeded != 0);
    });
}

void RedisCommandInvokeAsk::OnRedisCommandInvokeComplete(const std::string& label,
                                                         std::optional<std::vector<std::string>> strings,
                                                         std::int32_t errorCode, bool succeeded) {
    strings_ = std::move(strings);
    setResultLabel(label);
    errorCode_ = errorCode;
    status_ = succeeded;
    // Comes last, so the results are already in place when the ask counts as finished.
    MarkAsFinished();
}

} // namespace hm::game
