#pragma once

#include <cstdint>

#include "game/objectives/StarConditionKind.h"

namespace hm::game {

// Earned by finishing the mission, optionally within a number of seconds of game time.
class FinishMissionStarCondition : public StarConditionKind {
public:
    // Seconds; 0 is no limit.
    std::int32_t maximumTime = 0;

    HM_FIELDS(SWRVE_ID, maximumTime)
    bool loadFromJson(const std::string& json) override;

    void init(Image* starIcon, Image* progressFill, Text* description) override;
    float getProgress() override;
    void update() override;
    std::string getDescription() override;
    float GetTimeElapsed() override { return _timeElapsed; }
    bool hasTimer() override { return maximumTime > 0; }
    void setStarConditionValue(const std::string& newValue) override;

private:
    float _timeElapsed = 0.0f;
};

} // namespace hm::game
