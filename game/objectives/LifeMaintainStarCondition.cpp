/*
 * Watches the hero's health against a minimum fraction and decides the star. Binding looks up the
 * health component and sets the time from which testing starts; update then raises failure on a
 * drop below the limit, or success when the mission finishes. The fill shows how much health is
 * left above the limit.
 */
#include "game/objectives/LifeMaintainStarCondition.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "game/core/Localizer.h"
#include "game/mission/LevelController.h"

namespace hm::game {

bool LifeMaintainStarCondition::loadFromJson(const std::string& json) { return Json::fromJson(json, *this); }

void LifeMaintainStarCondition::init(Image* starIcon, Image* progressFill, Text* description) {
    StarConditionScript::init(starIcon, progressFill, description);
    // Cleared first, so a rebind without a level or hero does not keep the previous handler.
    _playerHealthHandler = nullptr;
    if (LevelController* level = LevelController::Instance())
        if (GameObject* player = level->player.get()) _playerHealthHandler = player->getComponent<HealthHandler>();
    _checkConditionStartTime = Time::time() + kGraceSeconds;
}

float LifeMaintainStarCondition::healthFraction() const {
    const HealthHandler* health = _playerHealthHandler.get();
    // Without a handler the hero counts as being at full health.
    return health ? health->getHealthPercentage() : 1.0f;
}

void LifeMaintainStarCondition::update() {
    if (!_failure && !_success && missionFinished()) raiseSuccess();
    if (Time::time() <= _checkConditionStartTime) {
        setFill(1.0f);
        return;
    }
    if (!_playerHealthHandler) return;
    // The comparison is strict: health exactly at the limit still passes.
    if (healthFraction() < minimumLifeLevel && !_failure) raiseFailure();
    setFill(getProgress());
}

float LifeMaintainStarCondition::getProgress() {
    if (_failure) return 0.0f;
    if (_success) return 1.0f;
    // A level of the whole health leaves nothing to fill between it and full health.
    if (minimumLifeLevel >= 1.0f) return healthFraction() >= 1.0f ? 1.0f : 0.0f;
    // Rescales the span from the limit to full health onto 0 to 1: with a limit of 0.5, health of
    // 0.75 gives 0.5, and 0.4 is clamped to 0.
    return std::max((healthFraction() - minimumLifeLevel) / (1.0f - minimumLifeLevel), 0.0f);
}

std::string LifeMaintainStarCondition::getDescription() {
    // The fraction of a percent is dropped: 0.125 is shown as 12.
    const auto percent = static_cast<long long>(std::trunc(minimumLifeLevel * 100.0f));
    return Strings::replace(Localizer::text("STAR_CONDITION_DROVAN_LIFE_MAINTAIN"), "{0}", std::to_string(percent));
}

void LifeMaintainStarCondition::setStarConditionValue(const std::string& newValue) {
    const std::optional<float> level = Format::parseFloat(newValue);
    // "NaN" and the infinities parse, but no health can be compared with them.
    minimumLifeLevel = level && std::isfinite(*level) ? *level : 0.0f;
}

void LifeMaintainStarCondition::bossDefeated() {
    if (_successEvaluated) return;
    _successEvaluated = true;
    if (!_failure) raiseSuccess();
}

} // namespace hm::game
