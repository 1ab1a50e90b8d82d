/*
 * Applies one active state to every listed object that still exists, skipping empty references.
 */
#include "game/presentation/EnableDisableShowHideObjects.h"

namespace hm::game {

void EnableDisableShowHideObjects::SwitchObjects(bool state) {
    for (const auto& obj : AffectedObjects)
        if (obj) obj->setActive(state);
}

} // namespace hm::game
