/*
 * Turns a mission entry into a live objective: it instantiates the asset's template under the
 * controller that fits the mission type, checks that the root carries an Objective, then names it,
 * queues it for placement and wires its triggers to the level. The results are kept on the entry,
 * which is cleared first, so a failed creation leaves it empty. Failures are logged and reported
 * as null.
 */
#include "game/objectives/ObjectiveData.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/core/GameData.h"
#include "game/liveevents/LiveEventModeController.h"
#include "game/mission/ActivateObjectOnTrigger.h"
#include "game/mission/LevelController.h"
#include "game/objectives/Mission.h"
#include "game/objectives/MissionController.h"
#include "game/objectives/Objective.h"

namespace hm::game {

namespace {

// Names the entry in log messages: the template's path, or the asset's own name when that path is
// empty.
std::string templateName(const ObjectiveDataAsset* asset) {
    if (!asset) return "(no asset)";
    return asset->MainTemplate.path().empty() ? asset->name() : asset->MainTemplate.path();
}

// The objective's trigger volumes swell the level's scalable interface while the hero stands in
// them.
void wireScalableMaterials(GameObject* object) {
    LevelController* level = LevelController::Instance();
    if (!level) return;
    // The listeners hold a Ref and look the level up on each call, so a trigger that outlives the
    // level does nothing.
    Ref<LevelController> levelRef = level;
    // The true argument takes in triggers on inactive objects, which may be switched on later in
    // the objective.
    for (ActivateObjectOnTrigger* trigger : object->getComponentsInChildren<ActivateObjectOnTrigger>(true)) {
        trigger->AdditionalOnTriggerEnterEvent.addListener([levelRef] {
            if (LevelController* l = levelRef.get()) l->ScalableMaterialsOnTriggerEnter();
        });
        trigger->AdditionalOnTriggerExitEvent.addListener([levelRef] {
            if (LevelController* l = levelRef.get()) l->ScalableMaterialsOnTriggerExit();
        });
        // Resets the scale when a trigger is switched off with the hero still inside, without
        // relying on an exit notification.
        trigger->AdditionOnDisableEvent.addListener([levelRef] {
            if (LevelController* l = levelRef.get()) l->RestartScalableMaterialsScale();
        });
    }
}

} // namespace

bool ObjectiveData::IsOptional() const {
    // The type is fully qualified because the member of the same name hides it here.
    const ::hm::game::ObjectiveDataAsset* asset = ObjectiveDataAsset.get();
    return asset && asset->IsOptional;
}

GameObject* ObjectiveData::CreateObjective() {
    ParentObjectives.clear();
    Objective = nullptr;
    ObjectiveObject = nullptr;
    const ::hm::game::ObjectiveDataAsset* asset = ObjectiveDataAsset.get();
    const GameObject* tpl = asset ? asset->MainTemplate.get() : nullptr;
    if (!tpl) {
        Debug::logError("Objective entry " + templateName(asset) + " has no template; no objective is made");
        return nullptr;
    }
    GameData* gd = GameData::Instance();
    const Mission* mission = gd ? gd->GetCurrentMission() : nullptr;
    // Without game data or a current mission this is false, and the mission controller is used as
    // the parent.
    const bool liveEvent = mission && mission->MissionType == MissionType::LiveEvent;
    Transform* parent = nullptr;
    if (liveEvent) {
        LiveEventModeController* controller = LiveEventModeController::Instance();
        // Before the scene has woken the run controller it is found among the inactive objects.
        if (!controller) controller = findObjectOfType<LiveEventModeController>(true);
        if (controller) parent = controller->transform();
    } else if (MissionController* controller = MissionController::Instance()) {
        parent = controller->transform();
    }
    if (!parent)
        Debug::logWarning(std::string("No ") + (liveEvent ? "live-event" : "mission") +
                          " controller in the scene; the objective " + templateName(asset) + " stands at the root");
    GameObject* object = instantiate(tpl, parent);
    ObjectiveObject = object;
    ::hm::game::Objective* objective = object->getComponent<::hm::game::Objective>();
    if (!objective) {
        // Nothing downstream can run an entry without its objective: the object is withdrawn.
        Debug::logError("Objective template " + templateName(asset) + " has no Objective at its root; it is left out");
        // The object already exists at this point, so it has to be destroyed and its reference
        // emptied before returning null.
        destroy(object);
        ObjectiveObject = nullptr;
        return nullptr;
    }
    Objective = objective;
    object->setName(objective->LocalizedObjectiveName());
    objective->PassObjectiveObjectOnCreation(object);
    wireScalableMaterials(object);
    return object;
}

} // namespace hm::game
