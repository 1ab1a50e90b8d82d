// The library's C entry points of the later request families: messages, friends, scores,
// tournaments, configs, events and the key-value command. Every entry point catches whatever
// its body throws: nothing may unwind into the caller.

#include <algorithm>

#include "platform/backend/Client.h"
#include "platform/backend/EntryPointSupport.h"
#include "platform/backend/LogQueue.h"
#include "platform/backend/Records.h"
#include "platform/backend/SocialSDKWrapper.h"
#include "server/Protocol.h"

using hm::JsonValue;
using hm::platform::backend::AddScoreRecord;
using hm::platform::backend::ArrayRecord;
using hm::platform::backend::BoardPlayerRecord;
using hm::platform::backend::BoardRecord;
using hm::platform::backend::Client;
using hm::platform::backend::ConfigRecord;
using hm::platform::backend::EventRecord;
using hm::platform::backend::HandleTable;
using hm::platform::backend::LogCategory;
using hm::platform::backend::LogQueue;
using hm::platform::backend::MessageRecord;
using hm::platform::backend::PlayerMapRecord;
using hm::platform::backend::PlayerRecord;
using hm::platform::backend::Record;
using hm::platform::backend::RecordKind;
using hm::platform::backend::ScoresCollectionRecord;
using hm::platform::backend::ScoresResponseRecord;
using hm::platform::backend::StringArrayRecord;
using hm::platform::backend::TournamentRecord;
using hm::server::Protocol;
using namespace hm::platform::backend::entry;

