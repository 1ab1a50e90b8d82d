/*
 * Fills a scrolling leaderboard through a chain of asynchronous requests. A load clears the board,
 * looks up the board id if only a tournament is known, and fetches the top slice; if the player is
 * not in it and rows around them are wanted, their record and a second slice follow. finish then
 * scrolls to the player and shows the result. Callbacks carry the _loadGeneration they were asked
 * under and are dropped once a newer load has begun. Failed steps are repeated by name from the
 * ids and positions kept in members.
 */
#include "game/liveevents/BoardHandler.h"

#include <algorithm>
#include <climits>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/text/Strings.h"
#include "game/backend/DefaultConnectionService.h"
#include "game/backend/QUORManager.h"
#include "game/core/GameData.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/liveevents/LeaderboardController.h"
#include "game/liveevents/LiveEventModeController.h"
#include "game/liveevents/LiveEventsController.h"

namespace hm::game {

namespace {

RectTransform* rectOf(Transform* t) { return dynamic_cast<RectTransform*>(t); }

// Null or an object without a RectTransform counts as height 0 and takes no room in the layout.
float heightOf(const GameObject* object) {
    const RectTransform* rect = object ? dynamic_cast<const RectTransform*>(object->transform()) : nullptr;
    return rect ? rect->rect().height : 0.0f;
}

// Reads a leading number, so "12abc" gives 12. Text without one, or a number too large for an int,
// throws and becomes 0, which switches the override off.
int parsePlace(const std::string& text) {
    try {
        std::size_t used = 0;
        const int v = std::stoi(text, &used);
        return v;
    } catch (...) {
        return 0;
    }
}

} // namespace

void BoardHandler::awake() {
    // The templates stay hidden and serve only for copying; each copy is switched on after it has
    // been filled and placed.
    if (BoardPlayerScoreItem* tpl = playerScoreItemTemplate.get()) tpl->gameObject()->setActive(false);
    if (GameObject* tpl = scoreSeparatorTemplate.get()) tpl->setActive(false);
    // These names must match the ones passed to requestFailed, which uses them to repeat the
    // failed step.
    registerInvokable("GetLeaderboardId", [this] { requestBoardId(); });
    registerInvokable("GetLeaderboardScores", [this] { requestStoredSlice(); });
    registerInvokable("GetLeaderboardPlayerScore", [this] { requestPlayerRecord(); });
    resizeContent();
}

void BoardHandler::start() {
    // The value is static and so holds for every board. It is a place counted from 1, and 0 or
    // less means no override.
    ConsoleCommandManager::RegisterConsoleCommand(
        "tgpos",
        ConsoleCommandManager::Handler([](const std::string& arg) { s_debugPlayerGlobalPosition = parsePlace(Strings::trim(arg)); }),
        "tgpos [pos]");
}

float BoardHandler::rowHeight() const {
    const BoardPlayerScoreItem* tpl = playerScoreItemTemplate.get();
    return tpl ? heightOf(tpl->gameObject()) : 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Kinds of board

void BoardHandler::GetDailyScores(const Tournament& tournament) {
    // Kept for the score format of the rows. The GetScores overload called below leaves it alone,
    // while the one with three arguments clears it.
    _tournament = tournament;
    const GameData* gd = GameData::Instance();
    const int league = gd ? gd->getTournamentLeagueIndex(tournament.gameMode) : 0;
    if (BoardRewardsHandler* column = boardRewards.get()) {
        column->SetSnapMode(false);
        column->SetTournament(tournament);
        column->ClearRewards();
        column->AddRewardsForTournament(tournament.tournamentId, league, rowHeight());
    }
    // No rows around the player, so the top slice is the whole board. The league of -1 rules out
    // joining: a tournament without a board ends the load.
    GetScores(tournament.tournamentId, kDailyTop, 0, -1);
}

void BoardHandler::GetGlobalScores(const Tournament& tournament) {
    _tournament = tournament;
    const GameData* gd = GameData::Instance();
    const int league = gd ? gd->getTournamentLeagueIndex(tournament.gameMode) : 0;
    if (BoardRewardsHandler* column = boardRewards.get()) {
        column->SetSnapMode(true);
        column->SetTournament(tournament);
        column->ClearRewards();
        // Covers the rewards of the top rows only. onPlayerRecord adds those beside the second
        // slice once the player's place is known.
        column->AddRewardsForEvent(tournament.eventId, league, 0, kGlobalTop, rowHeight());
    }
    // A league index outside the list gives -1, which means no board below and no joining when it
    // is the league id.
    const auto at = [league](const std::vector<std::int32_t>& ids) {
        return league >= 0 && league < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(league)] : -1;
    };
    const std::int32_t board = at(tournament.globalTournamentIds);
    // Asking again would not help here, so the load ends as failed without a request.
    if (board < 0) {
        Debug::logError("BoardHandler: tournament " + std::to_string(tournament.tournamentId) +
                        " names no global board for league " + std::to_string(league));
        ClearBoard();
        SetRequestIndicatorVisibility(false);
        leaderboardLoadedAction(false);
        return;
    }
    GetScores(board, kGlobalTop, kGlobalAround, at(tournament.globalLeagueIds));
}

void BoardHandler::beginLoad() {
    // Makes the answers still on their way stale, so they cannot add rows to the new board.
    ++_loadGeneration;
    _loaded = false;
    // A waiting retry carries no generation. Left in place, it would repeat an old step with the
    // ids of the new load.
    cancelInvoke();
    ClearBoard();
    SetBoardVisibility(false);
    SetRequestIndicatorVisibility(true);
}

// Takes a board id that is already known and goes straight to the top slice. With no tournament
// set, scores appear as plain numbers.
void BoardHandler::GetScores(std::int32_t leaderboardId, int positionsInTheTop, int positionsAroundThePlayer) {
    _tournament.reset();
    _tournamentLeagueId = 0;
    _tournamentId = 0;
    _leaderboardId = leaderboardId;
    _positionsInTheTop = positionsInTheTop;
    _positionsAroundThePlayer = positionsAroundThePlayer;
    _scrollToPlayerIndexOffset = 0;
    beginLoad();
    requestSlice(0, positionsInTheTop);
}

// Here the first argument is a tournament id, so the board id has to be looked up before any rows
// can be requested.
void BoardHandler::GetScores(std::int32_t tournamentId, int positionsInTheTop, int positionsAroundThePlayer,
                             std::int32_t tournamentLeagueToJoin) {
    _tournamentLeagueId = tournamentLeagueToJoin;
    _tournamentId = tournamentId;
    _positionsInTheTop = positionsInTheTop;
    _positionsAroundThePlayer = positionsAroundThePlayer;
    _scrollToPlayerIndexOffset = 0;
    beginLoad();
    requestBoardId();
}

// ---------------------------------------------------------------------------------------------
// Requests

void BoardHandler::requestBoardId() {
    LeaderboardController* service = LeaderboardController::Instance();
    if (!service) {
        requestFailed("GetLeaderboardId");
        return;
    }
    // The board may be destroyed or reloaded before the answer comes, so the callback holds a Ref
    // and the generation rather than a bare pointer.
    Ref<BoardHandler> self(this);
    const int generation = _loadGeneration;
    service->GetLeaderboardId(_tournamentId, [self, generation](bool success, std::int32_t boardId) {
        if (BoardHandler* board = self.get(); board && board->_loadGeneration == generation) board->onBoardId(success, boardId);
    });
}

// Also takes the answer of a join. A failure leads to a retry, an id of 0 or more to the top
// slice, and a negative id means the tournament has no board yet for this player: it is joined if
// a league is given, otherwise the load ends as failed.
void BoardHandler::onBoardId(bool success, std::int32_t boardId) {
    if (!success) {
        requestFailed("GetLeaderboardId");
        return;
    }
    if (boardId >= 0) {
        _leaderboardId = boardId;
        requestSlice(0, _positionsInTheTop);
        return;
    }
    LeaderboardController* service = LeaderboardController::Instance();
    if (_tournamentLeagueId > 0 && service) {
        Ref<BoardHandler> self(this);
        const int generation = _loadGeneration;
        service->JoinTournament(_tournamentId, _tournamentLeagueId, [self, generation](bool ok, std::int32_t joined) {
            BoardHandler* board = self.get();
            if (!board || board->_loadGeneration != generation) return;
            // A join that answers no board would be joined again at once, and again: the board
            // ends as one that cannot be found.
            if (ok && joined < 0) {
                Debug::logError("BoardHandler: joining tournament " + std::to_string(board->_tournamentId) +
                                " answered no board");
                board->SetRequestIndicatorVisibility(false);
                board->leaderboardLoadedAction(false);
                return;
            }
            // The id is 0 or more if the join succeeded, so this goes on to the slice. A failed
            // join is retried from the board id lookup.
            board->onBoardId(ok, joined);
        });
        return;
    }
    SetRequestIndicatorVisibility(false);
    leaderboardLoadedAction(false);
}

// Clamps the range so that it neither starts below 0 nor ends before it starts, and keeps it in
// members because a retry calls requestStoredSlice without arguments.
void BoardHandler::requestSlice(int first, int last) {
    first = std::max(first, 0);
    last = std::max(first, last);
    _boardFirstPosition = first;
    _boardLastPosition = last;
    requestStoredSlice();
}

void BoardHandler::requestStoredSlice() {
    LeaderboardController* service = LeaderboardController::Instance();
    if (!service) {
        requestFailed("GetLeaderboardScores");
        return;
    }
    Ref<BoardHandler> self(this);
    const int generation = _loadGeneration;
    service->getScores(_leaderboardId, _boardFirstPosition, _boardLastPosition,
                       [self, generation](bool success, std::optional<std::vector<PlayerRecord>> records) {
                           if (BoardHandler* board = self.get(); board && board->_loadGeneration == generation)
                               board->onSlice(success, std::move(records));
                       });
}

void BoardHandler::onSlice(bool success, std::optional<std::vector<PlayerRecord>> answer) {
    if (!success) {
        requestFailed("GetLeaderboardScores");
        return;
    }
    // Success without a list is treated as an empty board.
    std::vector<PlayerRecord> records = answer ? std::move(*answer) : std::vector<PlayerRecord>{};
    const int override = s_debugPlayerGlobalPosition;
    if (override > 0) {
        // Position counts from 0 and the override from 1: a value of 5 marks the row with Position
        // 4 and unmarks the others.
        for (PlayerRecord& r : records) r.IsPlayer = r.Position + 1 == override;
        const int wanted = _boardLastPosition - _boardFirstPosition;
        // Fills a short answer with invented rows up to the size of the slice. With 3 rows in a
        // slice from 0 to 50, the first added one gets Position 3.
        while (static_cast<int>(records.size()) < wanted) {
            PlayerRecord r;
            r.Position = _boardFirstPosition + static_cast<int>(records.size());
            r.IsPlayer = r.Position + 1 == override;
            r.Name = r.IsPlayer ? "PLAYER" : "FAKEPLAYER" + std::to_string(r.Position + 1);
            r.Score = 0;
            records.push_back(r);
        }
    }
    // The index counts from this answer's first row.
    int playerIndex = -1;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const PlayerRecord& r = records[i];
        const std::string score = _tournament ? LiveEventModeController::GetProgressRepresentation(_tournament->gameMode, r.Score)
                                              : std::to_string(r.Score);
        if (r.IsPlayer) playerIndex = static_cast<int>(i);
        AddPlayerScoreItem(std::to_string(r.Position + 1), r.Name, score, r.IsPlayer);
    }
    // The player is missing from the top slice, so their place must be asked for. The second slice
    // does not come back here, as onPlayerRecord sets the number around to 0.
    if (playerIndex < 0 && _positionsAroundThePlayer > 0) {
        requestPlayerRecord();
        return;
    }
    // The offset counts the rows already above this answer. The 11th row of a second slice below
    // 50 rows gives 10 + 50 = 60; a lone top slice without the player gives -1, which scrolls to
    // the top.
    finish(playerIndex + _scrollToPlayerIndexOffset);
}

