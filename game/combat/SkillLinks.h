#pragma once

#include <functional>
#include <string>

#include "game/combat/SkillTableIds.h"

namespace hm::game {

class Skill;

// Where skill data reaches the rank list, the rarity table and the string table. Their owners set
// these links when they start; until then every skill unlocks at rank 0, no level needs cards, a
// rarity has no name and a text id shows as itself. The player's own state (levels, cards, bought
// skills, claimed rank) is read from the profile hub directly.
struct SkillLinks {
    // The rank number whose reward is this skill; 0 when no rank rewards it.
    static std::function<int(const Skill&)> requiredRankNumber;
    // Cards needed to upgrade from this level, by the rarity's row (the last entry beyond its end).
    static std::function<int(RarityIds, int level)> requiredTokensAtLevel;
    // The localised name of a rarity.
    static std::function<std::string(RarityIds)> rarityName;
    // The localised text of a text id.
    static std::function<std::string(const std::string&)> localize;

    // Back to the stand-in behaviour above (tests).
    static void reset();

    // The calls the skill data makes; each falls back as above when its link is unset.
    static int getRequiredRankNumber(const Skill& skill);
    static int getRequiredTokensAtLevel(RarityIds rarity, int level);
    static std::string getRarityName(RarityIds rarity);
    static std::string text(const std::string& id);
};

} // namespace hm::game
