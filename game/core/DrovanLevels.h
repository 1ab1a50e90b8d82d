#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/JsonDataAsset.h"
#include "engine/text/Json.h"
#include "game/combat/AssetRef.h"
#include "game/combat/Skill.h"
#include "game/progression/TokenCurrencyChest.h"

namespace hm::game {

// What one rank grants when it is reached. The kinds are written in the rank list's JSON as an
// object with "kind" (the class name) and the kind's own fields:
//   {"kind": "PlayerRewardSC", "SCAmount": 500, "Icon": "coins_pile"}
//   {"kind": "PlayerRewardSkill", "Skill": "Config/Skills/Gear/Minefield", "AlternateReward": {...}}
// Sprites are names in the game's atlas. Rank tiles, help boxes and the rank-up panel show a
// reward through the display operations; the rank-up panel grants each kind itself.
class PlayerReward {
public:
    virtual ~PlayerReward() = default;
    virtual const char* kind() const = 0;
    virtual std::string GetIcon() const = 0;
    virtual float GetIconScale() const { return 1.0f; }
    // Grants the reward (the caller saves).
    virtual void Claim() = 0;
    virtual std::string GetName() const = 0;
    // The currency sign after the name, or empty.
    virtual std::string GetTextSuffixIcon() const { return {}; }
    // Empty: the reward has no help box.
    virtual std::string GetHintDescription() const { return {}; }
    // The deep-link line the help box's go button runs (empty: nothing to follow). Returned rather
    // than run, so that the profile hub needs no console.
    virtual std::string GetFollowHintCommand() const { return {}; }
    virtual JsonValue toJson() const = 0;
};

// A reward slot: null for no reward. Unknown kinds read as no reward (logged).
JsonValue toJsonCustom(const std::shared_ptr<PlayerReward>& reward);
bool fromJsonCustom(const JsonValue& j, std::shared_ptr<PlayerReward>& out);

class PlayerRewardChest : public PlayerReward {
public:
    AssetRef<TokenCurrencyChest> Chest;
    HM_FIELDS(Chest)
    const char* kind() const override { return "PlayerRewardChest"; }
    std::string GetIcon() const override;
    std::string GetName() const override;
    // The chest-opening panel rolls and grants the chest; without one nothing is granted (logged).
    void Claim() override;
    JsonValue toJson() const override;
};

class PlayerRewardHC : public PlayerReward {
public:
    int HCAmount = 0;
    std::string Icon;
    HM_FIELDS(HCAmount, Icon)
    const char* kind() const override { return "PlayerRewardHC"; }
    std::string GetIcon() const override { return Icon; }
    std::string GetName() const override { return std::to_string(HCAmount); }
    std::string GetTextSuffixIcon() const override { return kGemSprite; }
    static constexpr const char* kGemSprite = "Gem";
    void Claim() override;  // gems, source "RANKS", no currency-given event
    JsonValue toJson() const override;
};

class PlayerRewardSC : public PlayerReward {
public:
    int SCAmount = 0;
    std::string Icon;
    HM_FIELDS(SCAmount, Icon)
    const char* kind() const override { return "PlayerRewardSC"; }
    std::string GetIcon() const override { return Icon; }
    std::string GetName() const override { return std::to_string(SCAmount); }
    std::string GetTextSuffixIcon() const override { return kCoinSprite; }
    static constexpr const char* kCoinSprite = "Coin";
    void Claim() override;  // coins, source "RANKS", no currency-given event
    JsonValue toJson() const override;
};

class PlayerRewardSkill : public PlayerReward {
public:
    AssetRef<::hm::game::Skill> Skill;
    // Granted instead when the skill was bought before its rank was reached.
    std::shared_ptr<PlayerReward> AlternateReward;
    HM_FIELDS(Skill, AlternateReward)
    const char* kind() const override { return "PlayerRewardSkill"; }
    bool shouldShowAlternateReward() const;
    // Raised by Claim for a granted skill; the menu announces it in its content-unlocked panel.
    static inline Event<::hm::game::Skill*> SkillClaimed;
    // While the alternate reward is shown, every operation is the alternate's.
    std::string GetIcon() const override;
    float GetIconScale() const override;
    std::string GetName() const override;
    std::string GetTextSuffixIcon() const override;
    std::string GetHintDescription() const override;
    std::string GetFollowHintCommand() const override;
    // The characters or the gear panel opened on that skill ("deeplink menucharacters ID"); empty
    // for a skill of another category.
    static std::string followHintFor(const ::hm::game::Skill* skill);
    // The alternate reward when it applies, otherwise the skill becomes bought (and is saved).
    void Claim() override;
    JsonValue toJson() const override;
};

class PlayerRewardUnlockEvents : public PlayerReward {
public:
    std::string Icon;
    HM_FIELDS(Icon)
    const char* kind() const override { return "PlayerRewardUnlockEvents"; }
    std::string GetIcon() const override { return Icon; }
    float GetIconScale() const override { return 0.8f; }
    std::string GetName() const override;
    // Live events open by the player level alone.
    void Claim() override {}
    JsonValue toJson() const override;
};

// One rank (player level) of a list and its reward.
struct Rank {
    std::shared_ptr<PlayerReward> Reward;

    HM_FIELDS(Reward)
};

// A rank list: rank number n (from 1) is entry n - 1 of Levels. The main list covers the first
// ranks; the endless list is cycled above it.
class DrovanLevels : public JsonDataAsset<DrovanLevels> {
public:
    std::vector<Rank> Levels;

    HM_FIELDS(Levels)

    void onLoaded() override { buildSkillsRequiredRanks(); }
    // Rebuilds the skill -> rank map from Levels (for lists built in code).
    void buildSkillsRequiredRanks();
    // The rank number whose reward is this skill; 0 when no rank of the list rewards it.
    int GetSkilLRequiredRankNumber(const Skill& skill) const;
    int count() const { return static_cast<int>(Levels.size()); }

private:
    // Skill id -> rank number; each skill at most once (the first rank that rewards it).
    std::vector<std::pair<std::string, int>> skillsRequiredRanks;
};

} // namespace hm::game
