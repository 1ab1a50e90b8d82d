#pragma once

#include <functional>
#include <string>

#include "game/core/RarityIds.h"

namespace hm::game {

class Skill;

// Where skill data reaches the rank list, the rarity table and the string table. A link that is
// set replaces the default lookup (the rank list's owner sets requiredRankNumber; tests set any).
// Defaults: no rank rewards a skill (until the rank list links itself), cards and rarity names come
// from the rarity table's rows (0 cards and no name without a row), texts from the localiser. The
// player's own state (levels, cards, bought skills, claimed rank) is read from the profile hub.
struct SkillLinks {
    // The rank number whose reward is this skill; 0 when no rank rewards it.
    static std::function<int(const Skill&)> requiredRankNumber;
    // Cards needed to upgrade from this level, by the rarity's row (the last entry beyond its end).
    static std::function<int(RarityIds, int level)> requiredTokensAtLevel;
    // The localised name of a rarity.
    static std::function<std::string(RarityIds)> rarityName;
    // The localised text of a text id.
    static std::function<std::string(const std::string&)> localize;

    // Back to the default lookups (tests).
    static void reset();

    // The calls the skill data makes.
    static int getRequiredRankNumber(const Skill& skill);
    static int getRequiredTokensAtLevel(RarityIds rarity, int level);
    static std::string getRarityName(RarityIds rarity);
    static std::string text(const std::string& id);
};

} // namespace hm::game
