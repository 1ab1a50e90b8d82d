#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/topbar/NotificationHandler.h"
#include "game/shop/ShopTileOffer.h"

namespace hm::game {

// The badge of a special or custom offer tile. A new offer counts as seen once its badge has stood
// for 3 s of frame time while the shop strip is in view (its content at x above -20); after that
// the badge follows the tile's own rule (it still shows an offer that has run out).
class SpecialOfferNotificationHandler : public NotificationHandler {
    HM_COMPONENT(SpecialOfferNotificationHandler)

public:
    // Not used; the strip's position is read from ScrollContent.
    Ref<RectTransform> Viewport;
    Ref<RectTransform> ScrollContent;
    Ref<ShopTileOffer> offerTile;
    float displayTimeRemaining = 3;
    bool customOffer = false;
    std::int64_t timeStampNotification = 0;
    std::int64_t timeStampOffer = 0;
    bool IsNotificationActive() override;

protected:
    void update() override;
};

} // namespace hm::game
