/*
 * Answers what a skill is worth, costs and still needs by joining the asset's own value lists with
 * the player's saved level, tokens and purchases. Loading derives the id and the upgrade map
 * first, because profile lookups go by Id and value lookups go through the map. Each scene change
 * then replaces the values and rebuilds the map. Profile state is read afresh at each question;
 * only the required rank is kept.
 */
#include "game/combat/Skill.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteAtlas.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/SkillLinks.h"
#include "game/core/GameData.h"
#include "game/core/PlayerData.h"
#include "game/devtools/ConsoleManager.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

// The gear the console's "unlockSkills" opens up.
bool isActiveGear(const Skill& skill) {
    const DrovanSkills* registry = DrovanSkills::load();
    // The middle test keeps a skill without a category from matching a registry whose ActiveSkill
    // is unset too.
    return registry && skill.Category.get() && skill.Category.get() == registry->ActiveSkill.get();
}

} // namespace

void Skill::onLoaded() {
    initialize();
    // Without an engine the skill still has its id and map; only the remote refresh is left out.
    if (!Engine::tryInstance()) return;
    // Held weakly: the notification lives with the engine and must not call a skill that is gone.
    Ref<Skill> self(this);
    SceneManager::activeSceneChanged().add([self](Scene, Scene) {
        if (Skill* skill = self.get()) skill->updateVariables();
    });
}

void Skill::initialize() {
    // A name without a known id leaves Id empty.
    Id = GameData::getSkillIdForAsset(name()).value_or(std::string());
    if (skillUpgrades.empty()) {
        Debug::logError("Skill " + name() + " has no upgrades, so it has no levels");
    } else {
        // The first entry sets the length: with 5 values there, a list of 7 is cut to 5, while one
        // of 3 stays at 3.
        const std::size_t levels = skillUpgrades.front().Values.size();
        for (SkillUpgrade& upgrade : skillUpgrades)
            if (upgrade.Values.size() > levels) upgrade.Values.resize(levels);
    }
    rebuildUpgradeMap();
}

void Skill::updateVariables() {
    const SkillCategory* category = Category.get();
    if (!category) {
        Debug::logError("Skill " + name() + " has no category; its remote values are not read");
        return;
    }
    const std::string resource = category->ResourcePrefix + name();
    for (SkillUpgrade& upgrade : skillUpgrades) {
        const SkillUpgradeType* type = upgrade.UpgradeType.get();
        if (!type) continue;
        // Levels() counts the first entry's list as it stands now, so a remote list of another
        // length changes the number of levels.
        upgrade.Values = SWRVE::GetResourceAttributeArray<float>(resource, type->name(), upgrade.Values);
    }
    BuyCost = SWRVE::GetResourceAttribute<int>(resource, "BuyCost", BuyCost);
    BuyCurrency = SWRVE::GetResourceAttribute<std::string>(resource, "BuyCurrency", BuyCurrency);
    rebuildUpgradeMap();
}

// The map holds indexes, so it survives a change of an entry's Values, but adding, removing or
// reordering entries of skillUpgrades calls for a rebuild.
void Skill::rebuildUpgradeMap() {
    SkillUpgrades.clear();
    for (std::size_t i = 0; i < skillUpgrades.size(); ++i) {
        const SkillUpgradeType* type = skillUpgrades[i].UpgradeType.get();
        if (!type) continue;
        // This searches the map while it is being filled, so it sees just the entries before this
        // one.
        if (HasUpgradeType(type)) {
            // Two entries of one type are an authoring mistake; the first one stays in force.
            Debug::logError("Skill " + name() + " has upgrade type " + type->name() + " twice; the second is ignored");
            continue;
        }
        SkillUpgrades.emplace_back(type, i);
    }
}

int Skill::Levels() const {
    return skillUpgrades.empty() ? 0 : static_cast<int>(skillUpgrades.front().Values.size());
}

// Types are matched by address, not by name. The result points into skillUpgrades and is good only
// until that vector changes.
const SkillUpgrade* Skill::FindUpgrade(const SkillUpgradeType* upgradeType) const {
    if (!upgradeType) return nullptr;
    for (const auto& [type, index] : SkillUpgrades)
        if (type == upgradeType) return &skillUpgrades[index];
    return nullptr;
}

bool Skill::HasUpgradeType(const SkillUpgradeType* upgradeType) const { return FindUpgrade(upgradeType) != nullptr; }

std::vector<const SkillUpgradeType*> Skill::GetUpgradeTypes() const {
    std::vector<const SkillUpgradeType*> out;
    out.reserve(SkillUpgrades.size());
    for (const auto& entry : SkillUpgrades) out.push_back(entry.first);
    return out;
}

