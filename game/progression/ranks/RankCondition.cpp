/*
 * Computes progress and texts for the kinds of rank condition. Each kind reads its raw count from
 * the game data, or 0 when there is none, and the base class clamps it to the target. Descriptions
 * put highlighted values into localised formats, and following a hint runs the kind's deep link as
 * a console command.
 */
#include "game/progression/ranks/RankCondition.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "game/core/DrovanLevels.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/progression/campaign/GalaxyCampaign.h"

namespace hm::game {

int RankCondition::GetCurrentProgress() const {
    // The upper bound is kept at 0 or more because std::clamp is undefined when its bounds are
    // reversed. With a target of 5, a count of 7 gives 5 and a count of -1 gives 0.
    return std::clamp(getProgressUnclamped(), 0, std::max(0, TargetProgress));
}

void RankCondition::FollowHint() const {
    const std::string line = GetFollowHintCommand();
    // An empty command means that there is nowhere to lead, and the console is not called.
    if (!line.empty()) ConsoleCommandManager::CallConsoleCommand(line);
}

std::string RankCondition::addCoolTags(const std::string& text) {
    // The result is rich text markup, so it belongs in a text that interprets such tags.
    return Format::format("<color=#ffff00><size=34>{0}</size></color>", text);
}

std::string RankCondition::describe(const char* key, const std::string& argument) {
    return Format::format(Localizer::text(key), addCoolTags(argument));
}

// ---- chapters ----

int RankConditionChapterCompleted::getProgressUnclamped() const {
    const GameData* gd = GameData::Instance();
    const GalaxyCampaign* campaign = gd ? gd->getCampaign() : nullptr;
    if (!campaign) return 0;
    const int planet = gd->getHighestCompletedLevel() + 1;  // the highest completed planet's number
    // A highest completed level of -1 becomes planet 0, which lies before the first chapter, so it
    // must not reach the chapter lookup.
    if (planet < 1) return 0;
    const int chapter = campaign->GetMissionChapterNumber(planet);
    // The chapter's last planet is its first plus its length minus one: a chapter that starts at
    // planet 11 with 5 missions ends at 15.
    const int last = campaign->GetChapterFirstPlanetNumber(chapter) + campaign->GetChapterMissionsCount(chapter) - 1;
    // The chapter counts only once its last planet is done. If that chapter is number 3, planet 15
    // gives 3 and planet 13 gives 2, as the chapters before it are complete.
    return last == planet ? chapter : chapter - 1;
}

std::string RankConditionChapterCompleted::GetDescription() const {
    return describe("RANK_CONDITION_CHAPTER_COMPLETED", std::to_string(TargetProgress));
}
std::string RankConditionChapterCompleted::GetHint() const { return Localizer::text("RANK_CONDITION_CHAPTER_COMPLETED_HINT"); }

// ---- event trophies ----

int RankConditionEventTrophies::getProgressUnclamped() const {
    const GameData* gd = GameData::Instance();
    return gd ? gd->GetEventTrophies() : 0;
}
std::string RankConditionEventTrophies::GetDescription() const {
    return describe("RANK_CONDITION_EVENT_TROPHIES", std::to_string(TargetProgress));
}
std::string RankConditionEventTrophies::GetHint() const { return Localizer::text("RANK_CONDITION_EVENT_TROPHIES_HINT"); }

// ---- player level ----

int RankConditionPlayerLevel::getProgressUnclamped() const {
    const GameData* gd = GameData::Instance();
    return gd ? gd->getPlayerLevel() : 0;
}
std::string RankConditionPlayerLevel::GetDescription() const {
    return describe("RANK_CONDITION_PLAYER_LEVEL", std::to_string(TargetProgress));
}
std::string RankConditionPlayerLevel::GetHint() const { return Localizer::text("RANK_CONDITION_PLAYER_LEVEL_HINT"); }

// ---- a skill's level ----

int RankConditionSkillUpgraded::getProgressUnclamped() const {
    const ::hm::game::Skill* skill = Skill.get();
    const GameData* gd = GameData::Instance();
    // A locked skill must return before the addition below, or it would count as level 1 like an
    // unlocked skill with stored level 0.
    if (!skill || !gd || skill->IsLocked()) return 0;
    return gd->getSkillLevel(skill->Id) + 1;
}
std::string RankConditionSkillUpgraded::GetDescription() const {
    const ::hm::game::Skill* skill = Skill.get();
    // This format takes two arguments, the skill's name and then the level, so it cannot go
    // through the helper for one argument. Without a skill the name is empty.
    return Format::format(Localizer::text("RANK_CONDITION_SKILL_UPGRADED"), addCoolTags(skill ? skill->GetName() : std::string()),
                          addCoolTags(std::to_string(TargetProgress)));
}
std::string RankConditionSkillUpgraded::GetHint() const { return Localizer::text("RANK_CONDITION_SKILL_UPGRADED_HINT"); }
// The link comes from the skill reward's own rule, which keeps the condition and the reward
// leading to the same place.
std::string RankConditionSkillUpgraded::GetFollowHintCommand() const { return PlayerRewardSkill::followHintFor(Skill.get()); }

// ---- stars ----

int RankConditionStarsCollected::getProgressUnclamped() const {
    const GameData* gd = GameData::Instance();
    return gd ? gd->getStarsCount() : 0;
}
std::string RankConditionStarsCollected::GetDescription() const {
    return describe("RANK_CONDITION_STARS_COLLECTED", std::to_string(TargetProgress));
}
std::string RankConditionStarsCollected::GetHint() const { return Localizer::text("RANK_CONDITION_STARS_COLLECTED_HINT"); }

// ---- a tournament league ----

int RankConditionTournamentColor::getProgressUnclamped() const {
    const GameData* gd = GameData::Instance();
    // This is a yes or no condition: the result is 1 or 0, which matches the default target of 1.
    // Without game data it is 0.
    return gd && gd->getHighestTournamentLeagueIndex() >= leagueIndex ? 1 : 0;
}
std::string RankConditionTournamentColor::GetDescription() const {
    // League indices start at 0 and the name keys at 1, so index 2 reads LEAGUE_TOURNAMENT_NAME_3.
    return describe("RANK_CONDITION_TOURNAMENT_COLOR",
                    Localizer::text("LEAGUE_TOURNAMENT_NAME_" + std::to_string(leagueIndex + 1)));
}
std::string RankConditionTournamentColor::GetHint() const { return Localizer::text("RANK_CONDITION_TOURNAMENT_COLOR_HINT"); }

} // namespace hm::game