namespace {

// Deletes name at most this many fetched messages at once; the rest go with the next delete.
constexpr std::size_t kMaxDeleteIds = Protocol::kMaxMessageIdsPerDelete;

// For mistakes in the caller's arguments that are found here, before a request is made.
void error(const std::string& what) { LogQueue::instance().add(LogCategory::Errors, what); }

// Clamps before the change to unsigned. A plain cast would turn -1 into 18446744073709551615, a
// time stamp in the far future; this gives 0.
std::uint64_t nonNegative(std::int64_t v) { return v < 0 ? 0 : static_cast<std::uint64_t>(v); }

// ---- records from replies

std::unique_ptr<Record> messageItem(const JsonValue& m) {
    // A field that is missing gets a neutral default, so one incomplete message does not make the
    // whole reply fail. The other record makers here follow the same rule.
    auto r = std::make_unique<MessageRecord>();
    r->id = Protocol::readString(m, "id").value_or("");
    r->accountId = Protocol::readUInt32(m, "accountId").value_or(0);
    r->title = Protocol::readString(m, "title").value_or("");
    r->body = Protocol::readString(m, "body").value_or("");
    // Read as a signed number and then clamped, because the record's field is unsigned.
    r->timeStamp = nonNegative(Protocol::readInt64(m, "timeStamp").value_or(0));
    r->isDurable = Protocol::readBool(m, "isDurable").value_or(false);
    return r;
}

std::unique_ptr<Record> playerItem(const JsonValue& p) { return std::make_unique<PlayerRecord>(playerFromJson(p)); }

std::unique_ptr<Record> addScoreItem(const JsonValue& s) {
    auto r = std::make_unique<AddScoreRecord>();
    r->boardKey = Protocol::readUInt32(s, "boardKey").value_or(0);
    r->value = Protocol::readUInt32(s, "value").value_or(0);
    // Missing positions become -1 and not 0, so an absent position can be told from a position of
    // 0. The flags below default to false, so a reply that leaves out isOk does not count as an
    // accepted score.
    r->newPosition = static_cast<std::int32_t>(Protocol::readInt64(s, "newPosition").value_or(-1));
    r->oldPosition = static_cast<std::int32_t>(Protocol::readInt64(s, "oldPosition").value_or(-1));
    r->timeStamp = nonNegative(Protocol::readInt64(s, "timeStamp").value_or(0));
    r->updated = Protocol::readBool(s, "updated").value_or(false);
    r->isOk = Protocol::readBool(s, "isOk").value_or(false);
    return r;
}

// Returns a value and not a Record pointer like the makers around it, since boards are stored
// directly inside a ScoresResponseRecord and never get a handle of their own here.
BoardRecord boardFromJson(const JsonValue& b) {
    BoardRecord r;
    r.boardKey = Protocol::readUInt32(b, "boardKey").value_or(0);
    r.size = Protocol::readUInt32(b, "size").value_or(0);
    r.direction = static_cast<std::uint8_t>(Protocol::readUInt32(b, "direction").value_or(0));
    // A missing list, or one that is not an array, leaves the board without players but keeps its
    // key, size and direction.
    if (b.contains("players") && b["players"].is_array())
        for (const auto& p : b["players"]) {
            BoardPlayerRecord e;
            e.accountId = Protocol::readUInt32(p, "accountId").value_or(0);
            e.position = Protocol::readUInt32(p, "position").value_or(0);
            // The key in the reply is "score" while the record's field is scoreValue. Renaming one
            // does not rename the other.
            e.scoreValue = Protocol::readUInt32(p, "score").value_or(0);
            e.timeStamp = nonNegative(Protocol::readInt64(p, "timeStamp").value_or(0));
            r.players.push_back(e);
        }
    return r;
}

std::unique_ptr<Record> tournamentItem(const JsonValue& t) {
    auto r = std::make_unique<TournamentRecord>();
    // Starts from the fallback and reads over it, so an absent key returns the fallback: without
    // "roomId" the call i32("roomId", -1) gives -1. It captures the reply by reference and is used
    // only within this function.
    auto i32 = [&](const char* key, std::int32_t fallback) {
        std::int32_t v = fallback;
        if (t.contains(key)) hm::json_detail::readInteger(t[key], v);
        return v;
    };
    r->id = i32("id", 0);
    // The room, league and board ids fall back to -1, unlike the tournament's own id, which falls
    // back to 0.
    r->roomId = i32("roomId", -1);
    r->leagueId = i32("leagueId", -1);
    r->boardId = i32("boardId", -1);
    r->name = Protocol::readString(t, "name").value_or("");
    // Tournament times stay signed and are not clamped, in contrast to the time stamps of messages
    // and scores.
    r->startTime = Protocol::readInt64(t, "startTime").value_or(0);
    r->endTime = Protocol::readInt64(t, "endTime").value_or(0);
    r->roomStartTime = Protocol::readInt64(t, "roomStartTime").value_or(0);
    r->roomEndTime = Protocol::readInt64(t, "roomEndTime").value_or(0);
    r->roomTimeSpan = Protocol::readInt64(t, "roomTimeSpan").value_or(0);
    r->roomSize = i32("roomSize", 0);
    r->timeBuffer = i32("timeBuffer", 0);
    r->rewardExpirationDate = Protocol::readInt64(t, "rewardExpirationDate").value_or(0);
    r->resourceId = Protocol::readString(t, "resourceId").value_or("");
    if (t.contains("leagues") && t["leagues"].is_array())
        for (const auto& l : t["leagues"]) {
            TournamentRecord::League league;
            // Reads straight into the league's members, so an absent key leaves the default the
            // struct gives them.
            if (l.contains("id")) hm::json_detail::readInteger(l["id"], league.id);
            if (l.contains("rangeLimit")) hm::json_detail::readInteger(l["rangeLimit"], league.rangeLimit);
            league.config = Protocol::readString(l, "config").value_or("");
            r->leagues.push_back(std::move(league));
        }
    // Only text values are taken over. A config of {"a": "1", "b": 2} yields the single pair a and
    // 1; the number is skipped, not converted.
    if (t.contains("config") && t["config"].is_object())
        for (auto it = t["config"].begin(); it != t["config"].end(); ++it)
            if (it.value().is_string()) r->config.emplace_back(it.key(), it.value().get<std::string>());
    return r;
}

std::unique_ptr<Record> configItem(const JsonValue& c) {
    auto r = std::make_unique<ConfigRecord>();
    r->config = Protocol::readString(c, "config").value_or("");
    r->type = Protocol::readString(c, "type").value_or("");
    // Copied as sent; it is not compared with the config's text here.
    r->md5 = Protocol::readString(c, "md5").value_or("");
    return r;
}

std::unique_ptr<Record> eventItem(const JsonValue& e) {
    auto r = std::make_unique<EventRecord>();
    // Read through a local 32-bit integer that starts at 0, so an event without an id gets 0.
    std::int32_t id = 0;
    if (e.contains("id")) hm::json_detail::readInteger(e["id"], id);
    r->id = id;
    r->type = Protocol::readString(e, "type").value_or("");
    r->name = Protocol::readString(e, "name").value_or("");
    r->config = Protocol::readString(e, "config").value_or("");
    r->timeStart = Protocol::readInt64(e, "timeStart").value_or(0);
    r->timeEnd = Protocol::readInt64(e, "timeEnd").value_or(0);
    return r;
}

// ---- arguments from handles

// The records of an array handle of the given element kind; none (with an error logged) for a
// handle that is not such an array. Handle 0 is an empty list.
const ArrayRecord* arrayArgument(SCHandle handle, RecordKind element, const char* caller) {
    // Shared by all calls and never changed, so handing out its address is fine. In the other case
    // the result points into the handle table. The callers own neither and must finish with the
    // pointer before they return, which they do by copying the items into JSON.
    static const ArrayRecord empty;
    if (handle == 0) return &empty;
    auto* a = HandleTable::instance().get<ArrayRecord>(handle, caller);
    if (!a) return nullptr;
    // This check is what allows the callers to use static_cast on the items. Without it an array
    // of scores passed as messages would be read as the wrong type.
    if (a->elementKind != element) {
        error(std::string(caller) + ": the array holds " + hm::platform::backend::recordKindName(a->elementKind) +
              " records, not " + hm::platform::backend::recordKindName(element));
        return nullptr;
    }
    return a;
}

std::optional<JsonValue> messagesArgument(SCHandle messages, const char* caller) {
    const ArrayRecord* a = arrayArgument(messages, RecordKind::Message, caller);
    // Nothing returned means a bad handle, while an empty list means handle 0 or an array without
    // items. Callers must keep the two apart: the first fails the request, the second is sent.
    if (!a) return std::nullopt;
    JsonValue list = JsonValue::array();
    for (const auto& item : a->items) {
        const auto& m = static_cast<const MessageRecord&>(*item);
        JsonValue e = JsonValue::object();
        // Only what a sender decides goes out. The record's id, account id and time stamp are left
        // behind, so setting them on an outgoing message has no effect.
        e["title"] = m.title;
        e["body"] = m.body;
        e["isDurable"] = m.isDurable;
        list.push_back(std::move(e));
    }
    return list;
}

// Reports a failure found before anything is sent. It is posted like a real answer, so the caller
// sees the same order of events in both cases. The label is taken by value, so the posted function
// has its own copy.
void failStatus(SCStatusCompletion cb, uint32_t askId, std::string label) {
    if (cb) Client::instance().post([cb, askId, label] { cb(askId, label.c_str(), 0); });
}

void failHandle(SCHandleCompletion cb, uint32_t askId, std::string label) {
    // The two zeros are the empty handle and the failed status, so there is nothing for the caller
    // to release.
    if (cb) Client::instance().post([cb, askId, label] { cb(askId, label.c_str(), 0, 0); });
}

void sendMessages(const char* op, const char* caller, JsonValue args, uint32_t askId, const char* label,
                  SCStatusCompletion cb, SCHandle messages) {
    // Checked before the request is built: a wrong handle sends nothing, but the completion still
    // comes, with 0. The caller can thus rely on one answer for either outcome.
    auto list = messagesArgument(messages, caller);
    if (!list) {
        failStatus(cb, askId, text(label));
        return;
    }
    // The recipients, if there are some, are already in the arguments; only the messages are added
    // here.
    args["messages"] = std::move(*list);
    statusRequest(op, std::move(args), true, askId, text(label), cb);
}

// The common end of the four score entry points. The operation's name decides between adding and
// setting, and the result is in each case an array of AddScore records read from "scores".
void submitScores(const char* op, JsonValue scores, uint32_t askId, const char* label, SCHandleCompletion cb) {
    JsonValue args = JsonValue::object();
    args["scores"] = std::move(scores);
    arrayRequest(op, std::move(args), askId, text(label), cb, "scores", RecordKind::AddScore, addScoreItem);
}

std::optional<JsonValue> scoresArgument(SCHandle scores, const char* caller) {
    const ArrayRecord* a = arrayArgument(scores, RecordKind::AddScore, caller);
    if (!a) return std::nullopt;
    JsonValue list = JsonValue::array();
    for (const auto& item : a->items) {
        const auto& s = static_cast<const AddScoreRecord&>(*item);
        JsonValue e = JsonValue::object();
        // An AddScoreRecord serves for requests and results alike. Only the key and the value are
        // sent; positions, time stamp and flags have meaning in a reply alone.
        e["boardKey"] = s.boardKey;
        e["value"] = s.value;
        list.push_back(std::move(e));
    }
    return list;
}

// Wraps a single score as a list so that it can use the list operations. Board 7 with score 120
// becomes [{"boardKey": 7, "value": 120}].
JsonValue oneScore(uint32_t boardKey, uint32_t score) {
    JsonValue e = JsonValue::object();
    e["boardKey"] = boardKey;
    e["value"] = score;
    return JsonValue::array({e});
}

// A request answered with one record under `key` (a tournament); the handle is 0 on failure.
void recordRequest(const char* op, JsonValue args, uint32_t askId, std::string label, SCHandleCompletion cb,
                   const char* key, ItemMaker makeItem) {
    // The key is captured as a bare pointer and read when the reply comes, so it must outlive the
    // request. The callers pass string literals; a pointer into a temporary string would dangle.
    Client::instance().request(
        op, std::move(args), true,
        [askId, label, cb, key, makeItem](const JsonValue& r) {
            // A positive reply is not enough: the record must be there as an object. Otherwise the
            // completion gets handle 0 and status 0, just as if the request had been refused.
            bool succeeded = ok(r) && r.contains(key) && r[key].is_object();
            std::shared_ptr<Record> record = succeeded ? std::shared_ptr<Record>(makeItem(r[key])) : nullptr;
            if (cb)
                Client::instance().post([cb, askId, label, record] {
                    // The table receives a clone, made when the posted call runs, because the
                    // shared record belongs to a function that can be copied. With no record, both
                    // the handle and the status are 0.
                    SCHandle h = record ? HandleTable::instance().add(record->clone()) : 0;
                    cb(askId, label.c_str(), h, record ? 1 : 0);
                });
        },
        [askId, label, cb] { failHandle(cb, askId, label); });
}

} // namespace

