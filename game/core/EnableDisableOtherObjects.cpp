/*
 * Enabling activates one list and disabling deactivates the other; references that no longer
 * resolve are skipped.
 */
#include "game/core/EnableDisableOtherObjects.h"

namespace hm::game {

void EnableDisableOtherObjects::onEnable() {
    for (const auto& obj : ObjectsToEnable)
        if (obj) obj->setActive(true);
}

void EnableDisableOtherObjects::onDisable() {
    for (const auto& obj : ObjectsToDisable)
        if (obj) obj->setActive(false);
}

} // namespace hm::game
