/*
 * Ranks the scores of a board by value, with seq, a number renewed whenever an entry's value
 * changes, settling ties in favour of the earlier. No position is stored: it is counted on demand
 * or follows from reading rows in rank order. Callers pass a BoardRow, as board returns it,
 * because its direction picks the sort order. submit reads the old entry, writes the new value and
 * counts again, so its two positions describe the board before and after the write.
 */
#include "server/Leaderboards.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "server/Database.h"

namespace hm::server {
namespace {

// seq rises in both directions, so the earlier of two equal scores leads on either kind of board.
// This must agree with the comparisons in positionOf, or listed and counted positions would
// differ.
const char* order(const BoardRow& b) {
    return b.direction == BoardDirection::Ascending ? " ORDER BY value ASC, seq ASC" : " ORDER BY value DESC, seq ASC";
}

} // namespace

bool Leaderboards::create(std::int64_t boardId, BoardDirection direction, std::int64_t now) {
    Statement st(db_, "INSERT OR IGNORE INTO boards(board_id, direction, created_at) VALUES(?, ?, ?)");
    st.bind(1, boardId).bind(2, static_cast<std::int64_t>(direction)).bind(3, now).run();
    return db_.changes() > 0;
}

std::int64_t Leaderboards::createNumbered(BoardDirection direction, std::int64_t now) {
    // Takes one above the highest id, but nothing below kFirstRoomBoardId: with 5 as the highest,
    // MAX(5, 999999) + 1 gives 1000000; with 1000007 it gives 1000008.
    Statement st(db_, "INSERT INTO boards(board_id, direction, created_at) "
                      "VALUES((SELECT MAX(COALESCE(MAX(board_id), 0), ?) + 1 FROM boards), ?, ?)");
    st.bind(1, kFirstRoomBoardId - 1).bind(2, static_cast<std::int64_t>(direction)).bind(3, now).run();
    return db_.lastInsertRowId();
}

bool Leaderboards::remove(std::int64_t boardId) {
    Statement st(db_, "DELETE FROM boards WHERE board_id = ?");
    st.bind(1, boardId).run();
    return db_.changes() > 0;
}

std::optional<BoardRow> Leaderboards::board(std::int64_t boardId) {
    Statement st(db_, "SELECT board_id, direction FROM boards WHERE board_id = ?");
    st.bind(1, boardId);
    if (!st.step()) return std::nullopt;
    // Only a stored 1 reads as Ascending; any other number falls back to Descending.
    return BoardRow{st.columnInt(0), st.columnInt(1) == 1 ? BoardDirection::Ascending : BoardDirection::Descending};
}

std::int64_t Leaderboards::size(std::int64_t boardId) {
    Statement st(db_, "SELECT COUNT(*) FROM scores WHERE board_id = ?");
    st.bind(1, boardId);
    return st.step() ? st.columnInt(0) : 0;
}

// Counts the entries ahead of this value and seq. On a descending board holding 70 (seq 2), 50
// (seq 1) and 50 (seq 3), the last has one higher value and one earlier equal ahead of it, so its
// position is 1 + 1 = 2.
std::int64_t Leaderboards::positionOf(const BoardRow& board, std::int64_t value, std::int64_t seq) {
    // Two counts over ranges of the rank index, rather than one over the whole board.
    Statement st(db_, board.direction == BoardDirection::Ascending
                          ? "SELECT (SELECT COUNT(*) FROM scores WHERE board_id = ?1 AND value < ?2) + "
                            "(SELECT COUNT(*) FROM scores WHERE board_id = ?1 AND value = ?2 AND seq < ?3)"
                          : "SELECT (SELECT COUNT(*) FROM scores WHERE board_id = ?1 AND value > ?2) + "
                            "(SELECT COUNT(*) FROM scores WHERE board_id = ?1 AND value = ?2 AND seq < ?3)");
    st.bind(1, board.boardId).bind(2, value).bind(3, seq);
    return st.step() ? st.columnInt(0) : 0;
}

std::optional<ScoreEntry> Leaderboards::entry(const BoardRow& board, std::int64_t accountId) {
    Statement st(db_, "SELECT value, seq, updated_at FROM scores WHERE board_id = ? AND account_id = ?");
    st.bind(1, board.boardId).bind(2, accountId);
    if (!st.step()) return std::nullopt;
    std::int64_t value = st.columnInt(0), seq = st.columnInt(1), updated = st.columnInt(2);
    return ScoreEntry{accountId, value, positionOf(board, value, seq), updated};
}

ScoreSubmission Leaderboards::submit(const BoardRow& board, std::int64_t accountId, std::int64_t value, bool add,
                                     std::int64_t now) {
    ScoreSubmission out;
    auto before = entry(board, accountId);
    std::int64_t next = value;
    if (before) {
        out.oldPosition = before->position;
        if (add) next = std::min(kMaxScore, before->value + value);
    }
    // A negative result becomes 0 and a set value above kMaxScore is cut to it, so the comparison
    // below sees the value that would be stored.
    next = std::clamp<std::int64_t>(next, 0, kMaxScore);
    out.value = next;
    if (before && before->value == next) {
        // The same value keeps its place among equal scores: it was reached back then.
        out.newPosition = before->position;
        out.timeStamp = before->updatedAt;
        return out;
    }
    // Taken before the write, so the number exceeds every seq on the board, this account's old one
    // included. A changed score therefore ranks behind the equal ones already there. An empty
    // board starts at 1.
    Statement seqSt(db_, "SELECT COALESCE(MAX(seq), 0) + 1 FROM scores WHERE board_id = ?");
    seqSt.bind(1, board.boardId);
    std::int64_t seq = seqSt.step() ? seqSt.columnInt(0) : 1;
    Statement st(db_,
                 "INSERT INTO scores(board_id, account_id, value, seq, updated_at) VALUES(?, ?, ?, ?, ?) "
                 "ON CONFLICT(board_id, account_id) DO UPDATE SET value = excluded.value, seq = excluded.seq, "
                 "updated_at = excluded.updated_at");
    st.bind(1, board.boardId).bind(2, accountId).bind(3, next).bind(4, seq).bind(5, now).run();
    out.updated = true;
    out.timeStamp = now;
    out.newPosition = positionOf(board, next, seq);
    return out;
}

std::vector<ScoreEntry> Leaderboards::range(const BoardRow& board, std::int64_t from, std::int64_t count) {
    std::vector<ScoreEntry> out;
    if (from < 0 || count <= 0) return out;
    Statement st(db_, std::string("SELECT account_id, value, updated_at FROM scores WHERE board_id = ?") + order(board) +
                          " LIMIT ? OFFSET ?");
    st.bind(1, board.boardId).bind(2, count).bind(3, from);
    std::int64_t position = from;
    while (st.step()) out.push_back({st.columnInt(0), st.columnInt(1), position++, st.columnInt(2)});
    return out;
}

std::vector<ScoreEntry> Leaderboards::atPositions(const BoardRow& board, const std::vector<std::int64_t>& positions) {
    std::vector<ScoreEntry> out;
    std::vector<std::int64_t> wanted = positions;
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    // Drops negative positions, after sorting and removing repeats. Asking for 7, 3, 3, -1 leaves
    // 3 and 7, so five rows are read from position 3 and slots 0 and 4 are picked.
    wanted.erase(wanted.begin(), std::lower_bound(wanted.begin(), wanted.end(), 0));
    if (wanted.empty()) return out;
    // One pass over the slice that holds them all.
    auto slice = range(board, wanted.front(), wanted.back() - wanted.front() + 1);
    for (std::int64_t p : wanted) {
        std::int64_t i = p - wanted.front();
        // The board ended before this position, and as wanted is sorted, the later ones lie past
        // the end too.
        if (i >= static_cast<std::int64_t>(slice.size())) break;
        out.push_back(slice[static_cast<std::size_t>(i)]);
    }
    return out;
}

std::vector<ScoreEntry> Leaderboards::ofAccounts(const BoardRow& board, const std::vector<std::int64_t>& accountIds) {
    std::vector<ScoreEntry> out;
    // The set drops repeated ids; counting them would keep out from ever reaching the wanted size.
    // An account without an entry still makes the loop read the board to its end.
    std::unordered_set<std::int64_t> wanted(accountIds.begin(), accountIds.end());
    if (wanted.empty()) return out;
    // One pass down the board in rank order, until every one of them was met.
    Statement st(db_, std::string("SELECT account_id, value, updated_at FROM scores WHERE board_id = ?") + order(board));
    st.bind(1, board.boardId);
    std::int64_t position = 0;
    while (out.size() < wanted.size() && st.step()) {
        if (wanted.count(st.columnInt(0))) out.push_back({st.columnInt(0), st.columnInt(1), position, st.columnInt(2)});
        ++position;
    }
    return out;
}

// With 90, 80, 80, 70 on a descending board, the band 70 to 80 starts at position 1 and its rows
// get 1, 2 and 3.
std::vector<ScoreEntry> Leaderboards::valueRange(const BoardRow& board, std::int64_t low, std::int64_t high,
                                                 std::int64_t count) {
    std::vector<ScoreEntry> out;
    if (count <= 0 || low > high) return out;
    Statement st(db_, std::string("SELECT account_id, value, seq, updated_at FROM scores WHERE board_id = ? AND value "
                                  "BETWEEN ? AND ?") +
                          order(board) + " LIMIT ?");
    st.bind(1, board.boardId).bind(2, low).bind(3, high).bind(4, count);
    bool first = true;
    std::int64_t position = 0;
    while (st.step()) {
        // Entries inside one value band are consecutive on the board: one count gives them all.
        if (first) position = positionOf(board, st.columnInt(1), st.columnInt(2));
        first = false;
        out.push_back({st.columnInt(0), st.columnInt(1), position++, st.columnInt(3)});
    }
    return out;
}

} // namespace hm::server
