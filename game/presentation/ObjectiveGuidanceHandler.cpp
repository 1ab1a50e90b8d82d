/*
 * Keeps the list of active objectives up to date for a derived guidance class. followObjectives
 * subscribes to the mission controller, and each report rebuilds the list from the current mission
 * and then calls activeObjectivesChanged.
 */
#include "game/presentation/ObjectiveGuidanceHandler.h"

#include "game/core/GameData.h"
#include "game/objectives/Mission.h"
#include "game/objectives/MissionController.h"

namespace hm::game {

void ObjectiveGuidanceHandler::followObjectives() {
    if (MissionController* missions = MissionController::Instance()) {
        missions->ObjectivesStatusChanged.add(this, &ObjectiveGuidanceHandler::objectivesStatusChanged);
        // Kept so that onDestroy unsubscribes from this very controller.
        _subscribedTo = missions;
    }
    // Also runs without a controller, so the derived class gets its first list either way.
    objectivesStatusChanged();
}

void ObjectiveGuidanceHandler::onDestroy() {
    if (MissionController* missions = _subscribedTo.get())
        missions->ObjectivesStatusChanged.remove(this, &ObjectiveGuidanceHandler::objectivesStatusChanged);
    _subscribedTo = nullptr;
}

void ObjectiveGuidanceHandler::objectivesStatusChanged() {
    currentObjectives.clear();
    GameData* gd = GameData::Instance();
    const Mission* mission = gd ? gd->GetCurrentMission() : nullptr;
    if (mission)
        for (const ObjectiveData& entry : mission->ObjectivesData)
            if (Objective* objective = entry.Objective.get(); objective && objective->IsObjectiveActive())
                currentObjectives.emplace_back(objective);
    // Called even when the list is empty, so that old guidance can be cleared.
    activeObjectivesChanged();
}

} // namespace hm::game
