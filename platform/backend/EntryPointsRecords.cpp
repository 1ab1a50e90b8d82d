// The library's C entry points for records and arrays, and the compile-time check that every
// entry point of SocialSDKWrapper.h is defined with its declared signature.

#include <type_traits>

#include "platform/backend/LogQueue.h"
#include "platform/backend/Records.h"
#include "platform/backend/SocialSDKWrapper.h"

using hm::platform::backend::ArrayRecord;
using hm::platform::backend::HandleTable;
using hm::platform::backend::LogCategory;
using hm::platform::backend::LogQueue;
using hm::platform::backend::MessageRecord;
using hm::platform::backend::NetworkRecord;
using hm::platform::backend::PackageRecord;
using hm::platform::backend::PlayerMapRecord;
using hm::platform::backend::PlayerRecord;
using hm::platform::backend::Record;
using hm::platform::backend::RecordKind;
using hm::platform::backend::SettingsRecord;
using hm::platform::backend::StringArrayRecord;

namespace {

// Null becomes an empty string, since building a std::string from a null pointer is undefined. A
// setter given null therefore clears its field, just as it does for "". The characters are copied,
// so the caller may free its buffer once the call returns.
std::string text(const char* s) { return s ? std::string(s) : std::string(); }

template <class T>
T* rec(SCHandle h, const char* caller) {
    return HandleTable::instance().get<T>(h, caller);
}

// Confirms that the handle is an array but not what it holds. Code that adds elements must compare
// elementKind as well.
ArrayRecord* arrayOf(SCHandle h, const char* caller) { return rec<ArrayRecord>(h, caller); }

// Reports through the shared log queue, because the C caller only gets a 0 back and can't see the
// reason.
void error(const std::string& what) { LogQueue::instance().add(LogCategory::Errors, what); }

// Reading and writing a settings field by its kind.
inline const char* readField(const std::string& v) { return v.c_str(); }
// The overload is picked from the member's type, which lets one macro serve every settings field.
inline int32_t readField(int32_t v) { return v; }
inline float readField(float v) { return v; }
// Gives exactly 1 or 0. Without this overload a bool member would be promoted and go through the
// int32_t one.
inline SCBool readField(bool v) { return v ? 1 : 0; }
inline uint8_t readField(uint8_t v) { return v; }
// The field is a non-const reference, so its type must match an overload exactly. A settings
// member of any other type stops the build instead of being converted silently.
inline void writeField(std::string& f, const char* v) { f = text(v); }
inline void writeField(int32_t& f, int32_t v) { f = v; }
inline void writeField(float& f, float v) { f = v; }
// Any non-zero value counts as true, so writing 7 reads back as 1.
inline void writeField(bool& f, SCBool v) { f = v != 0; }
inline void writeField(uint8_t& f, uint8_t v) { f = v; }

} // namespace

// The parameter list is passed with its own parentheses, which keeps its commas inside one macro
// argument. The C linkage gives each function its plain, unmangled name for callers to look up.
#define SCW_DEFINE(ret, name, params) extern "C" SCW_EXPORT ret name params

// ---------------------------------------------------------------- handles

SCW_DEFINE(SCBool, Native_ReleaseHandle, (SCHandle handle)) {
    // A handle can be released once. A second release finds no record, logs the handle number and
    // returns 0.
    if (HandleTable::instance().release(handle)) return 1;
    error("Native_ReleaseHandle: handle " + std::to_string(handle) + " is not a live record (released twice?)");
    return 0;
}

SCW_DEFINE(int32_t, Native_GetAllocatedDataCount, (void)) { return HandleTable::instance().count(); }

SCW_DEFINE(int32_t, Native_GetArrayLength, (SCHandle array)) {
    auto* a = arrayOf(array, "Native_GetArrayLength");
    // An empty array and a handle that is not an array both give 0; the return value alone can't
    // separate them.
    return a ? static_cast<int32_t>(a->items.size()) : 0;
}

