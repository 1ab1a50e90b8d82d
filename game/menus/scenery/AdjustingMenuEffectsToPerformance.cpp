/*
 * Switches the listed effect objects on once at start, and leaves them as the scene has them when
 * the selected quality is 0 or lower.
 */
#include "game/menus/scenery/AdjustingMenuEffectsToPerformance.h"

#include "game/services/QualityManager.h"

namespace hm::game {

void AdjustingMenuEffectsToPerformance::start() {
    if (QualityManager::GetSelectedQuality() <= 0) return;
    for (const Ref<GameObject>& effect : EffectsOnlyForHighPerformance)
        if (effect) effect->setActive(true);
}

} // namespace hm::game
