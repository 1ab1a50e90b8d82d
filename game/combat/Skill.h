#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/JsonDataAsset.h"
#include "game/combat/AssetRef.h"
#include "game/combat/SkillCategory.h"
#include "game/combat/SkillUpgrade.h"
#include "game/combat/SkillUpgradeType.h"
#include "game/core/RarityIds.h"
#include "game/core/WeaponIds.h"

namespace hm {
class Sprite;
}

namespace hm::game {

// One upgradeable ability of the hero: a character (with its gun) or a gear item. For each kind of
// upgrade it has, one value per level; the player's level of the skill, kept in the profile, picks
// the value in force. Also the card price table (by rarity), the unlock price and the category.
//
// Balance values are tuned remotely: at every change of the active scene the skill re-reads them
// from resource Category.ResourcePrefix + the asset's name, one attribute per upgrade type (named
// like the type's asset) plus "BuyCost" and "BuyCurrency", with the values it holds as defaults.
class Skill : public JsonDataAsset<Skill> {
public:
    static constexpr const char* kCoins = "SC";
    static constexpr const char* kGems = "HC";

    // Derived from the asset's name when it is loaded ("CharacterAssaultRifle" ->
    // "CHARACTER_ASSAULT_RIFLE"): the key of the profile's skill levels and cards.
    std::string Id;
    // The sprite's name in the game's atlas.
    std::string Icon;
    // The rarity whose table row gives the cards needed per level and the rarity's name.
    RarityIds UpgradePrices = RarityIds::COMMON;
    // As authored; the first entry's value count is the number of levels.
    std::vector<SkillUpgrade> skillUpgrades;
    AssetRef<SkillCategory> Category;
    // Price of unlocking the skill before its rank is reached, in BuyCurrency ("SC" coins, "HC" gems).
    int BuyCost = 0;
    std::string BuyCurrency = kCoins;
    // The gun of a character skill; NOT_SET (-1) for gear.
    WeaponIds CharacterWeaponId = WeaponIds::NOT_SET;
    // The rank that unlocks the skill; -1 until first asked, then kept.
    mutable int cachedRequiredRankNumber = -1;

    HM_FIELDS(Icon, UpgradePrices, skillUpgrades, Category, BuyCost, BuyCurrency, CharacterWeaponId)

    // Loading: derives the id, trims every value list to Levels, builds the type map and starts
    // following active-scene changes for the remote values.
    void onLoaded() override;
    // The first two loading steps, for skills built in code after their name and data are set.
    void initialize();
    // The remote refresh (run on every active-scene change).
    void updateVariables();

    int Levels() const;
    // The value of an upgrade type at a level (clamped to that upgrade's list). A type the skill
    // does not have is a caller error: logged, 0.
    float GetSkillValue(const SkillUpgradeType* upgradeType, int level) const;
    // The same at the player's current level of this skill.
    float GetSkillValue(const SkillUpgradeType* upgradeType) const;
    bool HasUpgradeType(const SkillUpgradeType* upgradeType) const;
    const std::vector<SkillUpgrade>& GetSkillUpgrades() const { return skillUpgrades; }
    // The upgrade types of the map in their stored order (entries with a type, first of each type).
    std::vector<const SkillUpgradeType*> GetUpgradeTypes() const;
    const SkillUpgrade* FindUpgrade(const SkillUpgradeType* upgradeType) const;

    bool IsMaxLevel() const;
    bool CanSkillBeUpgraded() const;
    int GetAmountOfTokensNeededToMax() const;
    int GetAggregatedAmountOfTokens() const;
    int GetAmountOfMissingTokens() const;
    bool AreAllTokensFound() const;

    bool IsLocked() const;
    int GetRequiredRankNuber() const;
    bool IsBoughtBeforeUnlock() const;

    std::string GetName() const;
    std::string GetDescription() const;
    std::string GetRarity() const;
    std::shared_ptr<Sprite> GetIconSprite() const;
    bool IsBoughtWithGems() const { return BuyCurrency == kGems; }

private:
    void rebuildUpgradeMap();
    int playerLevel() const;
    int playerTokens() const;
    bool isBought() const;
    int requiredTokens(int level) const;

    // SkillUpgrades: upgrade type -> index into skillUpgrades, in insertion order.
    std::vector<std::pair<const SkillUpgradeType*, std::size_t>> SkillUpgrades;
};

} // namespace hm::game
