#pragma once

#include "engine/core/Ref.h"
#include "game/combat/HealthHandler.h"
#include "game/objectives/StarConditionKind.h"

namespace hm::game {

// Earned by finishing the mission with the hero's health never below a fraction of its maximum.
// The first 2 s after binding are not tested, so the hero's start-up does not count against it.
class LifeMaintainStarCondition : public StarConditionKind {
public:
    static constexpr float kGraceSeconds = 2.0f;

    float minimumLifeLevel = 0.5f;

    HM_FIELDS(SWRVE_ID, minimumLifeLevel)
    bool loadFromJson(const std::string& json) override;

    void init(Image* starIcon, Image* progressFill, Text* description) override;
    float getProgress() override;
    void update() override;
    std::string getDescription() override;
    void setStarConditionValue(const std::string& newValue) override;

    // Decides success once per binding: met unless it failed.
    void bossDefeated();

private:
    float healthFraction() const;

    Ref<HealthHandler> _playerHealthHandler;
    float _checkConditionStartTime = 0.0f;
};

} // namespace hm::game