void BoardHandler::requestPlayerRecord() {
    LeaderboardController* service = LeaderboardController::Instance();
    if (!service) {
        requestFailed("GetLeaderboardPlayerScore");
        return;
    }
    Ref<BoardHandler> self(this);
    const int generation = _loadGeneration;
    service->getPlayerScore(_leaderboardId, [self, generation](bool success, std::optional<PlayerRecord> record) {
        if (BoardHandler* board = self.get(); board && board->_loadGeneration == generation)
            board->onPlayerRecord(success, std::move(record));
    });
}

void BoardHandler::onPlayerRecord(bool success, std::optional<PlayerRecord> record) {
    if (!success) {
        requestFailed("GetLeaderboardPlayerScore");
        return;
    }
    // Replaces the real record, and also stands in for a missing one, so the second slice can be
    // tried out without a score.
    if (s_debugPlayerGlobalPosition > 0) {
        PlayerRecord stand;
        stand.Position = s_debugPlayerGlobalPosition - 1;
        stand.IsPlayer = true;
        stand.Name = "PLAYER";
        record = stand;
    }
    // The player has no entry on this board, so the top slice is shown alone.
    if (!record) {
        finish(-1);
        return;
    }
    AddScoreSeparator();
    // Without a tournament this keeps the second slice from repeating the top. With 50 top rows,
    // 10 around and a player at Position 55, first becomes 50 instead of 45 and last is 65.
    int lower = _positionsInTheTop + 1;
    int upper = INT_MAX;
    const GameData* gd = GameData::Instance();
    const int league = gd && _tournament ? gd->getTournamentLeagueIndex(_tournament->gameMode) : 0;
    // For a tournament the reward thresholds for the player's place, counted from 1, set the
    // limits instead.
    if (_tournament) {
        lower = 0;
        upper = 0;
        if (const LiveEventsController* schedule = LiveEventsController::Instance())
            schedule->GetEventRewardThresholds(_tournament->eventId, league, record->Position + 1, lower, upper);
    }
    const int around = _positionsAroundThePlayer;
    const int first = std::max(record->Position - around, lower - 1);
    const int last = std::min(record->Position + around, upper);
    // The rows above the separator (the top slice's size when the board filled it).
    _scrollToPlayerIndexOffset = static_cast<int>(_boardItems.size());
    // Marks the next answer as the last: without this, a second slice lacking the player would
    // request the record again and add another separator and slice.
    _positionsAroundThePlayer = 0;
    if (BoardRewardsHandler* column = boardRewards.get(); column && _tournament)
        column->AddRewardsForEvent(_tournament->eventId, league, first + 1, last + 2, rowHeight());
    requestSlice(first, last);
}

