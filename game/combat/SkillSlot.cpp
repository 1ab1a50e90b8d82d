#include "game/combat/SkillSlot.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace hm::game {

void SkillSlot::ChangeRegenerationValue(float valueToAdd) {
    _cooldownReductionTime = std::min(_cooldownTime, _cooldownReductionTime + valueToAdd);
}

bool SkillSlot::isInCooldown() const { return Time::time() - _timestamp < getCurrentCooldown(); }

} // namespace hm::game
