/*
 * Turns the player profile into save text and back, and lifts an older record to save version 2.
 * Loading takes three steps in order: parseFromJson fills a new record, deserializeFromJson moves
 * its json_ lists into killCounts, tokens and skills, and migrateSaveData then works on those
 * lists. Migrating before the move would miss the saved skills, and the move would then overwrite
 * what the migration had put there. Writing goes straight from the in-memory lists to their json_
 * keys. The skill migrations share the list helpers at the end, which append an id only when the
 * list lacks it.
 */
#include "game/core/PlayerData.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "engine/math/Random.h"
#include "engine/text/Json.h"
#include "engine/text/Utf8.h"
#include "engine/text/Xml.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"

namespace hm::game {

namespace {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// An absent record is written as a record of default values, so after one save and load every
// record is present.
template <class T>
JsonValue saveValue(const T& v) {
    // Chosen at compile time, because a plain field such as an int could not compile the first
    // branch.
    if constexpr (IsOptional<T>::value) return Json::toJsonValue(v ? *v : typename T::value_type{});
    else return Json::toJsonValue(v);
}

// Saved comes first because the caller must name it, while T follows from the argument. Order and
// repeated ids carry over unchanged; memoryForm is the reverse.
template <class Saved, class T>
std::vector<Saved> savedForm(const std::vector<SavedLevel<T>>& list) {
    std::vector<Saved> out;
    out.reserve(list.size());
    for (const auto& e : list) out.emplace_back(e.id, e.value);
    return out;
}

template <class T, class Saved>
std::vector<SavedLevel<T>> memoryForm(const std::vector<Saved>& list) {
    std::vector<SavedLevel<T>> out;
    out.reserve(list.size());
    for (const auto& e : list) out.emplace_back(e.id, e.value);
    return out;
}

struct WeaponSkill {
    const char* id;
    CharacterIds character;
};
constexpr WeaponSkill kWeaponSkills[] = {
    {"ASSAULT_RIFLE", CharacterIds::CHARACTER_ASSAULT_RIFLE},
    {"SHOTGUN", CharacterIds::CHARACTER_SHOTGUN},
    {"GRENADE_LAUNCHER", CharacterIds::CHARACTER_GRENADE_LAUNCHER},
    {"FLAMETHROWER", CharacterIds::CHARACTER_FLAMETHROWER},
    {"MACHINE_GUN", CharacterIds::CHARACTER_MACHINE_GUN},
};
// Ids the migration removes without putting anything in their place.
constexpr const char* kPassiveSkills[] = {"LIFE_LEECH",
                                          "HEALTH_REGENERATION",
                                          "MELEE_DAMAGE_RETURN",
                                          "FASTER_OBJECTIVE_COMPLETION",
                                          "LOW_HEALTH_DAMAGE_INCREASE",
                                          "DECREASE_ITEMS_COOLDOWN",
                                          "INCREASED_HEALTH"};

// The result points into the constant table, so it stays valid while the profile's lists change.
// Null means the id is not a weapon skill.
const WeaponSkill* weaponSkill(const std::string& id) {
    for (const auto& w : kWeaponSkills)
        if (id == w.id) return &w;
    return nullptr;
}
bool isPassiveSkill(const std::string& id) {
    for (const char* p : kPassiveSkills)
        if (id == p) return true;
    return false;
}

} // namespace

// Migrating a version 0 record clears playerName, so a name made here lasts only if this runs
// after that migration.
void PlayerData::PostConstruct() { playerName = "PLAYER" + std::to_string(Random::range(100000, 999999)); }

void PlayerData::migrateSaveData() { migrateSaveDataAt(Utils::getSystemTimestamp(), Utils::getLocalTimestamp()); }

void PlayerData::migrateSaveDataAt(std::int64_t now, std::int64_t localNow) {
    const std::int64_t clockOffset = now - localNow;
    // The offset counts only while it is below 86400 in either direction: 7200 and -7200 pass,
    // 86400 itself does not.
    const bool deviceClockClose = std::llabs(clockOffset) < 86400;

    // Fields not named in this block, such as coins and gems, keep what they hold. The version
    // number stays unchanged until the end, so a version 0 record does not enter the version 1
    // branch as well.
    if (saveDataVersion <= 0) {
        playerName.clear();
        killCounts.clear();
        tokens.clear();
        skills.clear();
        freeChests = {FreeChestData(0), FreeChestData(0)};
        subscriptionData = SubscriptionData(0);
        soundEnabled = true;
        musicEnabled = true;
        controlsType = ControlsType::CONTROLS_STICK_ATTACK_BUTTON;
        shopAvailableTokens.clear();
        lastCinematicSector = 1;
        allowedNotifications = false;
        crystals = 0;
        sessionCount = 0;
        verifiedPurchasesIds.clear();
        verifiedPurchasesDollarPrices.clear();
        restoredPurchasesIds.clear();
        seenSpecialOfferIds.clear();
        boughtSkillsIds.clear();
        boughtBeforeUnlockSkillsIds.clear();
        profileCreationTimestamp = now;
        collectedStars.clear();
        totalNumberOfPurchasedIAPS = 0;
        lastQUORValidAccountId = 0;
        lastIAPTimestamp = 0;
        firstIAPTimestamp = 0;
        totalUSDSpent = 0;
        level = 1;
        tournamentEndTimestamp = -1;
        liveEventEndTimestamp = -1;
        guarantedCompletedSectorHint = -1;
        liveEventNotificationTimestamp = 0;
        MsxVolume = 0.85f;
        SfxVolume = 0.85f;
        currentOfferName.clear();
        completedObjectives.clear();
        highestCompletedLevelIndex = -1;
        starsCount = 0;
        shouldShowGalaxyResetPopup = false;
        lastDailyReward = -1;
        lastDailyRewardTimestap = 0;
        dailyRewardsEndedTimes = 0;
        // With now 10000 and localNow 2800 the difference stored is 7200; with an offset out of
        // range it is 0.
        playerTimeDiff = deviceClockClose ? clockOffset : 0;
        lastLoginTimestamp = 0;
        dailyRewardChest = 0;
        dailyRewardChestCollected = 0;
    }
    if (saveDataVersion == 1) {
        migrateWeaponAndPassiveSkillsToCharacterSkill();
        migrateOldRankRewardsToNewLevelProgress();
    }
    // Step 3 of the migration (create the lists when absent) has nothing to do here: lists are
    // never absent in memory.
    if (now - lastLoginTimestamp > 172800 && deviceClockClose) playerTimeDiff = clockOffset;
    // Must follow the comparison above, which needs the previous login. A version 0 record has
    // that login set to 0, so its comparison holds for any now above 172800.
    lastLoginTimestamp = now;
    if (progressionClaimedRankNumber == 0) progressionClaimedRankNumber = 1;
    if (firstGameOpenTimestamp == 0) firstGameOpenTimestamp = now;
    // Runs at every call, whatever the version: a league of 6 becomes 4, while 3 stays 3.
    for (auto& [mode, league] : currentLeagues) league = std::min(league, 4);
    // Set last because the branches above choose by it; a second call then skips both.
    saveDataVersion = 2;
}

void PlayerData::migrateWeaponAndPassiveSkillsToCharacterSkill() {
    // By index, last to first: unlocking a character skill may append to the list being walked,
    // and appended entries must not be examined.
    for (std::size_t i = skills.size(); i-- > 0;) {
        // A copy, not a reference: unlocking may append to skills and move its storage.
        const std::string id = skills[i].id;
        if (const WeaponSkill* w = weaponSkill(id)) {
            // Unlock before erasing, while index i still names the weapon's entry; appended
            // entries land behind it. A SHOTGUN entry at level 3 adds 3 to the level of the
            // shotgun character's skill, so an existing 2 becomes 5.
            unlockCharacterSkill(w->character, skills[i].value);
            skills.erase(skills.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (isPassiveSkill(id)) {
            skills.erase(skills.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (std::size_t i = boughtSkillsIds.size(); i-- > 0;) {
        const std::string id = boughtSkillsIds[i];
        if (const WeaponSkill* w = weaponSkill(id)) {
            // Level 0, because this list holds ids only; a level saved for the weapon was already
            // carried over by the first loop.
            unlockCharacterSkill(w->character, 0);
            boughtSkillsIds.erase(boughtSkillsIds.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (isPassiveSkill(id)) {
            boughtSkillsIds.erase(boughtSkillsIds.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Enters the skill in both id lists and adds level to what is saved for it. With level 0 no entry
// is made in skills, and getSavedLevel reads a missing entry as 0.
void PlayerData::unlockCharacterSkill(CharacterIds characterId, std::int32_t level) {
    const std::string id = GameData::getCharacterSkillId(characterId);
    if (id.empty()) return;
    addUnique(boughtSkillsIds, id);
    addUnique(boughtBeforeUnlockSkillsIds, id);
    if (level > 0) increaseSavedLevel(skills, id, level);
}

void PlayerData::migrateOldRankRewardsToNewLevelProgress() {
    // Ranks 0 and 1 lie below the first reward at rank 3, so there is nothing to convert and no
    // save is made.
    if (progressionRankNumber < 2) return;
    struct RankReward {
        int rank;
        const char* skill;
    };
    static constexpr RankReward kRewards[] = {{3, "Minefield"},          {4, "CharacterFlamethrower"},
                                              {7, "OrbitalStrike"},      {10, "CharacterShotgun"},
                                              {12, "Decoy"},             {13, "CharacterMachineGun"},
                                              {14, "Stimpack"},          {20, "CharacterGrenadeLauncher"}};
    // Rewards are cumulative: rank 10 gives those of ranks 3, 4, 7 and 10.
    for (const auto& r : kRewards)
        if (progressionRankNumber >= r.rank) giveSlReward(r.skill);
    // Cleared only after the loop has read it. The save below happens while saveDataVersion is
    // still 1, and a rank of 0 makes a repeated conversion return at once.
    progressionRankNumber = 0;
    progressionClaimedRankNumber = 1;
    if (GameData* gd = GameData::Instance()) gd->savePlayerData();
}

void PlayerData::giveSlReward(const std::string& skillAssetName) {
    auto id = GameData::getSkillIdForAsset(skillAssetName);
    if (!id) return;
    // An id in this list counts as already granted, so a skill carried over from a weapon is not
    // given again.
    if (std::find(boughtBeforeUnlockSkillsIds.begin(), boughtBeforeUnlockSkillsIds.end(), *id) !=
        boughtBeforeUnlockSkillsIds.end())
        return;
    addUnique(boughtSkillsIds, *id);
    addUnique(boughtBeforeUnlockSkillsIds, *id);
}

std::vector<std::uint8_t> PlayerData::convertToJsonBytes() const { return Utf8::toBytes(convertToJson()); }

std::string PlayerData::convertToJson() const {
    JsonValue o = JsonValue::object();
    this->visitFields([&](const char* name, const auto& field) {
        // The visitor is handed the in-memory lists too. They are skipped under their own names
        // and written at the place of their json_ partners, whose own contents are ignored.
        if (!std::strcmp(name, "killCounts") || !std::strcmp(name, "tokens") || !std::strcmp(name, "skills")) return;
        if (!std::strcmp(name, "json_killCounts")) o[name] = Json::toJsonValue(savedForm<SavedLevelEnemyIds>(killCounts));
        else if (!std::strcmp(name, "json_tokens")) o[name] = Json::toJsonValue(savedForm<SavedLevelString>(tokens));
        else if (!std::strcmp(name, "json_skills")) o[name] = Json::toJsonValue(savedForm<SavedLevelString>(skills));
        else o[name] = saveValue(field);
    });
    return Json::dump(o);
}

std::optional<PlayerData> PlayerData::parseFromJson(std::string_view text, std::string* error,
                                                   std::vector<std::string>* unreadFields) {
    auto j = Json::parse(text, error);
    if (!j) return std::nullopt;
    if (!j->is_object()) {
        if (error) *error = "the profile text is not a JSON object";
        return std::nullopt;
    }
    PlayerData data;
    std::vector<std::string> unread;
    const bool read = Json::fromJsonValue(*j, data, unread);
    // Handed over before the result is checked, so the caller gets the list of unread fields even
    // when the record is rejected.
    if (unreadFields) *unreadFields = std::move(unread);
    if (!read) {
        if (error) *error = "the profile text is not a profile record";
        return std::nullopt;
    }
    return data;
}

// A list missing from the save leaves its in-memory list alone, while one that is present but
// empty replaces it with an empty one. Each json_ list is reset after the move because operator==
// compares those members too, and a leftover would make otherwise equal profiles differ.
void PlayerData::deserializeFromJson() {
    if (json_killCounts) {
        killCounts = memoryForm<EnemyIds>(*json_killCounts);
        json_killCounts.reset();
    }
    if (json_tokens) {
        tokens = memoryForm<std::string>(*json_tokens);
        json_tokens.reset();
    }
    if (json_skills) {
        skills = memoryForm<std::string>(*json_skills);
        json_skills.reset();
    }
}

std::string PlayerData::toXml() const {
    // The dictionaries are prepared on a copy, so writing the XML leaves this profile as it was.
    PlayerData copy = *this;
    copy.currentLeagues.onBeforeSerialize();
    copy.missionData.onBeforeSerialize();
    return Xml::toXml(copy, "PlayerData");
}

const SavedMissionData* PlayerData::GetMissionData(const std::string& id) const { return missionData.find(id); }

SavedMissionData& PlayerData::GetOrCreateMissionData(const std::string& id) { return missionData.getOrAdd(id); }

void PlayerData::ClearMissionProgress() { missionData.clear(); }

// Reads the first entry with the id, the same one increaseSavedLevel raises.
std::int32_t PlayerData::getSavedLevel(const std::vector<SavedLevel<std::string>>& list, const std::string& id) {
    for (const auto& e : list)
        if (e.id == id) return e.value;
    return 0;
}

// An id not yet listed starts at by itself: raising a missing one by 3 gives 3, and raising a
// saved 2 by 3 gives 5.
void PlayerData::increaseSavedLevel(std::vector<SavedLevel<std::string>>& list, const std::string& id,
                                    std::int32_t by) {
    for (auto& e : list) {
        if (e.id == id) {
            e.value += by;
            return;
        }
    }
    list.emplace_back(id, by);
}

// Returns true only if the id was appended; the order of the existing entries stays.
bool PlayerData::addUnique(std::vector<std::string>& list, const std::string& id) {
    if (std::find(list.begin(), list.end(), id) != list.end()) return false;
    list.push_back(id);
    return true;
}

} // namespace hm::game
