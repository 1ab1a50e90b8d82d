#pragma once

#include "game/presentation/ProfileCurrencyGameplayHandler.h"

namespace hm::game {

// The usable revives counter of the mission's heads-up display: it follows the profile's usable revives; a rise
// shows at once, a fall bursts a few particles and counts down from the old number in a second.
class UsableRevivesGameplayHandler : public ProfileCurrencyGameplayHandler {
    HM_COMPONENT(UsableRevivesGameplayHandler)

protected:
    Event<int>& amountChanged(GameData& gd) const override { return gd.RevivesAmountChanged; }
    int profileAmount(const GameData& gd) const override { return gd.getUsableRevives(); }
};

} // namespace hm::game
