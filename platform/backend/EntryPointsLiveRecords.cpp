// The library's C entry points for the records of the later families: message arrays to send,
// score records and score-fetch sub-requests, boards, tournaments, configs and events.

#include <cstring>

#include "platform/backend/EntryPointSupport.h"
#include "platform/backend/LogQueue.h"
#include "platform/backend/Records.h"
#include "platform/backend/SocialSDKWrapper.h"

using hm::JsonValue;
using hm::platform::backend::AddScoreRecord;
using hm::platform::backend::ArrayRecord;
using hm::platform::backend::BoardPlayerRecord;
using hm::platform::backend::BoardRecord;
using hm::platform::backend::ConfigRecord;
using hm::platform::backend::EventRecord;
using hm::platform::backend::HandleTable;
using hm::platform::backend::LogCategory;
using hm::platform::backend::LogQueue;
using hm::platform::backend::MessageRecord;
using hm::platform::backend::RecordKind;
using hm::platform::backend::ScoresCollectionRecord;
using hm::platform::backend::ScoresResponseRecord;
using hm::platform::backend::TournamentRecord;
using hm::platform::backend::entry::text;

namespace {

// Looks a handle up as a record of type T. The caller's name goes along to the table, so each
// entry point passes its own exported name. The entry points below treat a null result as a handle
// they can't use and return a neutral value such as 0 or null.
template <class T>
T* rec(SCHandle h, const char* caller) {
    return HandleTable::instance().get<T>(h, caller);
}

void error(const std::string& what) { LogQueue::instance().add(LogCategory::Errors, what); }

// The most sub-requests, boards and positions one collection takes; the service refuses more
// anyway, and stopping here keeps a runaway caller from growing the collection without end.
constexpr std::size_t kMaxSubRequests = 16;
// One limit serves both the board lists and the position list. The checks compare with >, so 100
// entries pass and 101 are refused.
constexpr int32_t kMaxListed = 100;

// Accepts one to ten digits and nothing else: "0" and "4294967295" pass, while "", "-1", "+5" and
// an eleven-digit text fail. Only the length is limited, not the value. The callers keep the
// number as text in the request, so no conversion can overflow here.
bool isDecimal(const std::string& t) {
    return !t.empty() && t.size() <= 10 && t.find_first_not_of("0123456789") == std::string::npos;
}

// Adds one sub-request; false (logged) when the collection or the board list is unusable.
bool addSubRequest(SCHandle collection, const char* caller, JsonValue request, const int32_t* boards, int32_t boardCount) {
    // The checks come before any change, so a refused call leaves the collection exactly as it
    // was.
    auto* c = rec<ScoresCollectionRecord>(collection, caller);
    if (!c) return false;
    // The test runs before the new request is appended: with 15 requests held the call goes
    // through and makes 16, and the next one is refused.
    if (c->requests.size() >= kMaxSubRequests) {
        error(std::string(caller) + ": a collection holds at most " + std::to_string(kMaxSubRequests) + " requests");
        return false;
    }
    // Pointer and count are checked together before idList gets them. A count of 0 is valid even
    // with a null pointer, and the sub-request then goes in with the list made from that count of
    // 0.
    if (boardCount < 0 || boardCount > kMaxListed || (boardCount > 0 && !boards)) {
        error(std::string(caller) + ": the board list is missing or too long");
        return false;
    }
    // The request came in by value, so the board list can be added to this copy, which is then
    // moved into the collection.
    request["boards"] = hm::platform::backend::entry::idList(boards, boardCount);
    c->requests.push_back(std::move(request));
    return true;
}

// Builds the part all sub-requests share. The kind text tells the five forms apart, and each entry
// point adds the fields its own form needs before addSubRequest fills in the boards. The id is the
// caller's choice and is not compared with ids already in the collection.
JsonValue subRequest(uint8_t id, const char* kind) {
    JsonValue r = JsonValue::object();
    r["id"] = id;
    r["kind"] = kind;
    return r;
}

} // namespace

// ---------------------------------------------------------------- messages to send

SCW_DEFINE(SCHandle, Native_CreateSCUMessageDataArray, (void)) {
    // The element kind is set here, when the array is made, and
    // Native_SCUMessageDataArray_AddMessage relies on it to turn away arrays made for other
    // records.
    return HandleTable::instance().add(std::make_unique<ArrayRecord>(RecordKind::Message));
}

