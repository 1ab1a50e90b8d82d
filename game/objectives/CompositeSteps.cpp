/*
 * Builds the live steps of a composite objective from its assets and answers questions about them
 * from the step list and an index. prepare fills the list; the index is negative before the first
 * step and equals the list size after the last, which is the convention progress, current and
 * advance share. The list and index belong to the composite, and nothing is kept here.
 */
#include "game/objectives/CompositeSteps.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/objectives/MissionController.h"

namespace hm::game::composite_steps {

std::vector<Ref<Objective>> prepare(Objective& owner, const std::vector<AssetRef<ObjectiveDataAsset>>& assets,
                                    bool nameLocalized) {
    std::vector<Ref<Objective>> steps;
    MissionController* controller = MissionController::Instance();
    Transform* parent = controller ? controller->transform() : nullptr;
    for (const AssetRef<ObjectiveDataAsset>& ref : assets) {
        const ObjectiveDataAsset* asset = ref.get();
        const GameObject* tpl = asset ? asset->MainTemplate.get() : nullptr;
        if (!tpl) {
            Debug::logError("Composite objective " + owner.ObjectiveName() + ": a step has no template; it is left out");
            continue;
        }
        GameObject* object = instantiate(tpl, parent);
        auto* step = object->getComponent<Objective>();
        if (!step) {
            Debug::logError("Composite objective " + owner.ObjectiveName() + ": the step " + ref.path() +
                            " has no Objective at its root; it is left out");
            // The copy already exists under the mission controller at this point, so leaving the
            // step out also means removing it.
            destroy(object);
            continue;
        }
        owner.PassObjectiveObjectOnCreation(object);
        object->setName(nameLocalized ? step->LocalizedObjectiveName() : step->ObjectiveName());
        step->PassObjectiveObjectOnCreation(owner.gameObject());
        steps.emplace_back(step);
    }
    return steps;
}

// With four steps, index 2 and that step half done, the result is 2/4 + 0.5/4 = 0.625. An empty
// list counts as complete, even before the start. A current step that has gone adds nothing of its
// own.
float progress(const std::vector<Ref<Objective>>& steps, int currentIndex) {
    const int n = static_cast<int>(steps.size());
    if (n == 0 || currentIndex >= n) return 1.0f;
    if (currentIndex < 0) return 0.0f;
    const Objective* step = steps[static_cast<std::size_t>(currentIndex)].get();
    const float stepProgress = step ? step->ObjectiveProgress() : 0.0f;
    return static_cast<float>(currentIndex) / static_cast<float>(n) + stepProgress / static_cast<float>(n);
}

Objective* current(const std::vector<Ref<Objective>>& steps, int currentIndex, const Objective& owner, bool& logged) {
    if (currentIndex >= 0 && currentIndex < static_cast<int>(steps.size()))
        if (Objective* step = steps[static_cast<std::size_t>(currentIndex)].get()) return step;
    // The flag belongs to the caller, so the warning comes once per composite although guidance
    // may ask again and again.
    if (!logged) {
        logged = true;
        Debug::logWarning("Composite objective " + owner.ObjectiveName() + " has no current step; guidance aims at it");
    }
    return nullptr;
}

} // namespace hm::game::composite_steps
