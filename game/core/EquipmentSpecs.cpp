#include "game/core/EquipmentSpecs.h"

#include "engine/app/Debug.h"
#include "game/combat/DrovanSkills.h"

namespace hm::game {

float EquipmentSpecs::GetCooldown() const {
    // The developer console's cooldown switch (every cooldown 1 s) is read here once the console
    // exists; without a console every switch counts as off.
    const ::hm::game::Skill* skill = Skill.get();
    DrovanSkills* registry = DrovanSkills::load();
    if (!skill || !registry) {
        Debug::logError("Gear " + name + " has no skill to take its cooldown from");
        return 0.0f;
    }
    return skill->GetSkillValue(registry->CooldownUpgrade.get());
}

} // namespace hm::game
