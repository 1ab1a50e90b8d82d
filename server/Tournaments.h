#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/Leaderboards.h"

namespace hm::server {

class Database;
class Statement;

struct LeagueRow {
    std::int32_t id = 0;
    std::int32_t rangeLimit = -1;
    std::string config;
};

// A configured tournament. It runs from startTime to endTime in periods of roomTimeSpan seconds
// laid back to back from startTime (one period for the whole run when the span is 0; the last
// one ends with the tournament). Players join a period in one of its leagues and land in a room
// of at most roomSize players (0: no limit) with a board of its own. A room's results go out
// timeBuffer seconds after its period ended; scores are taken until then.
struct TournamentRow {
    std::int64_t id = 0;
    std::string name;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::int64_t roomTimeSpan = 0;
    std::int32_t roomSize = 0;
    std::int32_t timeBuffer = 0;
    std::int64_t rewardExpiration = 0; // passed on to clients and in the result messages
    std::string resourceId;
    BoardDirection direction = BoardDirection::Descending;
    std::vector<LeagueRow> leagues;
    // Custom configuration values by key, in the order they were given.
    std::vector<std::pair<std::string, std::string>> config;

    // The period holding moment t: [start, end); none outside the tournament.
    std::optional<std::pair<std::int64_t, std::int64_t>> periodAt(std::int64_t t) const;
    const LeagueRow* league(std::int32_t leagueId) const;
    std::optional<std::string> configValue(const std::string& key) const;
};

struct RoomRow {
    std::int64_t roomId = 0;
    std::int64_t tournamentId = 0;
    std::int64_t periodStart = 0;
    std::int64_t periodEnd = 0;
    std::int32_t leagueId = 0;
    std::int64_t boardId = 0;
    bool settled = false;
};

class Tournaments {
public:
    static constexpr std::size_t kMaxLeagues = 32;
    static constexpr std::size_t kMaxConfigValues = 64;
    static constexpr std::size_t kMaxConfigKeyBytes = 64;
    static constexpr std::size_t kMaxConfigValueBytes = 4096;
    static constexpr std::size_t kMaxNameBytes = 256;
    static constexpr std::int64_t kLatestTime = 253402300799; // 9999-12-31T23:59:59Z
    static constexpr std::int32_t kMaxTimeBuffer = 86400;
    // Running tournaments looked through for a player's rooms.
    static constexpr std::size_t kMaxRunningScanned = 1000;

    Tournaments(Database& db, Leaderboards& boards) : db_(db), boards_(boards) {}

    // The problems with a definition ("" when none).
    static std::string validate(const TournamentRow& t);
    // Adds or replaces the definition; rooms already made keep their periods. The caller holds
    // the transaction (the definition and its leagues must land together).
    void put(const TournamentRow& t);
    // Drops the tournament with its rooms and their boards, without sending results. The caller
    // holds the transaction.
    bool remove(std::int64_t tournamentId);
    std::optional<TournamentRow> get(std::int64_t tournamentId);
    // Running now (start <= now < end), by start then id.
    std::vector<TournamentRow> current(std::int64_t now, std::size_t limit);
    // Starting after now, by start then id.
    std::vector<TournamentRow> future(std::int64_t now, std::size_t limit);

    // The account's room in the period that holds `now`.
    std::optional<RoomRow> membership(const TournamentRow& t, std::int64_t accountId, std::int64_t now);
    // The current tournaments in whose running period the account has a room.
    std::vector<std::pair<TournamentRow, RoomRow>> ofPlayer(std::int64_t accountId, std::int64_t now, std::size_t limit);
    // The account's room in the running period: the one it has, or a place in a room of that
    // league with room left (a new room and board when none has). The caller checks that the
    // tournament runs and has the league. Holds its own transaction.
    RoomRow join(const TournamentRow& t, std::int32_t leagueId, std::int64_t accountId, std::int64_t now);

    std::optional<RoomRow> roomOfBoard(std::int64_t boardId);
    bool isMember(std::int64_t roomId, std::int64_t accountId);
    // Rooms whose results are due (period end + buffer <= now) and not yet sent.
    std::vector<RoomRow> roomsDue(std::int64_t now, std::size_t limit);
    // True for the one caller that marks the room; false when another got there first.
    bool markSettled(std::int64_t roomId);
    // Ends the tournament's rooms of the period running at `now` at once (a developer's and the
    // tests' shortcut): their results become due now, so the next settling sends them. Rooms of
    // other periods and settled ones are left alone. The number of rooms ended.
    int endRunningRooms(std::int64_t tournamentId, std::int64_t now);

private:
    std::vector<TournamentRow> list(const char* where, std::int64_t now, std::size_t limit);
    TournamentRow read(Statement& st);
    std::optional<RoomRow> room(const char* where, std::int64_t a, std::int64_t b, std::int64_t c);

    Database& db_;
    Leaderboards& boards_;
};

} // namespace hm::server
