/*
 * Loads the board afresh whenever its object is switched on and points the Android back button at
 * Close meanwhile. Close merely switches the object off; onDisable then empties the back action,
 * however the screen was closed.
 */
#include "game/liveevents/BestPlayersLeaderboard.h"

#include "game/core/GameData.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void BestPlayersLeaderboard::onEnable() {
    if (GameData* gd = GameData::Instance()) gd->setAndroidBackButtonAction(Callback<>(this, &BestPlayersLeaderboard::Close));
    if (BoardHandler* board = boardHandler.get())
        board->GetScores(LiveEventsController::bestPlayersLeaderboardId, kTopPositions, kAroundPlayer);
    SWRVE::SendEvent("liveEvent.enterBestPlayers");
}

void BestPlayersLeaderboard::onDisable() {
    if (GameData* gd = GameData::Instance()) gd->setAndroidBackButtonAction({});
}

void BestPlayersLeaderboard::Close() { gameObject()->setActive(false); }

} // namespace hm::game
