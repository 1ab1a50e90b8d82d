#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Color.h"
#include "game/liveevents/LiveEvent.h"
#include "game/liveevents/LiveEventConfig.h"
#include "game/liveevents/Tournament.h"
#include "game/liveevents/TournamentData.h"

namespace hm::game {

// The process-wide live-event service. It polls the back end (through the leaderboard service)
// for the tournament records and derives the schedule the live-event side reads: the live events
// (the longest records, one per event id, taking turns in a fixed rotation) and the daily
// tournaments (the shortest records, repeating inside their event). After every build it brings the
// profile's stored event and tournament end times up to date, schedules the tournament
// notifications and reads the inbox so tournament results arrive.
//
// Back-end steps are named delayed calls on scaled time ("GetTournaments",
// "RequestTournamentMessages", "SendTrophyScore"), each retried 1 s after a failure; the fifth
// failure (of any of them) clears the pending server error and forces a reconnect.
//
// Made with "MainMenu"; the first copy survives scene loads, and a later copy only makes the first
// process the stored times again before it removes itself.
class LiveEventsController : public Behaviour {
    HM_COMPONENT(LiveEventsController)

public:
    static constexpr std::int32_t bestPlayersLeaderboardId = 100;
    static constexpr int kFailuresBeforeReconnect = 4;

    // The single instance; before one is set, the first such component found in the scenes.
    static LiveEventsController* Instance();

    // ---- authored data ----
    int requestTournamnetsTimeout = 10;
    std::vector<LiveEventConfig> eventConfigs;
    std::vector<std::string> leaguesNames;
    std::vector<Color> leaguesColors;
    std::vector<KeyRewardConfig> keysRewardConfig;
    void applySettings(const LiveEventsSettings& settings);

    // A request cycle started while the stored live-event end time had passed (after the chest
    // level was reset).
    Event<> onEventRequestAction;
    // Processing found the stored live-event end time passed and stored a new one.
    Event<> onEventStartedAction;
    // Every request cycle that starts.
    Event<> onTournamentRequestAction;

    // Starts a request cycle unless the next-request time lies ahead; the records are asked for
    // after `requestDelay` seconds.
    void RequestTournaments(float requestDelay);
    bool IsRequestTournamentsCompleted() const { return !_requestTournamentsInProgress; }
    // Request cycles started so far in this service's life.
    int requestCount() const { return _requestCount; }

    // The stored tournaments that have not ended (and, with the flag, have started), in tile order.
    std::vector<Tournament> GetTournaments(bool activeTournamentsOnly) const;
    std::optional<LiveEvent> GetCurrentEvent() const;
    // -1 when nothing is current.
    std::int64_t GetRemainingTimeOfCurrentEvent() const;
    std::int64_t GetRemainingTimeOfCurrentTournament() const;
    // The events of the last build in ascending event-id order; none before the first build.
    const std::optional<std::vector<LiveEvent>>& events() const { return _events; }
    std::int64_t nextRequestTimestamp() const { return _nextRequestTournamentsTimestamp; }
    int failedRequestCount() const { return _leaderboardRequestFailedCount; }

    TournamentGameMode StringToGameMode(const std::string& gameMode) const;
    // An index outside the list reads the nearest league (logged); "" without leagues.
    std::string GetLeagueName(int leagueIndex) const;
    Color GetLeagueColor(int leagueIndex) const;
    // The key kind of a tile order (1 to 3); none outside the list.
    const KeyRewardConfig* GetKeyRewardConfig(int tileOrder) const;

    // Reward tables (places count from 1). The tables are remote texts "[1,1]=A;[2,3]=B;..."
    // under "LeaderboardRewards" + league name, split over that attribute and the ones
    // followed by "2", "3", ... when long.
    std::string GetTournamentReward(int tournamentId, int leagueIndex, int tournamentPosition, int& placesAwarded) const;
    std::string GetEventReward(int eventId, int leagueIndex, int tournamentPosition, int& placesAwarded) const;
    void GetEventRewardThresholds(int eventId, int leagueIndex, int tournamentPosition, int& firstPlace,
                                  int& lastPlace) const;
    static std::string GetRewardFromSWRVE(const std::string& resourceName, const std::string& attributeName,
                                          int position, int& placesAwarded, int& firstPlace, int& lastPlace);

    // Puts the player's event-trophy total on the best-players board.
    void SendTrophyScore();
    // Stores the map layout and end time, sets up the run and loads "Game"; nothing during a scene
    // transition or for a tournament without a mission.
    void PlayLiveEvent(const Tournament& tournament);

    // The schedule from one answer of the data source, at the game clock's now.
    void BuildSchedule(const std::vector<TournamentData>& records);
    // Brings the stored event and tournament end times up to date and schedules the notifications.
    void ProcessLiveEvents();
    // Drops stored tournament results that belong to no tile the player last played.
    void ValidateTournamentMessages();

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void StepGetTournaments();
    void StepRequestTournamentMessages();
    void StepSendTrophyScore();
    void OnTournamentsReceived(bool success, const std::optional<std::vector<TournamentData>>& records);
    void OnTournamentMessagesReceived(bool success);
    void RequestFailed(const std::string& step);
    void AddTournament(std::int64_t start, std::int64_t end, const TournamentData& record,
                       std::vector<std::int32_t> globalLeagueIds);
    void ScheduleNotifications();
    // One log line: the events and tournaments with their times from now.
    void logSchedule() const;
    void registerCommands();
    void onSceneLoaded(Scene scene, LoadSceneMode mode);
    int clampedLeague(int leagueIndex, std::size_t count, const char* list) const;

    std::optional<std::vector<LiveEvent>> _events;
    std::vector<Tournament> _tournaments;
    std::int64_t _nextRequestTournamentsTimestamp = 0;
    bool _requestTournamentsInProgress = false;
    int _leaderboardRequestFailedCount = 0;
    bool _isInMainMenu = false;
    bool _isInstance = false;
    int _requestCount = 0;
};

} // namespace hm::game