void BoardHandler::requestFailed(const std::string& step) {
    ++_requestFailedCount;
    // All steps share one counter. With a limit of 3, the fourth failure starts a reconnect and
    // sets the count back to 0.
    if (_requestFailedCount > kFailuresBeforeReconnect) {
        if (QUORManager* manager = QUORManager::Instance()) {
            if (manager->ConnectionService) manager->ConnectionService->ServerErrorMessage.clear();
            manager->StartReconnect();
        }
        _requestFailedCount = 0;
    }
    // The retry is scheduled even after a reconnect was started. beginLoad cancels it if another
    // load comes first.
    invoke(step, kRetryDelay);
}

void BoardHandler::finish(int scrollIndex) {
    RectTransform* content = scrollContent.get();
    const float h = rowHeight();
    if (content) {
        if (scrollIndex < 0) {
            content->setAnchoredPosition(Vector2(0.0f, 0.0f));
        } else {
            const RectTransform* viewport = scrollViewport.get();
            const float viewportHeight = viewport ? viewport->rect().height : 0.0f;
            // Puts the row in the middle of the viewport. With rows of 60, a viewport of 600 and
            // index 60 the offset is 3600 - 270 = 3330.
            content->setAnchoredPosition(Vector2(0.0f, h * static_cast<float>(scrollIndex) - (viewportHeight - h) * 0.5f));
        }
    }
    _loaded = true;
    // Listeners are told after _loaded is set but before the rows become visible.
    leaderboardLoadedAction(true);
    SetRequestIndicatorVisibility(false);
    SetBoardVisibility(true);
}

