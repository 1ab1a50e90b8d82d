/*
 * Keeps tournaments, their leagues and the rooms players compete in as database rows, with a score
 * board created for each new room. A tournament's run is cut into periods; join places a player in
 * a room of the current period, and membership finds that room again by the period's start. Once a
 * room's end plus the tournament's buffer has passed, roomsDue lists it and markSettled lets one
 * caller claim it. TournamentRow and RoomRow are copies, so one read earlier does not follow later
 * changes to the tables.
 */
#include "server/Tournaments.h"

#include "engine/text/Json.h"
#include "engine/text/Utf8.h"
#include "server/Database.h"

namespace hm::server {
namespace {

// read() takes these columns by position, so the list and its indexes must change together. The
// trailing space lets callers append their WHERE clause directly.
const char* kColumns =
    "SELECT tournament_id, name, start_time, end_time, room_time_span, room_size, time_buffer, reward_expiration, "
    "resource_id, direction, config FROM tournaments ";
// Read by position in readRoom. roomsDue spells out the same columns with a table alias and has to
// be kept in the same order.
const char* kRoomColumns =
    "SELECT room_id, tournament_id, period_start, period_end, league_id, board_id, settled FROM tournament_rooms ";

RoomRow readRoom(Statement& st) {
    RoomRow r;
    r.roomId = st.columnInt(0);
    r.tournamentId = st.columnInt(1);
    r.periodStart = st.columnInt(2);
    r.periodEnd = st.columnInt(3);
    r.leagueId = static_cast<std::int32_t>(st.columnInt(4));
    r.boardId = st.columnInt(5);
    r.settled = st.columnInt(6) != 0;
    return r;
}

} // namespace

// Periods include their start and exclude their end, so neighbours never overlap. With start 1000,
// end 2000 and span 300, t = 1950 gives k = 3 and a begin of 1900; the full span would reach 2200,
// so the last period is cut to 1900 to 2000. A span of 0 makes the whole run one period.
std::optional<std::pair<std::int64_t, std::int64_t>> TournamentRow::periodAt(std::int64_t t) const {
    if (t < startTime || t >= endTime) return std::nullopt;
    if (roomTimeSpan <= 0) return std::make_pair(startTime, endTime);
    std::int64_t k = (t - startTime) / roomTimeSpan;
    std::int64_t begin = startTime + k * roomTimeSpan;
    std::int64_t end = begin + roomTimeSpan < endTime ? begin + roomTimeSpan : endTime;
    return std::make_pair(begin, end);
}

// The pointer leads into this row's own leagues vector: it is good only while the row lives and
// that vector is not changed. Null means the id is unknown.
const LeagueRow* TournamentRow::league(std::int32_t leagueId) const {
    for (const auto& l : leagues)
        if (l.id == leagueId) return &l;
    return nullptr;
}

std::optional<std::string> TournamentRow::configValue(const std::string& key) const {
    for (const auto& [k, v] : config)
        if (k == key) return v;
    return std::nullopt;
}

// Returns the first problem found as text, or an empty string when the row is acceptable. put
// writes what it is given without calling this, so the check has to come first.
std::string Tournaments::validate(const TournamentRow& t) {
    if (t.id <= 0 || t.id > 0x7FFFFFFF) return "the tournament id must be 1 to 2147483647";
    if (t.name.size() > kMaxNameBytes || !Utf8::isValid(t.name)) return "the name must be UTF-8 of at most 256 bytes";
    if (t.startTime < 0 || t.endTime <= t.startTime || t.endTime > kLatestTime)
        return "the end must come after the start, both between 1970 and 9999";
    if (t.roomTimeSpan < 0) return "the room time span cannot be negative";
    if (t.roomSize < 0) return "the room size cannot be negative";
    if (t.timeBuffer < 0 || t.timeBuffer > kMaxTimeBuffer) return "the time buffer must be 0 to 86400 seconds";
    if (t.resourceId.size() > kMaxConfigKeyBytes * 4 || !Utf8::isValid(t.resourceId)) return "the resource id is too long";
    if (t.leagues.empty()) return "a tournament needs at least one league";
    if (t.leagues.size() > kMaxLeagues) return "too many leagues";
    // Each entry is compared with those before it, which finds every duplicate pair once. The
    // count was checked above, so the quadratic cost stays bounded.
    for (std::size_t i = 0; i < t.leagues.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j)
            if (t.leagues[j].id == t.leagues[i].id) return "league ids must differ";
        if (t.leagues[i].config.size() > kMaxConfigValueBytes || !Utf8::isValid(t.leagues[i].config))
            return "a league configuration is too long";
    }
    if (t.config.size() > kMaxConfigValues) return "too many configuration values";
    for (std::size_t i = 0; i < t.config.size(); ++i) {
        const auto& [k, v] = t.config[i];
        if (k.empty() || k.size() > kMaxConfigKeyBytes || !Utf8::isValid(k)) return "a configuration key is empty or too long";
        if (v.size() > kMaxConfigValueBytes || !Utf8::isValid(v)) return "a configuration value is too long";
        for (std::size_t j = 0; j < i; ++j)
            if (t.config[j].first == k) return "configuration key \"" + k + "\" is given twice";
    }
    return {};
}

