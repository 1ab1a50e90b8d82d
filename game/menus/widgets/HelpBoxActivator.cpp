/*
 * Switches the bubble's object on, then starts its pop-in; without a bubble nothing happens.
 */
#include "game/menus/widgets/HelpBoxActivator.h"

#include "engine/core/GameObject.h"

namespace hm::game {

void HelpBoxActivator::Activate() {
    HelpBoxHandler* bubble = helpBoxHandler.get();
    if (!bubble) return;
    bubble->gameObject()->setActive(true);
    bubble->Show();
}

} // namespace hm::game
