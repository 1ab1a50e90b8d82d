#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/liveevents/BoardHandler.h"

namespace hm::game {

// The main menu's best-players screen: the board of event trophies, its top and the rows around
// the player. Switching its object on opens it; the back key closes it.
class BestPlayersLeaderboard : public Behaviour {
    HM_COMPONENT(BestPlayersLeaderboard)

public:
    static constexpr int kTopPositions = 50;
    static constexpr int kAroundPlayer = 10;

    Ref<BoardHandler> boardHandler;

    void Close();

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
