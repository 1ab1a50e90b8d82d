#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"
#include "game/core/EnemyIds.h"

namespace hm::game {

// On an enemy that comes with a healing drone: each time the enemy enters play it calls one drone
// from the enemy pools to its side and makes itself the drone's patient.
class HealingDroneEscort : public Behaviour {
    HM_COMPONENT(HealingDroneEscort)

public:
    EnemyIds droneId = EnemyIds::ENEMY_HEALING_DRONE;
    // Where the drone appears, beside and behind the patient.
    Vector3 offset = Vector3(1.5f, 0.0f, -1.0f);

protected:
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    // A frame later: the pool take that placed the patient has finished moving it by then.
    Coroutine callDrone();
};

} // namespace hm::game
