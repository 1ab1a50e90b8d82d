#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/liveevents/TournamentGameMode.h"
#include "game/objectives/Mission.h"

namespace hm::game {

// One live-event tournament as the back end announced it: what a run of it needs to know.
// The tournament list and its screens fill in the rest when they arrive.
struct Tournament {
    std::int32_t tournamentId = 0;
    // Seconds since 1970.
    std::int64_t startTimestamp = 0;
    std::int64_t endTimestamp = 0;
    TournamentGameMode gameMode = TournamentGameMode::NONE;
    // The mission the tournament is played on (held weakly: missions are assets).
    Ref<Mission> mission;
};

} // namespace hm::game
