#pragma once

#include <string>

#include "game/combat/AssetRef.h"
#include "game/combat/Skill.h"

namespace hm::game {

// Something a player must have done to earn a rank, shown as a row of the rank screens with its
// progress, a hint and a go button that leads where it is done. The kinds differ only in what they
// count and where they send the player.
class RankCondition {
public:
    virtual ~RankCondition() = default;

    int TargetProgress = 1;

    // The progress clamped to 0 ... TargetProgress.
    int GetCurrentProgress() const;
    virtual std::string GetDescription() const = 0;
    virtual std::string GetHint() const = 0;
    // The deep-link line the go button runs.
    virtual std::string GetFollowHintCommand() const = 0;
    // Runs GetFollowHintCommand through the console.
    void FollowHint() const;
    virtual int getProgressUnclamped() const { return 0; }
    // The highlighted look of a number or name inside a description.
    static std::string addCoolTags(const std::string& text);

protected:
    // The localised key as a format, its one argument highlighted.
    static std::string describe(const char* key, const std::string& argument);
};

// Chapters completed, counted from the highest completed planet.
class RankConditionChapterCompleted : public RankCondition {
public:
    int getProgressUnclamped() const override;
    std::string GetDescription() const override;
    std::string GetHint() const override;
    std::string GetFollowHintCommand() const override { return "deeplink menucampaign"; }
};

class RankConditionEventTrophies : public RankCondition {
public:
    int getProgressUnclamped() const override;
    std::string GetDescription() const override;
    std::string GetHint() const override;
    std::string GetFollowHintCommand() const override { return "deeplink menuliveevents"; }
};

class RankConditionPlayerLevel : public RankCondition {
public:
    int getProgressUnclamped() const override;
    std::string GetDescription() const override;
    std::string GetHint() const override;
    std::string GetFollowHintCommand() const override { return "deeplink menucampaign"; }
};

// A skill raised to a level: 0 while it is locked, else its stored level + 1.
class RankConditionSkillUpgraded : public RankCondition {
public:
    AssetRef<::hm::game::Skill> Skill;

    int getProgressUnclamped() const override;
    std::string GetDescription() const override;
    std::string GetHint() const override;
    // The characters or gear panel on the skill, as its rank reward leads there.
    std::string GetFollowHintCommand() const override;
};

class RankConditionStarsCollected : public RankCondition {
public:
    int getProgressUnclamped() const override;
    std::string GetDescription() const override;
    std::string GetHint() const override;
    std::string GetFollowHintCommand() const override { return "deeplink menucampaign"; }
};

// A tournament league reached: 1 once the player's best league index is at least leagueIndex.
class RankConditionTournamentColor : public RankCondition {
public:
    int leagueIndex = 0;

    int getProgressUnclamped() const override;
    std::string GetDescription() const override;
    std::string GetHint() const override;
    std::string GetFollowHintCommand() const override { return "deeplink menuliveevents"; }
};

} // namespace hm::game
