#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

// The four difficulty factors of a run. Each is a product of factors kept per owner.
enum class MultiplierType : std::int32_t {
    EnemyHealth = 0,
    EliteEnemyHealth = 1,
    EnemyDamage = 2,
    EliteEnemyDamage = 3,
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::MultiplierType, EnemyHealth, EliteEnemyHealth, EnemyDamage, EliteEnemyDamage)
