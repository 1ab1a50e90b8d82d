/*
 * Turns the named skill references of the registry asset into a lookup by id. onLoaded() runs
 * initialize(), which walks skillRefs() and fills SkillsDictionary; findSkill() and
 * containsSkill() then read that list, so before initialize() they find nothing.
 */
#include "game/combat/DrovanSkills.h"

#include "engine/app/Debug.h"
#include "engine/core/Resources.h"

namespace hm::game {

DrovanSkills* DrovanSkills::load() {
    DrovanSkills* skills = Resources::load<DrovanSkills>(kResourcePath);
    if (!skills) Debug::logError(std::string("The skills registry is missing: ") + kResourcePath);
    return skills;
}

std::vector<const AssetRef<Skill>*> DrovanSkills::skillRefs() const {
    return {&CharacterAssaultRifle, &CharacterShotgun, &CharacterGrenadeLauncher, &CharacterFlamethrower,
            &CharacterMachineGun,   &Grenade,          &HealthPack,               &Turret,
            &Minefield,             &OrbitalStrike,    &Stimpack,                 &Decoy};
}

void DrovanSkills::initialize() {
    // Cleared first, so that a second run rebuilds the list instead of reporting each skill as its
    // own duplicate.
    SkillsDictionary.clear();
    for (const AssetRef<Skill>* ref : skillRefs()) {
        Skill* skill = ref->get();
        if (!skill) continue;
        if (skill->Id.empty()) {
            Debug::logError("Skill " + skill->name() + " has no id and is left out of the registry");
            continue;
        }
        // The first skill with an id keeps it: the check reads the list as built so far, so the
        // order of skillRefs() decides which duplicate is dropped.
        if (containsSkill(skill->Id)) {
            Debug::logError("Two skills have the id " + skill->Id + "; " + skill->name() + " is left out of the registry");
            continue;
        }
        SkillsDictionary.emplace_back(skill->Id, skill);
    }
}

Skill* DrovanSkills::findSkill(const std::string& id) const {
    for (const auto& [skillId, skill] : SkillsDictionary)
        if (skillId == id) return skill;
    return nullptr;
}

} // namespace hm::game
