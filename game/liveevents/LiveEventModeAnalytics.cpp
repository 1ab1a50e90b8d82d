#include "game/liveevents/LiveEventModeAnalytics.h"

#include "game/core/GameData.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void LiveEventModeAnalytics::SendLiveEventStartSWRVEvent() {
    const GameData* gd = GameData::Instance();
    if (!gd) return;
    const Tournament* tournament = gd->getSessionTournament();
    SWRVE::EventBuilder payload;
    payload.AddParam("name", tournament ? tournament->gameMode : TournamentGameMode::NONE);
    payload.AddParam("playerLevel", gd->getPlayerLevel());
    SWRVE::SendEvent("liveEvent.start", payload);
}

} // namespace hm::game
