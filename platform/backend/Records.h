/*
 * Defines the library's data records and the table that maps handles to them. Each record type
 * derives from RecordOf, which gives it a kind tag and a clone; HandleTable::get compares that tag
 * with the requested type before casting. Records own their contents, by value or through
 * unique_ptr, so cloning one yields an independent copy. Fields of the settings record are
 * generated from the list in SocialSDKWrapper.h, which keeps the two in step.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/text/Json.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::platform::backend {

enum class RecordKind {
    Settings,
    Player,
    Network,
    Package,
    Message,
    Array,
    PlayerMap,
    StringArray,
    AddScore,
    ScoresResponse,
    Board,
    BoardPlayer,
    ScoresCollection,
    Tournament,
    Config,
    Event,
};
const char* recordKindName(RecordKind kind);

// A record the library hands out by handle. Copies are deep: an element copy taken from an array
// is independent of the array.
struct Record {
    // Needed because the table and arrays delete records through pointers to this base.
    virtual ~Record() = default;
    virtual RecordKind kind() const = 0;
    virtual std::unique_ptr<Record> clone() const = 0;
};

// A derived type must pass itself as Derived, because clone casts to that type and copy-constructs
// it. A type that names another record here would make that cast invalid.
template <class Derived, RecordKind K>
struct RecordOf : Record {
    // The compile-time twin of kind(), which lets HandleTable::get know the wanted kind from the
    // type alone.
    static constexpr RecordKind kKind = K;
    RecordKind kind() const override { return K; }
    std::unique_ptr<Record> clone() const override { return std::make_unique<Derived>(static_cast<const Derived&>(*this)); }
};

// Storage type for each field kind, picked by token pasting. A kind used in the settings list
// needs an entry here and a matching SCW_KIND_TYPE_ entry for the C boundary.
#define SCW_KIND_FIELD_TEXT std::string
#define SCW_KIND_FIELD_INT std::int32_t
#define SCW_KIND_FIELD_FLOAT float
#define SCW_KIND_FIELD_BOOL bool
#define SCW_KIND_FIELD_BYTE std::uint8_t

struct SettingsRecord : RecordOf<SettingsRecord, RecordKind::Settings> {
// X(INT, AppId) expands to std::int32_t AppId{}; and the braces zero or empty each member before
// the constructor runs.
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
    // Held by value, so copying a player copies its networks too.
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
    // Stored apart from the items so that an empty array still knows its kind.
    RecordKind elementKind = RecordKind::Network;
    // Base pointers let one array type hold any record kind. Nothing in this type checks items
    // against elementKind, so code that adds an element has to.
    std::vector<std::unique_ptr<Record>> items;

    ArrayRecord() = default;
    explicit ArrayRecord(RecordKind element) : elementKind(element) {}
    // unique_ptr items rule out a default copy, and clone needs this constructor to compile.
    ArrayRecord(const ArrayRecord& other);
    ArrayRecord& operator=(const ArrayRecord&) = delete;
};

struct PlayerMapRecord : RecordOf<PlayerMapRecord, RecordKind::PlayerMap> {
    // Keyed by account id, so an id occurs once and iteration runs in ascending id order.
    std::map<std::uint32_t, PlayerRecord> players;
};

struct StringArrayRecord : RecordOf<StringArrayRecord, RecordKind::StringArray> {
    std::vector<std::string> strings;
};

struct AddScoreRecord : RecordOf<AddScoreRecord, RecordKind::AddScore> {
    std::uint32_t boardKey = 0;
    std::uint32_t value = 0;
    // Starts at -1 so that an unset position differs from position 0.
    std::int32_t newPosition = -1;
    std::int32_t oldPosition = -1;
    std::uint64_t timeStamp = 0;
    bool updated = false;
    bool isOk = false;
};

struct BoardPlayerRecord : RecordOf<BoardPlayerRecord, RecordKind::BoardPlayer> {
    std::uint32_t accountId = 0;
    std::uint32_t position = 0;
    std::uint32_t scoreValue = 0;
    std::uint64_t timeStamp = 0;
};

struct BoardRecord : RecordOf<BoardRecord, RecordKind::Board> {
    std::uint32_t boardKey = 0;
    std::uint32_t size = 0;
    std::uint8_t direction = 0;
    std::vector<BoardPlayerRecord> players;
};

struct ScoresResponseRecord : RecordOf<ScoresResponseRecord, RecordKind::ScoresResponse> {
    std::uint32_t id = 0;
    std::vector<BoardRecord> boards;
};

// The sub-requests of a scores fetch, kept as the service reads them.
struct ScoresCollectionRecord : RecordOf<ScoresCollectionRecord, RecordKind::ScoresCollection> {
    std::vector<JsonValue> requests;
};

struct TournamentRecord : RecordOf<TournamentRecord, RecordKind::Tournament> {
    // Not a Record: it has no kind or clone and cannot get a handle of its own.
    struct League {
        std::int32_t id = -1;
        std::int32_t rangeLimit = -1;
        std::string config;
    };
    std::int32_t id = 0;
    std::int32_t roomId = -1;
    std::int32_t leagueId = -1;
    std::int32_t boardId = -1;
    std::string name;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::int64_t roomStartTime = 0;
    std::int64_t roomEndTime = 0;
    std::int64_t roomTimeSpan = 0;
    std::int32_t roomSize = 0;
    std::int32_t timeBuffer = 0;
    std::int64_t rewardExpirationDate = 0;
    std::string resourceId;
    std::vector<League> leagues;
    // A vector of pairs keeps insertion order and, unlike a map, does not merge duplicate keys.
    std::vector<std::pair<std::string, std::string>> config;
};

struct ConfigRecord : RecordOf<ConfigRecord, RecordKind::Config> {
    std::string config;
    std::string type;
    std::string md5;
};

struct EventRecord : RecordOf<EventRecord, RecordKind::Event> {
    std::int32_t id = 0;
    std::string type;
    std::string name;
    std::string config;
    std::int64_t timeStart = 0;
    std::int64_t timeEnd = 0;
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
        // find has already logged a dead nonzero handle; handle 0 returns null without a line.
        if (!r) return nullptr;
        // Asking for a PlayerRecord with handle 7 on a network logs "handle 7 is a SCNetworkData,
        // not a SCPlayerData" after the caller's name.
        if (r->kind() != T::kKind) {
            wrongKind(handle, caller, r->kind(), T::kKind);
            return nullptr;
        }
        return static_cast<T*>(r);
    }
    // Looks up without checking the kind. The table keeps ownership, so the pointer must not be
    // deleted or used after release.
    Record* find(SCHandle handle, const char* caller);
    bool release(SCHandle handle);
    std::int32_t count() const;

private:
    void wrongKind(SCHandle handle, const char* caller, RecordKind have, RecordKind want);

    // Mutable so that the const count() can lock it.
    mutable std::mutex mutex_;
    std::unordered_map<SCHandle, std::unique_ptr<Record>> records_;
    // Starts at 1 because 0 stands for no record.
    SCHandle next_ = 1;
};

} // namespace hm::platform::backend
