#pragma once

#include "game/mission/tutorials/GameplayTutorial.h"

namespace hm::game {

// The second mission's guidance: the hint over the hero's head through the ammunition circle and
// the evacuation.
class TutorialSecondMission : public GameplayTutorial {
    HM_COMPONENT(TutorialSecondMission)

protected:
    Coroutine routine() override;
};

} // namespace hm::game
