#pragma once

#include "engine/core/Ref.h"
#include "game/combat/HealthHandler.h"
#include "game/liveevents/SingleChallenge.h"

namespace hm::game {

// Done once the hero has held his health at or above a share for long enough. A drop below the
// share either starts the time again or only holds it, as configured.
class KeepHpAboveAmountChallenge : public SingleChallenge {
public:
    // Percent, 0 to 100.
    float hpPercentageToKeep = 50.0f;
    float timeNeededToComplete = 20.0f;
    bool resetProgressWhenHpBelowAmount = true;

    std::unique_ptr<SingleChallenge> clone() const override {
        return std::make_unique<KeepHpAboveAmountChallenge>(*this);
    }
    void UpdateChallenge() override;
    void ResetChallenge() override;
    float heldTime() const { return time; }

protected:
    void AwakeChallenge() override;
    std::string getChallengeTranslatedText() override;

    float time = 0.0f;
    Ref<HealthHandler> playerHealthHandler;
};

} // namespace hm::game
