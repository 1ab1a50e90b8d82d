#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/mission/tutorials/GameplayTutorial.h"

namespace hm::game {

// The first mission's lesson: moving with the stick, shooting, the first circle, the turret, the
// grenade, the elite and the evacuation, following the mission's three objectives in order.
class TutorialBasicGameplay : public GameplayTutorial {
    HM_COMPONENT(TutorialBasicGameplay)

public:
    static constexpr float kMoveDistance = 3.0f;

    float firstObjectiveTriggerDistance = 4.0f;
    int grenadeSlotId = 0;
    int turretSlotId = 1;

    // The stick arrow's turn toward the objective (degrees about the view axis), and the hand
    // offset that goes with it.
    float arrowAngleToObjective(int objectiveIndex) const;
    Vector3 GetHandOffsetToObjective(int objectiveIndex) const;

protected:
    Coroutine routine() override;
    void onDisable() override;

private:
    Objective* objective(int index) const;

    tween::TweenPtr _arrowBob;
    Vector3 _startPosition;
};

} // namespace hm::game
