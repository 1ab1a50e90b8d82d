/*
 * Sends a finished run's score to two leaderboards through a chain of asynchronous steps.
 * GetBoardId leads to SendTournamentScore, GetPlayerTournamentPosition, GetGlobalBoardId and
 * SendTournamentGlobalScore, each started from the answer to the one before. onBoardId serves both
 * id lookups and joins a board when the lookup finds none. Failures go to requestFailed, which
 * runs the same step again by name or ends in giveUp. Answers carry the _generation they were
 * asked in, so those from an earlier opening are ignored.
 */
#include "game/liveevents/LiveEventGameResultsBoardPopup.h"

#include "engine/app/Debug.h"
#include "game/backend/DefaultConnectionService.h"
#include "game/backend/QUORManager.h"
#include "game/core/CheckInternetConnection.h"
#include "game/core/GameData.h"
#include "game/liveevents/LeaderboardController.h"
#include "game/liveevents/LiveEventModeController.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/services/InternetConnectionManager.h"

namespace hm::game {

// These names must match the strings the steps pass to requestFailed, because a retry calls invoke
// with that string. A new step needs an entry here before it can be retried.
void LiveEventGameResultsBoardPopup::awake() {
    registerInvokable("GetBoardId", [this] { GetBoardId(); });
    registerInvokable("SendTournamentScore", [this] { SendTournamentScore(); });
    registerInvokable("GetPlayerTournamentPosition", [this] { GetPlayerTournamentPosition(); });
    registerInvokable("GetGlobalBoardId", [this] { GetGlobalBoardId(); });
    registerInvokable("SendTournamentGlobalScore", [this] { SendTournamentGlobalScore(); });
}

void LiveEventGameResultsBoardPopup::onEnable() {
    // Raising the generation makes answers still under way stale, and cancelInvoke drops retries
    // that were already scheduled. Both are needed, or an old chain could run beside the new one.
    ++_generation;
    cancelInvoke();
    _failedStepsTotal = 0;
    _negativeJoins = 0;
    if (GameObject* info = submissionFailedInfo.get()) info->setActive(false);
    GameData* gd = GameData::Instance();
    const Tournament* session = gd ? gd->getSessionTournament() : nullptr;
    // A copy, so the whole chain works with one tournament even if the session's changes
    // meanwhile. Without a session it is a default Tournament, and the checks below keep it from
    // being sent.
    _tournament = session ? *session : Tournament{};
    LeaderboardPanel* panel = leadrboardPanel.get();
    BoardHandler* daily = panel ? panel->dailyBoard.get() : nullptr;
    if (panel) panel->SetTournament(_tournament);
    if (daily) daily->SetBoardVisibility(false);

    // The boards keep the player's best: a worse run must not replace a better entry.
    const std::int32_t run = LiveEventModeController::Instance() ? LiveEventModeController::Instance()->GetScore() : 0;
    const std::int32_t best = gd && session ? gd->getTournamentHighScore(_tournament.tournamentId) : -1;
    // The condition groups as (better or best < 0), then run, else best. With no stored best (-1)
    // a run of 90 is sent; with 120 stored, 90 is sent only if IsScoreBetter ranks it above 120
    // for this game mode.
    _score = LiveEventModeController::IsScoreBetter(_tournament.gameMode, run, best) || best < 0 ? run : best;

    const LiveEventsController* schedule = LiveEventsController::Instance();
    const std::int64_t left = schedule ? schedule->GetRemainingTimeOfCurrentTournament() : -1;
    const std::int64_t storedEnd = gd ? gd->getTournamentEndTimestamp() : 0;
    // All three must hold. Exactly 5 seconds is enough and 4 is not; a missing schedule gives -1
    // and so counts as over.
    if (session && left >= kMinimumSecondsLeft && storedEnd > 0) {
        _state = State::Submitting;
        // Continue stays locked until the chain ends, either in SendTournamentGlobalScore's
        // success or in giveUp.
        setContinueEnabled(false);
        GetBoardId();
        return;
    }
    _state = State::TournamentOver;
    // A claimed run keeps its claim: only an unclaimed one is marked as not submitted.
    if (gd && session && gd->getTournamentProgress(_tournament.tournamentId) != 1)
        gd->setTournamentProgress(_tournament.tournamentId, -1);
    if (daily) daily->ShowTournamentOverMessage();
    setContinueEnabled(true);
}

void LiveEventGameResultsBoardPopup::setContinueEnabled(bool enabled) {
    if (DisableableButton* button = continueButton.get()) button->SetState(enabled);
}

int LiveEventGameResultsBoardPopup::leagueIndex() const {
    const GameData* gd = GameData::Instance();
    return gd ? gd->getTournamentLeagueIndex(_tournament.gameMode) : 0;
}

// Picks the entry for the player's league from a per-league list. For league 2 and a list of two
// ids it logs an error and returns -1, instead of reading past the end.
std::int32_t LiveEventGameResultsBoardPopup::at(const std::vector<std::int32_t>& ids) const {
    const int league = leagueIndex();
    if (league >= 0 && league < static_cast<int>(ids.size())) return ids[static_cast<std::size_t>(league)];
    Debug::logError("LiveEventGameResultsBoardPopup: tournament " + std::to_string(_tournament.tournamentId) +
                    " has no entry for league " + std::to_string(league));
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Steps

void LiveEventGameResultsBoardPopup::GetBoardId() {
    LeaderboardController* service = LeaderboardController::Instance();
    if (!service) return requestFailed("GetBoardId");
    Ref<LiveEventGameResultsBoardPopup> self(this);
    const int generation = _generation;
    service->GetLeaderboardId(_tournament.tournamentId, [self, generation](bool success, std::int32_t id) {
        // Both checks matter: the popup may be destroyed, or closed and opened again, before the
        // answer comes.
        if (auto* p = self.get(); p && p->_generation == generation) p->onBoardId(success, id, false, false);
    });
}

void LiveEventGameResultsBoardPopup::GetGlobalBoardId() {
    LeaderboardController* service = LeaderboardController::Instance();
    if (!service) return requestFailed("GetGlobalBoardId");
    Ref<LiveEventGameResultsBoardPopup> self(this);
    const int generation = _generation;
    // The global board has its own tournament id for each league, whereas the daily lookup uses
    // the tournament's own id.
    service->GetLeaderboardId(at(_tournament.globalTournamentIds), [self, generation](bool success, std::int32_t id) {
        if (auto* p = self.get(); p && p->_generation == generation) p->onBoardId(success, id, true, false);
    });
}

// Takes the answers of both lookups and joins. An id of 0 or more is stored and the matching score
// step starts; a negative id on a successful answer means there is no board yet, and a join
// follows. The joined flag tells which request is answering.
void LiveEventGameResultsBoardPopup::onBoardId(bool success, std::int32_t boardId, bool global, bool joined) {
    const char* step = global ? "GetGlobalBoardId" : "GetBoardId";
    if (!success) return requestFailed(step);
    if (boardId >= 0) {
        if (global) {
            _tournamentGlobalBoardId = boardId;
            SendTournamentGlobalScore();
        } else {
            _tournamentBoardId = boardId;
            SendTournamentScore();
        }
        return;
    }
    // Only answers to joins count, as the test on joined comes first. A lookup giving -1 costs
    // nothing, then three joins giving -1 raise the count to 3 and end the attempt. The count is
    // shared by both boards and starts over only when the popup is enabled again.
    if (joined && ++_negativeJoins >= kMaxNegativeJoins) {
        giveUp(std::string("joining the ") + (global ? "global" : "daily") + " board keeps answering no board");
        return;
    }
    LeaderboardController* service = LeaderboardController::Instance();
    if (!service) return requestFailed(step);
    const std::int32_t tournamentId = global ? at(_tournament.globalTournamentIds) : _tournament.tournamentId;
    const std::int32_t leagueId = global ? at(_tournament.globalLeagueIds) : at(_tournament.leagueIds);
    Ref<LiveEventGameResultsBoardPopup> self(this);
    const int generation = _generation;
    service->JoinTournament(tournamentId, leagueId, [self, generation, global](bool ok, std::int32_t id) {
        // A failed join is reported under the lookup's name, so its retry asks for the id again
        // before joining.
        if (auto* p = self.get(); p && p->_generation == generation) p->onBoardId(ok, id, global, true);
    });
}

void LiveEventGameResultsBoardPopup::SendTournamentScore() {
    LeaderboardController* service = LeaderboardController::Instance();
    if (!service) return requestFailed("SendTournamentScore");
    Ref<LiveEventGameResultsBoardPopup> self(this);
    const int generation = _generation;
    service->setScore(_tournamentBoardId, _score, [self, generation](bool success) {
        auto* p = self.get();
        if (!p || p->_generation != generation) return;
        if (!success) return p->requestFailed("SendTournamentScore");
        p->GetPlayerTournamentPosition();
    });
}

void LiveEventGameResultsBoardPopup::GetPlayerTournamentPosition() {
    LeaderboardController* service = LeaderboardController::Instance();
    if (!service) return requestFailed("GetPlayerTournamentPosition");
    Ref<LiveEventGameResultsBoardPopup> self(this);
    const int generation = _generation;
    // Only that the board answers matters here.
    service->getPlayerScore(_tournamentBoardId, [self, generation](bool success, std::optional<PlayerRecord>) {
        auto* p = self.get();
        if (!p || p->_generation != generation) return;
        if (!success) return p->requestFailed("GetPlayerTournamentPosition");
        p->GetGlobalBoardId();
    });
}

void LiveEventGameResultsBoardPopup::SendTournamentGlobalScore() {
    LeaderboardController* service = LeaderboardController::Instance();
    if (!service) return requestFailed("SendTournamentGlobalScore");
    Ref<LiveEventGameResultsBoardPopup> self(this);
    const int generation = _generation;
    // The last step. Done is set and the daily standings are requested only after both boards have
    // accepted the score.
    service->setScore(_tournamentGlobalBoardId, _score, [self, generation](bool success) {
        auto* p = self.get();
        if (!p || p->_generation != generation) return;
        if (!success) return p->requestFailed("SendTournamentGlobalScore");
        p->_state = State::Done;
        if (LeaderboardPanel* panel = p->leadrboardPanel.get())
            if (BoardHandler* daily = panel->dailyBoard.get()) daily->GetDailyScores(p->_tournament);
        p->setContinueEnabled(true);
    });
}

// ---------------------------------------------------------------------------------------------
// Failures

void LiveEventGameResultsBoardPopup::requestFailed(const std::string& step) {
    // Decides between waiting for the player, retrying and giving up. Without a connection manager
    // the device counts as online, so the failure is counted.
    const InternetConnectionManager* connection = InternetConnectionManager::Instance();
    const bool online = !connection || connection->isConnected();
    if (!online)
        if (auto* check = gameObject()->getComponent<CheckInternetConnection>()) {
            Ref<LiveEventGameResultsBoardPopup> self(this);
            const int generation = _generation;
            // When the popup opens, the method returns without counting the failure or scheduling
            // a retry; the chain rests until the player asks for it. If there is no such component
            // or the popup does not open, the failure is counted below as if online.
            if (check->showPopup(Callback<>([self, generation] {
                    auto* p = self.get();
                    if (!p || p->_generation != generation || p->_requestRetryMethodName.empty()) return;
                    p->invoke(p->_requestRetryMethodName, kRetryDelay);
                }))) {
                // The popup's callback reads this member when it fires, not the step captured at
                // the time, so the most recently stored step is repeated.
                _requestRetryMethodName = step;
                return;
            }
        }
    ++_requestFailedCount;
    ++_failedStepsTotal;
    // This counter restarts after each reconnect while _failedStepsTotal keeps growing. Counting
    // both from zero, failures 6, 12 and 18 start a reconnect, and the 18th also gives up.
    if (_requestFailedCount > kFailuresBeforeReconnect) {
        if (QUORManager* manager = QUORManager::Instance()) {
            if (manager->ConnectionService) manager->ConnectionService->ServerErrorMessage.clear();
            manager->StartReconnect();
        }
        _requestFailedCount = 0;
    }
    // A step that succeeds does not lower the total, so the 18 failures may be spread over several
    // steps.
    if (_failedStepsTotal >= kMaxFailedSteps) {
        giveUp("the step " + step + " failed " + std::to_string(_failedStepsTotal) + " times");
        return;
    }
    invoke(step, kRetryDelay);
}

// Ends the attempt for this opening: the pending retry is cancelled, the request indicator and the
// empty board are hidden, the notice appears and continue is unlocked.
void LiveEventGameResultsBoardPopup::giveUp(const std::string& why) {
    Debug::logError("LiveEventGameResultsBoardPopup: the run's score of tournament " +
                    std::to_string(_tournament.tournamentId) + " did not reach the boards: " + why);
    _state = State::GaveUp;
    cancelInvoke();
    if (LeaderboardPanel* panel = leadrboardPanel.get())
        if (BoardHandler* daily = panel->dailyBoard.get()) {
            daily->SetRequestIndicatorVisibility(false);
            daily->SetBoardVisibility(false);
        }
    if (GameObject* info = submissionFailedInfo.get()) info->setActive(true);
    setContinueEnabled(true);
}

} // namespace hm::game
