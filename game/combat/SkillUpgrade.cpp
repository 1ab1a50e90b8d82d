/*
 * Reads the value of an upgrade for a level: with three values, level 7 gives the last one and
 * level -1 the first.
 */
#include "game/combat/SkillUpgrade.h"

#include <algorithm>

#include "engine/app/Debug.h"

namespace hm::game {

float SkillUpgrade::GetUpgradeValue(int level) const {
    // Has to come before the clamp, whose upper bound would be -1 for an empty list.
    if (Values.empty()) {
        const SkillUpgradeType* type = UpgradeType.get();
        Debug::logError("Skill upgrade " + (type ? type->name() : std::string("(no type)")) + " has no values");
        return 0.0f;
    }
    const int last = static_cast<int>(Values.size()) - 1;
    return Values[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

} // namespace hm::game
