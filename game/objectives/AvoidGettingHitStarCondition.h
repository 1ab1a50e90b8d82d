#pragma once

#include "engine/core/Ref.h"
#include "game/combat/HealthHandler.h"
#include "game/objectives/StarConditionKind.h"

namespace hm::game {

// Earned by finishing the mission without taking any damage; healing does not undo a hit.
class AvoidGettingHitStarCondition : public StarConditionKind {
public:
    // Authored: the boss was already beaten, so the condition only waits for the mission's end.
    bool BossAlreadyDefeated = false;

    HM_FIELDS(SWRVE_ID, BossAlreadyDefeated)
    bool loadFromJson(const std::string& json) override;

    void init(Image* starIcon, Image* progressFill, Text* description) override;
    float getProgress() override;
    void update() override;
    std::string getDescription() override;

private:
    Ref<HealthHandler> _healthHandler;
};

} // namespace hm::game
