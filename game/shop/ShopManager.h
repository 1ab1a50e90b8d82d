#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// The shop's catalogue and purchase service of the main menu. Only the figure the analytics user
// properties read and the store start-up switch exist so far; the catalogue and the store arrive
// with the shop.
class ShopManager : public Behaviour {
    HM_COMPONENT(ShopManager)

public:
    static ShopManager* Instance();

    // 0 for a player who never paid; else the mean dollar price of the last five verified purchases.
    float GetAverageDollarPurchaseCost() const;

    // True once the store has answered its start-up with its controller and extensions; never
    // while no store exists.
    bool IsInitialized() const { return _storeInitialized; }
    // Runs the store's start-up again (after the purchase cache was dropped).
    void ForceShopInitialize();

protected:
    void awake() override;
    void onDestroy() override;

private:
    bool _storeInitialized = false;
};

} // namespace hm::game
