// The boards of the live-event screens on a scripted data source: the top slice with the player's
// row centred, the slice around a player below the top inside his reward bracket, the rewards
// column's brackets and the developer's place override.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/scenes/LiveEventEndScreens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/liveevents/BoardHandler.h"
#include "game/liveevents/LeaderboardController.h"
#include "game/liveevents/LiveEventsController.h"
#include "tests/game/core/LedgerTestSupport.h"

namespace hm::game::test {
namespace {

// A board of `size` players where the player holds place `playerPlace` (from 1; 0 none).
class BoardData : public ILeaderboardData {
public:
    int size = 0;
    int playerPlace = 0;
    std::vector<std::string> calls;
    void GetTournaments(TournamentsResponse r) override { r(true, std::vector<TournamentData>{}); }
    void GetLeaderboardId(std::int32_t t, BoardIdResponse r) override {
        calls.push_back("GetLeaderboardId " + std::to_string(t));
        r(true, 77);
    }
    void JoinTournament(std::int32_t, std::int32_t, BoardIdResponse r) override { r(true, 77); }
    void SetScore(std::int32_t, std::int32_t, GeneralResponse r) override { r(true); }
    void GetScores(std::int32_t b, std::int32_t first, std::int32_t last, RecordsResponse r) override {
        calls.push_back("GetScores " + std::to_string(b) + " " + std::to_string(first) + " " + std::to_string(last));
        std::vector<PlayerRecord> rows;
        for (int p = first; p < last && p < size; ++p) rows.push_back(row(p));
        r(true, rows);
    }
    void GetPlayerScore(std::int32_t, RecordResponse r) override {
        calls.push_back("GetPlayerScore");
        if (playerPlace > 0) r(true, row(playerPlace - 1));
        else r(true, std::nullopt);
    }
    PlayerRecord row(int p) const {
        PlayerRecord rec;
        rec.Position = p;
        rec.IsPlayer = p + 1 == playerPlace;
        rec.Name = rec.IsPlayer ? "ME" : "P" + std::to_string(p + 1);
        rec.Score = 1000 - p;
        return rec;
    }
};

class LeaderboardBoards : public LedgerFixture {
protected:
    void TearDown() override {
        BoardHandler::setDebugPlayerGlobalPosition(0);
        LedgerFixture::TearDown();
    }
    void services(const std::string& overlay = {}) {
        start(overlay);
        auto* boards = GameObject::create("LeaderboardController")->addComponent<LeaderboardController>();
        data = std::make_shared<BoardData>();
        boards->setData(data);
        schedule = GameObject::create("LiveEventsController")->addComponent<LiveEventsController>();
        schedule->leaguesNames = {"Bronze", "Silver", "Gold", "Platinum", "Diamond"};
        RectTransform* canvas = RectTransform::create("Canvas");
        canvas->setSizeDelta(Vector2(1280, 720));
        board = content::buildBoard(canvas, "Board", Vector2(0, 0), Vector2(880, 400));
        stepFrames(1);
        tournament.tournamentId = 31;
        tournament.eventId = 6;
        tournament.gameMode = TournamentGameMode::KILLING_FEAST;
        tournament.tileOrderValue = 1;
        tournament.globalTournamentIds = {500, 501, 502, 503, 504};
        tournament.globalLeagueIds = {600, 601, 602, 603, 604};
    }
    std::vector<std::string> placesShown() const {
        std::vector<std::string> places;
        for (const Ref<BoardPlayerScoreItem>& row : board->rows()) places.push_back(row->playerPosition->text());
        return places;
    }
    int highlighted() const {
        int found = -1;
        for (std::size_t i = 0; i < board->rows().size(); ++i)
            if (board->rows()[i]->isPlayerRow()) found = static_cast<int>(i);
        return found;
    }

