#pragma once

// What the entry point files share: argument conversion, the exception guard and the two
// common request shapes. Internal to the library.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Json.h"
#include "platform/backend/Client.h"
#include "platform/backend/LogQueue.h"
#include "platform/backend/Records.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::platform::backend::entry {

inline std::string text(const char* s) { return s ? std::string(s) : std::string(); }

inline void fault(const char* where, const char* what) {
    LogQueue::instance().add(LogCategory::Errors, std::string(where) + " failed: " + what);
}

inline bool ok(const JsonValue& reply) { return reply.value("ok", false); }

// `count` ids from `ids` (none for a null pointer or a count of 0 or less).
JsonValue idList(const int32_t* ids, int32_t count);
// `count` texts; a null entry is the empty text.
std::vector<std::string> textList(const char* const* texts, int32_t count);
PlayerRecord playerFromJson(const JsonValue& p);
// The network records of a network array handle as the service reads them ([] for none).
JsonValue networksJson(SCHandle networks, const char* caller);

// A status request of the families: the completion gets (askId, label, succeeded).
void statusRequest(const char* op, JsonValue args, bool needsCheckIn, uint32_t askId, std::string label,
                   SCStatusCompletion cb, std::function<void(const JsonValue&)> onSuccess = {},
                   std::optional<SocialEvent> complete = {}, std::optional<SocialEvent> failed = {});

// An array request: the completion gets (askId, label, array handle, succeeded). The records
// are read from the reply's list under `listKey`, one `makeItem` each; the handle is made when
// the completion is called, so nothing leaks when it never is. A failed request hands over no
// array (handle 0).
using ItemMaker = std::function<std::unique_ptr<Record>(const JsonValue&)>;
void arrayRequest(const char* op, JsonValue args, uint32_t askId, std::string label, SCHandleCompletion cb,
                  const char* listKey, RecordKind kind, ItemMaker makeItem,
                  std::function<void(const JsonValue&)> onSuccess = {});

} // namespace hm::platform::backend::entry

#define SCW_GUARD_BEGIN try {
#define SCW_GUARD_END(name, fallback)                   \
    }                                                   \
    catch (const std::exception& e) {                   \
        ::hm::platform::backend::entry::fault(name, e.what()); \
    }                                                   \
    catch (...) {                                       \
        ::hm::platform::backend::entry::fault(name, "unknown exception"); \
    }                                                   \
    return fallback;

#define SCW_DEFINE(ret, name, params) extern "C" SCW_EXPORT ret name params
