#include "game/objectives/Mission.h"

#include "engine/app/Debug.h"

namespace hm::game {

void Mission::onLoaded() {
    // Progress records and map seeds are keyed by the id: a mission without one cannot be tracked.
    if (id.empty()) Debug::logError("Mission " + name() + " has no id");
}

} // namespace hm::game
