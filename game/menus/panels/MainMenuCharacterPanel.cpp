/*
 * Plays the two skill selection animations, which are also registered by name so they can be
 * invoked through a string.
 */
#include "game/menus/panels/MainMenuCharacterPanel.h"

#include "engine/core/GameObject.h"

namespace hm::game {

void MainMenuCharacterPanel::awake() {
    registerInvokable("showSkills", [this] { showSkills(); });
    registerInvokable("hideSkills", [this] { hideSkills(); });
}

void MainMenuCharacterPanel::start() {
    // Replaces any assigned animator with the one on this object; without one, both calls do
    // nothing.
    animator = gameObject()->getComponent<Animator>();
    if (animator) animator->setEnabled(true);
}

void MainMenuCharacterPanel::showSkills() {
    if (animator) animator->play("show_skill_selection");
}

void MainMenuCharacterPanel::hideSkills() {
    if (animator) animator->play("hide_skill_selection");
}

} // namespace hm::game
