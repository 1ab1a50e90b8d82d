/*
 * Answers rank, account and value questions about one board, either from a copy in memory or by
 * passing them on to Leaderboards. open() comes first and must have found a board, since the
 * queries dereference both boards_ and row_. The list queries go through kept(), whose first call
 * loads the board and settles which of the two ways is used from then on. entry() uses the copy
 * only if an earlier question has already loaded it. Scores written after the load do not show in
 * answers from the copy.
 */
#include "server/RankedBoard.h"

#include <algorithm>
#include <unordered_set>

namespace hm::server {

void RankedBoard::open(Leaderboards& boards, std::int64_t boardId) {
    boards_ = &boards;
    row_ = boards.board(boardId);
}

std::int64_t RankedBoard::size() {
    // Counted at most once. When kept() has already loaded the whole board, size_ is filled from
    // the copy and no count query runs.
    if (!size_) size_ = boards_->size(row_->boardId);
    return *size_;
}

bool RankedBoard::kept() {
    if (!read_) {
        read_ = true;
        // Read at once rather than counted first: the count would cost another pass.
        entries_ = boards_->range(*row_, 0, kMaxKeptEntries + 1);
        // The read asks for one entry above the limit, so 100000 entries back means the board is
        // complete and stays, while 100001 means it is too large.
        kept_ = static_cast<std::int64_t>(entries_.size()) <= kMaxKeptEntries;
        // The swap in the other branch gives the memory back; clear() would keep the capacity.
        if (kept_) size_ = static_cast<std::int64_t>(entries_.size());
        else std::vector<ScoreEntry>().swap(entries_);
    }
    return kept_;
}

std::vector<ScoreEntry> RankedBoard::range(std::int64_t from, std::int64_t count) {
    // Tested before kept(), so an empty request does not trigger the full read.
    if (from < 0 || count <= 0) return {};
    if (!kept()) return boards_->range(*row_, from, count);
    auto n = static_cast<std::int64_t>(entries_.size());
    if (from >= n) return {};
    // The end is capped at the board's size: with 10 entries, from 8 and count 5 give positions 8
    // and 9.
    return {entries_.begin() + from, entries_.begin() + std::min(n, from + count)};
}

std::vector<ScoreEntry> RankedBoard::atPositions(const std::vector<std::int64_t>& positions) {
    if (!kept()) return boards_->atPositions(*row_, positions);
    // Sorting and removing repeats gives the answer in board order: {5, 2, 5, -1} on a board of 4
    // entries yields only position 2.
    std::vector<std::int64_t> wanted = positions;
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    std::vector<ScoreEntry> out;
    for (std::int64_t p : wanted)
        if (p >= 0 && p < static_cast<std::int64_t>(entries_.size())) out.push_back(entries_[static_cast<std::size_t>(p)]);
    return out;
}

std::vector<ScoreEntry> RankedBoard::ofAccounts(const std::vector<std::int64_t>& accountIds) {
    if (!kept()) return boards_->ofAccounts(*row_, accountIds);
    // The set drops repeated ids, so its size is the number of entries that can be found and the
    // walk can stop early. This relies on an account having one score per board. Results come in
    // rank order, not in the order of the request.
    std::unordered_set<std::int64_t> wanted(accountIds.begin(), accountIds.end());
    std::vector<ScoreEntry> out;
    for (const auto& e : entries_) {
        if (out.size() == wanted.size()) break;
        if (wanted.count(e.accountId)) out.push_back(e);
    }
    return out;
}

std::optional<ScoreEntry> RankedBoard::entry(std::int64_t accountId) {
    // Absence is cached too: an account without a score is stored as an empty optional and is not
    // looked up again.
    auto cached = entryOf_.find(accountId);
    if (cached != entryOf_.end()) return cached->second;
    std::optional<ScoreEntry> found;
    // kept() is deliberately not called here, so asking for one account does not load a whole
    // board.
    if (read_ && kept_) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const ScoreEntry& e) { return e.accountId == accountId; });
        if (it != entries_.end()) found = *it;
    } else {
        found = boards_->entry(*row_, accountId);
    }
    entryOf_[accountId] = found;
    return found;
}

std::vector<ScoreEntry> RankedBoard::valueRange(std::int64_t low, std::int64_t high, std::int64_t count) {
    if (count <= 0 || low > high) return {};
    if (!kept()) return boards_->valueRange(*row_, low, high, count);
    // Values inside one band sit next to each other on the board: find the first, take in order.
    bool descending = row_->direction == BoardDirection::Descending;
    // A binary search that needs the entries ordered by value in the board's direction. On a
    // descending board 90, 70, 50, 30 with low 40 and high 75, it skips 90, the loop takes 70 and
    // 50, and 30 ends it.
    auto first = std::partition_point(entries_.begin(), entries_.end(), [&](const ScoreEntry& e) {
        return descending ? e.value > high : e.value < low;
    });
    std::vector<ScoreEntry> out;
    for (auto it = first; it != entries_.end() && static_cast<std::int64_t>(out.size()) < count; ++it) {
        if (it->value < low || it->value > high) break;
        out.push_back(*it);
    }
    return out;
}

} // namespace hm::server
