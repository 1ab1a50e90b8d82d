/*
 * Instantiates the asset's template under the mission controller, or at the root without one, and
 * stores the results on the shared asset, where each new object replaces the one before.
 */
#include "game/objectives/ObjectiveDataAsset.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/objectives/MissionController.h"
#include "game/objectives/Objective.h"

namespace hm::game {

GameObject* ObjectiveDataAsset::CreateObjective() {
    ParentObjectives.clear();
    const GameObject* tpl = MainTemplate.get();
    if (!tpl) {
        Debug::logError("Objective asset " + name() + " has no template; no objective is made");
        return nullptr;
    }
    MissionController* controller = MissionController::Instance();
    GameObject* object = instantiate(tpl, controller ? controller->transform() : nullptr);
    ObjectiveObject = object;
    // Searches the children too, inactive ones included. When nothing is found the object is still
    // returned, with Objective left empty.
    Objective = object->getComponentInChildren<::hm::game::Objective>(true);
    if (::hm::game::Objective* objective = Objective.get()) object->setName(objective->LocalizedObjectiveName());
    else Debug::logError("Objective asset " + name() + ": its template carries no Objective");
    return object;
}

} // namespace hm::game
