#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "game/core/EnemyIds.h"
#include "game/core/IListItem.h"

namespace hm::game {

struct EnemySpecs : IListItem<EnemyIds> {
    // The enemy's share of the mission's mix; set per run from the mission's weights.
    float weight = 0.0f;
    // Base experience of one kill.
    std::int32_t xp = 0;

    // The shape of the first object taken from the pool (once per table life), restored on every
    // later take so that elite and other modifiers never outlive the use that made them.
    bool initialized = false;
    Vector3 initialScale;
    Vector3 initialColliderSize;
    Vector3 initialColliderCenter;

    HM_FIELDS(HM_LIST_ITEM_FIELDS, weight, xp)
};

} // namespace hm::game
