/*
 * One row of the gear grouping: a group id together with the equipment that belongs to it.
 */
#pragma once

#include <vector>

#include "game/core/EquipmentIds.h"
#include "game/core/IListItem.h"
#include "game/core/SkillGroupIds.h"

namespace hm::game {

struct SkillGroupSpecs : IListItem<SkillGroupIds> {
    std::vector<EquipmentIds> skills;

    HM_FIELDS(HM_LIST_ITEM_FIELDS, skills)
};

} // namespace hm::game