float Skill::GetSkillValue(const SkillUpgradeType* upgradeType, int level) const {
    const SkillUpgrade* upgrade = FindUpgrade(upgradeType);
    if (!upgrade) {
        Debug::logError("Skill " + name() + " has no upgrade type " +
                        (upgradeType ? upgradeType->name() : std::string("(none)")));
        return 0.0f;
    }
    return upgrade->GetUpgradeValue(level);
}

float Skill::GetSkillValue(const SkillUpgradeType* upgradeType) const { return GetSkillValue(upgradeType, playerLevel()); }

// Levels count from 0, so without game data the skill answers with its first level.
int Skill::playerLevel() const {
    const GameData* gd = GameData::Instance();
    return gd ? gd->getSkillLevel(Id) : 0;
}

int Skill::playerTokens() const {
    const GameData* gd = GameData::Instance();
    const PlayerData* pd = gd ? gd->getPlayerData() : nullptr;
    return pd ? PlayerData::getSavedLevel(pd->tokens, Id) : 0;
}

bool Skill::isBought() const {
    const GameData* gd = GameData::Instance();
    const PlayerData* pd = gd ? gd->getPlayerData() : nullptr;
    return pd && std::find(pd->boughtSkillsIds.begin(), pd->boughtSkillsIds.end(), Id) != pd->boughtSkillsIds.end();
}

int Skill::requiredTokens(int level) const { return SkillLinks::getRequiredTokensAtLevel(UpgradePrices, level); }

// With 5 levels the last one is player level 4.
bool Skill::IsMaxLevel() const { return Levels() == playerLevel() + 1; }

// requiredTokens(level) is the price of the step from this level to the next, so the last level
// has no step left to pay for.
bool Skill::CanSkillBeUpgraded() const {
    const int level = playerLevel();
    return playerTokens() >= requiredTokens(level) && level < Levels() - 1;
}

// Five levels have four steps, priced at levels 0 to 3: prices 2, 4, 10 and 20 sum to 36. With no
// levels the bound is -2 and the sum is 0, which relies on Levels() being signed.
int Skill::GetAmountOfTokensNeededToMax() const {
    int sum = 0;
    for (int l = 0; l <= Levels() - 2; ++l) sum += requiredTokens(l);
    return sum;
}

// Counts the steps already paid for plus the tokens in hand. With prices 2, 4, 10 and 20, level 2
// and 5 tokens this is 2 + 4 + 5 = 11, which leaves 25 of 36 missing.
int Skill::GetAggregatedAmountOfTokens() const {
    const int level = playerLevel();
    int sum = 0;
    for (int l = 0; l <= Levels() - 2 && l < level; ++l) sum += requiredTokens(l);
    return sum + playerTokens();
}

int Skill::GetAmountOfMissingTokens() const {
    // Tokens beyond the last step would make the difference negative.
    return std::max(0, GetAmountOfTokensNeededToMax() - GetAggregatedAmountOfTokens());
}

bool Skill::AreAllTokensFound() const { return GetAmountOfMissingTokens() <= 0; }

// A purchase opens the skill whatever the rank, and the console switch does so for active gear
// alone. Otherwise the claimed level decides: a required rank of 3 is locked at 2 and open at 3.
bool Skill::IsLocked() const {
    if (isBought()) return false;
    const GameData* gd = GameData::Instance();
    if (ConsoleManager::unlockAllActiveSkills && isActiveGear(*this)) return false;
    const int claimed = gd ? gd->getPlayerProgressionClaimedLevelNumber() : 0;
    return claimed < GetRequiredRankNuber();
}

int Skill::GetRequiredRankNuber() const {
    if (cachedRequiredRankNumber != -1) return cachedRequiredRankNumber;
    // Not kept before the rank list is linked: an early question must not unlock the skill for good.
    if (!SkillLinks::requiredRankNumber) return 0;
    cachedRequiredRankNumber = SkillLinks::getRequiredRankNumber(*this);
    return cachedRequiredRankNumber;
}

// Reads a separate list of the profile, which has no say in IsLocked().
bool Skill::IsBoughtBeforeUnlock() const {
    const GameData* gd = GameData::Instance();
    const PlayerData* pd = gd ? gd->getPlayerData() : nullptr;
    if (!pd) return false;
    const auto& ids = pd->boughtBeforeUnlockSkillsIds;
    return std::find(ids.begin(), ids.end(), Id) != ids.end();
}

std::string Skill::GetName() const { return SkillLinks::text("SKILL_" + Id); }

std::string Skill::GetDescription() const { return SkillLinks::text("SKILL_" + Id + "_DESC"); }

// The rarity that names the skill is also the one that prices its steps in requiredTokens().
std::string Skill::GetRarity() const { return SkillLinks::getRarityName(UpgradePrices); }

std::shared_ptr<Sprite> Skill::GetIconSprite() const { return SpriteAtlas::get(Icon); }

} // namespace hm::game
