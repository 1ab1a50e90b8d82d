/*
 * Carries out the leaderboard operations as asynchronous asks to the social SDK. An operation
 * creates its ask, subscribes to OnFinished and only then starts it; the handler reads the reply
 * inside guarded and passes plain game values to the caller's callback. A shared answered flag,
 * set just before the callback runs, tells guarded whether an exception still has to be turned
 * into a failure answer. The two score queries share askScores and readBoardRows and differ in the
 * request they fill in and the rows they keep.
 */
#include "game/liveevents/QUORLeaderboardData.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Debug.h"
#include "game/backend/GetPlayerTournamentsAsk.h"
#include "game/backend/GetScoresAsk.h"
#include "game/backend/JoinTournamentAsk.h"
#include "game/backend/ListTournamentsAsk.h"
#include "game/backend/SetSingleScoreAsk.h"
#include "game/backend/SocialSDK.h"
#include "game/services/CrashlyticsHelper.h"

namespace hm::game {

namespace {

// Nothing here sets the key back, so it says that some ask has failed, while the breadcrumb says
// which one.
void markProblem(const char* breadcrumb) {
    CrashlyticsHelper::SetKeyValue("LiveEventAsksProblems", true);
    CrashlyticsHelper::Log(breadcrumb);
}

// Runs a finished handler's reading; when it throws, the caller still gets its failure answer
// (once: a caller's own callback that throws after being answered is only logged).
template <class Read, class Fail>
void guarded(const char* what, bool& answered, Read read, Fail fail) {
    try {
        // The hook runs inside the try and before anything is answered, so an exception from it
        // takes the same path as an unreadable reply.
        if (QUORLeaderboardData::beforeReplyReadForTests) QUORLeaderboardData::beforeReplyReadForTests(what);
        read();
    } catch (const std::exception& e) {
        Debug::logError(std::string("QUORLeaderboardData: reading the reply of ") + what + " failed: " + e.what());
        // read sets the flag through the same reference before it calls back. An exception with
        // the flag still false therefore comes from the reading, and one with the flag true from
        // the callback or later.
        if (!answered) {
            answered = true;
            fail();
        }
    } catch (...) {
        // Exceptions not derived from std::exception carry no what() text, but the caller is
        // answered in the same way.
        Debug::logError(std::string("QUORLeaderboardData: reading the reply of ") + what + " failed");
        if (!answered) {
            answered = true;
            fail();
        }
    }
}

// Flattens the reply, which nests responses, boards and entries, into rows ordered by position.
// Elements are fetched as copies with handles of their own, so each level releases its handle
// after its values have been read. With playerOnly the result holds at most one row, and it is
// empty when the player has no entry on the board.
std::vector<PlayerRecord> readBoardRows(GetScoresAsk& ask, std::uint32_t boardKey, bool playerOnly) {
    std::vector<PlayerRecord> rows;
    SocialSDK* sdk = SocialSDK::Instance();
    const std::uint32_t me = sdk ? static_cast<std::uint32_t>(sdk->AccountID()) : 0;
    const auto& responses = ask.Result_ScoreResponses();
    const auto& players = ask.Result_PlayersMap();
    if (responses) {
        const int responseCount = responses->Length();
        for (int r = 0; r < responseCount; ++r) {
            SCGetScoresResponse response = responses->GetArrayElementCopy(r);
            DataArray<SCBoardData> boards = response.GetBoardsCopy();
            const int boardCount = boards.Length();
            for (int b = 0; b < boardCount; ++b) {
                SCBoardData board = boards.GetArrayElementCopy(b);
                // Several boards with the same key add to one list. For playerOnly, later boards
                // are skipped once a row is found, yet the loop goes on so that their handles are
                // still released.
                if (board.BoardKey() == boardKey && !(playerOnly && !rows.empty())) {
                    DataArray<SCBoardPlayer> entries = board.GetPlayerDataCopy();
                    const int entryCount = entries.Length();
                    for (int e = 0; e < entryCount; ++e) {
                        SCBoardPlayer entry = entries.GetArrayElementCopy(e);
                        const std::uint32_t account = entry.AccountId();
                        // The rows.empty() test keeps the first of several entries for the player.
                        // It does not break out of the loop, because the remaining entries still
                        // pass through the release below.
                        if (!playerOnly || (account == me && rows.empty())) {
                            PlayerRecord row;
                            // An account the players map lacks reads with an empty name.
                            if (players && !players->IsInvalid()) {
                                SCPlayerData named = players->SearchForAccountId(static_cast<int>(account));
                                row.Name = named.PlayerName();
                                named.ReleaseHandle();
                            }
                            row.IsPlayer = account == me;
                            row.Position = static_cast<std::int32_t>(entry.Position());
                            row.Score = static_cast<std::int32_t>(entry.ScoreValue());
                            row.AccountId = account;
                            rows.push_back(std::move(row));
                        }
                        entry.ReleaseHandle();
                    }
                    entries.ReleaseHandle();
                }
                board.ReleaseHandle();
            }
            boards.ReleaseHandle();
            response.ReleaseHandle();
        }
        responses->ReleaseHandle();
    }
    if (players) players->ReleaseHandle();
    // Entries can come from several responses, so their order is not taken for granted. Positions
    // 3, 1, 3 become 1, 3, 3, and the two rows at 3 keep the order in which they were read.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PlayerRecord& a, const PlayerRecord& b) { return a.Position < b.Position; });
    return rows;
}

// One scores ask: `request` fills its request collection, and `deliver` is answered once, with
// the rows of a good reply or with false for any failure (no social SDK, a request that cannot be
// made, a failed or unreadable reply).
void askScores(const char* what, std::int32_t leaderboardId, bool playerOnly,
               const std::function<bool(GetScoresAskDataCollection&)>& request, const char* requestError,
               std::function<void(bool, std::vector<PlayerRecord>)> deliver) {
    // Built as a string of its own because the failure handler may need it after this function has
    // returned. The handler keeps what as a bare pointer, so callers have to pass text that lives
    // on, such as the literals used below.
    const std::string breadcrumb = std::string("QUORLeaderboardData - ") + what + " failure";
    // Captures by value, since one copy goes into the finished handler while the early exits below
    // call it directly.
    auto fail = [breadcrumb, deliver] {
        markProblem(breadcrumb.c_str());
        deliver(false, {});
    };
    SocialSDK* sdk = SocialSDK::Instance();
    if (!sdk) {
        fail();
        return;
    }
    auto ask = sdk->CreateAsk<GetScoresAsk>();
    // Shared because the handler can run after this function's locals are gone, and the branch for
    // a failed request writes the flag too.
    auto answered = std::make_shared<bool>(false);
    // The keys in the reply are unsigned, so the id is converted once for the comparison. An id of
    // -1, which GetLeaderboardId gives for no board, would become 4294967295.
    const auto boardKey = static_cast<std::uint32_t>(leaderboardId);
    ask->OnFinished.add([what, playerOnly, answered, boardKey, fail, deliver](Ask& finished) {
        guarded(what, *answered, [&] {
            auto& result = static_cast<GetScoresAsk&>(finished);
            if (!result.Result_Status()) {
                *answered = true;
                // The flag is already set here, so if deliver throws, guarded logs it and does not
                // answer a second time.
                fail();
                return;
            }
            // Read before the flag is set: an exception in here still gets the caller a failure
            // answer.
            std::vector<PlayerRecord> rows = readBoardRows(result, boardKey, playerOnly);
            *answered = true;
            deliver(true, std::move(rows));
        }, fail);
    });
    // The ask is not started when its request could not be filled in, so the answer is given here
    // instead of in the handler.
    if (!ask->RequestCollection || !request(*ask->RequestCollection)) {
        Debug::logError(requestError);
        *answered = true;
        fail();
        return;
    }
    ask->StartExecution();
}

} // namespace

void QUORLeaderboardData::GetTournaments(TournamentsResponse response) {
    SocialSDK* sdk = SocialSDK::Instance();
    if (!sdk) {
        markProblem("QUORLeaderboardData - GetTournamentsAsk failure");
        // A failure gives no list at all, which callers can tell apart from a successful reply
        // with an empty one.
        if (response) response(false, std::nullopt);
        return;
    }
    auto ask = sdk->CreateAsk<ListTournamentsAsk>();
    auto answered = std::make_shared<bool>(false);
    ask->OnFinished.add([response, answered](Ask& finished) {
        auto fail = [&] {
            markProblem("QUORLeaderboardData - GetTournamentsAsk failure");
            if (response) response(false, std::nullopt);
        };
        guarded("GetTournamentsAsk", *answered, [&] {
            auto& result = static_cast<ListTournamentsAsk&>(finished);
            if (!result.Result_Succeded()) {
                *answered = true;
                fail();
                return;
            }
            std::vector<TournamentData> list;
            // A good reply without a record array is a success with no tournaments.
            if (const auto& records = result.Result_Tournaments()) {
                const int count = records->Length();
                for (int i = 0; i < count; ++i) {
                    SCTournamentData record = records->GetArrayElementCopy(i);
                    // The game's entry is built while the record's handle is still held; the
                    // release has to stay after it.
                    list.emplace_back(record);
                    record.ReleaseHandle();
                }
                records->ReleaseHandle();
            }
            *answered = true;
            if (response) response(true, std::move(list));
        }, fail);
    });
    ask->StartExecution();
}

// Looks through the player's own tournaments for the board of the given one. The answer true with
// -1 means that the request worked but no board was found, while false with -1 means that the
// request failed.
void QUORLeaderboardData::GetLeaderboardId(std::int32_t tournamentId, BoardIdResponse response) {
    SocialSDK* sdk = SocialSDK::Instance();
    if (!sdk) {
        markProblem("QUORLeaderboardData - GetPlayerTournnamentAsk failure");
        if (response) response(false, -1);
        return;
    }
    auto ask = sdk->CreateAsk<GetPlayerTournamentsAsk>();
    auto answered = std::make_shared<bool>(false);
    ask->OnFinished.add([response, answered, tournamentId](Ask& finished) {
        auto fail = [&] {
            markProblem("QUORLeaderboardData - GetPlayerTournnamentAsk failure");
            if (response) response(false, -1);
        };
        guarded("GetPlayerTournamentsAsk", *answered, [&] {
            auto& result = static_cast<GetPlayerTournamentsAsk&>(finished);
            if (!result.Result_Succeded()) {
                *answered = true;
                fail();
                return;
            }
            std::int32_t board = -1;
            if (const auto& records = result.Result_Tournaments()) {
                const int count = records->Length();
                // Stops at the first usable board. For tournament 7, records with boards -1 and
                // then 42 give 42.
                for (int i = 0; i < count && board < 0; ++i) {
                    SCTournamentData record = records->GetArrayElementCopy(i);
                    // A room without a board is passed over: the player has no scores there.
                    if (record.Id() == tournamentId && record.BoardId() >= 0) board = record.BoardId();
                    record.ReleaseHandle();
                }
                records->ReleaseHandle();
            }
            *answered = true;
            if (response) response(true, board);
        }, fail);
    });
    ask->StartExecution();
}

// Joins the tournament in the given league and answers with the board of the record that comes
// back, so the caller needs no separate GetLeaderboardId request after a successful join.
void QUORLeaderboardData::JoinTournament(std::int32_t tournamentId, std::int32_t leagueId, BoardIdResponse response) {
    SocialSDK* sdk = SocialSDK::Instance();
    if (!sdk) {
        markProblem("QUORLeaderboardData - JoinTournamentAsk failure");
        if (response) response(false, -1);
        return;
    }
    auto ask = sdk->CreateAsk<JoinTournamentAsk>();
    ask->TournamentID = tournamentId;
    ask->LeagueID = leagueId;
    auto answered = std::make_shared<bool>(false);
    ask->OnFinished.add([response, answered](Ask& finished) {
        auto fail = [&] {
            markProblem("QUORLeaderboardData - JoinTournamentAsk failure");
            if (response) response(false, -1);
        };
        guarded("JoinTournamentAsk", *answered, [&] {
            auto& result = static_cast<JoinTournamentAsk&>(finished);
            // A good status alone is not enough: the board is read from the returned tournament,
            // so a reply without one counts as a failure.
            if (!result.Result_Succeded() || !result.Result_Tournament()) {
                *answered = true;
                fail();
                return;
            }
            const std::int32_t board = result.Result_Tournament()->BoardId();
            *answered = true;
            if (response) response(true, board);
        }, fail);
    });
    ask->StartExecution();
}

void QUORLeaderboardData::SetScore(std::int32_t leaderboardId, std::int32_t score, GeneralResponse response) {
    SocialSDK* sdk = SocialSDK::Instance();
    if (!sdk) {
        if (response) response(false);
        return;
    }
    auto ask = sdk->CreateAsk<SetSingleScoreAsk>();
    // The back end takes unsigned values, so a negative score would wrap: -1 becomes 4294967295.
    ask->Score = static_cast<std::uint32_t>(score);
    ask->BoardKey = static_cast<std::uint32_t>(leaderboardId);
    auto answered = std::make_shared<bool>(false);
    ask->OnFinished.add([response, answered](Ask& finished) {
        auto fail = [&] {
            if (response) response(false);
        };
        guarded("SetSingleScoreAsk", *answered, [&] {
            // A refused score needs no branch of its own, as the status is itself the answer; fail
            // only serves a reply that could not be read.
            const bool ok = static_cast<SetSingleScoreAsk&>(finished).Result_Succeded();
            *answered = true;
            if (response) response(ok);
        }, fail);
    });
    ask->StartExecution();
}

void QUORLeaderboardData::GetScores(std::int32_t leaderboardId, std::int32_t firstPosition, std::int32_t lastPosition,
                                    RecordsResponse response) {
    // The back end takes a count, not an end: the slice is firstPosition <= p < lastPosition.
    askScores(
        "GetScoresAsk", leaderboardId, false,
        [=](GetScoresAskDataCollection& requests) {
            // Both numbers travel as text. Positions 20 to 30 are sent as "20" and "10" and cover
            // 20 to 29.
            return requests.RequestRange(1, std::to_string(firstPosition), std::to_string(lastPosition - firstPosition),
                                         {leaderboardId});
        },
        "QUORLeaderboardData: the score range request could not be made",
        [response](bool ok, std::vector<PlayerRecord> rows) {
            // askScores calls deliver without a check, so a caller that passed no callback is
            // handled here.
            if (!response) return;
            if (ok)
                response(true, std::move(rows));
            else
                response(false, std::nullopt);
        });
}

// Asks for the player's row alone. True without a record means that the player has no entry on
// this board; false means that the request failed.
void QUORLeaderboardData::GetPlayerScore(std::int32_t leaderboardId, RecordResponse response) {
    askScores(
        "GetScoresAsk (PP)", leaderboardId, true,
        [=](GetScoresAskDataCollection& requests) { return requests.RequestPlayer(1, {leaderboardId}); },
        "QUORLeaderboardData: the player's score request could not be made",
        [response](bool ok, std::vector<PlayerRecord> rows) {
            if (!response) return;
            std::optional<PlayerRecord> mine;
            // playerOnly leaves at most one row, so the front one is the player's.
            if (ok && !rows.empty()) mine = rows.front();
            response(ok, mine);
        });
}

} // namespace hm::game
