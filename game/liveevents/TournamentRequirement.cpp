/*
 * Checks a tournament's entry requirement against the skill table and the player's stored skill
 * level.
 */
#include "game/liveevents/TournamentRequirement.h"

#include "game/combat/DrovanSkills.h"
#include "game/combat/Skill.h"
#include "game/core/GameData.h"

namespace hm::game {

bool TournamentRequirement::IsRequirementFulfilled() const {
    if (!MustFulfillRequirement) return true;
    GameData* gd = GameData::Instance();
    DrovanSkills* skills = gd ? gd->getSkills() : nullptr;
    const Skill* skill = skills ? skills->findSkill(RequirementSkillId) : nullptr;
    if (!skill) return true;
    if (skill->IsLocked()) return false;
    // Stored levels count from 0.
    return gd->getSkillLevel(RequirementSkillId) + 1 >= RequiredLevel;
}

} // namespace hm::game
