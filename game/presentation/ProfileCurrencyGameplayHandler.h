#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/GameData.h"
#include "game/presentation/CurrencyGameplayHandler.h"

namespace hm::game {

// A heads-up counter of a currency the profile keeps: it follows the profile's amount; a rise
// shows at once, a fall bursts a few particles and counts down from the old number in a second.
// Each currency names its own change event and amount.
class ProfileCurrencyGameplayHandler : public CurrencyGameplayHandler {
public:
    Ref<ParticleSystem> CurrencySpentParticles;
    // The value the count-down starts from.
    int currentDisplayedCurrencyAmount = 0;

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;
    virtual void updateCurrencyAnimation(float value);

    // The profile's event that reports a change of this currency (+gained, -spent).
    virtual Event<int>& amountChanged(GameData& gd) const = 0;
    // The profile's amount of this currency now.
    virtual int profileAmount(const GameData& gd) const = 0;

private:
    void currencyAmountChanged(int delta);
    int currentProfileAmount() const;
    bool _subscribed = false;
};

} // namespace hm::game
