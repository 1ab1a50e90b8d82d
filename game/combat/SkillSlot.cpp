#include "game/combat/SkillSlot.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace hm::game {

bool SkillSlot::isAnyItemActive = false;

// A block left over from an earlier mission (an item destroyed with its scene) must not lock the
// new mission's slots.
void SkillSlot::start() { isAnyItemActive = false; }

void SkillSlot::ChangeRegenerationValue(float valueToAdd) {
    _cooldownReductionTime = std::min(_cooldownTime, _cooldownReductionTime + valueToAdd);
}

bool SkillSlot::isInCooldown() const { return Time::time() - _timestamp < getCurrentCooldown(); }

} // namespace hm::game
