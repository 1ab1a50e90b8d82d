#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/combat/AssetRef.h"
#include "game/combat/DamageType.h"
#include "game/combat/HealthType.h"
#include "game/combat/Skill.h"
#include "game/combat/StatusEffectIds.h"
#include "game/core/PoolIds.h"
#include "game/core/SoundIds.h"
#include "game/core/WeaponIds.h"
#include "game/mission/ObjectInfo.h"

namespace hm::game {

class DrovanSkills;
class SkillUpgradeType;

// What one explosion does to the world around it; the exploders fill it from their fields.
struct ExplosionBlast {
    static constexpr float kForce = 1000.0f;
    static constexpr float kEffectLift = 0.2f;

    Vector3 position;
    float radius = 0.0f;
    float damage = 0.0f;
    DamageType damageType = DamageType::TYPE_AOE;
    std::vector<HealthType> targetTypes;
    float friendlyFireReduction = 0.0f;
    GameObject* attacker = nullptr;
    bool isDamageFromGear = false;
    std::string sourceId;
    WeaponIds weaponId = WeaponIds::NOT_SET;
    StatusEffectIds effect = StatusEffectIds::STATUS_NONE;
    float effectDuration = 0.0f;
    float effectDps = 0.0f;
    float cameraShakeStrength = 0.0f;
    PoolIds explodeEffect = PoolIds::POOLED_UNNASSIGNED;
    bool effectPoolReady = false;
    bool scaleExplodeEffect = false;
    SoundIds soundEffect = SoundIds::SOUND_NONE;

    // Shake, effect, damage and status effects on every registered object in the radius (the
    // same damage everywhere: no fall-off), then the sound. `list` is the caller's reused list.
    void apply(std::vector<ObjectInfo>& list) const;

    // The share a hit of this side takes.
    float damageFor(HealthType type) const;
    // Makes sure the effect's pool exists, once per exploder.
    static bool preparePool(PoolIds id);
    // The difficulty's damage multiplier for an exploder value that scales with it, else 1.
    static float difficultyFactor(bool scales);
    // What a skill gives an exploder for one of the profile's upgrade kinds (0 without a profile
    // or a skill): it replaces the base value.
    static float skillValue(const AssetRef<Skill>& skill, AssetRef<SkillUpgradeType> DrovanSkills::*upgrade);
};

} // namespace hm::game