// Opens no transaction of its own: the tournament row, the clearing of its leagues and the new
// league rows are separate writes, and they land together only if the caller holds one. An
// existing id is updated in place, which leaves its rooms as they are, including period bounds
// worked out from the former times.
void Tournaments::put(const TournamentRow& t) {
    JsonValue config = JsonValue::object();
    for (const auto& [k, v] : t.config) config[k] = v;
    Statement st(db_,
                 "INSERT INTO tournaments(tournament_id, name, start_time, end_time, room_time_span, room_size, "
                 "time_buffer, reward_expiration, resource_id, direction, config) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                 "ON CONFLICT(tournament_id) DO UPDATE SET name = excluded.name, start_time = excluded.start_time, "
                 "end_time = excluded.end_time, room_time_span = excluded.room_time_span, room_size = excluded.room_size, "
                 "time_buffer = excluded.time_buffer, reward_expiration = excluded.reward_expiration, "
                 "resource_id = excluded.resource_id, direction = excluded.direction, config = excluded.config");
    st.bind(1, t.id).bind(2, t.name).bind(3, t.startTime).bind(4, t.endTime).bind(5, t.roomTimeSpan)
        .bind(6, static_cast<std::int64_t>(t.roomSize)).bind(7, static_cast<std::int64_t>(t.timeBuffer))
        .bind(8, t.rewardExpiration).bind(9, t.resourceId).bind(10, static_cast<std::int64_t>(t.direction))
        .bind(11, Json::dump(config));
    st.run();
    // The leagues are replaced as a whole, so one left out of the new row disappears. The position
    // in the vector is stored as league_index, which lets read() return them in the same order.
    Statement clear(db_, "DELETE FROM tournament_leagues WHERE tournament_id = ?");
    clear.bind(1, t.id).run();
    Statement league(db_, "INSERT INTO tournament_leagues(tournament_id, league_index, league_id, range_limit, config) "
                          "VALUES(?, ?, ?, ?, ?)");
    for (std::size_t i = 0; i < t.leagues.size(); ++i) {
        // The one prepared statement is used for each league and must be reset before it can take
        // new values.
        league.reset();
        league.bind(1, t.id).bind(2, static_cast<std::int64_t>(i)).bind(3, t.leagues[i].id)
            .bind(4, t.leagues[i].rangeLimit).bind(5, t.leagues[i].config).run();
    }
}

bool Tournaments::remove(std::int64_t tournamentId) {
    // The board ids are gathered before the delete, while the rooms that name them can still be
    // read. The inner block ends that query before the delete runs.
    std::vector<std::int64_t> boards;
    {
        Statement st(db_, "SELECT board_id FROM tournament_rooms WHERE tournament_id = ?");
        st.bind(1, tournamentId);
        while (st.step()) boards.push_back(st.columnInt(0));
    }
    Statement st(db_, "DELETE FROM tournaments WHERE tournament_id = ?");
    st.bind(1, tournamentId).run();
    // Read straight after the delete, because removing the boards may run statements that change
    // the count.
    bool removed = db_.changes() > 0;
    for (std::int64_t b : boards) boards_.remove(b);
    return removed;
}

// Expects a statement already stepped onto a row selected with kColumns. It runs a second query
// for the leagues while the caller's statement stays on its row, so list() issues one extra query
// per tournament.
TournamentRow Tournaments::read(Statement& st) {
    TournamentRow t;
    t.id = st.columnInt(0);
    t.name = st.columnText(1);
    t.startTime = st.columnInt(2);
    t.endTime = st.columnInt(3);
    t.roomTimeSpan = st.columnInt(4);
    t.roomSize = static_cast<std::int32_t>(st.columnInt(5));
    t.timeBuffer = static_cast<std::int32_t>(st.columnInt(6));
    t.rewardExpiration = st.columnInt(7);
    t.resourceId = st.columnText(8);
    t.direction = st.columnInt(9) == 1 ? BoardDirection::Ascending : BoardDirection::Descending;
    // Stored text that does not parse, or is not an object, leaves config empty, and values that
    // are not strings are passed over; neither fails the read.
    if (auto config = Json::parse(st.columnText(10)); config && config->is_object())
        for (auto it = config->begin(); it != config->end(); ++it)
            if (it.value().is_string()) t.config.emplace_back(it.key(), it.value().get<std::string>());
    Statement leagues(db_, "SELECT league_id, range_limit, config FROM tournament_leagues WHERE tournament_id = ? "
                           "ORDER BY league_index");
    leagues.bind(1, t.id);
    while (leagues.step())
        t.leagues.push_back({static_cast<std::int32_t>(leagues.columnInt(0)),
                             static_cast<std::int32_t>(leagues.columnInt(1)), leagues.columnText(2)});
    return t;
}

