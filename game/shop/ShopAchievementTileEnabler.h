#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/shop/ShopAchievementOfferTileHandler.h"

namespace hm::game {

// On the shop panel: each time the shop opens, shows the achievement tile with the current
// achievement offer, or hides it when there is none (or it was seen already).
class ShopAchievementTileEnabler : public Behaviour {
    HM_COMPONENT(ShopAchievementTileEnabler)

public:
    Ref<ShopAchievementOfferTileHandler> ShopAchievementTile;

protected:
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
