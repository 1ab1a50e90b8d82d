#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/liveevents/BoardPlayerScoreItem.h"
#include "game/liveevents/BoardRewardsHandler.h"
#include "game/liveevents/PlayerRecord.h"
#include "game/liveevents/Tournament.h"

namespace hm::game {

// A scrolling board: the top slice of a back-end board, one row per player with the player's own
// row highlighted and centred; when the player is not in the top slice, a separator and a second
// slice around him (kept inside his reward bracket on tournament boards). Beside the rows, the
// rewards column with one block per bracket. Every failed request is retried a second later,
// and every sixth failure reconnects the back end first.
//
// Registers the developer command "tgpos [pos]", which makes every board treat that place (from
// 1; 0 off) as the player's and pads short slices with made-up rows.
class BoardHandler : public Behaviour {
    HM_COMPONENT(BoardHandler)

public:
    static constexpr int kFailuresBeforeReconnect = 5;
    static constexpr float kRetryDelay = 1.0f;
    static constexpr int kDailyTop = 20;
    static constexpr int kGlobalTop = 50;
    static constexpr int kGlobalAround = 10;

    Ref<BoardPlayerScoreItem> playerScoreItemTemplate;
    Ref<GameObject> scoreSeparatorTemplate;
    Ref<RectTransform> scrollViewport;
    Ref<RectTransform> scrollContent;
    Ref<RectTransform> scoresContainer;
    Ref<BoardRewardsHandler> boardRewards;
    Ref<GameObject> scrollUpArrow;
    Ref<GameObject> scrollDownArrow;
    Ref<GameObject> requestIndicator;
    Ref<GameObject> tournamentOverInfo;
    // Raised with true when a list is shown, with false when no board can be found or joined.
    Event<bool> leaderboardLoadedAction;

    void GetDailyScores(const Tournament& tournament);
    void GetGlobalScores(const Tournament& tournament);
    void GetScores(std::int32_t leaderboardId, int positionsInTheTop, int positionsAroundThePlayer);
    void GetScores(std::int32_t tournamentId, int positionsInTheTop, int positionsAroundThePlayer,
                   std::int32_t tournamentLeagueToJoin);
    void SetBoardVisibility(bool visible);
    void ShowTournamentOverMessage();
    void SetRequestIndicatorVisibility(bool visible);
    void ClearBoard();
    void AddPlayerScoreItem(const std::string& position, const std::string& name, const std::string& score, bool isPlayer);
    void AddScoreSeparator();

    // The developer override of the player's place (from 1; 0 off), shared by every board.
    static int debugPlayerGlobalPosition() { return s_debugPlayerGlobalPosition; }
    static void setDebugPlayerGlobalPosition(int place) { s_debugPlayerGlobalPosition = place; }

    const std::vector<Ref<BoardPlayerScoreItem>>& rows() const { return _boardItems; }
    std::size_t separators() const { return _scoreSeparators.size(); }
    float rowHeight() const;
    int requestFailedCount() const { return _requestFailedCount; }
    bool isLoaded() const { return _loaded; }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void requestBoardId();
    void requestSlice(int first, int last);
    void requestStoredSlice();
    void requestPlayerRecord();
    void onBoardId(bool success, std::int32_t boardId);
    void onSlice(bool success, std::optional<std::vector<PlayerRecord>> records);
    void onPlayerRecord(bool success, std::optional<PlayerRecord> record);
    void requestFailed(const std::string& step);
    void finish(int scrollIndex);
    void resizeContent();
    void beginLoad();

    static inline int s_debugPlayerGlobalPosition = 0;

    std::vector<Ref<BoardPlayerScoreItem>> _boardItems;
    std::vector<Ref<GameObject>> _scoreSeparators;
    std::optional<Tournament> _tournament;
    std::int32_t _tournamentLeagueId = 0;
    std::int32_t _tournamentId = 0;
    std::int32_t _leaderboardId = 0;
    int _positionsInTheTop = 0;
    int _positionsAroundThePlayer = 0;
    int _boardFirstPosition = 0;
    int _boardLastPosition = 0;
    int _scrollToPlayerIndexOffset = 0;
    int _requestFailedCount = 0;
    // Answers of an earlier load still on their way are dropped.
    int _loadGeneration = 0;
    bool _loaded = false;
};

} // namespace hm::game
