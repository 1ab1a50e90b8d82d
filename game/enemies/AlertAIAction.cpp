/*
 * Remembers the aura's colour at start, and zeroes the progress and hides the aura on every
 * enable.
 */
#include "game/enemies/AlertAIAction.h"

namespace hm::game {

void AlertAIAction::start() {
    if (Image* aura = alertAura.get()) _alertAuraColor = aura->color();
}

void AlertAIAction::onEnable() {
    _alertProgress = 0.0f;
    if (Image* aura = alertAura.get()) aura->gameObject()->setActive(false);
}

} // namespace hm::game
