#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace hm::server {

class Database;

// Which end of a board leads: the highest scores (points, trophies) or the lowest (times).
enum class BoardDirection : int { Descending = 0, Ascending = 1 };

struct BoardRow {
    std::int64_t boardId = 0;
    BoardDirection direction = BoardDirection::Descending;
};

// One player's entry on a board. Positions count from 0; two equal scores rank in the order
// they were reached, so every entry has a position of its own and slices by position never
// overlap or leave gaps.
struct ScoreEntry {
    std::int64_t accountId = 0;
    std::int64_t value = 0;
    std::int64_t position = 0;
    std::int64_t updatedAt = 0;
};

struct ScoreSubmission {
    std::int64_t value = 0;        // the entry's value afterwards
    std::int64_t oldPosition = -1; // -1: no entry before
    std::int64_t newPosition = -1;
    std::int64_t timeStamp = 0;
    bool updated = false;          // the value changed
};

// Boards by id and the scores on them.
class Leaderboards {
public:
    // Boards that tournament rooms get are numbered from here on, away from the ids people give.
    static constexpr std::int64_t kFirstRoomBoardId = 1000000;
    static constexpr std::int64_t kMaxScore = 0xFFFFFFFFll;

    explicit Leaderboards(Database& db) : db_(db) {}

    // False when the id is taken.
    bool create(std::int64_t boardId, BoardDirection direction, std::int64_t now);
    // A board with the next free id at or above kFirstRoomBoardId.
    std::int64_t createNumbered(BoardDirection direction, std::int64_t now);
    bool remove(std::int64_t boardId);
    std::optional<BoardRow> board(std::int64_t boardId);
    std::int64_t size(std::int64_t boardId);

    // Replaces the entry's value (set) or adds to it (add, up to kMaxScore).
    ScoreSubmission submit(const BoardRow& board, std::int64_t accountId, std::int64_t value, bool add,
                           std::int64_t now);
    std::optional<ScoreEntry> entry(const BoardRow& board, std::int64_t accountId);
    // `count` entries from position `from` on.
    std::vector<ScoreEntry> range(const BoardRow& board, std::int64_t from, std::int64_t count);
    std::vector<ScoreEntry> atPositions(const BoardRow& board, const std::vector<std::int64_t>& positions);
    // The entries of these accounts that exist, by position.
    std::vector<ScoreEntry> ofAccounts(const BoardRow& board, const std::vector<std::int64_t>& accountIds);
    // Up to `count` entries whose values lie between `low` and `high` (both included), by position.
    std::vector<ScoreEntry> valueRange(const BoardRow& board, std::int64_t low, std::int64_t high, std::int64_t count);

private:
    std::int64_t positionOf(const BoardRow& board, std::int64_t value, std::int64_t seq);

    Database& db_;
};

} // namespace hm::server
