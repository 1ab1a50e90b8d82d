#pragma once

#include "game/presentation/ProfileCurrencyGameplayHandler.h"

namespace hm::game {

// The gems counter of the mission's heads-up display: it follows the profile's gems; a rise
// shows at once, a fall bursts a few particles and counts down from the old number in a second.
class GemsGameplayHandler : public ProfileCurrencyGameplayHandler {
    HM_COMPONENT(GemsGameplayHandler)

protected:
    Event<int>& amountChanged(GameData& gd) const override { return gd.GemsAmountChanged; }
    int profileAmount(const GameData& gd) const override { return gd.getGems(); }
};

} // namespace hm::game