// ---------------------------------------------------------------- messages

SCW_DEFINE(void, GetMessages, (uint32_t askId, const char* label, SCHandleCompletion cb)) {
    SCW_GUARD_BEGIN
    arrayRequest("get_messages", JsonValue::object(), askId, text(label), cb, "messages", RecordKind::Message, messageItem,
                 [](const JsonValue& r) {
                     // Besides making the records, this handler notes which messages were fetched,
                     // for a later DeleteMessages. It reads the raw reply because the client
                     // remembers ids as numbers while the records hold them as text.
                     std::vector<std::int64_t> ids;
                     auto list = r.find("messages");
                     if (list == r.end() || !list->is_array()) return;
                     for (const auto& m : *list) {
                         std::string id = Protocol::readString(m, "id").value_or("");
                         // Accepts digits only and at most 18 of them. The largest such number,
                         // 999999999999999999, fits in 64 signed bits, so stoll cannot throw for
                         // range or format. An id that does not pass is left out of the delete
                         // list, though its message still reaches the caller.
                         if (!id.empty() && id.size() <= 18 && id.find_first_not_of("0123456789") == std::string::npos)
                             ids.push_back(std::stoll(id));
                     }
                     Client::instance().rememberFetchedMessages(ids);
                 });
    SCW_GUARD_END("GetMessages", )
}

