#pragma once

#include "game/liveevents/SingleChallenge.h"

namespace hm::game {

// Done with the first elite that dies while it counts.
class KillEliteChallenge : public SingleChallenge {
public:
    std::unique_ptr<SingleChallenge> clone() const override { return std::make_unique<KillEliteChallenge>(*this); }

protected:
    void AwakeChallenge() override;
    std::string getChallengeTranslatedText() override;
    void onEnemyDied(GameObject* enemy) override;
};

} // namespace hm::game
