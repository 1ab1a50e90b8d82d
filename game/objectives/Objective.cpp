#include "game/objectives/Objective.h"

#include "game/objectives/MissionController.h"

namespace hm::game {

void Objective::ActivateObjective() {
    if (IsObjectiveCompleted || IsObjectiveFailed) return;
    IsObjectiveActive = true;
}

void Objective::CompleteObjective() {
    if (IsObjectiveCompleted || IsObjectiveFailed) return;
    IsObjectiveCompleted = true;
    IsObjectiveActive = false;
    onObjectiveCompleted();
    ObjectiveCompletedAction.invoke(this);
    if (MissionController* controller = MissionController::Instance()) controller->ObjectiveCompleted(this);
}

void Objective::FailObjective() {
    if (IsObjectiveCompleted || IsObjectiveFailed) return;
    IsObjectiveFailed = true;
    IsObjectiveActive = false;
    if (MissionController* controller = MissionController::Instance()) controller->ObjectiveFailed(this);
}

} // namespace hm::game
