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

} // namespace composite_steps

} // namespace hm::game
