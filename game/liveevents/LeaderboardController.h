#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/liveevents/ILeaderboardData.h"

namespace hm::game {

// The one entry point for tournament and board requests. It owns the data source (the back end,
// or the offline stand-in when UseFakeData is set before the service is made) and passes every
// request through unchanged, leaving crash breadcrumbs on the way. Also registers the developer
// commands "tlist", "tjoin", "tgetboard", "tsetsc", "tgetsc", "tgetmsg" and "tclrmsg".
//
// Made with "MainMenu"; the first copy survives scene loads and every later copy removes itself.
class LeaderboardController : public Behaviour {
    HM_COMPONENT(LeaderboardController)

public:
    using GeneralResponseDelegate = ILeaderboardData::GeneralResponse;
    using RecordListDelegate = ILeaderboardData::RecordsResponse;
    using PlayerRecordDelegate = ILeaderboardData::RecordResponse;

    // None before "MainMenu" was first loaded.
    static LeaderboardController* Instance();
    // Chooses the offline data for services made from now on (the runner's option, tests).
    static inline bool useFakeData = false;
    static bool UseFakeData() { return useFakeData; }

    ILeaderboardData* Data() const { return _data.get(); }
    // Replaces the data source (tests); the service keeps it from then on.
    void setData(std::shared_ptr<ILeaderboardData> data) { _data = std::move(data); }

    void GetTournaments(ILeaderboardData::TournamentsResponse response);
    void GetLeaderboardId(std::int32_t tournamentId, ILeaderboardData::BoardIdResponse response);
    void JoinTournament(std::int32_t tournamentId, std::int32_t leagueId, ILeaderboardData::BoardIdResponse response);
    void setScore(std::int32_t leaderboardId, std::int32_t score, GeneralResponseDelegate response);
    void getScores(std::int32_t leaderboardId, std::int32_t firstPosition, std::int32_t lastPosition,
                   RecordListDelegate response);
    void getPlayerScore(std::int32_t leaderboardId, PlayerRecordDelegate response);

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void registerCommands();

    std::shared_ptr<ILeaderboardData> _data;
    bool _isInstance = false;
};

} // namespace hm::game
