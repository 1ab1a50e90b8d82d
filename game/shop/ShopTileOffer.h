#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace hm::game {

// The base of the shop's timed offer tiles. So far only what the shop's badges ask of a tile:
// whether its offer is new to the player or has run out. The purchase, preview and rotation of an
// offer arrive with the shop's offer tiles.
class ShopTileOffer : public Behaviour {
    HM_COMPONENT(ShopTileOffer)

public:
    // Seconds an offer stays on its tile.
    std::int64_t Duration = 86400;
    // Which profile timestamps the tile reads: the custom offer's or the special offer's.
    bool customOffer = false;

    // True when the offer has run out or differs from the one last acknowledged.
    virtual bool IsNotificationActive();

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
