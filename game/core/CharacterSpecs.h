#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/Json.h"
#include "game/combat/AssetRef.h"
#include "game/combat/Skill.h"
#include "game/core/CharacterIds.h"
#include "game/core/IListItem.h"
#include "game/core/WeaponIds.h"

namespace hm::game {

// A piece of a character's look: a copy of the template is placed under the hero model's child
// named AttachTransformName.
struct CharacterAttachment {
    Ref<GameObject> Attachment;
    std::string AttachTransformName;
};

// A playable character: its skill and its gun.
struct CharacterSpecs : IListItem<CharacterIds> {
    AssetRef<::hm::game::Skill> CharacterSkill;
    std::vector<CharacterAttachment> CharacterAttachments;
    ::hm::game::WeaponIds WeaponIds = ::hm::game::WeaponIds::NOT_SET;
    // The character's melee weapon (none: the character fights with its gun only).
    ::hm::game::WeaponIds MeleeWeaponIds = ::hm::game::WeaponIds::NOT_SET;
    // Resource path of the body mesh the hero models take (empty: the model's own).
    std::string Mesh;

    HM_FIELDS(HM_LIST_ITEM_FIELDS, CharacterSkill, WeaponIds, MeleeWeaponIds, Mesh)

    // "CharacterAttachments": [{"Attachment": "<template path>", "AttachTransformName": "..."}]
    void readResources(const JsonValue& row, const std::string& where);
};

} // namespace hm::game