SCW_DEFINE(void, DeleteMessages, (uint32_t askId, const char* label, SCStatusCompletion cb)) {
    SCW_GUARD_BEGIN
    // Exactly what this client has read goes: a message that came in since stays in the inbox.
    std::vector<std::int64_t> ids = Client::instance().fetchedMessages();
    // Keeps the front of the list. With five ids more than the limit, those five stay remembered
    // and go with a later call.
    if (ids.size() > kMaxDeleteIds) ids.resize(kMaxDeleteIds);
    JsonValue list = JsonValue::array();
    // Turned back into text, the form in which the ids arrive in replies.
    for (auto id : ids) list.push_back(std::to_string(id));
    JsonValue args = JsonValue::object();
    args["ids"] = std::move(list);
    // Forgets exactly the ids that were sent, and only on success. The list is captured and not
    // read again, because more messages may be fetched before the answer comes; after a failure
    // the ids stay remembered and the next call sends them again.
    statusRequest("delete_messages", std::move(args), true, askId, text(label), cb,
                  [ids](const JsonValue&) { Client::instance().forgetFetchedMessages(ids); });
    SCW_GUARD_END("DeleteMessages", )
}

SCW_DEFINE(void, SendMessages,
           (uint32_t askId, const int32_t* accountIds, int32_t count, const char* label, SCStatusCompletion cb,
            SCHandle messages)) {
    SCW_GUARD_BEGIN
    JsonValue args = JsonValue::object();
    // The ids are copied into the request at once, so the caller's array is needed only during
    // this call.
    args["accountIds"] = idList(accountIds, count);
    sendMessages("send_messages", "SendMessages", std::move(args), askId, label, cb, messages);
    SCW_GUARD_END("SendMessages", )
}

