/*
 * Adds up game time each frame, fails the star when a time limit runs out and awards it when the
 * mission finishes. init clears the limit as well as the clock, so setStarConditionValue has to
 * come after it.
 */
#include "game/objectives/FinishMissionStarCondition.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "engine/text/Json.h"
#include "engine/time/Time.h"
#include "game/core/Localizer.h"
#include "game/core/Utils.h"

namespace hm::game {

bool FinishMissionStarCondition::loadFromJson(const std::string& json) { return Json::fromJson(json, *this); }

void FinishMissionStarCondition::init(Image* starIcon, Image* progressFill, Text* description) {
    StarConditionScript::init(starIcon, progressFill, description);
    maximumTime = 0;
    _timeElapsed = 0.0f;
}

void FinishMissionStarCondition::update() {
    if (_success) return;
    // Stands before the failure check, so the elapsed time keeps growing after a failure but stops
    // at success.
    _timeElapsed += Time::deltaTime();
    if (_failure) return;
    if (maximumTime > 0) {
        const float limit = static_cast<float>(maximumTime);
        const float remaining = std::max(limit - _timeElapsed, 0.0f);
        setFill(remaining / limit);
        // Tested before missionFinished(), so a mission that ends in the very frame the limit
        // expires still fails.
        if (remaining <= 0.0f) {
            raiseFailure();
            return;
        }
    }
    if (missionFinished()) raiseSuccess();
}

float FinishMissionStarCondition::getProgress() { return _failure ? 0.0f : 1.0f; }

std::string FinishMissionStarCondition::getDescription() {
    if (maximumTime <= 0) return Localizer::text("SC_FINISH_MISSION");
    return Format::format(Localizer::text("SC_FINISH_MISSION_TIME"), Utils::timeInSecondsToMS(maximumTime));
}

void FinishMissionStarCondition::setStarConditionValue(const std::string& newValue) {
    // Unreadable or negative text becomes 0, which means no limit.
    maximumTime = std::max(Format::parseInt(newValue).value_or(0), 0);
}

} // namespace hm::game
