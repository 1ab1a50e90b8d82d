#pragma once

#include "game/core/IListItem.h"
#include "game/core/PoolIds.h"

namespace hm::game {

// A pooled effect, projectile or pick-up: nothing beyond the shared row fields.
struct PoolSpecs : IListItem<PoolIds> {
    HM_FIELDS(HM_LIST_ITEM_FIELDS)
};

} // namespace hm::game
