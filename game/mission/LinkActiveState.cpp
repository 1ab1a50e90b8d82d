/*
 * Pushes its owner's active state, or the opposite, to the linked objects on start, enable and
 * disable.
 */
#include "game/mission/LinkActiveState.h"

namespace hm::game {

void LinkActiveState::start() { apply(gameObject()->activeInHierarchy()); }

void LinkActiveState::apply(bool ownerActive) {
    const bool state = IsStateNegated ? !ownerActive : ownerActive;
    for (const auto& obj : linkedObjects)
        if (obj) obj->setActive(state);
}

} // namespace hm::game
