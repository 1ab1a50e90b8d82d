#pragma once

#include <cstdint>
#include <string>

namespace hm::game {

// What the player must own to enter a tournament: a skill at a level (counted from 1).
struct TournamentRequirement {
    std::string RequirementSkillId;
    std::int32_t RequiredLevel = 0;
    // False makes the requirement always met.
    bool MustFulfillRequirement = true;

    // A skill the table does not know does not lock the tournament; a locked skill always does.
    bool IsRequirementFulfilled() const;
};

} // namespace hm::game
