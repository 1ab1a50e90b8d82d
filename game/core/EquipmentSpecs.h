#pragma once

#include <cstdint>

#include "game/combat/AssetRef.h"
#include "game/combat/Skill.h"
#include "game/core/EquipmentIds.h"
#include "game/core/IListItem.h"

namespace hm::game {

// A gear item placed from a skill slot.
struct EquipmentSpecs : IListItem<EquipmentIds> {
    // Seconds the item lasts; the skill's duration upgrade replaces it where the skill has one.
    float Duration = 0.0f;
    float ActivationDelay = 0.0f;
    AssetRef<::hm::game::Skill> Skill;
    // Instances the slot allows at once.
    std::int32_t NumberOfUses = 0;
    bool Aimable = false;
    bool ThrowableFromTo = false;
    bool CanBePlacedAtPlayerPosition = true;
    bool FindsClosestEnemyOnAutoAim = false;
    float SkillPlacementRange = 10.0f;

    HM_FIELDS(HM_LIST_ITEM_FIELDS, Duration, ActivationDelay, Skill, NumberOfUses, Aimable, ThrowableFromTo,
              CanBePlacedAtPlayerPosition, FindsClosestEnemyOnAutoAim, SkillPlacementRange)

    // Seconds between two uses: the skill's cooldown at the player's level of it.
    float GetCooldown() const;
};

} // namespace hm::game
