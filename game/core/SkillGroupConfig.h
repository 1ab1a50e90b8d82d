#pragma once

#include "game/core/ListConfig.h"
#include "game/core/SkillGroupSpecs.h"

namespace hm::game {

// Gear grouped by kind. No pools.
class SkillGroupConfig : public ListConfig<SkillGroupConfig, SkillGroupSpecs, SkillGroupIds> {
    HM_COMPONENT(SkillGroupConfig)

public:
    static constexpr const char* idTypeName = "SkillGroupIds";
};

} // namespace hm::game
