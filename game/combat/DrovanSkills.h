#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/JsonDataAsset.h"
#include "game/combat/AssetRef.h"
#include "game/combat/Skill.h"
#include "game/combat/SkillCategory.h"
#include "game/combat/SkillUpgradeType.h"

namespace hm::game {

// The registry of every skill, upgrade type and category, with the skills by id. The profile hub
// holds the one instance for the process (load()).
class DrovanSkills : public JsonDataAsset<DrovanSkills> {
public:
    static constexpr const char* kResourcePath = "Config/Skills/DrovanSkills";

    // Character skills.
    AssetRef<Skill> CharacterAssaultRifle;
    AssetRef<Skill> CharacterShotgun;
    AssetRef<Skill> CharacterGrenadeLauncher;
    AssetRef<Skill> CharacterFlamethrower;
    AssetRef<Skill> CharacterMachineGun;
    // Character upgrade types.
    AssetRef<SkillUpgradeType> IncreasedHealthUpgrade;
    AssetRef<SkillUpgradeType> LowHealthDamageIncreaseUpgrade;
    AssetRef<SkillUpgradeType> HealthRegenerationUpgrade;
    AssetRef<SkillUpgradeType> LifeLeechUpgrade;
    AssetRef<SkillUpgradeType> CooldownReductionForKillingUpgrade;
    AssetRef<SkillUpgradeType> MovementSpeedUpgrade;
    AssetRef<SkillUpgradeType> MachineGunUpgrade;
    // Gear skills.
    AssetRef<Skill> Grenade;
    AssetRef<Skill> HealthPack;
    AssetRef<Skill> Turret;
    AssetRef<Skill> Minefield;
    AssetRef<Skill> OrbitalStrike;
    AssetRef<Skill> Stimpack;
    AssetRef<Skill> Decoy;
    // Gear and weapon upgrade types.
    AssetRef<SkillUpgradeType> DamageIncreaseUpgrade;
    AssetRef<SkillUpgradeType> HealIncreaseUpgrade;
    AssetRef<SkillUpgradeType> CooldownUpgrade;
    AssetRef<SkillUpgradeType> FasterHealingUpgrade;
    AssetRef<SkillUpgradeType> RadiusIncreaseUpgrade;
    AssetRef<SkillUpgradeType> ArmourIncreaseUpgrade;
    AssetRef<SkillUpgradeType> StrikesIncreaseUpgrade;
    AssetRef<SkillUpgradeType> CountIncreaseUpgrade;
    AssetRef<SkillUpgradeType> DurationIncreaseUpgrade;
    AssetRef<SkillUpgradeType> SpeedIncreaseUpgrade;
    AssetRef<SkillUpgradeType> WeaponRange;
    AssetRef<SkillUpgradeType> WeaponDamage;
    AssetRef<SkillUpgradeType> WeaponInitialAmmo;
    // Categories.
    AssetRef<SkillCategory> ActiveSkill;
    AssetRef<SkillCategory> CharacterSkill;

    // Skill id -> skill, in the registry's declaration order (built when the asset is loaded).
    std::vector<std::pair<std::string, Skill*>> SkillsDictionary;

    HM_FIELDS(CharacterAssaultRifle, CharacterShotgun, CharacterGrenadeLauncher, CharacterFlamethrower,
              CharacterMachineGun, IncreasedHealthUpgrade, LowHealthDamageIncreaseUpgrade, HealthRegenerationUpgrade,
              LifeLeechUpgrade, CooldownReductionForKillingUpgrade, MovementSpeedUpgrade, MachineGunUpgrade, Grenade,
              HealthPack, Turret, Minefield, OrbitalStrike, Stimpack, Decoy, DamageIncreaseUpgrade,
              HealIncreaseUpgrade, CooldownUpgrade, FasterHealingUpgrade, RadiusIncreaseUpgrade,
              ArmourIncreaseUpgrade, StrikesIncreaseUpgrade, CountIncreaseUpgrade, DurationIncreaseUpgrade,
              SpeedIncreaseUpgrade, WeaponRange, WeaponDamage, WeaponInitialAmmo, ActiveSkill, CharacterSkill)

    // The registry at kResourcePath (null, logged, when it is missing).
    static DrovanSkills* load();

    void onLoaded() override { initialize(); }
    // Builds SkillsDictionary from the skill references that are set.
    void initialize();

    // The skill with this id, or null.
    Skill* findSkill(const std::string& id) const;
    bool containsSkill(const std::string& id) const { return findSkill(id) != nullptr; }
    // The named skill references in declaration order.
    std::vector<const AssetRef<Skill>*> skillRefs() const;
};

} // namespace hm::game
