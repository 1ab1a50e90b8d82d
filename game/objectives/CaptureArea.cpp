#include "game/objectives/CaptureArea.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/combat/HealthHandler.h"
#include "game/mission/PlayerController.h"
#include "game/objectives/MissionController.h"

namespace hm::game {

void CaptureArea::objectiveStart() {
    AreaObjective::objectiveStart();
    _captureTimer = 0.0f;
}

void CaptureArea::objectiveUpdate() {
    AreaObjective::objectiveUpdate();
    if (IsObjectiveCompleted()) return;
    if (isCircleActive()) _captureTimer += Time::deltaTime();
    else if (captureAreaSpecificData.DecreaseCaptureTimeWhenCircleIsInactive)
        _captureTimer = std::max(0.0f, _captureTimer - Time::deltaTime());
}

float CaptureArea::updateObjectiveProgress() {
    const float time = captureAreaSpecificData.CaptureTime;
    // A capture time of none is captured at once.
    if (time <= 0.0f) return 1.0f;
    return std::clamp(_captureTimer / time, 0.0f, 1.0f);
}

void CaptureAreaEvacuate::awake() {
    registerMessage("EvacuateEndCallback", [this](const std::string&) { EvacuateEndCallback(); });
    CaptureArea::awake();
}

void CaptureAreaEvacuate::EvacuateEndCallback() {
    IsObjectiveActive(false);
    if (MissionController* missions = MissionController::Instance()) {
        missions->NoticeStatusChanges();
        missions->NoticeEvacuationStarted();
    }
    startCoroutine(evacuationRoutine());
}

Coroutine CaptureAreaEvacuate::evacuationRoutine() {
    if (PlayerController* controller = playerController()) controller->disablePlayer(false);
    if (HealthHandler* health = playerHealthHandler.get())
        health->SetGodMode(true, "Objective.CaptureAreaEvacuate", HealthHandler::kGodModeUnlimited);
    // The helicopter's approach, pick-up and departure fill this time.
    co_await waitForSeconds(kEvacuationSeconds);
    StandardEndObjectiveCallback();
}

} // namespace hm::game
