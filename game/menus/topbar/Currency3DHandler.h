#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/GameCurrency.h"

namespace hm::game {

// The menu's three-dimensional coin or gem, popped in when a screen names its currency.
class Currency3DHandler : public Behaviour {
    HM_COMPONENT(Currency3DHandler)

public:
    Ref<GameObject> coin;
    Ref<GameObject> hc;

    // Coins or gems; other currencies change nothing.
    void ShowCurrencyModel(GameCurrency currency);

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