SCW_DEFINE(void, SendMessagesToFriends, (uint32_t askId, const char* label, SCStatusCompletion cb, SCHandle messages)) {
    // Starts from empty arguments: the operation itself stands for the recipients, so no account
    // ids are sent.
    SCW_GUARD_BEGIN
    sendMessages("send_messages_to_friends", "SendMessagesToFriends", JsonValue::object(), askId, label, cb, messages);
    SCW_GUARD_END("SendMessagesToFriends", )
}

// ---------------------------------------------------------------- friends

SCW_DEFINE(void, AddFriends,
           (uint32_t askId, const char* label, SCHandleCompletion cb, const int32_t* accountIds, int32_t count,
            SCHandle networks)) {
    SCW_GUARD_BEGIN
    JsonValue args = JsonValue::object();
    // Friends can be named by account id, by network identity or by both in one request.
    args["accountIds"] = idList(accountIds, count);
    args["networks"] = networksJson(networks, "AddFriends");
    // The reply's "friends" list holds players, so the array has the Player kind and GetFriends
    // can share the same maker.
    arrayRequest("add_friends", std::move(args), askId, text(label), cb, "friends", RecordKind::Player, playerItem);
    SCW_GUARD_END("AddFriends", )
}

SCW_DEFINE(void, GetFriends, (uint32_t askId, const char* label, SCHandleCompletion cb)) {
    SCW_GUARD_BEGIN
    arrayRequest("get_friends", JsonValue::object(), askId, text(label), cb, "friends", RecordKind::Player, playerItem);
    SCW_GUARD_END("GetFriends", )
}

SCW_DEFINE(void, RemoveFriends,
           (uint32_t askId, const char* label, SCStatusCompletion cb, const int32_t* accountIds, int32_t count)) {
    SCW_GUARD_BEGIN
    JsonValue args = JsonValue::object();
    args["accountIds"] = idList(accountIds, count);
    // Asks for a status only; the caller does not get the remaining friends back and needs
    // GetFriends for them.
    statusRequest("remove_friends", std::move(args), true, askId, text(label), cb);
    SCW_GUARD_END("RemoveFriends", )
}

// ---------------------------------------------------------------- scores

SCW_DEFINE(void, AddScores, (uint32_t askId, const char* label, SCHandleCompletion cb, SCHandle scores)) {
    SCW_GUARD_BEGIN
    auto list = scoresArgument(scores, "AddScores");
    // A wrong handle ends here with a failed completion and no request. Handle 0 passes as an
    // empty list and is sent.
    if (!list) failHandle(cb, askId, text(label));
    else submitScores("add_scores", std::move(*list), askId, label, cb);
    SCW_GUARD_END("AddScores", )
}

SCW_DEFINE(void, SetScores, (uint32_t askId, const char* label, SCHandleCompletion cb, SCHandle scores)) {
    SCW_GUARD_BEGIN
    auto list = scoresArgument(scores, "SetScores");
    // Same path as AddScores; only the operation differs, and with it what the service does with
    // the values.
    if (!list) failHandle(cb, askId, text(label));
    else submitScores("set_scores", std::move(*list), askId, label, cb);
    SCW_GUARD_END("SetScores", )
}

SCW_DEFINE(void, AddScore, (uint32_t askId, const char* label, SCHandleCompletion cb, uint32_t boardKey, uint32_t score)) {
    // Needs no handle, so there is no argument to reject. The completion still receives an array,
    // as with AddScores, and not a single record.
    SCW_GUARD_BEGIN
    submitScores("add_scores", oneScore(boardKey, score), askId, label, cb);
    SCW_GUARD_END("AddScore", )
}

SCW_DEFINE(void, SetScore, (uint32_t askId, const char* label, SCHandleCompletion cb, uint32_t boardKey, uint32_t score)) {
    SCW_GUARD_BEGIN
    submitScores("set_scores", oneScore(boardKey, score), askId, label, cb);
    SCW_GUARD_END("SetScore", )
}

