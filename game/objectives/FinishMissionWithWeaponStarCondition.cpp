/*
 * Compares the active weapon and its skill level with the required ones once, when the value is
 * set, and fails at once on a mismatch. update then only turns a finished mission into success, so
 * a later weapon change is not looked at here.
 */
#include "game/objectives/FinishMissionWithWeaponStarCondition.h"

#include "engine/text/Format.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "game/combat/Skill.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/WeaponConfig.h"

namespace hm::game {

bool FinishMissionWithWeaponStarCondition::loadFromJson(const std::string& json) { return Json::fromJson(json, *this); }

void FinishMissionWithWeaponStarCondition::setStarConditionValue(const std::string& newValue) {
    const std::vector<std::string> parts = Strings::splitBlanks(newValue);
    // Starts as true because an unknown skill skips the level test; the weapon id comparison below
    // then decides alone.
    bool levelMet = true;
    if (Skill* skill = parts.empty() ? nullptr : findSkill(parts[0])) {
        // A weapon id set on the skill itself wins; the lookup by the skill's string id is the
        // fallback.
        requiredWeaponId = skill->CharacterWeaponId != WeaponIds::NOT_SET ? skill->CharacterWeaponId
                                                                           : WeaponConfig::getIdByStringId(skill->Id);
        requiredWeaponLevel = parts.size() > 1 ? Format::parseInt(parts[1]).value_or(0) : 1;
        levelMet = playerSkillLevel(*skill) >= requiredWeaponLevel;
    }
    GameData* gd = GameData::Instance();
    const WeaponSpecs* active = gd ? gd->getActiveWeapon() : nullptr;
    if (levelMet && active && active->id == requiredWeaponId) return;
    raiseFailure();
}

void FinishMissionWithWeaponStarCondition::update() {
    if (!_failure && !_success && missionFinished()) raiseSuccess();
}

std::string FinishMissionWithWeaponStarCondition::getDescription() {
    // An id without specs gives a blank name in the text instead of a null access.
    const WeaponSpecs* weapon = WeaponConfig::hasInstance() ? WeaponConfig::getSpecs(requiredWeaponId) : nullptr;
    return Format::format(Localizer::text("SC_FINISH_MISSION_WEAPON"), weapon ? weapon->name : std::string(),
                          requiredWeaponLevel);
}

} // namespace hm::game
