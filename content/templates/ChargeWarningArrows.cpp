/*
 * Shows the arrows on enable only when both the reference and the level's player exist; hiding on
 * disable needs the arrows alone.
 */
#include "content/templates/ChargeWarningArrows.h"

#include "game/mission/LevelController.h"

namespace hm::content {

void ChargeWarningArrows::onEnable() {
    game::ChargeIndicatorArrows* a = arrows.get();
    const game::LevelController* level = game::LevelController::Instance();
    if (a && level && level->player) a->Show(level->player.get());
}

void ChargeWarningArrows::onDisable() {
    if (game::ChargeIndicatorArrows* a = arrows.get()) a->Hide();
}

} // namespace hm::content
