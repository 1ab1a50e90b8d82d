#pragma once

#include <cstdint>

#include "game/liveevents/SingleChallenge.h"

namespace hm::game {

// Done when so many enemies have died while it counts.
class KillEnemiesChallenge : public SingleChallenge {
public:
    std::int32_t enemiesToKill = 10;

    std::unique_ptr<SingleChallenge> clone() const override { return std::make_unique<KillEnemiesChallenge>(*this); }
    void ResetChallenge() override;
    std::int32_t getKilledEnemies() const { return killedEnemies; }

protected:
    void AwakeChallenge() override;
    std::string getChallengeTranslatedText() override;
    void onEnemyDied(GameObject* enemy) override;
    // Whether this death is one the challenge asks for (every death here).
    virtual bool countsDeath(GameObject* enemy) const {
        (void)enemy;
        return true;
    }

    std::int32_t killedEnemies = 0;
};

} // namespace hm::game
