#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/mission/TargetChaseHandler.h"

namespace hm::game {

// Makes an object wander around the point where it started: three times a second its chase
// mover gets a new point within 4 units of the start and a new band of 2 or 3 units.
class RandomMovement : public Behaviour {
    HM_COMPONENT(RandomMovement)

public:
    Ref<TargetChaseHandler> targetChaseHander;
    Vector3 initialPosition;

    // Seconds of game time between two new points.
    static constexpr float kRetargetInterval = 0.3f;

protected:
    void start() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine wander();
    void retarget();
    bool _started = false;
};

} // namespace hm::game
