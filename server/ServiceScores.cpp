// The score and tournament requests of Service.

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "server/Database.h"
#include "server/RankedBoard.h"
#include "server/Protocol.h"
#include "server/Service.h"
#include "server/ServiceHelpers.h"

namespace hm::server {
namespace {

using P = Protocol;
using service_detail::withError;

// A decimal number given as text or as a number.
std::optional<std::int64_t> numberOf(const JsonValue& j) {
    if (j.is_string()) {
        std::string t = j.get<std::string>();
        // Only '-' counts as a sign: "+5", " 5", "-" and the empty text are all refused.
        bool negative = !t.empty() && t[0] == '-';
        std::string digits = negative ? t.substr(1) : t;
        // Ten digits are enough for any 32-bit value and can't overflow stoll. The limit counts
        // characters, not size, so "00000000005" with its eleven digits is refused, while
        // "9999999999" passes although it exceeds 32 bits; callers must check the range
        // themselves.
        if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        std::int64_t v = std::stoll(digits);
        return negative ? -v : v;
    }
    std::int64_t v = 0;
    // A JSON number isn't held to ten digits, which is one more reason for callers to bound the
    // result.
    if (!json_detail::readInteger(j, v)) return std::nullopt;
    return v;
}

std::optional<std::int64_t> readNumber(const JsonValue& req, const char* key) {
    auto it = req.find(key);
    if (it == req.end()) return std::nullopt;
    return numberOf(*it);
}

bool fitsInt32(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

// One parsed entry of a score fetch. The kind decides which members count: "range" uses from and
// count, "positions" uses positions, "scoresRange" uses from, to and count, while "player" and
// "friends" need only boards. Note that from is a position in a range but a score value in a
// scoresRange.
struct SubRequest {
    std::int64_t id = 0;
    std::string kind;
    std::vector<std::int64_t> boards;
    std::int64_t from = 0, count = 0, to = 0;
    std::vector<std::int64_t> positions;
};

// Returns the reason for a refusal, or none on success, so a result that holds a value means
// failure. After a refusal out may be partly filled and must be dropped.
std::optional<std::string> readSubRequest(const JsonValue& j, SubRequest& out) {
    if (!j.is_object()) return "a score request is an object";
    auto id = P::readInt64(j, "id");
    if (!id || *id < 0 || *id > 255) return "a score request's id is 0 to 255";
    out.id = *id;
    // A missing kind becomes empty text, which matches no branch below and ends as an unknown
    // kind.
    out.kind = P::readString(j, "kind").value_or("");
    // An empty list of boards is accepted; the request then gets a response with no boards in it.
    auto boards = j.find("boards");
    if (boards == j.end() || !boards->is_array() || boards->size() > P::kMaxBoardsPerSubRequest)
        return "a score request names a short list of boards";
    for (const auto& b : *boards) {
        std::int64_t v = 0;
        if (!json_detail::readInteger(b, v) || !fitsInt32(v)) return "a board id is a 32-bit number";
        out.boards.push_back(v);
    }
    // Positions and counts of this kind, like the list of "positions", may come as text or as
    // numbers: "20" and 20 read the same.
    if (out.kind == "range") {
        auto from = readNumber(j, "from");
        auto count = readNumber(j, "count");
        if (!from || !count || *from < 0 || *count < 0 || !fitsInt32(*from))
            return "a range request needs a first position and a count of 0 or more";
        // Bounding count here keeps it small and not negative, which the cast to size_t and the
        // row total in opGetScores rely on. A count of 0 is valid.
        if (*count > static_cast<std::int64_t>(P::kMaxScoreRows)) return "too many rows asked for";
        out.from = *from;
        out.count = *count;
    } else if (out.kind == "positions") {
        auto positions = j.find("positions");
        if (positions == j.end() || !positions->is_array() || positions->size() > P::kMaxScoreRows)
            return "a positions request needs a short list of positions";
        for (const auto& p : *positions) {
            auto v = numberOf(p);
            if (!v || *v < 0 || !fitsInt32(*v)) return "a position is a number of 0 or more";
            out.positions.push_back(*v);
        }
    } else if (out.kind == "scoresRange") {
        auto from = P::readInt64(j, "from");
        auto to = P::readInt64(j, "to");
        auto count = P::readInt64(j, "count");
        // from and to are score values, so they may be negative, and either may be the larger one:
        // opGetScores puts them in order.
        if (!from || !to || !count || !fitsInt32(*from) || !fitsInt32(*to) || *count < 0)
            return "a scores range request needs from, to and count as 32-bit numbers";
        if (*count > static_cast<std::int64_t>(P::kMaxScoreRows)) return "too many rows asked for";
        out.from = *from;
        out.to = *to;
        out.count = *count;
    } else if (out.kind != "player" && out.kind != "friends") {
        return "unknown score request kind";
    }
    return std::nullopt;
}

} // namespace

// Works in two passes: the first checks each score and keeps its board, the second writes them all
// in one transaction. Checks that can refuse the request belong in the first pass.
JsonValue Service::opSubmitScores(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    // One handler serves more than one operation: "add_scores" asks submit to add, any other op
    // name doesn't.
    bool add = P::readString(req, "op").value_or("") == "add_scores";
    auto list = req.find("scores");
    if (list == req.end() || !list->is_array() || list->size() > P::kMaxScoresPerRequest)
        return withError(id, P::kErrBadRequest, "scores must be a short list of {boardKey, value}");
    // Keeps the row found while checking, so the writing pass needs no second lookup.
    struct Item {
        BoardRow board;
        std::int64_t value;
    };
    std::vector<Item> items;
    // Every score is checked before any is written: a request lands whole or not at all.
    for (const auto& s : *list) {
        auto key = P::readUInt32(s, "boardKey");
        auto value = P::readUInt32(s, "value");
        if (!key || !value) return withError(id, P::kErrBadRequest, "a score is {boardKey, value}, both unsigned 32-bit");
        auto board = boards_->board(*key);
        if (!board) {
            // Errors about one score name its boardKey, so that the client can tell which entry
            // stopped the whole request.
            JsonValue r = withError(id, P::kErrNotFound, "no such board");
            r["boardKey"] = *key;
            return r;
        }
        // A board that belongs to no tournament room skips the membership and time checks.
        if (auto room = tournaments_->roomOfBoard(*key)) {
            auto t = tournaments_->get(room->tournamentId);
            // Scores are taken for timeBuffer seconds after the period ends: with periodEnd 1000
            // and a timeBuffer of 60, one at 1059 is accepted and one at 1060 refused. When the
            // tournament can't be found the buffer counts as 0.
            std::int64_t closes = room->periodEnd + (t ? t->timeBuffer : 0);
            if (!tournaments_->isMember(room->roomId, account.accountId)) {
                JsonValue r = withError(id, P::kErrForbidden, "only the players of a tournament room score on its board");
                r["boardKey"] = *key;
                return r;
            }
            // A settled room takes no more scores, even inside its period or buffer.
            if (room->settled || now() < room->periodStart || now() >= closes) {
                JsonValue r = withError(id, P::kErrInvalid, "the tournament room has closed");
                r["boardKey"] = *key;
                return r;
            }
        }
        items.push_back({*board, *value});
    }
    JsonValue results = JsonValue::array();
    {
        Transaction tx(*db_);
        // The list may name a board twice. Its items are then applied in the order given, the
        // later one on top of the earlier, and each has its own entry in the reply.
        for (const auto& item : items) {
            ScoreSubmission s = boards_->submit(item.board, account.accountId, item.value, add, now());
            JsonValue e = JsonValue::object();
            e["boardKey"] = item.board.boardId;
            e["value"] = s.value;
            e["newPosition"] = s.newPosition;
            e["oldPosition"] = s.oldPosition;
            e["timeStamp"] = s.timeStamp;
            e["updated"] = s.updated;
            e["isOk"] = true;
            results.push_back(std::move(e));
        }
        tx.commit();
    }
    JsonValue r = P::okReply(id);
    r["scores"] = std::move(results);
    return r;
}

// Runs in stages: parse all requests, add up what they would read, refuse a fetch over the limits,
// then open the boards and build the answers. The order keeps an oversized fetch from touching a
// board.
JsonValue Service::opGetScores(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    auto list = req.find("requests");
    if (list == req.end() || !list->is_array() || list->size() > P::kMaxScoreSubRequests)
        return withError(id, P::kErrBadRequest, "requests must be a short list of score requests");
    std::vector<SubRequest> subs;
    for (const auto& j : *list) {
        SubRequest s;
        // One malformed request refuses the whole fetch, so a reply never covers just part of what
        // was asked.
        if (auto why = readSubRequest(j, s)) return withError(id, P::kErrBadRequest, *why);
        subs.push_back(std::move(s));
    }
    // What the whole fetch asks is bounded before any board is read, so that one request cannot
    // keep the service from everyone else.
    bool wantsFriends = std::any_of(subs.begin(), subs.end(), [](const SubRequest& s) { return s.kind == "friends"; });
    std::vector<std::int64_t> friendsAndSelf;
    // The friends list is fetched once for all requests, and only when one needs it. The caller is
    // added so that a "friends" answer can show the player among them.
    if (wantsFriends) {
        friendsAndSelf = friends_->of(account.accountId);
        friendsAndSelf.push_back(account.accountId);
    }
    std::map<std::int64_t, RankedBoard> boards;
    std::size_t rows = 0;
    for (const auto& s : subs) {
        // Counts the most rows a request can ask per board, whether or not the boards exist. A
        // range with count 50 on 3 boards adds 150, and a "player" request on 2 boards adds 2, for
        // a total of 152.
        std::size_t each = s.kind == "range" || s.kind == "scoresRange" ? static_cast<std::size_t>(s.count)
                           : s.kind == "positions"                      ? s.positions.size()
                           : s.kind == "friends"                        ? friendsAndSelf.size()
                                                                        : 1;
        rows += each * s.boards.size();
        // Only makes a place for the board, without opening it. Requests that name the same board
        // share one RankedBoard, so it counts once towards the board limit, though its rows count
        // for each request.
        for (std::int64_t b : s.boards) boards.try_emplace(b);
    }
    if (boards.size() > P::kMaxBoardsPerScoresRequest)
        return withError(id, P::kErrTooLarge,
                         "a score fetch names at most " + std::to_string(P::kMaxBoardsPerScoresRequest) + " boards");
    if (rows > P::kMaxScoreRowsPerRequest)
        return withError(id, P::kErrTooLarge,
                         "a score fetch asks at most " + std::to_string(P::kMaxScoreRowsPerRequest) + " rows in all");
    // Both limits have passed, so each distinct board is now opened once, however many requests
    // use it.
    for (auto& [boardId, ranked] : boards) ranked.open(*boards_, boardId);

    std::set<std::int64_t> seenAccounts;
    JsonValue responses = JsonValue::array();
    for (const auto& s : subs) {
        JsonValue boardList = JsonValue::array();
        for (std::int64_t boardId : s.boards) {
            // at() can't fail here: the counting loop made a place for every board id of every
            // request.
            RankedBoard& ranked = boards.at(boardId);
            if (!ranked.exists()) continue; // a board that does not exist has no entries to show
            std::vector<ScoreEntry> entries;
            if (s.kind == "range") entries = ranked.range(s.from, s.count);
            else if (s.kind == "player") {
                // A player without an entry leaves the list empty; the board itself still appears
                // in the answer with its size and direction.
                if (auto e = ranked.entry(account.accountId)) entries.push_back(*e);
            } else if (s.kind == "positions") entries = ranked.atPositions(s.positions);
            else if (s.kind == "friends") entries = ranked.ofAccounts(friendsAndSelf);
            else if (s.kind == "scoresRange")
                entries = ranked.valueRange(std::min(s.from, s.to), std::max(s.from, s.to), s.count);
            JsonValue players = JsonValue::array();
            for (const auto& e : entries) {
                JsonValue p = JsonValue::object();
                p["accountId"] = e.accountId;
                p["position"] = e.position;
                p["score"] = e.value;
                p["timeStamp"] = e.updatedAt;
                players.push_back(std::move(p));
                // Collects each account once, even when it shows up on several boards, for the
                // players list at the end.
                seenAccounts.insert(e.accountId);
            }
            JsonValue b = JsonValue::object();
            b["boardKey"] = boardId;
            b["size"] = ranked.size();
            b["direction"] = static_cast<int>(ranked.row().direction);
            b["players"] = std::move(players);
            boardList.push_back(std::move(b));
        }
        JsonValue response = JsonValue::object();
        // The client's own id ties an answer to its request. Ids aren't checked for duplicates,
        // but the responses keep the order of the requests.
        response["id"] = s.id;
        response["boards"] = std::move(boardList);
        responses.push_back(std::move(response));
    }
    JsonValue players = JsonValue::array();
    // Score rows carry just an accountId; the players behind them are sent once, beside the
    // responses, in the form others may see.
    for (const auto& row : store_->accounts({seenAccounts.begin(), seenAccounts.end()}))
        players.push_back(playerJson(row, false));
    JsonValue r = P::okReply(id);
    r["responses"] = std::move(responses);
    r["players"] = std::move(players);
    return r;
}

// Describes a tournament as one player sees it: room is the player's room, or none if there is no
// such room, in which case the room, league and board ids are all -1.
JsonValue Service::tournamentJson(const TournamentRow& t, const std::optional<RoomRow>& room) {
    JsonValue j = JsonValue::object();
    j["id"] = t.id;
    j["roomId"] = room ? room->roomId : -1;
    j["leagueId"] = room ? room->leagueId : -1;
    // Negative while the player has no board in the running period: the client then joins.
    j["boardId"] = room ? room->boardId : -1;
    j["name"] = t.name;
    j["startTime"] = t.startTime;
    j["endTime"] = t.endTime;
    // A room brings its own period. Without one, the period at the current time is shown, or for a
    // tournament that hasn't begun the one at its start: with now at 500 and startTime 800, it
    // looks up 800. If there is no period, both times are sent as 0.
    auto period = room ? std::make_optional(std::make_pair(room->periodStart, room->periodEnd))
                       : t.periodAt(std::max(now(), t.startTime));
    j["roomStartTime"] = period ? period->first : 0;
    j["roomEndTime"] = period ? period->second : 0;
    // Without a room time span the room lasts as long as the tournament: from 1000 to 4600 gives
    // 3600.
    j["roomTimeSpan"] = t.roomTimeSpan > 0 ? t.roomTimeSpan : t.endTime - t.startTime;
    j["roomSize"] = t.roomSize;
    j["timeBuffer"] = t.timeBuffer;
    j["rewardExpirationDate"] = t.rewardExpiration;
    j["resourceId"] = t.resourceId;
    JsonValue leagues = JsonValue::array();
    for (const auto& l : t.leagues) {
        JsonValue e = JsonValue::object();
        e["id"] = l.id;
        e["rangeLimit"] = l.rangeLimit;
        e["config"] = l.config;
        leagues.push_back(std::move(e));
    }
    j["leagues"] = std::move(leagues);
    JsonValue config = JsonValue::object();
    for (const auto& [k, v] : t.config) config[k] = v;
    j["config"] = std::move(config);
    return j;
}

JsonValue Service::opGetTournament(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    auto tid = P::readInt64(req, "tournamentId");
    if (!tid) return withError(id, P::kErrBadRequest, "get_tournament needs a tournamentId");
    auto t = tournaments_->get(*tid);
    if (!t) return withError(id, P::kErrNotFound, "no such tournament");
    JsonValue r = P::okReply(id);
    // Not having joined is no error: membership then gives no room and the reply shows ids of -1.
    r["tournament"] = tournamentJson(*t, tournaments_->membership(*t, account.accountId, now()));
    return r;
}

JsonValue Service::opListTournaments(Session& session, std::uint32_t id, const JsonValue&) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    JsonValue list = JsonValue::array();
    // Membership is looked up per tournament, so joined and not yet joined ones stand in the same
    // list, told apart by their room ids.
    for (const auto& t : tournaments_->current(now(), P::kMaxTournamentsListed))
        list.push_back(tournamentJson(t, tournaments_->membership(t, account.accountId, now())));
    JsonValue r = P::okReply(id);
    r["tournaments"] = std::move(list);
    return r;
}

JsonValue Service::opListFutureTournaments(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    auto amount = P::readInt64(req, "amount");
    if (!amount) return withError(id, P::kErrBadRequest, "list_future_tournaments needs an amount");
    // The sign is tested before the cast: -1 turned into a size_t would be huge and come out as
    // the full list instead of an empty one.
    std::size_t limit = *amount <= 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(*amount), P::kMaxTournamentsListed);
    JsonValue list = JsonValue::array();
    // A limit of 0 skips the query and answers with an empty list. The tournaments are described
    // without a room, so their ids read -1.
    if (limit > 0)
        for (const auto& t : tournaments_->future(now(), limit)) list.push_back(tournamentJson(t, std::nullopt));
    JsonValue r = P::okReply(id);
    r["tournaments"] = std::move(list);
    return r;
}

