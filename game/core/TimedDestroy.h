#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hm::game {

// Destroys its object DestroyDelay seconds of game time after it started; children are first
// handed to TargetParent (keeping their local placement), so effects parented under a dying
// object survive it.
class TimedDestroy : public Behaviour {
    HM_COMPONENT(TimedDestroy)

public:
    float DestroyDelay = 0.0f;
    Ref<Transform> TargetParent;
    float initializedTimestamp = 0.0f;

    void start() override;
    void update() override;

private:
    bool _destroyed = false;
};

} // namespace hm::game
