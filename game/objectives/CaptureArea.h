#pragma once

#include "engine/text/Fields.h"
#include "engine/time/Coroutine.h"
#include "game/objectives/AreaObjective.h"

namespace hm::game {

struct CaptureAreaSpecificData {
    // Seconds to stand in the circle.
    float CaptureTime = 10.0f;
    // The captured time drains while the ring is dark.
    bool DecreaseCaptureTimeWhenCircleIsInactive = false;

    HM_FIELDS(CaptureTime, DecreaseCaptureTimeWhenCircleIsInactive)
};

// An area the hero captures by standing in its ring for a time.
class CaptureArea : public AreaObjective {
    HM_COMPONENT(CaptureArea)

public:
    CaptureAreaSpecificData captureAreaSpecificData;

    float captureTimer() const { return _captureTimer; }

protected:
    void objectiveStart() override;
    void objectiveUpdate() override;
    float updateObjectiveProgress() override;

    float _captureTimer = 0.0f;
};

// The mission's last stop: once captured, the hero is taken away and only then does the objective
// report its completion.
class CaptureAreaEvacuate : public CaptureArea {
    HM_COMPONENT(CaptureAreaEvacuate)

public:
    // From the end of the ring's shrink to the completion report, in seconds of game time.
    static constexpr float kEvacuationSeconds = 9.25f;

    // The completion bound on the template; its name marks the objective as an evacuation.
    void EvacuateEndCallback();

protected:
    void awake() override;

private:
    Coroutine evacuationRoutine();
};

} // namespace hm::game
