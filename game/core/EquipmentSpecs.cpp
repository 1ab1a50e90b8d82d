#include "game/core/EquipmentSpecs.h"

#include "engine/app/Debug.h"
#include "game/combat/DrovanSkills.h"

namespace hm::game {

float EquipmentSpecs::GetCooldown() const {
    // The skill-based cooldown; the console's cooldown cheat is applied by the slot that uses it.
    const ::hm::game::Skill* skill = Skill.get();
    DrovanSkills* registry = DrovanSkills::load();
    if (!skill || !registry) {
        Debug::logError("Gear " + name + " has no skill to take its cooldown from");
        return 0.0f;
    }
    return skill->GetSkillValue(registry->CooldownUpgrade.get());
}

} // namespace hm::game
