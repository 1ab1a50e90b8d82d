#include "game/combat/SkillSlot.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/mission/LevelController.h"

namespace hm::game {

bool SkillSlot::isAnyItemActive = false;

// A block left over from an earlier mission (an item destroyed with its scene) must not lock the
// new mission's slots.
void SkillSlot::start() { isAnyItemActive = false; }

void SkillSlot::SetAllSkillsInteractable(bool active) {
    LevelController* level = LevelController::Instance();
    if (GameObject* base = level ? level->skillSlotsBase.get() : nullptr)
        for (SkillSlot* slot : base->getComponentsInChildren<SkillSlot>(true)) slot->setButtonInteractable(active);
}

void SkillSlot::ChangeRegenerationValue(float valueToAdd) {
    _cooldownReductionTime = std::min(_cooldownTime, _cooldownReductionTime + valueToAdd);
}

bool SkillSlot::isInCooldown() const { return Time::time() - _timestamp < getCurrentCooldown(); }

} // namespace hm::game
