/*
 * Each getter calls its link when one is set and otherwise uses a default lookup, so an empty
 * std::function is not called. The links are static, so setting one changes the answer for every
 * caller until it is replaced or reset() clears it.
 */
#include "game/combat/SkillLinks.h"

#include "game/core/Localizer.h"
#include "game/core/RarityConfig.h"
#include "game/core/RaritySpecs.h"

namespace hm::game {

std::function<int(const Skill&)> SkillLinks::requiredRankNumber;
std::function<int(RarityIds, int)> SkillLinks::requiredTokensAtLevel;
std::function<std::string(RarityIds)> SkillLinks::rarityName;
std::function<std::string(const std::string&)> SkillLinks::localize;

void SkillLinks::reset() {
    requiredRankNumber = nullptr;
    requiredTokensAtLevel = nullptr;
    rarityName = nullptr;
    localize = nullptr;
}

int SkillLinks::getRequiredRankNumber(const Skill& skill) { return requiredRankNumber ? requiredRankNumber(skill) : 0; }

// A set link's answer stands even when it is 0; the rarity table is consulted just when no link is
// set.
int SkillLinks::getRequiredTokensAtLevel(RarityIds rarity, int level) {
    if (requiredTokensAtLevel) return requiredTokensAtLevel(rarity, level);
    const RaritySpecs* row = RarityConfig::getSpecs(rarity);
    return row ? row->getRequiredTokensAtLevel(level) : 0;
}

std::string SkillLinks::getRarityName(RarityIds rarity) {
    if (rarityName) return rarityName(rarity);
    const RaritySpecs* row = RarityConfig::getSpecs(rarity);
    return row ? row->getRarityString() : std::string();
}

std::string SkillLinks::text(const std::string& id) { return localize ? localize(id) : Localizer::text(id); }

} // namespace hm::game
