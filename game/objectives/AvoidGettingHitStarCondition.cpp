/*
 * Watches the hero's total damage and reports either one failure or one success. While the boss is
 * still to be beaten, any damage fails the condition at once; otherwise only an earlier failure
 * blocks the success at the mission's end. init must run first to find the hero's HealthHandler.
 */
#include "game/objectives/AvoidGettingHitStarCondition.h"

#include "engine/core/GameObject.h"
#include "engine/text/Json.h"
#include "game/core/Localizer.h"
#include "game/mission/LevelController.h"

namespace hm::game {

bool AvoidGettingHitStarCondition::loadFromJson(const std::string& json) { return Json::fromJson(json, *this); }

void AvoidGettingHitStarCondition::init(Image* starIcon, Image* progressFill, Text* description) {
    StarConditionScript::init(starIcon, progressFill, description);
    _healthHandler = nullptr;
    if (LevelController* level = LevelController::Instance())
        if (GameObject* player = level->player.get()) _healthHandler = player->getComponent<HealthHandler>();
}

// Progress is all or nothing. Without a HealthHandler the hero counts as untouched, and a set
// _failure keeps the result at 0.
float AvoidGettingHitStarCondition::getProgress() {
    const HealthHandler* health = _healthHandler.get();
    const bool untouched = !health || health->getTotalDamage() == 0.0f;
    return untouched && !_failure ? 1.0f : 0.0f;
}

void AvoidGettingHitStarCondition::update() {
    const float progress = getProgress();
    if (!BossAlreadyDefeated) {
        if (progress < 1.0f) {
            if (!_failure) raiseFailure();
            return;
        }
    } else if (_failure) {
        return;
    }
    // Reached only without a failure; _success keeps it from being raised on later updates.
    if (!_success && missionFinished()) raiseSuccess();
}

std::string AvoidGettingHitStarCondition::getDescription() { return Localizer::text("STAR_CONDITION_AVOID_GETTING_HIT"); }

} // namespace hm::game
