/*
 * Turns asset files into star-condition objects of the right class and holds helpers for those
 * classes. registerAsset() reads a file's kind, checks that create() knows it and leaves a factory
 * with the resource cache that builds and fills the object later. The helpers that ask about the
 * mission or the player look up the game's singletons at call time and answer false, 0 or null
 * when one is missing.
 */
#include "game/objectives/StarConditionKind.h"

#include "engine/app/Debug.h"
#include "engine/core/Resources.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/Skill.h"
#include "game/core/GameData.h"
#include "game/objectives/AvoidGettingHitStarCondition.h"
#include "game/objectives/FinishMissionStarCondition.h"
#include "game/objectives/FinishMissionWithGearStarCondition.h"
#include "game/objectives/FinishMissionWithWeaponStarCondition.h"
#include "game/objectives/KillXEnemiesStarCondition.h"
#include "game/objectives/KillsWithWeaponStarCondition.h"
#include "game/objectives/LifeMaintainStarCondition.h"
#include "game/objectives/MissionController.h"

namespace hm::game {

// The match is exact, case included. A new kind needs its own line here, or registerAsset() turns
// its files away.
std::unique_ptr<StarConditionScript> StarConditionKind::create(const std::string& kind) {
    if (kind == "KillXEnemies") return std::make_unique<KillXEnemiesStarCondition>();
    if (kind == "KillsWithWeapon") return std::make_unique<KillsWithWeaponStarCondition>();
    if (kind == "LifeMaintain") return std::make_unique<LifeMaintainStarCondition>();
    if (kind == "AvoidGettingHit") return std::make_unique<AvoidGettingHitStarCondition>();
    if (kind == "FinishMission") return std::make_unique<FinishMissionStarCondition>();
    if (kind == "FinishMissionWithGear") return std::make_unique<FinishMissionWithGearStarCondition>();
    if (kind == "FinishMissionWithWeapon") return std::make_unique<FinishMissionWithWeaponStarCondition>();
    Debug::logError("Unknown star-condition kind '" + kind + "'");
    return nullptr;
}

void StarConditionKind::registerAsset(const std::string& path) {
    if (Resources::isRegistered(path)) return;
    auto text = Resources::readContentFile("resources/" + path + ".json");
    if (!text) {
        Debug::logError("No star-condition asset at '" + path + "'");
        return;
    }
    std::string kind;
    // Text that does not parse, a root that is no object and a "Kind" that is no string all leave
    // the kind empty, so they end in the same error below.
    if (auto j = Json::parse(*text); j && j->is_object())
        if (auto it = j->find("Kind"); it != j->end() && it->is_string()) kind = it->get<std::string>();
    // A trial object, dropped at once, proves that the kind is known. The factory below relies on
    // this when it uses create()'s result without a null check.
    if (!create(kind)) {
        Debug::logError("Star-condition asset '" + path + "' names no known kind; it can never be earned");
        return;
    }
    const std::string json = *text;
    // Everything is captured by value because the factory can run long after this call has
    // returned.
    Resources::registerAsset(path, [json, kind, path] {
        std::unique_ptr<StarConditionScript> made = create(kind);
        if (!made->loadFromJson(json)) Debug::logError("Star-condition asset '" + path + "': bad values; defaults stand");
        // Keeps the part after the last slash: "stars/KillTen" becomes "KillTen". Without a slash,
        // npos + 1 wraps to 0 and the whole path is the name.
        made->setName(path.substr(path.find_last_of('/') + 1));
        return std::unique_ptr<Object>(made.release());
    });
}

void StarConditionKind::raiseSuccess() {
    // Set before the event, so a listener that asks getIsSuccess() already gets true.
    _success = true;
    onSuccess.invoke();
}

void StarConditionKind::raiseFailure() {
    _failure = true;
    onFailure.invoke();
}

void StarConditionKind::setFill(float amount) {
    if (Image* fill = progressFillImage.get()) fill->setFillAmount(amount);
}

bool StarConditionKind::missionFinished() {
    MissionController* missions = MissionController::Instance();
    return missions && missions->AreAllMandatoryObjectivesCompleted();
}

int StarConditionKind::playerSkillLevel(const Skill& skill) {
    if (skill.IsLocked()) return 0;
    GameData* gd = GameData::Instance();
    // The stored level counts from zero: an unlocked skill stored as 0 is level 1, which keeps 0
    // free for locked.
    return gd ? gd->getSkillLevel(skill.Id) + 1 : 0;
}

Skill* StarConditionKind::findSkill(const std::string& rawId) {
    const std::string id = Strings::toUpper(Strings::trim(rawId));
    if (id.empty()) return nullptr;
    GameData* gd = GameData::Instance();
    DrovanSkills* skills = gd ? gd->getSkills() : nullptr;
    return skills ? skills->findSkill(id) : nullptr;
}

} // namespace hm::game