SCW_DEFINE(void, GetScores, (uint32_t askId, const char* label, SCScoresCompletion cb, SCHandle collection)) {
    SCW_GUARD_BEGIN
    std::string l = text(label);
    // One failure path for three cases: a wrong handle, a refused reply and no reply. It captures
    // by value and is itself copied into the handlers, so it can run after this function has
    // returned. The three zeros are the player map, the response array and the status.
    auto fail = [cb, askId, l] {
        if (cb) Client::instance().post([cb, askId, l] { cb(askId, l.c_str(), 0, 0, 0); });
    };
    auto* c = HandleTable::instance().get<ScoresCollectionRecord>(collection, "GetScores");
    if (!c) {
        // Handle 0 is a mistake here and not an empty list as in the array arguments, so it gets a
        // log line of its own.
        if (collection == 0) error("GetScores: no request collection");
        fail();
        return;
    }
    JsonValue args = JsonValue::object();
    args["requests"] = JsonValue::array();
    // The requests are copied in now, and the collection is not captured by the handlers. The
    // caller may therefore release or change it while the request is under way.
    for (const auto& r : c->requests) args["requests"].push_back(r);
    Client::instance().request(
        "get_scores", std::move(args), true,
        [cb, askId, l, fail](const JsonValue& r) {
            if (!ok(r)) {
                fail();
                return;
            }
            auto players = std::make_shared<PlayerMapRecord>();
            if (r.contains("players") && r["players"].is_array())
                for (const auto& p : r["players"]) {
                    PlayerRecord player = playerFromJson(p);
                    // Keyed by account id, so if a player appears twice the later entry replaces
                    // the earlier. std::move is only a cast: the id is read for the key before the
                    // assignment empties the player.
                    players->players[player.accountId] = std::move(player);
                }
            auto responses = std::make_shared<ArrayRecord>(RecordKind::ScoresResponse);
            if (r.contains("responses") && r["responses"].is_array())
                for (const auto& resp : r["responses"]) {
                    auto rec = std::make_unique<ScoresResponseRecord>();
                    // A response without boards is still added, with its id, so the caller finds
                    // it in the array and can see that it is empty.
                    rec->id = Protocol::readUInt32(resp, "id").value_or(0);
                    if (resp.contains("boards") && resp["boards"].is_array())
                        for (const auto& b : resp["boards"]) rec->boards.push_back(boardFromJson(b));
                    responses->items.push_back(std::move(rec));
                }
            if (cb)
                Client::instance().post([cb, askId, l, players, responses] {
                    // Two handles go to the caller, both made only when the posted call runs. A
                    // reply without players or responses gives empty records and still counts as a
                    // success; handle 0 appears only with status 0.
                    SCHandle map = HandleTable::instance().add(players->clone());
                    SCHandle array = HandleTable::instance().add(responses->clone());
                    cb(askId, l.c_str(), map, array, 1);
                });
        },
        fail);
    SCW_GUARD_END("GetScores", )
}

// ---------------------------------------------------------------- tournaments

SCW_DEFINE(void, GetTournament, (uint32_t askId, const char* label, SCHandleCompletion cb, int32_t tournamentId)) {
    SCW_GUARD_BEGIN
    JsonValue args = JsonValue::object();
    args["tournamentId"] = tournamentId;
    // Delivers one tournament record, not an array, so a reply without the tournament object
    // counts as a failure.
    recordRequest("get_tournament", std::move(args), askId, text(label), cb, "tournament", tournamentItem);
    SCW_GUARD_END("GetTournament", )
}

SCW_DEFINE(void, GetPlayerTournaments, (uint32_t askId, const char* label, SCHandleCompletion cb)) {
    SCW_GUARD_BEGIN
    arrayRequest("get_player_tournaments", JsonValue::object(), askId, text(label), cb, "tournaments",
                 RecordKind::Tournament, tournamentItem);
    SCW_GUARD_END("GetPlayerTournaments", )
}

SCW_DEFINE(void, JoinTournament,
           (uint32_t askId, const char* label, SCHandleCompletion cb, int32_t tournamentId, int32_t leagueId)) {
    SCW_GUARD_BEGIN
    JsonValue args = JsonValue::object();
    args["tournamentId"] = tournamentId;
    args["leagueId"] = leagueId;
    // The answer carries the tournament itself and is read like that of GetTournament, so a caller
    // needs no second request to see its room and league.
    recordRequest("join_tournament", std::move(args), askId, text(label), cb, "tournament", tournamentItem);
    SCW_GUARD_END("JoinTournament", )
}

