#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend/SocialSDKWrapper.h"

namespace hm::platform::backend {

enum class RecordKind { Settings, Player, Network, Package, Message, Array, PlayerMap, StringArray };
const char* recordKindName(RecordKind kind);

// A record the library hands out by handle. Copies are deep: an element copy taken from an array
// is independent of the array.
struct Record {
    virtual ~Record() = default;
    virtual RecordKind kind() const = 0;
    virtual std::unique_ptr<Record> clone() const = 0;
};

template <class Derived, RecordKind K>
struct RecordOf : Record {
    static constexpr RecordKind kKind = K;
    RecordKind kind() const override { return K; }
    std::unique_ptr<Record> clone() const override { return std::make_unique<Derived>(static_cast<const Derived&>(*this)); }
};

#define SCW_KIND_FIELD_TEXT std::string
#define SCW_KIND_FIELD_INT std::int32_t
#define SCW_KIND_FIELD_FLOAT float
#define SCW_KIND_FIELD_BOOL bool
#define SCW_KIND_FIELD_BYTE std::uint8_t

struct SettingsRecord : RecordOf<SettingsRecord, RecordKind::Settings> {
#define SCW_SETTINGS_MEMBER(kind, name) SCW_KIND_FIELD_##kind name{};
    SCW_SETTINGS_FIELDS(SCW_SETTINGS_MEMBER)
#undef SCW_SETTINGS_MEMBER
    // Write-only through the entry points: nothing hands the secret back out.
    std::string deviceSecret;

    SettingsRecord();
};

struct NetworkRecord : RecordOf<NetworkRecord, RecordKind::Network> {
    std::uint8_t networkType = 0;
    std::string networkId;
};

struct PlayerRecord : RecordOf<PlayerRecord, RecordKind::Player> {
    std::uint32_t accountId = 0;
    std::string playerName;
    std::string customData;
    bool isPresent = false;
    std::string state;
    std::vector<NetworkRecord> networks;
};

struct PackageRecord : RecordOf<PackageRecord, RecordKind::Package> {
    std::uint32_t accountId = 0;
    std::string package;
};

struct MessageRecord : RecordOf<MessageRecord, RecordKind::Message> {
    std::string id;
    std::uint32_t accountId = 0;
    std::string title;
    std::string body;
    std::uint64_t timeStamp = 0;
    bool isDurable = false;
};

// An array of records of one kind.
struct ArrayRecord : RecordOf<ArrayRecord, RecordKind::Array> {
    RecordKind elementKind = RecordKind::Network;
    std::vector<std::unique_ptr<Record>> items;

    ArrayRecord() = default;
    explicit ArrayRecord(RecordKind element) : elementKind(element) {}
    ArrayRecord(const ArrayRecord& other);
    ArrayRecord& operator=(const ArrayRecord&) = delete;
};

struct PlayerMapRecord : RecordOf<PlayerMapRecord, RecordKind::PlayerMap> {
    std::map<std::uint32_t, PlayerRecord> players;
};

struct StringArrayRecord : RecordOf<StringArrayRecord, RecordKind::StringArray> {
    std::vector<std::string> strings;
};

// Every record alive in the library, by handle. Handles are small numbers, never addresses, so a
// stale or made-up handle is recognised and refused instead of followed.
class HandleTable {
public:
    static HandleTable& instance();

    SCHandle add(std::unique_ptr<Record> record);
    // The record when the handle is alive and of that kind; otherwise null, with an error logged
    // naming `caller`.
    template <class T>
    T* get(SCHandle handle, const char* caller) {
        Record* r = find(handle, caller);
        if (!r) return nullptr;
        if (r->kind() != T::kKind) {
            wrongKind(handle, caller, r->kind(), T::kKind);
            return nullptr;
        }
        return static_cast<T*>(r);
    }
    Record* find(SCHandle handle, const char* caller);
    bool release(SCHandle handle);
    std::int32_t count() const;

private:
    void wrongKind(SCHandle handle, const char* caller, RecordKind have, RecordKind want);

    mutable std::mutex mutex_;
    std::unordered_map<SCHandle, std::unique_ptr<Record>> records_;
    SCHandle next_ = 1;
};

} // namespace hm::platform::backend
