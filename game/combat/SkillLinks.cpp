#include "game/combat/SkillLinks.h"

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

int SkillLinks::getRequiredTokensAtLevel(RarityIds rarity, int level) {
    return requiredTokensAtLevel ? requiredTokensAtLevel(rarity, level) : 0;
}

std::string SkillLinks::getRarityName(RarityIds rarity) { return rarityName ? rarityName(rarity) : std::string(); }

std::string SkillLinks::text(const std::string& id) { return localize ? localize(id) : id; }

} // namespace hm::game