SCW_DEFINE(SCBool, Native_SCUMessageDataArray_AddMessage,
           (SCHandle array, const char* topic, const char* body, SCBool isDurable)) {
    SCW_GUARD_BEGIN
    auto* a = rec<ArrayRecord>(array, "Native_SCUMessageDataArray_AddMessage");
    if (!a) return 0;
    // The lookup only proves that the handle is an array. One made by
    // Native_CreateSCUAddScoreDataArray has the same C++ type, so without this test a message
    // could end up among score records.
    if (a->elementKind != RecordKind::Message) {
        error("Native_SCUMessageDataArray_AddMessage: the array does not hold messages");
        return 0;
    }
    // The topic is stored as the title, so Native_SCMessage_GetTitle reads it back from an element
    // handle. The id, account and time stamp keep the values a new MessageRecord starts with.
    auto m = std::make_unique<MessageRecord>();
    m->title = text(topic);
    m->body = text(body);
    m->isDurable = isDurable != 0;
    a->items.push_back(std::move(m));
    return 1;
    SCW_GUARD_END("Native_SCUMessageDataArray_AddMessage", 0)
}

// ---------------------------------------------------------------- score records

SCW_DEFINE(SCHandle, Native_CreateSCUAddScoreData, (uint32_t boardKey, uint32_t score)) {
    // Only the board key and the score come from the caller. The positions, time stamp and flags
    // keep the record's initial values until one of the setters below writes them.
    auto r = std::make_unique<AddScoreRecord>();
    r->boardKey = boardKey;
    r->value = score;
    return HandleTable::instance().add(std::move(r));
}

// The array starts with length 0 whatever the size. A size that is zero, negative or above 4096
// only skips the reservation: 5000 still gives a usable array, which grows as elements are copied
// in.
SCW_DEFINE(SCHandle, Native_CreateSCUAddScoreDataArray, (int32_t size)) {
    auto array = std::make_unique<ArrayRecord>(RecordKind::AddScore);
    // The size is room to reserve: elements arrive through Native_CopyElementToArray.
    if (size > 0 && size <= 4096) array->items.reserve(static_cast<std::size_t>(size));
    return HandleTable::instance().add(std::move(array));
}