// ---------------------------------------------------------------------------------------------
// Rows

void BoardHandler::SetBoardVisibility(bool visible) {
    if (RectTransform* viewport = scrollViewport.get()) viewport->gameObject()->setActive(visible);
    // Hidden whether the board is shown or not, so a tournament-over message lasts until the next
    // load begins or finishes.
    if (GameObject* info = tournamentOverInfo.get()) info->setActive(false);
}

void BoardHandler::ShowTournamentOverMessage() {
    if (GameObject* info = tournamentOverInfo.get()) info->setActive(true);
    SetRequestIndicatorVisibility(false);
}

void BoardHandler::SetRequestIndicatorVisibility(bool visible) {
    if (GameObject* indicator = requestIndicator.get()) indicator->setActive(visible);
}

void BoardHandler::ClearBoard() {
    for (const Ref<BoardPlayerScoreItem>& row : _boardItems)
        if (BoardPlayerScoreItem* item = row.get()) {
            // Switched off as well, so the old row is out of sight no matter when its destruction
            // takes effect.
            item->gameObject()->setActive(false);
            destroy(item->gameObject());
        }
    for (const Ref<GameObject>& separator : _scoreSeparators)
        if (GameObject* go = separator.get()) {
            go->setActive(false);
            destroy(go);
        }
    _boardItems.clear();
    _scoreSeparators.clear();
    resizeContent();
}

