#pragma once

#include "game/core/EquipmentSpecs.h"
#include "game/core/ListConfig.h"

namespace hm::game {

// The gear items; pools of the player's equipped gear are made when a mission starts.
class EquipmentConfig : public ListConfig<EquipmentConfig, EquipmentSpecs, EquipmentIds> {
    HM_COMPONENT(EquipmentConfig)

public:
    static constexpr const char* idTypeName = "EquipmentIds";
};

} // namespace hm::game