SCW_DEFINE(SCHandle, Native_CreateArrayElementHandle, (SCHandle array, int32_t index)) {
    auto* a = arrayOf(array, "Native_CreateArrayElementHandle");
    if (!a) return 0;
    // In an array of three, indexes 0 to 2 are valid; 3 or -1 is logged and returns 0.
    if (index < 0 || static_cast<std::size_t>(index) >= a->items.size()) {
        error("Native_CreateArrayElementHandle: index " + std::to_string(index) + " is outside an array of " +
              std::to_string(a->items.size()));
        return 0;
    }
    // The new handle refers to a clone. Setting a field through it leaves the array's element as
    // it was, and copying it back with Native_CopyElementToArray appends another element instead
    // of replacing the old one. The clone has a handle of its own, to be released separately from
    // the array's.
    return HandleTable::instance().add(a->items[static_cast<std::size_t>(index)]->clone());
}

SCW_DEFINE(SCBool, Native_CopyElementToArray, (SCHandle array, SCHandle element)) {
    auto* a = arrayOf(array, "Native_CopyElementToArray");
    Record* e = HandleTable::instance().find(element, "Native_CopyElementToArray");
    if (!a || !e) return 0;
    // Keeps every element of an array the same kind: a network record offered to an array of
    // messages is logged by both kind names and refused, and the array stays unchanged.
    if (e->kind() != a->elementKind) {
        error(std::string("Native_CopyElementToArray: a ") + hm::platform::backend::recordKindName(e->kind()) +
              " does not belong in an array of " + hm::platform::backend::recordKindName(a->elementKind));
        return 0;
    }
    // Always a copy, also of an element already in the array: the caller keeps its own record.
    a->items.push_back(e->clone());
    return 1;
}

// ---------------------------------------------------------------- settings

SCW_DEFINE(SCHandle, Native_CreateSDKSettingsData, (void)) {
    return HandleTable::instance().add(std::make_unique<SettingsRecord>());
}

SCW_DEFINE(void, Native_SDKSettingsData_SetDeviceSecret, (SCHandle settings, const char* secret)) {
    // Written by hand instead of through the accessor macro below. A null secret is stored as an
    // empty string.
    if (auto* s = rec<SettingsRecord>(settings, "Native_SDKSettingsData_SetDeviceSecret")) s->deviceSecret = text(secret);
}

