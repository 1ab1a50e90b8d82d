#pragma once

#include "game/liveevents/KillEnemiesChallenge.h"

namespace hm::game {

// Counts only the deaths whose last hit was not the hero's own shot: his gear (turrets, grenades,
// mines...) or anyone else.
class KillEnemiesWithGearChallenge : public KillEnemiesChallenge {
public:
    std::unique_ptr<SingleChallenge> clone() const override {
        return std::make_unique<KillEnemiesWithGearChallenge>(*this);
    }

protected:
    std::string getChallengeTranslatedText() override;
    bool countsDeath(GameObject* enemy) const override;
};

} // namespace hm::game
