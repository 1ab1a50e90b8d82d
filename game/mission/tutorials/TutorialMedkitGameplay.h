#pragma once

#include "engine/core/Ref.h"
#include "game/mission/tutorials/GameplayTutorial.h"

namespace hm::game {

class HealthHandler;

// The medkit lesson: once the hero is hurt (and no objective is about to end) the game slows down
// and the player is made to use the medkit.
class TutorialMedkitGameplay : public GameplayTutorial {
    HM_COMPONENT(TutorialMedkitGameplay)

public:
    static constexpr float kHurtShare = 0.8f;
    static constexpr float kObjectiveNearlyDone = 0.9f;

    Ref<HealthHandler> playerHealthHandler;
    // The slot whose use is forced: the one holding the medkit.
    int grenadeSlotId = 2;

protected:
    Coroutine routine() override;
};

} // namespace hm::game
