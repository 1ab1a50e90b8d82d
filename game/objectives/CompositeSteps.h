#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/combat/AssetRef.h"
#include "game/objectives/Objective.h"
#include "game/objectives/ObjectiveDataAsset.h"

namespace hm::game {

// What the two composite objectives share: making their steps, advancing through them and their
// progress. The composite calls these with itself as `owner`.
namespace composite_steps {

// Makes every step under the mission controller, queues it for placement by the composite and the
// composite for placement by it, and names it (`nameLocalized`: by its localised name, else by its
// name id). The steps' objectives are returned in order; a step that cannot be made is left out.
std::vector<Ref<Objective>> prepare(Objective& owner, const std::vector<AssetRef<ObjectiveDataAsset>>& assets,
                                    bool nameLocalized);
// k / n + progress(k) / n, and 1 once every step is done.
float progress(const std::vector<Ref<Objective>>& steps, int currentIndex);
// The current step, or none (logged once) once the last one is done: guidance then aims at the
// composite itself.
Objective* current(const std::vector<Ref<Objective>>& steps, int currentIndex, const Objective& owner, bool& logged);

// Moves on to the next step that exists and starts it, its completion moving the composite on
// again; past the last step the composite's own progress is full.
template <class Composite>
void advance(Composite& owner, const std::vector<Ref<Objective>>& steps, int& currentIndex) {
    const int n = static_cast<int>(steps.size());
    while (++currentIndex < n) {
        Objective* step = steps[static_cast<std::size_t>(currentIndex)].get();
        if (!step) continue;
        owner.objectiveGeneralData.ObjectiveName = step->ObjectiveName();
        step->RemoveCompletedCallbacks();
        step->IsObjectiveActive(true);
        step->ObjectiveCompletedEvent.add(&owner, &Composite::onNextObjectiveCompleted);
        return;
    }
    currentIndex = n;
    owner.ObjectiveProgress(1.0f);
}

} // namespace composite_steps

} // namespace hm::game