JsonValue Service::opGetPlayerTournaments(Session& session, std::uint32_t id, const JsonValue&) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    JsonValue list = JsonValue::array();
    // ofPlayer delivers the room along with each tournament, so no separate membership lookup is
    // needed.
    for (const auto& [t, room] : tournaments_->ofPlayer(account.accountId, now(), P::kMaxTournamentsListed))
        list.push_back(tournamentJson(t, room));
    JsonValue r = P::okReply(id);
    r["tournaments"] = std::move(list);
    return r;
}

JsonValue Service::opJoinTournament(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    auto tid = P::readInt64(req, "tournamentId");
    auto lid = P::readInt64(req, "leagueId");
    // The league id must fit 32 bits before it is cast below; otherwise 4294967298 would be taken
    // for league 2.
    if (!tid || !lid || !fitsInt32(*lid)) return withError(id, P::kErrBadRequest, "join_tournament needs a tournamentId and a leagueId");
    auto t = tournaments_->get(*tid);
    if (!t) return withError(id, P::kErrNotFound, "no such tournament");
    // Checked before membership is looked up, so outside a running period even a player who joined
    // earlier gets this error.
    if (!t->periodAt(now())) return withError(id, P::kErrInvalid, "the tournament is not running");
    auto existing = tournaments_->membership(*t, account.accountId, now());
    // The league matters only to a newcomer. A player who already has a room may repeat the
    // request with another league id, even an unknown one, and gets the existing room back, which
    // makes a retry after a lost reply harmless.
    if (!existing && !t->league(static_cast<std::int32_t>(*lid)))
        return withError(id, P::kErrInvalid, "the tournament has no such league");
    // A player already in the running period keeps the room (and league) joined first.
    RoomRow room = existing ? *existing : tournaments_->join(*t, static_cast<std::int32_t>(*lid), account.accountId, now());
    JsonValue r = P::okReply(id);
    r["tournament"] = tournamentJson(*t, room);
    return r;
}

} // namespace hm::server
