#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/backend/QUORManager.h"
#include "game/liveevents/TournamentGameMode.h"
#include "game/liveevents/TournamentRequirement.h"
#include "game/objectives/Mission.h"

namespace hm::game {

// One playable daily tournament as the menu shows it, made by the live-event schedule at every
// build (screens keep the copies they were given) and kept by the run state while it is played.
struct Tournament {
    std::int32_t tournamentId = 0;
    // Seconds since 1970; the tournament runs for start <= t < end.
    std::int64_t startTimestamp = -1;
    std::int64_t endTimestamp = -1;
    // By league index: the id to join in league L is leagueIds[L].
    std::vector<std::int32_t> leagueIds;
    std::vector<std::int32_t> globalTournamentIds;
    // For each global tournament id, the league id to join it with.
    std::vector<std::int32_t> globalLeagueIds;
    std::int32_t eventId = 0;
    // The tile position in the menu and the kind of key the tournament pays (1, 2 or 3).
    std::int32_t tileOrderValue = 0;
    TournamentRequirement tournamentRequirement;
    TournamentGameMode gameMode = TournamentGameMode::NONE;
    // The mission the tournament is played on (held weakly: missions are assets).
    Ref<Mission> mission;

    // The stored end message of this tournament, else of one of its global tournaments (first
    // stored wins in both cases); none when nothing waits to be claimed.
    std::optional<QUORManager::TournamentEndMessage> GetTournamentMessage() const;
    bool HasRewardsToClaim() const { return GetTournamentMessage().has_value(); }
    // Reads the entry requirement from remote resource "Tournament<id>"; every missing or bad
    // value falls back (logged).
    void UpdateTournamentRequirement();
};

} // namespace hm::game
