#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "server/Leaderboards.h"

namespace hm::server {

// One board as one score fetch sees it. The first question that needs positions reads the whole
// board once, in rank order, from its covering index; every later question of the same fetch is
// answered from memory, so a fetch costs one pass over each board it names however many
// sub-requests name it. A board too large to keep answers each question from storage instead.
class RankedBoard {
public:
    static constexpr std::int64_t kMaxKeptEntries = 100000;

    // Looks the board up; nothing else is read yet.
    void open(Leaderboards& boards, std::int64_t boardId);
    bool exists() const { return row_.has_value(); }
    const BoardRow& row() const { return *row_; }

    std::int64_t size();
    // The same answers as the Leaderboards queries of the same names.
    std::vector<ScoreEntry> range(std::int64_t from, std::int64_t count);
    std::vector<ScoreEntry> atPositions(const std::vector<std::int64_t>& positions);
    std::vector<ScoreEntry> ofAccounts(const std::vector<std::int64_t>& accountIds);
    std::optional<ScoreEntry> entry(std::int64_t accountId);
    std::vector<ScoreEntry> valueRange(std::int64_t low, std::int64_t high, std::int64_t count);

private:
    // True when the whole board is in memory (read now if it was not).
    bool kept();

    Leaderboards* boards_ = nullptr;
    std::optional<BoardRow> row_;
    std::optional<std::int64_t> size_;
    bool read_ = false;
    bool kept_ = false;
    std::vector<ScoreEntry> entries_; // by position
    std::map<std::int64_t, std::optional<ScoreEntry>> entryOf_;
};

} // namespace hm::server
