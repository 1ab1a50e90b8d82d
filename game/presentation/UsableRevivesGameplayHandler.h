#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "game/presentation/CurrencyGameplayHandler.h"

namespace hm::game {

// The usable revives counter of the mission's heads-up display: it follows the profile's usable revives; a rise
// shows at once, a fall bursts a few particles and counts down from the old number in a second.
class UsableRevivesGameplayHandler : public CurrencyGameplayHandler {
    HM_COMPONENT(UsableRevivesGameplayHandler)

public:
    Ref<ParticleSystem> CurrencySpentParticles;
    // The value the count-down starts from.
    int currentDisplayedCurrencyAmount = 0;

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;
    virtual void updateCurrencyAnimation(float value);

private:
    void currencyAmountChanged(int delta);
    bool _subscribed = false;
};

} // namespace hm::game