SCW_DEFINE(void, ListTournaments, (uint32_t askId, const char* label, SCHandleCompletion cb)) {
    SCW_GUARD_BEGIN
    arrayRequest("list_tournaments", JsonValue::object(), askId, text(label), cb, "tournaments", RecordKind::Tournament,
                 tournamentItem);
    SCW_GUARD_END("ListTournaments", )
}

SCW_DEFINE(void, ListFutureTournaments, (uint32_t askId, const char* label, SCHandleCompletion cb, int32_t amount)) {
    SCW_GUARD_BEGIN
    JsonValue args = JsonValue::object();
    // Sent as given; zero and negative amounts are not filtered here.
    args["amount"] = amount;
    arrayRequest("list_future_tournaments", std::move(args), askId, text(label), cb, "tournaments",
                 RecordKind::Tournament, tournamentItem);
    SCW_GUARD_END("ListFutureTournaments", )
}

// ---------------------------------------------------------------- configs, events, key-value command

SCW_DEFINE(void, GetConfigs,
           (uint32_t askId, const char* label, SCHandleCompletion cb, const char* const* names, int32_t count)) {
    SCW_GUARD_BEGIN
    JsonValue args = JsonValue::object();
    // The names are copied into the request, so neither the pointer array nor the texts need to
    // outlive the call.
    args["names"] = textList(names, count);
    arrayRequest("get_configs", std::move(args), askId, text(label), cb, "configs", RecordKind::Config, configItem);
    SCW_GUARD_END("GetConfigs", )
}

SCW_DEFINE(void, GetEvents, (uint32_t askId, const char* label, int64_t endTime, SCHandleCompletion cb)) {
    SCW_GUARD_BEGIN
    JsonValue args = JsonValue::object();
    // A signed 64-bit time, passed on unchanged. Note that it stands before the completion in the
    // parameter list, unlike the arguments of the other requests in this group.
    args["endTime"] = endTime;
    arrayRequest("get_events", std::move(args), askId, text(label), cb, "events", RecordKind::Event, eventItem);
    SCW_GUARD_END("GetEvents", )
}

SCW_DEFINE(void, RedisCommandInvoke,
           (uint32_t askId, const char* label, SCRedisCompletion cb, int32_t storeId, const char* command,
            const char* key, const char* const* arguments, int32_t argumentCount)) {
    SCW_GUARD_BEGIN
    JsonValue args = JsonValue::object();
    // The store, command, key and arguments are passed through as separate fields; nothing is
    // joined into one command line, so spaces in an argument need no quoting here.
    args["store"] = storeId;
    args["command"] = text(command);
    args["key"] = text(key);
    args["args"] = textList(arguments, argumentCount);
    std::string l = text(label);
    Client::instance().request(
        "kv_command", std::move(args), true,
        [cb, askId, l](const JsonValue& r) {
            bool succeeded = ok(r);
            // The service's own code wins whether the command succeeded or not. Without one,
            // success gives 0 and failure -1, so a failed command does not report 0 merely because
            // the code was left out.
            auto code = static_cast<int32_t>(Protocol::readInt64(r, "errorCode").value_or(succeeded ? 0 : -1));
            auto strings = std::make_shared<StringArrayRecord>();
            // An element that is not text becomes an empty text instead of being skipped, so
            // positions are kept: ["a", null, "b"] gives three strings with the second one empty.
            if (succeeded && r.contains("strings") && r["strings"].is_array())
                for (const auto& s : r["strings"]) strings->strings.push_back(s.is_string() ? s.get<std::string>() : "");
            if (cb)
                Client::instance().post([cb, askId, l, strings, code, succeeded] {
                    // Success with no strings still gives a handle, to an empty array. Only a
                    // failure gives handle 0, so the caller has a record to release exactly when
                    // the status is 1.
                    SCHandle h = succeeded ? HandleTable::instance().add(strings->clone()) : 0;
                    cb(askId, l.c_str(), h, code, succeeded ? 1 : 0);
                });
        },
        [cb, askId, l] {
            // No answer came (not checked in, connection lost, timed out): no code from the service.
            if (cb) Client::instance().post([cb, askId, l] { cb(askId, l.c_str(), 0, -1, 0); });
        });
    SCW_GUARD_END("RedisCommandInvoke", )
}
