#pragma once

#include <cstdint>

#include "game/core/WeaponIds.h"
#include "game/objectives/StarConditionKind.h"

namespace hm::game {

// Earned by a number of kills made by the hero while he carries a given weapon at a given level.
// The value reads "<skill id> <level> <kills>"; with another weapon selected it fails at once.
class KillsWithWeaponStarCondition : public StarConditionKind {
public:
    WeaponIds requiredWeaponId = WeaponIds::NOT_SET;
    std::int32_t requiredWeaponLevel = 1;
    std::int32_t minimumKills = 1;

    HM_FIELDS(SWRVE_ID, requiredWeaponId, requiredWeaponLevel, minimumKills)
    bool loadFromJson(const std::string& json) override;

    void init(Image* starIcon, Image* progressFill, Text* description) override;
    float getProgress() override;
    std::string getDescription() override;
    void setStarConditionValue(const std::string& newValue) override;

    // One kill by the hero, from the mission's kill notification.
    void addAIKill();
    // Reads the value into the fields; false when it is malformed or the selected character
    // cannot meet it.
    bool CheckStarConditionValues(const std::string& value);

    int kills() const { return _kills; }

private:
    void unsubscribeKills();

    std::int32_t _kills = 0;
};

} // namespace hm::game
