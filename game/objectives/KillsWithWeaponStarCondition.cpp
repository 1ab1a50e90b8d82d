/*
 * Counts the hero's kills towards a star that depends on the selected weapon and its level. The
 * value string is parsed into the three requirement fields and checked against the active weapon,
 * and a mismatch fails the star there and then. Binding subscribes to the level's kill
 * notifications; each one raises the count and the fill until the target is reached, when the
 * subscription is dropped and success is raised.
 */
#include "game/objectives/KillsWithWeaponStarCondition.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "game/combat/Skill.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/WeaponConfig.h"
#include "game/mission/LevelController.h"

namespace hm::game {

namespace {

// A character skill carries its gun; any other skill is looked up in the weapon table by its id.
WeaponIds weaponOfSkill(const Skill& skill) {
    if (skill.CharacterWeaponId != WeaponIds::NOT_SET) return skill.CharacterWeaponId;
    return WeaponConfig::getIdByStringId(skill.Id);
}

} // namespace

bool KillsWithWeaponStarCondition::loadFromJson(const std::string& json) { return Json::fromJson(json, *this); }

void KillsWithWeaponStarCondition::init(Image* starIcon, Image* progressFill, Text* description) {
    StarConditionScript::init(starIcon, progressFill, description);
    if (LevelController* level = LevelController::Instance()) {
        // Removing first lets init run again on the same level without a kill being counted twice.
        unsubscribeKills();
        level->AIKillCallback.add(this, &KillsWithWeaponStarCondition::addAIKill);
    }
}

void KillsWithWeaponStarCondition::unsubscribeKills() {
    if (LevelController* level = LevelController::Instance())
        level->AIKillCallback.remove(this, &KillsWithWeaponStarCondition::addAIKill);
}

void KillsWithWeaponStarCondition::addAIKill() {
    // Once the star is decided, late notifications change neither the count nor the fill.
    if (_failure || _success) return;
    ++_kills;
    setFill(getProgress());
    if (_kills >= minimumKills) {
        unsubscribeKills();
        raiseSuccess();
    }
}

float KillsWithWeaponStarCondition::getProgress() {
    // A target of zero or less reads as complete, which also keeps the division below from
    // dividing by zero.
    if (minimumKills <= 0) return 1.0f;
    return std::min(static_cast<float>(_kills) / static_cast<float>(minimumKills), 1.0f);
}

std::string KillsWithWeaponStarCondition::getDescription() {
    const WeaponSpecs* weapon = WeaponConfig::hasInstance() ? WeaponConfig::getSpecs(requiredWeaponId) : nullptr;
    return Format::format(Localizer::text("STARS_DEFEAT_ENEMIES_WITH_WEAPON"), minimumKills,
                          weapon ? weapon->name : std::string(), requiredWeaponLevel);
}

// A new value restarts the count, so kills made under the previous one do not carry over.
void KillsWithWeaponStarCondition::setStarConditionValue(const std::string& newValue) {
    _kills = 0;
    if (!CheckStarConditionValues(newValue)) raiseFailure();
}

// Fields are assigned as each part is parsed, so a false result can leave the earlier ones
// changed. Parts after the third are ignored.
bool KillsWithWeaponStarCondition::CheckStarConditionValues(const std::string& value) {
    const std::vector<std::string> parts = Strings::splitBlanks(value);
    if (parts.size() < 3) return false;
    const std::string id = Strings::toUpper(Strings::trim(parts[0]));
    Skill* skill = findSkill(id);
    if (!skill) {
        Debug::logWarning("KillsWithWeaponStarCondition weaponName set Wrong: " + id);
        return false;
    }
    requiredWeaponId = weaponOfSkill(*skill);
    const std::optional<int> level = Format::parseInt(parts[1]);
    if (!level) {
        Debug::logWarning("KillsWithWeaponStarCondition requiredWeaponLevel set Wrong: " + parts[1]);
        return false;
    }
    requiredWeaponLevel = *level;
    const std::optional<int> kills = Format::parseInt(parts[2]);
    if (!kills) {
        Debug::logWarning("KillsWithWeaponStarCondition minimumKills set Wrong: " + parts[2]);
        return false;
    }
    // Zero kills becomes one, so at least one kill notification is needed.
    minimumKills = *kills == 0 ? 1 : *kills;
    GameData* gd = GameData::Instance();
    const WeaponSpecs* active = gd ? gd->getActiveWeapon() : nullptr;
    // The weapon is compared here, when the value is set; addAIKill does not look at it again.
    if (!active || active->id != requiredWeaponId) return false;
    return playerSkillLevel(*skill) >= requiredWeaponLevel;
}

} // namespace hm::game