std::optional<TournamentRow> Tournaments::get(std::int64_t tournamentId) {
    Statement st(db_, std::string(kColumns) + "WHERE tournament_id = ?");
    st.bind(1, tournamentId);
    if (!st.step()) return std::nullopt;
    return read(st);
}

// The clause must refer to the time as ?1 and use no higher number: the plain ? of LIMIT takes the
// next free number, which has to be 2 to match the bind below. The id in the ordering settles ties
// between equal start times.
std::vector<TournamentRow> Tournaments::list(const char* where, std::int64_t now, std::size_t limit) {
    Statement st(db_, std::string(kColumns) + where + " ORDER BY start_time, tournament_id LIMIT ?");
    st.bind(1, now).bind(2, static_cast<std::int64_t>(limit));
    std::vector<TournamentRow> out;
    while (st.step()) out.push_back(read(st));
    return out;
}

std::vector<TournamentRow> Tournaments::current(std::int64_t now, std::size_t limit) {
    // Bound twice: "?1" names the same value.
    return list("WHERE start_time <= ?1 AND end_time > ?1", now, limit);
}

// Strictly later than now: a tournament that starts at this very second is already in current(),
// so none is listed in both.
std::vector<TournamentRow> Tournaments::future(std::int64_t now, std::size_t limit) {
    return list("WHERE start_time > ?1", now, limit);
}

// The clause must use ?1, ?2 and ?3 for a, b and c. Only the first matching row is returned.
std::optional<RoomRow> Tournaments::room(const char* where, std::int64_t a, std::int64_t b, std::int64_t c) {
    Statement st(db_, std::string(kRoomColumns) + where);
    st.bind(1, a).bind(2, b).bind(3, c);
    if (!st.step()) return std::nullopt;
    return readRoom(st);
}

// Looks for the exact start of the period that contains now, so a room from an earlier period does
// not count and the player can join anew in each one. Outside the run there is no period and so no
// membership.
std::optional<RoomRow> Tournaments::membership(const TournamentRow& t, std::int64_t accountId, std::int64_t now) {
    auto period = t.periodAt(now);
    if (!period) return std::nullopt;
    return room("WHERE tournament_id = ?1 AND period_start = ?2 AND room_id IN "
                "(SELECT room_id FROM tournament_members WHERE account_id = ?3)",
                t.id, period->first, accountId);
}

// Checks the running tournaments one by one, in order of start time, and stops at limit rooms.
// Tournaments beyond the first kMaxRunningScanned are not looked at, even if the player is in one.
std::vector<std::pair<TournamentRow, RoomRow>> Tournaments::ofPlayer(std::int64_t accountId, std::int64_t now,
                                                                     std::size_t limit) {
    std::vector<std::pair<TournamentRow, RoomRow>> out;
    for (auto& t : current(now, kMaxRunningScanned)) {
        if (out.size() >= limit) break;
        if (auto r = membership(t, accountId, now)) out.emplace_back(std::move(t), *r);
    }
    return out;
}

