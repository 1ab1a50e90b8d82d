#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/objectives/Objective.h"

namespace hm::game {

// Swings its object shut (to 1.8 degrees about x, bouncing) when the given objective completes.
class HatchCloser : public Behaviour {
    HM_COMPONENT(HatchCloser)

public:
    static constexpr float kClosedAngle = 1.8f;
    static constexpr float kCloseSeconds = 1.8f;

    Ref<Objective> objective;

protected:
    void awake() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void onObjectiveCompleted();

    Ref<Objective> _subscribed;
};

} // namespace hm::game
