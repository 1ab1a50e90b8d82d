/*
 * Passes tournament and board requests to one data source chosen at start-up, and offers the same
 * requests as console commands for developers. awake settles which copy is the service; only that
 * copy gets a data source and registers commands. Each request leaves a crash log line, then hands
 * the caller's callback to the source, which answers through it. The commands go through the same
 * public methods, so they leave the same traces as the game's own calls. The two message commands
 * work on GameData instead and need no data source.
 */
#include "game/liveevents/LeaderboardController.h"

#include <string>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/core/GameData.h"
#include "game/core/PersistentInstance.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/liveevents/FakeLeaderboardData.h"
#include "game/liveevents/QUORLeaderboardData.h"
#include "game/services/CrashlyticsHelper.h"

namespace hm::game {

namespace {

// The copy that claimed the service, shared by Instance() and awake().
Ref<LeaderboardController> g_instance;

// Puts a comma before every id but the first: 3, 7, 9 becomes "3,7,9", and an empty list gives an
// empty text.
std::string joined(const std::vector<std::int32_t>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + std::to_string(ids[i]);
    return text;
}

// Position counts from zero, so the row with Position 0 prints as "#1".
std::string rowText(const PlayerRecord& r) {
    return "#" + std::to_string(r.Position + 1) + " " + r.Name + " " + std::to_string(r.Score) +
           (r.IsPlayer ? " (you)" : "") + " account " + std::to_string(r.AccountId);
}

} // namespace

LeaderboardController* LeaderboardController::Instance() { return g_instance.get(); }

// A copy that fails the claim returns before it has a data source or commands, so it can't
// register the commands a second time. useFakeData is read only here; changing it later has no
// effect on a service that already has its source.
void LeaderboardController::awake() {
    _isInstance = claimPersistentInstance(g_instance, this);
    if (!_isInstance) return;
    if (useFakeData) _data = std::make_shared<FakeLeaderboardData>();
    else _data = std::make_shared<QUORLeaderboardData>();
    registerCommands();
}

// Without a data source the request is dropped and the response is not called, so a caller must
// not count on an answer. The other request methods behave the same way.
void LeaderboardController::GetTournaments(ILeaderboardData::TournamentsResponse response) {
    CrashlyticsHelper::Log("LeaderboardController::GetTournaments()");
    if (_data) _data->GetTournaments(std::move(response));
}

void LeaderboardController::GetLeaderboardId(std::int32_t tournamentId, ILeaderboardData::BoardIdResponse response) {
    CrashlyticsHelper::Log("LeaderboardController::GetLeaderboardId()");
    if (_data) _data->GetLeaderboardId(tournamentId, std::move(response));
}

void LeaderboardController::JoinTournament(std::int32_t tournamentId, std::int32_t leagueId,
                                           ILeaderboardData::BoardIdResponse response) {
    // Set before the request goes out, so in a crash report it means that a join was attempted,
    // not that it succeeded.
    CrashlyticsHelper::SetKeyValue("PlayerJoinedTournament", true);
    CrashlyticsHelper::Log("LeaderboardController::JoinTournament()");
    if (_data) _data->JoinTournament(tournamentId, leagueId, std::move(response));
}

void LeaderboardController::setScore(std::int32_t leaderboardId, std::int32_t score, GeneralResponseDelegate response) {
    // As with joining, this records the attempt; the outcome is known only to the response.
    CrashlyticsHelper::SetKeyValue("PlayerScoreSent", true);
    CrashlyticsHelper::Log("LeaderboardController::setScore()");
    if (_data) _data->SetScore(leaderboardId, score, std::move(response));
}

void LeaderboardController::getScores(std::int32_t leaderboardId, std::int32_t firstPosition,
                                      std::int32_t lastPosition, RecordListDelegate response) {
    CrashlyticsHelper::Log("LeaderboardController::getScores()");
    if (_data) _data->GetScores(leaderboardId, firstPosition, lastPosition, std::move(response));
}

void LeaderboardController::getPlayerScore(std::int32_t leaderboardId, PlayerRecordDelegate response) {
    CrashlyticsHelper::Log("LeaderboardController::getPlayerScore()");
    if (_data) _data->GetPlayerScore(leaderboardId, std::move(response));
}

// Handlers that use the service look it up through the Ref at each call, and parse their own
// argument text. Answers arrive in callbacks that only write to the log and hold no reference to
// the service.
void LeaderboardController::registerCommands() {
    using Cmd = ConsoleCommandManager;
    // The entries outlive the service; each does nothing once it is gone.
    Ref<LeaderboardController> self(this);

    Cmd::RegisterConsoleCommand(
        "tlist",
        Cmd::Handler([self](const std::string&) {
            if (LeaderboardController* c = self.get())
                c->GetTournaments([](bool success, std::optional<std::vector<TournamentData>> list) {
                    // Both checks are needed before the list is read: a success without a list is
                    // reported as a failure too.
                    if (!success || !list) {
                        HM_LOG("tlist: the tournament list could not be read");
                        return;
                    }
                    for (const TournamentData& t : *list)
                        HM_LOG("tournament " + std::to_string(t.tournamentId) + " room " + std::to_string(t.roomId) +
                               " board " + std::to_string(t.boardId) + " mode " + t.gameMode + " event " +
                               std::to_string(t.eventId) + (t.active ? " active" : " inactive") + " start " +
                               std::to_string(t.startTime) + " duration " + std::to_string(t.duration) +
                               " leagues " + joined(t.leagueIds) + " globals " + joined(t.globalTournamentIds));
                });
        }),
        "tlist - list all active tournaments");

    Cmd::RegisterConsoleCommand(
        "tjoin",
        Cmd::Handler([self](const std::string& arg) {
            const std::vector<std::string> parts = Strings::split(arg, ' ');
            // Too few words, or an id that is not a number, end the command silently, with no
            // request and no log line.
            if (parts.size() < 2) return;
            auto tournamentId = Format::parseInt(parts[0]);
            auto leagueId = Format::parseInt(parts[1]);
            LeaderboardController* c = self.get();
            if (!c || !tournamentId || !leagueId) return;
            c->JoinTournament(*tournamentId, *leagueId, [](bool success, std::int32_t boardId) {
                HM_LOG(std::string("tjoin: ") + (success ? "joined, board " : "failed, board ") +
                       std::to_string(boardId));
            });
        }),
        "tjoin [tournamentId] [leagueId] - join tournament with given id");

    Cmd::RegisterConsoleCommand(
        "tgetboard",
        Cmd::Handler([self](const std::string& arg) {
            // The whole argument is parsed as one number here, without splitting it into words.
            auto tournamentId = Format::parseInt(arg);
            LeaderboardController* c = self.get();
            if (!c || !tournamentId) return;
            c->GetLeaderboardId(*tournamentId, [](bool success, std::int32_t boardId) {
                HM_LOG(std::string("tgetboard: ") + (success ? "board " : "failed, board ") + std::to_string(boardId));
            });
        }),
        "tgetboard [tournamentId] - returns boardId for given tournament");

    Cmd::RegisterConsoleCommand(
        "tsetsc",
        Cmd::Handler([self](const std::string& arg) {
            const std::vector<std::string> parts = Strings::split(arg, ' ');
            if (parts.size() < 2) return;
            auto boardId = Format::parseInt(parts[0]);
            LeaderboardController* c = self.get();
            if (!c || !boardId) return;
            // A score that can't be parsed is sent as 0, while an unparsable board id stops the
            // command above.
            c->setScore(*boardId, Format::parseInt(parts[1]).value_or(0), [](bool success) {
                HM_LOG(std::string("tsetsc: ") + (success ? "score set" : "failed"));
            });
        }),
        "tsetsc [boardId] [score] - sets tournament score");

    Cmd::RegisterConsoleCommand(
        "tgetsc",
        Cmd::Handler([self](const std::string& arg) {
            LeaderboardController* c = self.get();
            if (!c) return;
            const std::vector<std::string> parts = Strings::split(arg, ' ');
            // Unlike in "tsetsc", a bad board id doesn't stop the command: it becomes -1 and the
            // request still goes out.
            const std::int32_t boardId = Format::parseInt(parts.empty() ? std::string() : parts[0]).value_or(-1);
            // Three words or more ask for a range of rows, fewer for the player's own row. "12 0
            // 4" reads positions 0 to 4 of board 12, and "12 10 x" reads 10 to 15 because the
            // unreadable end falls back to first + 5. "12 10" has only two words, so the 10 is
            // ignored and the player's row is read.
            if (parts.size() >= 3) {
                const std::int32_t first = Format::parseInt(parts[1]).value_or(0);
                const std::int32_t last = Format::parseInt(parts[2]).value_or(first + 5);
                c->getScores(boardId, first, last, [](bool success, std::optional<std::vector<PlayerRecord>> rows) {
                    if (!success || !rows) {
                        HM_LOG("tgetsc: the board could not be read");
                        return;
                    }
                    HM_LOG("tgetsc: " + std::to_string(rows->size()) + " rows");
                    for (const PlayerRecord& r : *rows) HM_LOG("tgetsc: " + rowText(r));
                });
                return;
            }
            // Three outcomes are kept apart: the request failed, it succeeded but the player has
            // no row, or there is a row to print. The order matters, since the row may be read
            // only after both checks.
            c->getPlayerScore(boardId, [](bool success, std::optional<PlayerRecord> row) {
                if (!success) HM_LOG("tgetsc: the player's row could not be read");
                else if (!row) HM_LOG("tgetsc: the player has no row on this board");
                else HM_LOG("tgetsc: " + rowText(*row));
            });
        }),
        "tgetsc [boardId] [firstPos] [lastPos] - gets tournament score");

    // Reads the messages held by GameData, so it captures no service and works even when that is
    // gone.
    Cmd::RegisterConsoleCommand(
        "tgetmsg",
        Cmd::Handler([](const std::string&) {
            GameData* gd = GameData::Instance();
            if (!gd) return;
            for (const auto& m : gd->GetTournamentEndMessages())
                HM_LOG("tgetmsg: tournament " + std::to_string(m.tid) + " \"" + m.n + "\" league " +
                       std::to_string(m.lid) + " score " + std::to_string(m.sv) + " place " +
                       std::to_string(m.bp + 1) + " mode " + m.tcfg.gamemode);
        }),
        "tgetmsg - gets tournament end messages");

    Cmd::RegisterConsoleCommand(
        "tclrmsg",
        Cmd::Handler([](const std::string& arg) {
            GameData* gd = GameData::Instance();
            if (!gd) return;
            // No argument clears everything. Text that is not a number becomes id 0 rather than
            // clearing all messages.
            if (arg.empty()) gd->RemoveAllTournamentMessages();
            else gd->RemoveTournamentMessages(Format::parseInt(arg).value_or(0));
            // Runs after either kind of removal, so the saved player data follows the change.
            gd->savePlayerData();
        }),
        "tclrmsg [tournamentId] - clears all tournament end messages or messages with given id");
}

} // namespace hm::game
