#include "game/objectives/Mission.h"

#include "engine/app/Debug.h"
#include "game/objectives/Objective.h"

namespace hm::game {

void Mission::onLoaded() {
    // Progress records and map seeds are keyed by the id: a mission without one cannot be tracked.
    if (id.empty()) Debug::logError("Mission " + name() + " has no id");
}

std::int32_t Mission::GetRequiredSpawnPoints() const {
    std::int32_t sum = 0;
    for (const ObjectiveData& entry : ObjectivesData)
        if (const Objective* objective = entry.Objective.get()) sum += objective->GetRequiredPlacesCount();
    return sum;
}

} // namespace hm::game
