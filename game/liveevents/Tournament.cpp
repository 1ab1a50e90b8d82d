/*
 * Picks the end message that belongs to a tournament and reads its entry requirement from remote
 * settings. The message lookup reads the list held by the game data and changes nothing, so it can
 * be repeated freely. The requirement update replaces all three fields of tournamentRequirement
 * together at its end, after each value has been read and, if need be, replaced by its default.
 */
#include "game/liveevents/Tournament.h"

#include <algorithm>
#include <string>

#include "engine/app/Debug.h"
#include "engine/text/Format.h"
#include "game/combat/DrovanSkills.h"
#include "game/core/GameData.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {
constexpr const char* kDefaultRequirementSkill = "CHARACTER_ASSAULT_RIFLE";
}

std::optional<QUORManager::TournamentEndMessage> Tournament::GetTournamentMessage() const {
    GameData* gd = GameData::Instance();
    if (!gd) return std::nullopt;
    const auto& messages = gd->GetTournamentEndMessages();
    for (const auto& message : messages)
        if (message.tid == tournamentId) return message;
    // Runs after the whole list was searched for the tournament's own id, so an own message wins
    // even when a global one is stored before it. The order of the messages decides here, not that
    // of the ids: with messages 7, 5 and ids {5, 7}, message 7 is returned.
    for (const auto& message : messages)
        if (std::find(globalTournamentIds.begin(), globalTournamentIds.end(), message.tid) !=
            globalTournamentIds.end())
            return message;
    return std::nullopt;
}

void Tournament::UpdateTournamentRequirement() {
    const std::string resource = "Tournament" + std::to_string(tournamentId);

    std::string skillId = SWRVE::GetResourceAttribute<std::string>(resource, "RequirementId", "");
    if (skillId.empty()) {
        Debug::logError("SWRVE missing attribute RequirementId in " + resource +
                        " resource. Defaulting to CHARACTER_ASSAULT_RIFLE.");
        skillId = kDefaultRequirementSkill;
    } else {
        GameData* gd = GameData::Instance();
        DrovanSkills* skills = gd ? gd->getSkills() : nullptr;
        // Without game data or a skill table the id can't be checked, so the default replaces it
        // then too.
        if (!skills || !skills->containsSkill(skillId)) {
            Debug::logError("SWRVE attribute RequirementId in " + resource + " resource is not valid (" + skillId +
                            "). Defaulting to CHARACTER_ASSAULT_RIFLE.");
            skillId = kDefaultRequirementSkill;
        }
    }

    int level = SWRVE::GetResourceAttribute<int>(resource, "LevelRequirement", -1);
    // A configured -1 reads as missing; other values, 0 included, pass unchanged.
    if (level == -1) {
        Debug::logError("SWRVE missing attribute LevelRequirement in " + resource + " resource. Defaulting to 1.");
        level = 1;
    }

    bool mustFulfill = true;
    const std::string mustText = SWRVE::GetResourceAttribute<std::string>(resource, "MustFulfillRequirement", "");
    if (mustText.empty()) {
        Debug::logError("SWRVE missing attribute MustFulfillRequirement in " + resource +
                        " resource. Defaulting to true.");
    } else if (auto parsed = Format::parseBool(mustText)) {
        mustFulfill = *parsed;
    } else {
        Debug::logError("SWRVE attribute MustFulfillRequirement " + mustText + " in " + resource +
                        " resource is invalid. Defaulting to true.");
    }

    tournamentRequirement.RequirementSkillId = skillId;
    tournamentRequirement.RequiredLevel = level;
    tournamentRequirement.MustFulfillRequirement = mustFulfill;
}

} // namespace hm::game