// Joining twice in one period returns the room already held, even when another leagueId is asked
// for. leagueId is not checked against the tournament's leagues here, so callers do that first.
// Calling outside the run throws.
RoomRow Tournaments::join(const TournamentRow& t, std::int32_t leagueId, std::int64_t accountId, std::int64_t now) {
    // The membership check, the choice of room and the insert share one transaction, so that no
    // other writer can fill the last place or add the same player in between.
    Transaction tx(db_);
    if (auto existing = membership(t, accountId, now)) {
        tx.commit();
        return *existing;
    }
    auto period = t.periodAt(now);
    if (!period) throw DatabaseError("join outside the tournament's run");
    std::optional<RoomRow> target;
    {
        // Picks the oldest unsettled room of the league with a free place. A room size of 0 means
        // no limit; with a size of 50, a room of 49 members still matches and one of 50 does not.
        Statement st(db_, std::string(kRoomColumns) +
                              "WHERE tournament_id = ? AND period_start = ? AND league_id = ? AND settled = 0 "
                              "AND (? = 0 OR (SELECT COUNT(*) FROM tournament_members m WHERE m.room_id = "
                              "tournament_rooms.room_id) < ?) ORDER BY room_id LIMIT 1");
        st.bind(1, t.id).bind(2, period->first).bind(3, leagueId).bind(4, static_cast<std::int64_t>(t.roomSize))
            .bind(5, static_cast<std::int64_t>(t.roomSize));
        if (st.step()) target = readRoom(st);
    }
    if (!target) {
        RoomRow r;
        r.tournamentId = t.id;
        r.periodStart = period->first;
        r.periodEnd = period->second;
        r.leagueId = leagueId;
        // The board comes first because the room row stores its id. Both are made inside the
        // transaction, along with the first member.
        r.boardId = boards_.createNumbered(t.direction, now);
        Statement st(db_, "INSERT INTO tournament_rooms(tournament_id, period_start, period_end, league_id, board_id) "
                          "VALUES(?, ?, ?, ?, ?)");
        st.bind(1, r.tournamentId).bind(2, r.periodStart).bind(3, r.periodEnd).bind(4, r.leagueId).bind(5, r.boardId).run();
        // Must be read before the member insert below, which would replace the last row id.
        r.roomId = db_.lastInsertRowId();
        target = r;
    }
    Statement member(db_, "INSERT INTO tournament_members(room_id, account_id, joined_at) VALUES(?, ?, ?)");
    member.bind(1, target->roomId).bind(2, accountId).bind(3, now).run();
    tx.commit();
    return *target;
}

std::optional<RoomRow> Tournaments::roomOfBoard(std::int64_t boardId) {
    Statement st(db_, std::string(kRoomColumns) + "WHERE board_id = ?");
    st.bind(1, boardId);
    if (!st.step()) return std::nullopt;
    return readRoom(st);
}

bool Tournaments::isMember(std::int64_t roomId, std::int64_t accountId) {
    Statement st(db_, "SELECT 1 FROM tournament_members WHERE room_id = ? AND account_id = ?");
    st.bind(1, roomId).bind(2, accountId);
    return st.step();
}

// A room is due when its end plus the tournament's buffer has been reached: an end of 2000 with a
// buffer of 60 is due from 2060 on. The buffer comes from the tournament's current row, so
// changing it also moves rooms that already exist. The longest overdue come first, so a small
// limit does not starve them.
std::vector<RoomRow> Tournaments::roomsDue(std::int64_t now, std::size_t limit) {
    Statement st(db_, "SELECT r.room_id, r.tournament_id, r.period_start, r.period_end, r.league_id, r.board_id, r.settled "
                      "FROM tournament_rooms r JOIN tournaments t ON t.tournament_id = r.tournament_id "
                      "WHERE r.settled = 0 AND r.period_end + t.time_buffer <= ? ORDER BY r.period_end, r.room_id LIMIT ?");
    st.bind(1, now).bind(2, static_cast<std::int64_t>(limit));
    std::vector<RoomRow> out;
    while (st.step()) out.push_back(readRoom(st));
    return out;
}

// The settled = 0 condition makes this a claim: the first call changes the row and returns true,
// and a later one returns false, so a room's results need not go out twice.
bool Tournaments::markSettled(std::int64_t roomId) {
    Statement st(db_, "UPDATE tournament_rooms SET settled = 1 WHERE room_id = ? AND settled = 0");
    st.bind(1, roomId).run();
    return db_.changes() > 0;
}

// Touches only rooms of the period that contains now; earlier ones still waiting to be settled
// keep their end. Returns how many rooms were changed, 0 when the tournament is unknown or not
// running.
int Tournaments::endRunningRooms(std::int64_t tournamentId, std::int64_t now) {
    auto t = get(tournamentId);
    if (!t) return 0;
    auto period = t->periodAt(now);
    if (!period) return 0;
    // The room's end moves back so that end + buffer is now: scores are refused from here on and
    // the results go out with the next settling, exactly as for a period that ran its course.
    Statement st(db_, "UPDATE tournament_rooms SET period_end = ? WHERE tournament_id = ? AND period_start = ? "
                      "AND settled = 0");
    // At now = 5000 with a buffer of 60 the end becomes 4940, and 4940 + 60 <= 5000 makes the room
    // due at once in roomsDue. period_start stays as it was, so membership still finds the room.
    st.bind(1, now - t->timeBuffer).bind(2, tournamentId).bind(3, period->first).run();
    return db_.changes();
}

} // namespace hm::server
