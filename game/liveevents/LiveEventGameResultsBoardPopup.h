#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/liveevents/LeaderboardPanel.h"
#include "game/liveevents/Tournament.h"
#include "game/menus/widgets/DisableableButton.h"

namespace hm::game {

// The leaderboard step of a live-event run's success screen. Switched on, it puts the player's
// best score of the tournament on the daily board of his league and on the event's global board
// (joining each first when needed), then shows the daily standings and enables continue. With
// less than 5 s of the tournament left nothing is sent and the board says the tournament is over.
//
// A failed step is retried a second later, reconnecting the back end after every sixth counted
// failure; offline, the no-connection popup's retry repeats it. The player is never held: after
// kMaxFailedSteps counted failures, or a join that keeps answering no board, the step gives up,
// says so, and continue (and the back key) work again.
class LiveEventGameResultsBoardPopup : public Behaviour {
    HM_COMPONENT(LiveEventGameResultsBoardPopup)

public:
    static constexpr std::int64_t kMinimumSecondsLeft = 5;
    static constexpr int kFailuresBeforeReconnect = 5;
    static constexpr int kMaxFailedSteps = 18;
    static constexpr int kMaxNegativeJoins = 3;
    static constexpr float kRetryDelay = 1.0f;

    Ref<LeaderboardPanel> leadrboardPanel;
    Ref<DisableableButton> continueButton;
    // Shown when the boards could not be reached and the step gave up.
    Ref<GameObject> submissionFailedInfo;

    enum class State { Idle, TournamentOver, Submitting, Done, GaveUp };
    State state() const { return _state; }
    int requestFailedCount() const { return _requestFailedCount; }
    std::int32_t tournamentBoardId() const { return _tournamentBoardId; }
    std::int32_t tournamentGlobalBoardId() const { return _tournamentGlobalBoardId; }
    // The score this step puts on the boards.
    std::int32_t submittedScore() const { return _score; }

protected:
    void awake() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void GetBoardId();
    void SendTournamentScore();
    void GetPlayerTournamentPosition();
    void GetGlobalBoardId();
    void SendTournamentGlobalScore();
    void onBoardId(bool success, std::int32_t boardId, bool global, bool joined);
    void requestFailed(const std::string& step);
    void giveUp(const std::string& why);
    void setContinueEnabled(bool enabled);
    int leagueIndex() const;
    std::int32_t at(const std::vector<std::int32_t>& ids) const;

    Tournament _tournament;
    State _state = State::Idle;
    int _requestFailedCount = 0;
    int _failedStepsTotal = 0;
    int _negativeJoins = 0;
    std::int32_t _tournamentBoardId = -1;
    std::int32_t _tournamentGlobalBoardId = -1;
    std::int32_t _score = 0;
    std::string _requestRetryMethodName;
    // Answers of an earlier showing still on their way are dropped.
    int _generation = 0;
};

} // namespace hm::game