// Get and Set of one scalar field of a record type.
#define SCW_FIELD(Record, Type, Entry, Field, Value)                                                   \
    SCW_DEFINE(Value, Native_##Entry##_Get##Field, (SCHandle h)) {                                     \
        auto* r = rec<Type>(h, "Native_" #Entry "_Get" #Field);                                        \
        return r ? static_cast<Value>(r->Record) : Value{};                                            \
    }                                                                                                  \
    SCW_DEFINE(void, Native_##Entry##_Set##Field, (SCHandle h, Value v)) {                             \
        if (auto* r = rec<Type>(h, "Native_" #Entry "_Set" #Field)) r->Record = v;                     \
    }
// The flag is stored as a bool, so any non-zero input reads back as 1: setting 5 and then getting
// gives 1. The getter also answers 0 when the record can't be reached, which looks the same as a
// cleared flag.
#define SCW_BOOL_FIELD(Record, Type, Entry, Field)                                                     \
    SCW_DEFINE(SCBool, Native_##Entry##_Get##Field, (SCHandle h)) {                                    \
        auto* r = rec<Type>(h, "Native_" #Entry "_Get" #Field);                                        \
        return r && r->Record ? 1 : 0;                                                                 \
    }                                                                                                  \
    SCW_DEFINE(void, Native_##Entry##_Set##Field, (SCHandle h, SCBool v)) {                            \
        if (auto* r = rec<Type>(h, "Native_" #Entry "_Set" #Field)) r->Record = v != 0;                \
    }
// The getter tells two cases apart: null means the record could not be reached, while a field
// without text gives an empty string. The pointer leads into the record's own string, so it must
// not be used after the field is set again or the record is gone. A caller that needs the text
// longer has to copy it.
#define SCW_TEXT_FIELD(Record, Type, Entry, Field)                                                     \
    SCW_DEFINE(const char*, Native_##Entry##_Get##Field, (SCHandle h)) {                               \
        auto* r = rec<Type>(h, "Native_" #Entry "_Get" #Field);                                        \
        return r ? r->Record.c_str() : nullptr;                                                        \
    }                                                                                                  \
    SCW_DEFINE(void, Native_##Entry##_Set##Field, (SCHandle h, const char* v)) {                       \
        if (auto* r = rec<Type>(h, "Native_" #Entry "_Set" #Field)) r->Record = text(v);               \
    }

// The first argument is the C++ member and the fourth the exported suffix. This line defines
// Native_SCAddScoreData_GetBoardKey and Native_SCAddScoreData_SetBoardKey over
// AddScoreRecord::boardKey. A numeric getter returns 0 for an unreachable record, the same as a
// stored 0.
SCW_FIELD(boardKey, AddScoreRecord, SCAddScoreData, BoardKey, uint32_t)
SCW_FIELD(value, AddScoreRecord, SCAddScoreData, Value, uint32_t)
SCW_FIELD(newPosition, AddScoreRecord, SCAddScoreData, NewPosition, int32_t)
SCW_FIELD(oldPosition, AddScoreRecord, SCAddScoreData, OldPosition, int32_t)
SCW_FIELD(timeStamp, AddScoreRecord, SCAddScoreData, TimeStamp, uint64_t)
SCW_BOOL_FIELD(updated, AddScoreRecord, SCAddScoreData, Updated)
SCW_BOOL_FIELD(isOk, AddScoreRecord, SCAddScoreData, IsOk)

SCW_FIELD(id, ScoresResponseRecord, SCGetScoresResponse, Id, uint32_t)
SCW_FIELD(boardKey, BoardRecord, SCBoardData, BoardKey, uint32_t)
SCW_FIELD(size, BoardRecord, SCBoardData, Size, uint32_t)
SCW_FIELD(direction, BoardRecord, SCBoardData, Direction, uint8_t)
SCW_FIELD(accountId, BoardPlayerRecord, SCBoardPlayer, AccountId, uint32_t)
SCW_FIELD(position, BoardPlayerRecord, SCBoardPlayer, Position, uint32_t)
SCW_FIELD(scoreValue, BoardPlayerRecord, SCBoardPlayer, ScoreValue, uint32_t)
SCW_FIELD(timeStamp, BoardPlayerRecord, SCBoardPlayer, TimeStamp, uint64_t)

SCW_DEFINE(SCHandle, Native_SCGetScoresResponse_GetBoards, (SCHandle response)) {
    SCW_GUARD_BEGIN
    auto* r = rec<ScoresResponseRecord>(response, "Native_SCGetScoresResponse_GetBoards");
    // A 0 here means the response handle was unusable. A response without boards still gives a
    // real handle, to an array of length 0.
    if (!r) return 0;
    auto array = std::make_unique<ArrayRecord>(RecordKind::Board);
    // Each board is copied into a record of its own, so changes made through the new array or its
    // elements don't reach the response.
    for (const auto& b : r->boards) array->items.push_back(std::make_unique<BoardRecord>(b));
    return HandleTable::instance().add(std::move(array));
    SCW_GUARD_END("Native_SCGetScoresResponse_GetBoards", 0)
}

SCW_DEFINE(SCHandle, Native_SCBoardData_GetPlayers, (SCHandle board)) {
    SCW_GUARD_BEGIN
    auto* b = rec<BoardRecord>(board, "Native_SCBoardData_GetPlayers");
    if (!b) return 0;
    auto array = std::make_unique<ArrayRecord>(RecordKind::BoardPlayer);
    // Players are copied just as the boards were. To reach one player's score, a caller goes from
    // the response to its board array, takes an element handle with
    // Native_CreateArrayElementHandle, calls this entry point, and takes an element handle again.
    // Each of these steps creates a new handle with its own copy behind it.
    for (const auto& p : b->players) array->items.push_back(std::make_unique<BoardPlayerRecord>(p));
    return HandleTable::instance().add(std::move(array));
    SCW_GUARD_END("Native_SCBoardData_GetPlayers", 0)
}

// ---------------------------------------------------------------- score-fetch sub-requests

SCW_DEFINE(SCHandle, Native_CreateSCUGetScoresAskDataCollection, (void)) {
    // A new collection is filled by the five Add entry points below, in call order, since each
    // accepted sub-request goes to the end.
    return HandleTable::instance().add(std::make_unique<ScoresCollectionRecord>());
}

SCW_DEFINE(SCBool, Native_SCUGetScoresAskDataCollection_AddRange,
           (SCHandle collection, uint8_t id, const char* from, const char* count, const int32_t* boards,
            int32_t boardCount)) {
    SCW_GUARD_BEGIN
    std::string f = text(from), n = text(count);
    // Both numbers are checked before the collection is looked up, so a malformed number is the
    // error reported even when the handle is unusable too. An empty text counts as malformed.
    if (!isDecimal(f) || !isDecimal(n)) {
        // The rejected texts are cut to 20 characters, so a huge argument can't flood the log.
        error("Native_SCUGetScoresAskDataCollection_AddRange: from \"" + f.substr(0, 20) + "\" and count \"" +
              n.substr(0, 20) + "\" must be decimal numbers of 0 or more");
        return 0;
    }
    JsonValue r = subRequest(id, "range");
    // Both values stay decimal text in the request, unlike the bounds of a scoresRange
    // sub-request, which are stored as integers.
    r["from"] = f;
    r["count"] = n;
    return addSubRequest(collection, "Native_SCUGetScoresAskDataCollection_AddRange", std::move(r), boards, boardCount)
               ? 1
               : 0;
    SCW_GUARD_END("Native_SCUGetScoresAskDataCollection_AddRange", 0)
}

SCW_DEFINE(SCBool, Native_SCUGetScoresAskDataCollection_AddPlayer,
           (SCHandle collection, uint8_t id, const int32_t* boards, int32_t boardCount)) {
    // A player sub-request has no fields of its own: id, kind and boards are all it holds. The
    // bool from addSubRequest becomes the 1 or 0 of the C interface.
    SCW_GUARD_BEGIN
    return addSubRequest(collection, "Native_SCUGetScoresAskDataCollection_AddPlayer", subRequest(id, "player"), boards,
                         boardCount)
               ? 1
               : 0;
    SCW_GUARD_END("Native_SCUGetScoresAskDataCollection_AddPlayer", 0)
}

SCW_DEFINE(SCBool, Native_SCUGetScoresAskDataCollection_AddPosition,
           (SCHandle collection, uint8_t id, const char* const* positions, int32_t positionCount, const int32_t* boards,
            int32_t boardCount)) {
    SCW_GUARD_BEGIN
    if (positionCount < 0 || positionCount > kMaxListed || (positionCount > 0 && !positions)) {
        error("Native_SCUGetScoresAskDataCollection_AddPosition: the position list is missing or too long");
        return 0;
    }
    // The list is built completely before anything touches the collection, so one bad entry
    // rejects the whole call: positions "5" and "x" add nothing, not even the 5.
    JsonValue list = JsonValue::array();
    for (const auto& p : hm::platform::backend::entry::textList(positions, positionCount)) {
        if (!isDecimal(p)) {
            error("Native_SCUGetScoresAskDataCollection_AddPosition: position \"" + p.substr(0, 20) +
                  "\" is not a decimal number");
            return 0;
        }
        // Positions are kept as text, in the order given, and duplicates are not removed.
        list.push_back(p);
    }
    // A position count of 0 passes the check above and gives a sub-request with an empty positions
    // array.
    JsonValue r = subRequest(id, "positions");
    r["positions"] = std::move(list);
    return addSubRequest(collection, "Native_SCUGetScoresAskDataCollection_AddPosition", std::move(r), boards, boardCount)
               ? 1
               : 0;
    SCW_GUARD_END("Native_SCUGetScoresAskDataCollection_AddPosition", 0)
}

SCW_DEFINE(SCBool, Native_SCUGetScoresAskDataCollection_AddFriend,
           (SCHandle collection, uint8_t id, const int32_t* boards, int32_t boardCount)) {
    // The kind stored is "friends", in the plural, although the entry point's name has the
    // singular.
    SCW_GUARD_BEGIN
    return addSubRequest(collection, "Native_SCUGetScoresAskDataCollection_AddFriend", subRequest(id, "friends"), boards,
                         boardCount)
               ? 1
               : 0;
    SCW_GUARD_END("Native_SCUGetScoresAskDataCollection_AddFriend", 0)
}

SCW_DEFINE(SCBool, Native_SCUGetScoresAskDataCollection_AddScoresRange,
           (SCHandle collection, uint8_t id, int32_t from, int32_t to, int32_t count, const int32_t* boards,
            int32_t boardCount)) {
    SCW_GUARD_BEGIN
    JsonValue r = subRequest(id, "scoresRange");
    // The bounds and the count arrive as integers and are stored that way, so the decimal-text
    // check of the range form has no part here.
    r["from"] = from;
    r["to"] = to;
    r["count"] = count;
    return addSubRequest(collection, "Native_SCUGetScoresAskDataCollection_AddScoresRange", std::move(r), boards,
                         boardCount)
               ? 1
               : 0;
    SCW_GUARD_END("Native_SCUGetScoresAskDataCollection_AddScoresRange", 0)
}

// ---------------------------------------------------------------- tournaments

SCW_FIELD(id, TournamentRecord, SCTournamentData, Id, int32_t)
SCW_FIELD(roomId, TournamentRecord, SCTournamentData, RoomId, int32_t)
SCW_FIELD(leagueId, TournamentRecord, SCTournamentData, LeagueId, int32_t)
SCW_FIELD(boardId, TournamentRecord, SCTournamentData, BoardId, int32_t)
SCW_TEXT_FIELD(name, TournamentRecord, SCTournamentData, Name)
SCW_FIELD(startTime, TournamentRecord, SCTournamentData, StartTime, int64_t)
SCW_FIELD(endTime, TournamentRecord, SCTournamentData, EndTime, int64_t)
SCW_FIELD(roomStartTime, TournamentRecord, SCTournamentData, RoomStartTime, int64_t)
SCW_FIELD(roomEndTime, TournamentRecord, SCTournamentData, RoomEndTime, int64_t)
SCW_FIELD(roomTimeSpan, TournamentRecord, SCTournamentData, RoomTimeSpan, int64_t)
SCW_FIELD(roomSize, TournamentRecord, SCTournamentData, RoomSize, int32_t)
SCW_FIELD(timeBuffer, TournamentRecord, SCTournamentData, TimeBuffer, int32_t)
SCW_FIELD(rewardExpirationDate, TournamentRecord, SCTournamentData, RewardExpirationDate, int64_t)
SCW_TEXT_FIELD(resourceId, TournamentRecord, SCTournamentData, ResourceId)

SCW_DEFINE(int32_t, Native_SCTournamentData_GetLeaguesCount, (SCHandle t)) {
    auto* r = rec<TournamentRecord>(t, "Native_SCTournamentData_GetLeaguesCount");
    return r ? static_cast<int32_t>(r->leagues.size()) : 0;
}

SCW_DEFINE(SCBool, Native_SCTournamentData_GetLeagueAtIndex,
           (SCHandle t, int32_t index, int32_t* leagueId, int32_t* rangeLimit)) {
    auto* r = rec<TournamentRecord>(t, "Native_SCTournamentData_GetLeagueAtIndex");
    // Valid indexes run from 0 to the league count minus 1: with three leagues, 2 works and 3
    // returns 0. On failure neither output is written, so the caller must test the result before
    // reading them.
    if (!r || index < 0 || static_cast<std::size_t>(index) >= r->leagues.size()) return 0;
    const auto& l = r->leagues[static_cast<std::size_t>(index)];
    // Either output pointer may be null when the caller wants only the other value.
    if (leagueId) *leagueId = l.id;
    if (rangeLimit) *rangeLimit = l.rangeLimit;
    return 1;
}

SCW_DEFINE(const char*, Native_SCTournamentData_GetLeagueConfigAtIndex, (SCHandle t, int32_t index)) {
    auto* r = rec<TournamentRecord>(t, "Native_SCTournamentData_GetLeagueConfigAtIndex");
    // Null stands for an unusable handle or an index out of range. A league whose config is empty
    // gives an empty string instead.
    if (!r || index < 0 || static_cast<std::size_t>(index) >= r->leagues.size()) return nullptr;
    return r->leagues[static_cast<std::size_t>(index)].config.c_str();
}

// Tells whether a key is present whatever its value: a key stored with an empty value still
// answers 1 here, while Native_SCTournamentData_GetConfigValue returns an empty string for it.
SCW_DEFINE(SCBool, Native_SCTournamentData_HasConfigKey, (SCHandle t, const char* key)) {
    auto* r = rec<TournamentRecord>(t, "Native_SCTournamentData_HasConfigKey");
    if (!r || !key) return 0;
    for (const auto& [k, v] : r->config)
        if (k == key) return 1;
    return 0;
}

// A key the tournament lacks answers no text at all (not an empty one).
SCW_DEFINE(const char*, Native_SCTournamentData_GetConfigValue, (SCHandle t, const char* key)) {
    // The scan stops at the first entry whose key matches. The returned pointer leads into the
    // tournament record, so it lasts only as long as that entry stays unchanged.
    auto* r = rec<TournamentRecord>(t, "Native_SCTournamentData_GetConfigValue");
    if (!r || !key) return nullptr;
    for (const auto& [k, v] : r->config)
        if (k == key) return v.c_str();
    return nullptr;
}

// ---------------------------------------------------------------- configs and events

SCW_TEXT_FIELD(config, ConfigRecord, SCConfigsTypeMap, Config)
SCW_TEXT_FIELD(type, ConfigRecord, SCConfigsTypeMap, Type)
SCW_TEXT_FIELD(md5, ConfigRecord, SCConfigsTypeMap, MD5)
SCW_FIELD(id, EventRecord, SCEventData, Id, int32_t)
SCW_TEXT_FIELD(type, EventRecord, SCEventData, Type)
SCW_TEXT_FIELD(name, EventRecord, SCEventData, Name)
SCW_TEXT_FIELD(config, EventRecord, SCEventData, Config)
SCW_FIELD(timeStart, EventRecord, SCEventData, TimeStart, int64_t)
SCW_FIELD(timeEnd, EventRecord, SCEventData, TimeEnd, int64_t)
