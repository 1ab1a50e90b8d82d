#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// The shop's catalogue and purchase service of the main menu. Only the figure the analytics user
// properties read exists so far; the catalogue arrives with the shop.
class ShopManager : public Behaviour {
    HM_COMPONENT(ShopManager)

public:
    static ShopManager* Instance();

    // 0 for a player who never paid; else the mean dollar price of the last five verified purchases.
    float GetAverageDollarPurchaseCost() const;

protected:
    void awake() override;
    void onDestroy() override;
};

} // namespace hm::game
