/*
 * Saves, loads, shows and claims the rewards of a rank list, and finds the rank that unlocks a
 * skill. Writing goes through the reward's virtual toJson, which adds a kind tag; reading uses
 * that tag to choose the class to build. A skill reward hands its display and claim calls to its
 * alternate whenever that one applies. The skill lookup reads a separate table built from Levels,
 * so the table has to be rebuilt after Levels changes.
 */
#include "game/core/DrovanLevels.h"

#include "engine/app/Debug.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"

namespace hm::game {

namespace {

// Takes the concrete class rather than the base, so that the JSON layer sees that class's own
// fields.
template <class T>
JsonValue withKind(const T& reward) {
    JsonValue j = JsonValue::object();
    j["kind"] = reward.kind();
    JsonValue fields = Json::toJsonValue(reward);
    // Fields are copied after the tag, so a reward class must not have a field named "kind": it
    // would overwrite the tag.
    for (auto it = fields.begin(); it != fields.end(); ++it) j[it.key()] = it.value();
    return j;
}

template <class T>
std::shared_ptr<PlayerReward> readKind(const JsonValue& j) {
    auto reward = std::make_shared<T>();
    Json::fromJsonValue(j, *reward);
    return reward;
}

} // namespace

JsonValue toJsonCustom(const std::shared_ptr<PlayerReward>& reward) {
    return reward ? reward->toJson() : JsonValue(nullptr);
}

// False is returned only for a value that is neither null nor an object, and then the slot is left
// as it was. Null and unknown kinds both clear the slot and count as read.
bool fromJsonCustom(const JsonValue& j, std::shared_ptr<PlayerReward>& out) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_object()) return false;
    // A missing tag reads as an empty string and ends in the unknown-kind branch. A new reward
    // class needs its own line in this chain, spelled exactly as its kind() returns it.
    const std::string kind = j.value("kind", std::string());
    if (kind == "PlayerRewardChest") out = readKind<PlayerRewardChest>(j);
    else if (kind == "PlayerRewardHC") out = readKind<PlayerRewardHC>(j);
    else if (kind == "PlayerRewardSC") out = readKind<PlayerRewardSC>(j);
    else if (kind == "PlayerRewardSkill") out = readKind<PlayerRewardSkill>(j);
    else if (kind == "PlayerRewardUnlockEvents") out = readKind<PlayerRewardUnlockEvents>(j);
    else {
        // One bad entry must not empty the whole list: the rank keeps no reward.
        Debug::logError("Rank reward of unknown kind '" + kind + "'; the rank has no reward");
        out.reset();
    }
    return true;
}

JsonValue PlayerRewardChest::toJson() const { return withKind(*this); }
JsonValue PlayerRewardHC::toJson() const { return withKind(*this); }
JsonValue PlayerRewardSC::toJson() const { return withKind(*this); }
JsonValue PlayerRewardSkill::toJson() const { return withKind(*this); }
JsonValue PlayerRewardUnlockEvents::toJson() const { return withKind(*this); }

void PlayerRewardChest::Claim() {
    // The chest-opening panel rolls and grants chests; it arrives with the shop screens.
    Debug::logWarning("Rank reward chest " + std::string(Chest ? Chest->name() : "(none)") +
                      ": no chest-opening panel to open it");
}

void PlayerRewardHC::Claim() {
    // With no profile hub the claim does nothing and reports nothing.
    if (GameData* gd = GameData::Instance()) gd->addGems(HCAmount, "RANKS", false);
}

void PlayerRewardSC::Claim() {
    if (GameData* gd = GameData::Instance()) gd->addCoins(SCAmount, "RANKS", false);
}

std::string PlayerRewardChest::GetIcon() const { return Chest ? Chest->ChestIcon : std::string(); }
std::string PlayerRewardChest::GetName() const { return Chest ? Localizer::text(Chest->ChestName) : std::string(); }
std::string PlayerRewardUnlockEvents::GetName() const { return Localizer::text("LIVE_EVENTS"); }

std::string PlayerRewardSkill::GetIcon() const {
    if (shouldShowAlternateReward()) return AlternateReward->GetIcon();
    return Skill ? Skill->Icon : std::string();
}

float PlayerRewardSkill::GetIconScale() const {
    if (shouldShowAlternateReward()) return AlternateReward->GetIconScale();
    const SkillCategory* category = Skill ? Skill->Category.get() : nullptr;
    // A missing skill or category falls back to normal size.
    return category ? category->IconScale : 1.0f;
}

