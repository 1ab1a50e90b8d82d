#pragma once

#include <cstdint>

#include "game/core/WeaponIds.h"
#include "game/objectives/StarConditionKind.h"

namespace hm::game {

// Earned by finishing the mission with a given weapon selected, at least at a level.
// The value reads "<skill id>" or "<skill id> <level>"; a player who cannot meet it fails at once.
class FinishMissionWithWeaponStarCondition : public StarConditionKind {
public:
    WeaponIds requiredWeaponId = WeaponIds::NOT_SET;
    std::int32_t requiredWeaponLevel = 1;

    HM_FIELDS(SWRVE_ID, requiredWeaponId, requiredWeaponLevel)
    bool loadFromJson(const std::string& json) override;

    float getProgress() override { return _failure ? 0.0f : 1.0f; }
    void update() override;
    std::string getDescription() override;
    void setStarConditionValue(const std::string& newValue) override;
};

} // namespace hm::game
