/*
 * Shows one of two objects and remembers which; a missing object is skipped and the state still
 * stored.
 */
#include "game/menus/widgets/OnOffToggleHandler.h"

#include "engine/core/GameObject.h"

namespace hm::game {

void OnOffToggleHandler::SetToggle(bool value) {
    if (GameObject* on = ToggleOn.get()) on->setActive(value);
    if (GameObject* off = ToggleOff.get()) off->setActive(!value);
    currentState = value;
}

} // namespace hm::game
