/*
 * Compares RankedBoard with Leaderboards, which answers the same questions from the storage. The
 * fixture fills one board, and each test puts its questions to both and compares the rows, so no
 * expected rows are written down. The suite runs once for each board direction.
 */
#include "server/RankedBoard.h"

#include "tests/server/ServiceTestSupport.h"

namespace hm::server::test {
namespace {

using Rows = std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>>;

Rows rows(const std::vector<ScoreEntry>& entries) {
    Rows out;
    for (const auto& e : entries) out.emplace_back(e.accountId, e.value, e.position, e.updatedAt);
    return out;
}

// No entry becomes an empty list, so found and not found cannot pass for each other.
Rows rows(const std::optional<ScoreEntry>& e) { return e ? rows(std::vector<ScoreEntry>{*e}) : Rows{}; }

// A board read once for a whole fetch must answer exactly as the storage's own queries do.
class RankedBoards : public ServiceHarness, public ::testing::WithParamInterface<BoardDirection> {
protected:
    // 40 accounts on board 5, values in bands of equal scores reached at different times.
    void SetUp() override {
        ServiceHarness::SetUp();
        board(5, GetParam());
        Database& db = service->store().database();
        BoardRow row{5, GetParam()};
        for (int i = 0; i < 40; ++i) {
            Statement st(db, "INSERT INTO accounts(name, created_at) VALUES('p', 0)");
            st.run();
            accounts.push_back(db.lastInsertRowId());
            // i and i + 10 get the same value, so each score from 0 to 90 is shared by four
            // accounts: numbers 3, 13, 23 and 33 all have 10. Their times differ, so the order
            // among equals is part of the comparison.
            service->leaderboards().submit(row, accounts.back(), (i * 7) % 10 * 10, false, now + i);
        }
        ranked.open(service->leaderboards(), 5);
        ASSERT_TRUE(ranked.exists());
    }
    Leaderboards& storage() { return service->leaderboards(); }
    BoardRow row() const { return {5, GetParam()}; }

    std::vector<std::int64_t> accounts;
    RankedBoard ranked;
};

TEST_P(RankedBoards, EveryKindOfQuestionGetsTheStoragesAnswer) {
    EXPECT_EQ(ranked.size(), 40);
    struct Range {
        std::int64_t from, count;
    };
    // The board has positions 0 to 39, so these include a range running past the end, one starting
    // just past it, an empty one and a negative start.
    for (Range r : {Range{0, 5}, Range{38, 10}, Range{40, 1}, Range{12, 0}, Range{-1, 3}, Range{0, 100}})
        EXPECT_EQ(rows(ranked.range(r.from, r.count)), rows(storage().range(row(), r.from, r.count))) << r.from << "+" << r.count;
    for (const std::vector<std::int64_t>& p : {std::vector<std::int64_t>{39, 0, 17, 17}, {40, 1000}, {-3, 2}, {}})
        EXPECT_EQ(rows(ranked.atPositions(p)), rows(storage().atPositions(row(), p))) << p.size();
    std::vector<std::int64_t> some = {accounts[3], accounts[39], accounts[0], 999999, accounts[3]};
    EXPECT_EQ(rows(ranked.ofAccounts(some)), rows(storage().ofAccounts(row(), some)));
    struct Band {
        std::int64_t low, high, count;
    };
    // Values 20 to 40 cover 12 rows, so a count of 3 cuts through a group of four equals. 91 to 99
    // lies above the highest score, 90, and 50 to 10 is upside down.
    for (Band b : {Band{20, 40, 100}, Band{20, 40, 3}, Band{0, 0, 10}, Band{90, 200, 10}, Band{91, 99, 5}, Band{50, 10, 5},
                   Band{-5, 1000, 7}})
        EXPECT_EQ(rows(ranked.valueRange(b.low, b.high, b.count)), rows(storage().valueRange(row(), b.low, b.high, b.count)))
            << b.low << ".." << b.high << " x" << b.count;
    for (std::int64_t a : {accounts[0], accounts[21], std::int64_t{999999}})
        EXPECT_EQ(rows(ranked.entry(a)), rows(storage().entry(row(), a))) << a;
}

TEST_P(RankedBoards, TheOwnEntryIsTheSameBeforeAndAfterTheBoardIsRead) {
    // Asked before any range call, as the fixture's board is new for each test; the second board
    // is asked after one, and both must match the storage.
    Rows before = rows(ranked.entry(accounts[11]));
    ranked.range(0, 1); // reads the board
    RankedBoard fresh;
    fresh.open(storage(), 5);
    fresh.range(0, 1);
    EXPECT_EQ(rows(fresh.entry(accounts[11])), before);
    EXPECT_EQ(rows(storage().entry(row(), accounts[11])), before);
}

INSTANTIATE_TEST_SUITE_P(BothDirections, RankedBoards,
                         ::testing::Values(BoardDirection::Descending, BoardDirection::Ascending),
                         [](const auto& info) {
                             return info.param == BoardDirection::Descending ? std::string("HighestFirst")
                                                                             : std::string("LowestFirst");
                         });

} // namespace
} // namespace hm::server::test
