/*
 * Judges the gear requirement once, when the condition's value is set, and fails at once if it is
 * not met. After that, update only waits for the mission to finish and awards the star unless a
 * result already stands.
 */
#include "game/objectives/FinishMissionWithGearStarCondition.h"

#include "engine/app/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "game/combat/Skill.h"
#include "game/core/EquipmentConfig.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"

namespace hm::game {

bool FinishMissionWithGearStarCondition::loadFromJson(const std::string& json) { return Json::fromJson(json, *this); }

void FinishMissionWithGearStarCondition::setStarConditionValue(const std::string& newValue) {
    const std::vector<std::string> parts = Strings::splitBlanks(newValue);
    // Reset first, so a value naming no known skill cannot leave an earlier gear in place; it ends
    // in raiseFailure.
    gearID = EquipmentIds::NONE;
    bool levelMet = false;
    if (Skill* skill = parts.empty() ? nullptr : findSkill(parts[0])) {
        gearID = EquipmentConfig::getIdByStringId(skill->Id);
        // "<skill id> 3" asks for level 3, a lone id for level 1, and an unreadable level becomes
        // 0.
        gearLevel = parts.size() > 1 ? Format::parseInt(parts[1]).value_or(0) : 1;
        levelMet = playerSkillLevel(*skill) >= gearLevel;
    }
    GameData* gd = GameData::Instance();
    // The gear must be known, high enough in level and active; a result of -1 or absent game data
    // fails the condition.
    if (gearID != EquipmentIds::NONE && levelMet && gd && gd->isSkillActive(gearID) != -1) return;
    raiseFailure();
}

void FinishMissionWithGearStarCondition::update() {
    if (!_failure && !_success && missionFinished()) raiseSuccess();
}

std::string FinishMissionWithGearStarCondition::getDescription() {
    // A value that names no gear has no row to name: the row stays blank rather than reading a
    // row that does not exist.
    const EquipmentSpecs* row =
        gearID == EquipmentIds::NONE || !EquipmentConfig::hasInstance() ? nullptr : EquipmentConfig::getSpecs(gearID);
    const Skill* skill = row ? row->Skill.get() : nullptr;
    if (!skill) {
        Debug::logError("FinishMissionWithGearStarCondition: no gear skill for the mission's value; no description");
        return {};
    }
    return Format::format(Localizer::text("SC_FINISH_MISSION_WEAPON"), skill->GetName(), gearLevel);
}

} // namespace hm::game