std::string PlayerRewardSkill::GetName() const {
    if (shouldShowAlternateReward()) return AlternateReward->GetName();
    return Skill ? Skill->GetName() : std::string();
}

std::string PlayerRewardSkill::GetTextSuffixIcon() const {
    return shouldShowAlternateReward() ? AlternateReward->GetTextSuffixIcon() : std::string();
}

std::string PlayerRewardSkill::GetHintDescription() const {
    if (shouldShowAlternateReward()) return AlternateReward->GetHintDescription();
    const ::hm::game::Skill* skill = Skill.get();
    if (!skill) return {};
    const SkillCategory* category = skill->Category.get();
    // The category name is a heading in size 36, followed by a blank line and the description. A
    // skill without a category leaves the heading empty but keeps the layout.
    return "<size=36>" + (category ? category->GetCategoryName() : std::string()) + "</size>\n\n" +
           skill->GetDescription();
}

std::string PlayerRewardSkill::GetFollowHintCommand() const {
    if (shouldShowAlternateReward()) return AlternateReward->GetFollowHintCommand();
    return followHintFor(Skill.get());
}

std::string PlayerRewardSkill::followHintFor(const ::hm::game::Skill* skill) {
    GameData* gd = GameData::Instance();
    DrovanSkills* skills = gd ? gd->getSkills() : nullptr;
    if (!skill || !skills) return {};
    // Categories are compared by address, not by name, so the skill and the skills table have to
    // refer to the same category object.
    if (skill->Category.get() == skills->CharacterSkill.get()) return "deeplink menucharacters " + skill->Id;
    if (skill->Category.get() == skills->ActiveSkill.get()) return "deeplink menugear " + skill->Id;
    return {};
}

bool PlayerRewardSkill::shouldShowAlternateReward() const {
    const ::hm::game::Skill* skill = Skill.get();
    // The methods here dereference AlternateReward as soon as this returns true, so the test that
    // it is set has to stay part of the condition.
    return AlternateReward && skill && skill->IsBoughtBeforeUnlock();
}

void PlayerRewardSkill::Claim() {
    if (shouldShowAlternateReward()) {
        // This path returns before the save and the SkillClaimed event: no skill is granted, and
        // saving is left to the caller.
        AlternateReward->Claim();
        return;
    }
    const ::hm::game::Skill* skill = Skill.get();
    GameData* gd = GameData::Instance();
    if (!skill || !gd) return;
    // The skill is recorded and saved before the event is raised, so listeners already find it in
    // the profile.
    gd->AddBoughtSkillId(skill->Id);
    gd->savePlayerData();
    // The event carries a non-const pointer, hence the cast; nothing is changed here.
    SkillClaimed.invoke(const_cast<::hm::game::Skill*>(skill));
}

void DrovanLevels::buildSkillsRequiredRanks() {
    // Starting from empty lets the rebuild run again without reporting its own earlier entries as
    // duplicates.
    skillsRequiredRanks.clear();
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        // The cast gives null for an empty slot as well as for other kinds of reward, so both are
        // skipped. An alternate reward is not looked into.
        const auto* reward = dynamic_cast<const PlayerRewardSkill*>(Levels[i].Reward.get());
        const Skill* skill = reward ? reward->Skill.get() : nullptr;
        if (!skill) continue;
        bool known = false;
        // The first rank wins: a skill at entries 2 and 6 is stored with rank 3, and rank 7 only
        // causes the warning.
        for (const auto& entry : skillsRequiredRanks) known = known || entry.first == skill->Id;
        if (known) {
            Debug::logWarning("Rank list " + name() + " rewards skill " + skill->Id + " twice; rank " +
                              std::to_string(i + 1) + " is ignored for its unlock");
            continue;
        }
        skillsRequiredRanks.emplace_back(skill->Id, static_cast<int>(i) + 1);
    }
}

// Matches by id, so any Skill object with the same id finds the rank. Ranks start at 1, which
// leaves 0 free to mean not found.
int DrovanLevels::GetSkilLRequiredRankNumber(const Skill& skill) const {
    for (const auto& [id, rank] : skillsRequiredRanks)
        if (id == skill.Id) return rank;
    return 0;
}

} // namespace hm::game
