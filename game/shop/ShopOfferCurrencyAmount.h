#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/shop/ShopItem.h"

namespace hm::game {

// A text that shows an item's coin amount.
class ShopOfferCurrencyAmount : public Behaviour {
    HM_COMPONENT(ShopOfferCurrencyAmount)

public:
    Ref<hm::game::ShopItem> ShopItem;

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
