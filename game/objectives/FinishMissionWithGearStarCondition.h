#pragma once

#include <cstdint>

#include "game/core/EquipmentIds.h"
#include "game/objectives/StarConditionKind.h"

namespace hm::game {

// Earned by finishing the mission with a gear item, at least at a level, in an equipped slot.
// The value reads "<skill id>" or "<skill id> <level>"; a player who cannot meet it fails at once.
class FinishMissionWithGearStarCondition : public StarConditionKind {
public:
    EquipmentIds gearID = EquipmentIds::NONE;
    std::int32_t gearLevel = 1;

    HM_FIELDS(SWRVE_ID, gearID, gearLevel)
    bool loadFromJson(const std::string& json) override;

    float getProgress() override { return _failure ? 0.0f : 1.0f; }
    void update() override;
    std::string getDescription() override;
    void setStarConditionValue(const std::string& newValue) override;
};

} // namespace hm::game
