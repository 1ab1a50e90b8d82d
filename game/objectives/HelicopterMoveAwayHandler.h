#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace hm::game {

// On the pooled evacuation helicopter: flies it down to where it was placed, and away again when
// its animation says the passenger is aboard.
class HelicopterMoveAwayHandler : public Behaviour {
    HM_COMPONENT(HelicopterMoveAwayHandler)

public:
    static constexpr const char* kMoveAwayEvent = "MOVEHELIAWAY";
    static constexpr float kMoveInSeconds = 1.5f;
    static constexpr float kMoveInHeight = 10.0f;
    static constexpr float kMoveInBack = 5.0f;
    static constexpr float kMoveAwayDistance = 40.0f;
    static constexpr float kMoveAwaySeconds = 5.0f;
    static constexpr float kMoveAwayTurn = 65.0f;

    // Comes down onto its current position from above and behind the hero.
    void MoveIn();
    // Called by the helicopter's animation; only "MOVEHELIAWAY" does anything.
    void AnimationEvent(const std::string& param);

    bool isMovingAway() const { return moveAwayTweener && moveAwayTweener->IsActive(); }

protected:
    void awake() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    tween::TweenPtr moveAwayTweener;
};

} // namespace hm::game
