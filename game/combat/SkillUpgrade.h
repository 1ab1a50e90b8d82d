#pragma once

#include <vector>

#include "engine/text/Fields.h"
#include "game/combat/AssetRef.h"
#include "game/combat/SkillUpgradeType.h"

namespace hm::game {

// One upgrade kind of a skill with its value at each level (index 0 for level 0).
struct SkillUpgrade {
    AssetRef<SkillUpgradeType> UpgradeType;  // may be none
    std::vector<float> Values;

    HM_FIELDS(UpgradeType, Values)

    // The value at a level clamped to this entry's own list; 0 (logged) for an empty list.
    float GetUpgradeValue(int level) const;
};

} // namespace hm::game