void BoardHandler::AddPlayerScoreItem(const std::string& position, const std::string& name, const std::string& score,
                                      bool isPlayer) {
    const BoardPlayerScoreItem* tpl = playerScoreItemTemplate.get();
    RectTransform* container = scoresContainer.get();
    if (!tpl || !container) return;
    // Everything added so far lies above the new row: 50 rows of 60 and one separator of 30 put it
    // at 3030. It is applied as a negative y, since the layout runs downward.
    const float top = rowHeight() * static_cast<float>(_boardItems.size()) + heightOf(scoreSeparatorTemplate.get()) *
                                                                                  static_cast<float>(_scoreSeparators.size());
    BoardPlayerScoreItem* row = instantiate(tpl, container);
    // Filled and placed while the copy is still off, so the template's own text does not show.
    row->SetPlayerScore(position, name, score, isPlayer);
    if (RectTransform* rect = rectOf(row->transform())) rect->setAnchoredPosition(Vector2(rect->anchoredPosition().x, -top));
    row->gameObject()->setActive(true);
    // The size of this list sets the place of the next row and the scroll offset, so a row must be
    // added exactly once.
    _boardItems.emplace_back(row);
    resizeContent();
}

void BoardHandler::AddScoreSeparator() {
    const GameObject* tpl = scoreSeparatorTemplate.get();
    RectTransform* container = scoresContainer.get();
    if (!tpl || !container) return;
    // Measured before the separator joins its list, so its own height is not counted.
    const float top = rowHeight() * static_cast<float>(_boardItems.size()) +
                      heightOf(tpl) * static_cast<float>(_scoreSeparators.size());
    GameObject* separator = instantiate(tpl, container);
    if (RectTransform* rect = rectOf(separator->transform())) rect->setAnchoredPosition(Vector2(rect->anchoredPosition().x, -top));
    separator->setActive(true);
    _scoreSeparators.emplace_back(separator);
    resizeContent();
}

void BoardHandler::resizeContent() {
    RectTransform* content = scrollContent.get();
    if (!content) return;
    float height = rowHeight() * static_cast<float>(_boardItems.size()) +
                   heightOf(scoreSeparatorTemplate.get()) * static_cast<float>(_scoreSeparators.size());
    // Outside snap mode the reward column scrolls with the rows, and a column longer than the rows
    // must still be reachable to its end.
    if (const BoardRewardsHandler* column = boardRewards.get(); column && !column->IsSnapModeActive())
        if (const RectTransform* rewards = column->rewardsContainer.get()) height = std::max(height, rewards->sizeDelta().y);
    content->setSizeDelta(Vector2(content->sizeDelta().x, height));
}

void BoardHandler::update() {
    const RectTransform* viewport = scrollViewport.get();
    const RectTransform* content = scrollContent.get();
    if (!viewport || !content) return;
    const bool visible = viewport->gameObject()->activeSelf();
    const float y = content->anchoredPosition().y;
    const float viewportHeight = viewport->rect().height;
    // y grows as the list is scrolled down; the margin of 1 hides the arrow when the list is
    // practically at the top.
    if (GameObject* up = scrollUpArrow.get()) up->setActive(visible && y > 1.0f);
    // Shown while more than 5% of the viewport's height is left below. With a viewport of 600 and
    // content of 3000, y = 2300 leaves 100, over the limit of 30, and shows it; y = 2380 leaves 20
    // and hides it.
    if (GameObject* down = scrollDownArrow.get())
        down->setActive(visible && viewportHeight + y - content->rect().height < -0.05f * viewportHeight);
}

} // namespace hm::game