    std::shared_ptr<BoardData> data;
    LiveEventsController* schedule = nullptr;
    BoardHandler* board = nullptr;
    Tournament tournament;
};

TEST_F(LeaderboardBoards, ADailyBoardOfTwelveShowsEveryRowWithTheSeventhCentredInOneRequest) {
    services();
    data->size = 12;
    data->playerPlace = 7;
    board->GetDailyScores(tournament);
    ASSERT_TRUE(board->isLoaded());
    ASSERT_EQ(board->rows().size(), 12u);
    EXPECT_EQ(highlighted(), 6);
    EXPECT_EQ(board->separators(), 0u);
    const float h = board->rowHeight();
    const float viewport = board->scrollViewport->rect().height;
    EXPECT_FLOAT_EQ(board->scrollContent->anchoredPosition().y, h * 6 - (viewport - h) * 0.5f) << "the 7th row is centred";
    EXPECT_EQ(data->calls, (std::vector<std::string>{"GetLeaderboardId 31", "GetScores 77 0 20"})) << "no second request";
    EXPECT_TRUE(board->scrollViewport->gameObject()->activeSelf());
}


TEST_F(LeaderboardBoards, AGlobalPlayerBelowTheTopGetsTheSliceAroundHimInsideHisBracket) {
    struct Case {
        std::string table;
        std::vector<std::string> firstAndLast;
    } cases[] = {
        {"[1,100]=50 GEMS;[101,200]=20 GEMS", {"127", "146"}},
        {"[1,100]=50 GEMS;[101,130]=30 GEMS;[131,140]=20 GEMS;[141,300]=5 GEMS", {"131", "140"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        services(R"({"LiveEvent6": {"LeaderboardRewardsBronze": ")" + c.table + R"("}})");
        data->size = 400;
        data->playerPlace = 137;
        board->GetGlobalScores(tournament);
        ASSERT_TRUE(board->isLoaded());
        const std::vector<std::string> places = placesShown();
        ASSERT_GT(places.size(), 50u);
        EXPECT_EQ(places[0], "1");
        EXPECT_EQ(places[49], "50");
        EXPECT_EQ(places[50], c.firstAndLast[0]);
        EXPECT_EQ(places.back(), c.firstAndLast[1]);
        EXPECT_EQ(board->separators(), 1u);
        EXPECT_EQ(board->rows()[static_cast<std::size_t>(highlighted())]->playerPosition->text(), "137");
        EXPECT_EQ(data->calls.front(), "GetLeaderboardId 500") << "the global board of the player's league";
        TearDown();
        SetUp();
    }
}

TEST_F(LeaderboardBoards, TheDailyRewardsColumnHasOneBlockPerBracketAsTallAsItsPlaces) {
    services(R"({"Tournament31": {"LeaderboardRewardsBronze": "[1,1]=50 GEMS;[2,3]=20 GEMS,2 KEYS;[4,10]=100 COINS"}})");
    data->size = 5;
    board->GetDailyScores(tournament);
    BoardRewardsHandler* column = board->boardRewards.get();
    ASSERT_NE(column, nullptr);
    ASSERT_EQ(column->items().size(), 3u);
    EXPECT_EQ(column->items()[0]->headerText->text(), "1 - 1");
    EXPECT_EQ(column->items()[1]->headerText->text(), "2 - 3");
    EXPECT_EQ(column->items()[2]->headerText->text(), "4 - 10");
    EXPECT_EQ(column->blockRows(board->rowHeight()), (std::vector<int>{1, 2, 7}));
    EXPECT_TRUE(column->items()[0]->promotionReward->activeSelf()) << "league 0 is promoted from the first bracket";
    EXPECT_FALSE(column->items()[1]->promotionReward->activeSelf());
    EXPECT_EQ(column->items()[1]->GetRewards().size(), 2u);
}

// The copies of the row and block templates fill their columns: the place, name and score of a
// row, and each reward block, lie inside the board (a copy once hung half outside its column).
TEST_F(LeaderboardBoards, RowsAndRewardBlocksFillTheirColumnsInsideTheBoard) {
    services(R"({"Tournament31": {"LeaderboardRewardsBronze": "[1,1]=50 GEMS;[2,3]=20 GEMS,2 KEYS;[4,10]=100 COINS"}})");
    data->size = 5;
    board->GetDailyScores(tournament);
    stepFrames(1);
    struct Span {
        float left, right;
    };
    auto span = [](Transform* t) {
        Vector3 c[4];
        static_cast<RectTransform*>(t)->getWorldCorners(c);
        return Span{c[0].x, c[2].x};
    };
    auto inside = [](Span inner, Span outer) { return inner.left >= outer.left - 0.5f && inner.right <= outer.right + 0.5f; };
    const Span viewport = span(board->scrollViewport->transform());
    const Span rows = span(board->scoresContainer->transform());
    ASSERT_EQ(board->rows().size(), 5u);
    for (const Ref<BoardPlayerScoreItem>& row : board->rows()) {
        const Span r = span(row->transform());
        EXPECT_NEAR(r.left, rows.left + 4, 0.5f);
        EXPECT_NEAR(r.right, rows.right - 4, 0.5f);
        for (Text* t : {row->playerPosition.get(), row->playerName.get(), row->playerScore.get()})
            EXPECT_TRUE(inside(span(t->transform()), r)) << t->gameObject()->name();
    }
    const Span column = span(board->boardRewards->rewardsContainer->transform());
    EXPECT_TRUE(inside(column, viewport));
    EXPECT_GE(column.left, rows.right - 0.5f) << "the rewards stand right of the rows";
    ASSERT_EQ(board->boardRewards->items().size(), 3u);
    for (const auto& block : board->boardRewards->items()) {
        const Span b = span(block->transform());
        EXPECT_NEAR(b.left, column.left, 0.5f);
        EXPECT_NEAR(b.right, column.right, 0.5f);
    }
}

TEST_F(LeaderboardBoards, TheFirstBracketShowsNoPromotionInTheTopLeague) {
    services(R"({"Tournament31": {"LeaderboardRewardsDiamond": "[1,1]=50 GEMS;[2,3]=20 GEMS"}})");
    gd->setTournamentLeagueIndex(TournamentGameMode::KILLING_FEAST, 4);
    board->GetDailyScores(tournament);
    ASSERT_EQ(board->boardRewards->items().size(), 2u);
    EXPECT_FALSE(board->boardRewards->items()[0]->promotionReward->activeSelf());
}

TEST_F(LeaderboardBoards, ThePlaceOverrideHighlightsThatPlaceAndPadsAShortSlice) {
    services();
    data->size = 3;
    ConsoleCommandManager::CallConsoleCommand("tgpos 5");
    EXPECT_EQ(BoardHandler::debugPlayerGlobalPosition(), 5);
    board->GetDailyScores(tournament);
    ASSERT_EQ(board->rows().size(), 20u) << "padded to the slice asked for";
    EXPECT_EQ(highlighted(), 4);
    EXPECT_EQ(board->rows()[4]->playerName->text(), "PLAYER");
    EXPECT_EQ(board->rows()[5]->playerName->text(), "FAKEPLAYER6");
    EXPECT_EQ(board->rows()[2]->playerName->text(), "P3") << "real rows stay";
    ConsoleCommandManager::CallConsoleCommand("tgpos x");
    EXPECT_EQ(BoardHandler::debugPlayerGlobalPosition(), 0) << "not a number switches it off";
}

} // namespace
} // namespace hm::game::test
