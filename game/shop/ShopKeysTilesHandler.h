#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// The shop's key tiles: keys only buy live-event chests, so the tiles stay hidden until the
// player's level unlocks live events.
class ShopKeysTilesHandler : public Behaviour {
    HM_COMPONENT(ShopKeysTilesHandler)

public:
    std::vector<Ref<GameObject>> keyTiles;

    void ShowOrHideDependingOnRank();

protected:
    void onEnable() override { ShowOrHideDependingOnRank(); }
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