// Makes the getter and setter of one settings field, where name is both the record's member and
// the end of the exported name. The alias Value is needed because a type such as const char* can't
// be written directly in the Value(...) and Value{} forms. For an unreachable record Value{} gives
// 0, or a null pointer for text.
#define SCW_DEFINE_SETTINGS_ACCESSORS(kind, name)                                                          \
    extern "C" SCW_EXPORT SCW_KIND_TYPE(kind) Native_SDKSettingsData_Get##name(SCHandle settings) {        \
        using Value = SCW_KIND_TYPE(kind);                                                                 \
        auto* s = rec<SettingsRecord>(settings, "Native_SDKSettingsData_Get" #name);                       \
        return s ? Value(readField(s->name)) : Value{};                                                    \
    }                                                                                                      \
    extern "C" SCW_EXPORT void Native_SDKSettingsData_Set##name(SCHandle settings, SCW_KIND_TYPE(kind) v) { \
        if (auto* s = rec<SettingsRecord>(settings, "Native_SDKSettingsData_Set" #name)) writeField(s->name, v); \
    }
// The field list is expanded once, so each entry in it gets its pair of accessors here without
// further code.
SCW_SETTINGS_FIELDS(SCW_DEFINE_SETTINGS_ACCESSORS)
#undef SCW_DEFINE_SETTINGS_ACCESSORS

// ---------------------------------------------------------------- players and networks

SCW_DEFINE(SCHandle, Native_CreateSCUPlayerkData, (void)) {
    return HandleTable::instance().add(std::make_unique<PlayerRecord>());
}

SCW_DEFINE(SCHandle, Native_GetNetworksMap, (SCHandle player)) {
    auto* p = rec<PlayerRecord>(player, "Native_GetNetworksMap");
    // Returns 0 only when the player can't be reached; a player without networks gives a handle to
    // an empty array.
    if (!p) return 0;
    auto array = std::make_unique<ArrayRecord>(RecordKind::Network);
    // The networks are copied, so changing an element of this array doesn't change the player.
    for (const auto& n : p->networks) array->items.push_back(std::make_unique<NetworkRecord>(n));
    return HandleTable::instance().add(std::move(array));
}

// The first argument is the exported suffix and the second the member. The getter's pointer leads
// into the player's own string and becomes stale once that field is set again or the record is
// gone, so text needed for longer must be copied.
#define SCW_PLAYER_TEXT(field, member)                                                                       \
    SCW_DEFINE(const char*, Native_SCPlayerData_Get##field, (SCHandle player)) {                             \
        auto* p = rec<PlayerRecord>(player, "Native_SCPlayerData_Get" #field);                               \
        return p ? p->member.c_str() : nullptr;                                                              \
    }                                                                                                        \
    SCW_DEFINE(void, Native_SCPlayerData_Set##field, (SCHandle player, const char* value)) {                 \
        if (auto* p = rec<PlayerRecord>(player, "Native_SCPlayerData_Set" #field)) p->member = text(value);  \
    }
SCW_PLAYER_TEXT(PlayerName, playerName)
SCW_PLAYER_TEXT(CustomData, customData)
SCW_PLAYER_TEXT(State, state)
#undef SCW_PLAYER_TEXT

SCW_DEFINE(uint32_t, Native_SCPlayerData_GetAccountId, (SCHandle player)) {
    auto* p = rec<PlayerRecord>(player, "Native_SCPlayerData_GetAccountId");
    // An account id of 0 can mean either a stored 0 or an unusable handle.
    return p ? p->accountId : 0;
}
SCW_DEFINE(void, Native_SCPlayerData_SetAccountId, (SCHandle player, uint32_t value)) {
    if (auto* p = rec<PlayerRecord>(player, "Native_SCPlayerData_SetAccountId")) p->accountId = value;
}
SCW_DEFINE(SCBool, Native_SCPlayerData_GetIsPresent, (SCHandle player)) {
    auto* p = rec<PlayerRecord>(player, "Native_SCPlayerData_GetIsPresent");
    return p && p->isPresent ? 1 : 0;
}
SCW_DEFINE(void, Native_SCPlayerData_SetIsPresent, (SCHandle player, SCBool value)) {
    if (auto* p = rec<PlayerRecord>(player, "Native_SCPlayerData_SetIsPresent")) p->isPresent = value != 0;
}

SCW_DEFINE(SCHandle, Native_CreateSCUNetworkData, (void)) {
    return HandleTable::instance().add(std::make_unique<NetworkRecord>());
}

// Works like the score-record array: the size never becomes the length, and values outside 1 to
// 4096 just reserve nothing.
SCW_DEFINE(SCHandle, Native_CreateSCUNetworkDataArray, (int32_t size)) {
    auto array = std::make_unique<ArrayRecord>(RecordKind::Network);
    // The size is room to reserve: elements arrive through Native_CopyElementToArray.
    if (size > 0 && size <= 4096) array->items.reserve(static_cast<std::size_t>(size));
    return HandleTable::instance().add(std::move(array));
}

SCW_DEFINE(uint8_t, Native_SCNetworkData_GetNetworkType, (SCHandle network)) {
    auto* n = rec<NetworkRecord>(network, "Native_SCNetworkData_GetNetworkType");
    // An unusable handle gives 0, which can't be told from a stored type of 0.
    return n ? n->networkType : 0;
}
SCW_DEFINE(void, Native_SCNetworkData_SetNetworkType, (SCHandle network, uint8_t value)) {
    if (auto* n = rec<NetworkRecord>(network, "Native_SCNetworkData_SetNetworkType")) n->networkType = value;
}
SCW_DEFINE(const char*, Native_SCNetworkData_GetNetworkId, (SCHandle network)) {
    auto* n = rec<NetworkRecord>(network, "Native_SCNetworkData_GetNetworkId");
    return n ? n->networkId.c_str() : nullptr;
}
SCW_DEFINE(void, Native_SCNetworkData_SetNetworkId, (SCHandle network, const char* value)) {
    if (auto* n = rec<NetworkRecord>(network, "Native_SCNetworkData_SetNetworkId")) n->networkId = text(value);
}

// Always hands back a new player record, even when the map handle itself is unusable, so a result
// with an empty name is not proof that the account exists.
SCW_DEFINE(SCHandle, Native_SCUPlayerDataMap_GetCopyWithID, (SCHandle map, int32_t accountId)) {
    auto* m = rec<PlayerMapRecord>(map, "Native_SCUPlayerDataMap_GetCopyWithID");
    auto player = std::make_unique<PlayerRecord>();
    // The id arrives signed but is stored and searched unsigned: -1 becomes 4294967295, which is
    // how ids above 2147483647 get through. It is set before the search so that a record for an
    // unknown account still carries the id asked for.
    player->accountId = static_cast<uint32_t>(accountId);
    if (m) {
        auto it = m->players.find(static_cast<uint32_t>(accountId));
        // Overwrites the whole new record, the id just set included, with a copy of the map's
        // entry. Changes to the result don't reach the map.
        if (it != m->players.end()) *player = it->second;
    }
    // An account the map does not hold still gives a readable record (with an empty name).
    return HandleTable::instance().add(std::move(player));
}

SCW_DEFINE(int32_t, Native_GetStringArraySize, (SCHandle array)) {
    // String arrays are a record type apart from ArrayRecord, so they have their own size and
    // element calls.
    auto* a = rec<StringArrayRecord>(array, "Native_GetStringArraySize");
    return a ? static_cast<int32_t>(a->strings.size()) : 0;
}

SCW_DEFINE(const char*, Native_GetStringFromArray, (SCHandle array, int32_t index)) {
    auto* a = rec<StringArrayRecord>(array, "Native_GetStringFromArray");
    // Null marks a bad handle or index, while an empty element gives an empty string. No error is
    // logged here for a bad index, unlike in Native_CreateArrayElementHandle.
    if (!a || index < 0 || static_cast<std::size_t>(index) >= a->strings.size()) return nullptr;
    return a->strings[static_cast<std::size_t>(index)].c_str();
}

SCW_DEFINE(SCHandle, Native_CreateTestStringArray, (void)) {
    auto a = std::make_unique<StringArrayRecord>();
    // Fixed contents to try the string array calls on: the size is 3, index 1 gives "beta" and
    // index 3 gives null.
    a->strings = {"alpha", "beta", "gamma"};
    return HandleTable::instance().add(std::move(a));
}

// ---------------------------------------------------------------- packages

SCW_DEFINE(SCHandle, Native_CreateSCUPackage, (void)) {
    return HandleTable::instance().add(std::make_unique<PackageRecord>());
}

SCW_DEFINE(SCHandle, Native_CreateSCUPackageArray, (int32_t size)) {
    auto array = std::make_unique<ArrayRecord>(RecordKind::Package);
    // The upper bound keeps a mistaken size from reserving a huge block; the array is created
    // either way.
    if (size > 0 && size <= 4096) array->items.reserve(static_cast<std::size_t>(size));
    return HandleTable::instance().add(std::move(array));
}

SCW_DEFINE(uint32_t, Native_SCPackageData_GetAccountId, (SCHandle package)) {
    auto* p = rec<PackageRecord>(package, "Native_SCPackageData_GetAccountId");
    return p ? p->accountId : 0;
}
SCW_DEFINE(void, Native_SCPackageData_SetAccountId, (SCHandle package, uint32_t value)) {
    if (auto* p = rec<PackageRecord>(package, "Native_SCPackageData_SetAccountId")) p->accountId = value;
}
SCW_DEFINE(const char*, Native_SCPackageData_GetPackage, (SCHandle package)) {
    auto* p = rec<PackageRecord>(package, "Native_SCPackageData_GetPackage");
    // The pointer belongs to the record, so the caller must neither free it nor keep it past the
    // next Native_SCPackageData_SetPackage on this handle.
    return p ? p->package.c_str() : nullptr;
}
SCW_DEFINE(void, Native_SCPackageData_SetPackage, (SCHandle package, const char* value)) {
    if (auto* p = rec<PackageRecord>(package, "Native_SCPackageData_SetPackage")) p->package = text(value);
}

// ---------------------------------------------------------------- messages

#define SCW_MESSAGE_TEXT(field, member)                                                                     \
    SCW_DEFINE(const char*, Native_SCMessage_Get##field, (SCHandle message)) {                              \
        auto* m = rec<MessageRecord>(message, "Native_SCMessage_Get" #field);                               \
        return m ? m->member.c_str() : nullptr;                                                             \
    }                                                                                                       \
    SCW_DEFINE(void, Native_SCMessage_Set##field, (SCHandle message, const char* value)) {                  \
        if (auto* m = rec<MessageRecord>(message, "Native_SCMessage_Set" #field)) m->member = text(value);  \
    }
// These accessors also serve messages taken from an array, but a write then changes only the clone
// behind that element's handle.
SCW_MESSAGE_TEXT(Id, id)
SCW_MESSAGE_TEXT(Title, title)
SCW_MESSAGE_TEXT(Body, body)
#undef SCW_MESSAGE_TEXT

SCW_DEFINE(uint32_t, Native_SCMessage_GetAccountId, (SCHandle message)) {
    auto* m = rec<MessageRecord>(message, "Native_SCMessage_GetAccountId");
    return m ? m->accountId : 0;
}
SCW_DEFINE(void, Native_SCMessage_SetAccountId, (SCHandle message, uint32_t value)) {
    if (auto* m = rec<MessageRecord>(message, "Native_SCMessage_SetAccountId")) m->accountId = value;
}
SCW_DEFINE(uint64_t, Native_SCMessage_GetTimeStamp, (SCHandle message)) {
    auto* m = rec<MessageRecord>(message, "Native_SCMessage_GetTimeStamp");
    // The full 64-bit value is passed through without conversion, and 0 is also the answer for an
    // unusable handle.
    return m ? m->timeStamp : 0;
}
SCW_DEFINE(void, Native_SCMessage_SetTimeStamp, (SCHandle message, uint64_t value)) {
    if (auto* m = rec<MessageRecord>(message, "Native_SCMessage_SetTimeStamp")) m->timeStamp = value;
}
SCW_DEFINE(SCBool, Native_SCMessage_GetIsDurable, (SCHandle message)) {
    auto* m = rec<MessageRecord>(message, "Native_SCMessage_GetIsDurable");
    // The null test comes first, so an unusable handle reads as not durable.
    return m && m->isDurable ? 1 : 0;
}
SCW_DEFINE(void, Native_SCMessage_SetIsDurable, (SCHandle message, SCBool value)) {
    if (auto* m = rec<MessageRecord>(message, "Native_SCMessage_SetIsDurable")) m->isDurable = value != 0;
}

// Every entry point of the header exists here with exactly its declared signature.
#define SCW_CHECK_SIGNATURE(ret, name, params) \
    static_assert(std::is_same_v<decltype(&name), SCW_##name##_fn>, "signature of " #name " differs from the header");
extern "C" {
// Repeats every entry in the header's list as a declaration, so the check below can name functions
// whose definitions don't appear above it. The C linkage has to match that of the definitions.
#define SCW_DECLARE(ret, name, params) SCW_EXPORT ret name params;
SCW_ENTRY_POINTS(SCW_DECLARE)
#undef SCW_DECLARE
}
// For each entry, the function's type is compared with the header's function pointer type for it.
// A differing return type or parameter stops the build with the function's name in the message.
SCW_ENTRY_POINTS(SCW_CHECK_SIGNATURE)
#undef SCW_CHECK_SIGNATURE
