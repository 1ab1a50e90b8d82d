/*
 * Plain value records that compare field by field and list their saved members in HM_FIELDS. Most
 * carry an xmlName, and the mission and trophy records also serve as values in the string-keyed
 * dictionaries at the end. The records apply no rules of their own: whoever fills them keeps ids
 * unique and flags in step with timestamps.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/Fields.h"
#include "game/core/EnemyIds.h"
#include "game/core/SerializableDictionary.h"
#include "game/liveevents/TournamentGameMode.h"

namespace hm::game {

// The small records the player profile holds. Their fields are part of the save format: names,
// order and value forms must not change.

// One value per id: a skill's level or cards (id = skill id text), kills per enemy kind.
template <class T>
struct SavedLevel {
    // Value-initialised, so a number or enum id starts at zero instead of being indeterminate.
    T id{};
    std::int32_t value = 0;

    SavedLevel() = default;
    SavedLevel(T id, std::int32_t value) : id(std::move(id)), value(value) {}

    HM_FIELDS(id, value)
    friend bool operator==(const SavedLevel&, const SavedLevel&) = default;
    // Shared by every instantiation, whatever T is; the two concrete structs below have names of
    // their own.
    static constexpr const char* xmlName = "SavedLevel";
};

// The saved forms of the per-id lists.
struct SavedLevelEnemyIds {
    // A record built without arguments belongs to no enemy kind until an id is set.
    EnemyIds id = EnemyIds::ENEMY_NONE;
    std::int32_t value = 0;

    SavedLevelEnemyIds() = default;
    SavedLevelEnemyIds(EnemyIds id, std::int32_t value) : id(id), value(value) {}

    HM_FIELDS(id, value)
    friend bool operator==(const SavedLevelEnemyIds&, const SavedLevelEnemyIds&) = default;
    static constexpr const char* xmlName = "SavedLevelEnemyIds";
};

// Holds the same fields as SavedLevel<std::string> but is an unrelated type. No conversion is
// declared between them, so moving a list from one form to the other means copying id and value
// entry by entry.
struct SavedLevelString {
    std::string id;
    std::int32_t value = 0;

    SavedLevelString() = default;
    SavedLevelString(std::string id, std::int32_t value) : id(std::move(id)), value(value) {}

    HM_FIELDS(id, value)
    friend bool operator==(const SavedLevelString&, const SavedLevelString&) = default;
    static constexpr const char* xmlName = "SavedLevelString";
};

// The timestamp and the flag are independent: a chest falling due does not set isOpened, and
// GetRemainingTime does not look at it.
struct FreeChestData {
    std::int64_t openTimestamp = 0;  // when the chest may be opened
    bool isOpened = false;

    FreeChestData() = default;
    // Explicit, so a bare integer never turns into a chest record unnoticed; isOpened stays false.
    explicit FreeChestData(std::int64_t openTimestamp) : openTimestamp(openTimestamp) {}
    // Negative once due.
    std::int64_t GetRemainingTime() const;

    HM_FIELDS(openTimestamp, isOpened)
    friend bool operator==(const FreeChestData&, const FreeChestData&) = default;
    static constexpr const char* xmlName = "FreeChestData";
};

struct SubscriptionData {
    // GetRemainingTimeToClaim does not add this, because claimTimestamp already is the moment of
    // the next claim.
    static constexpr std::int64_t TimeBetweenClaimReward = 86400;

    std::int64_t claimTimestamp = 0;  // when the next reward may be claimed
    bool isOpened = false;

    SubscriptionData() = default;
    explicit SubscriptionData(std::int64_t claimTimestamp) : claimTimestamp(claimTimestamp) {}
    // Positive while the wait lasts, zero or below once the reward is due: a claimTimestamp of
    // 1000 gives 100 at clock 900 and -100 at clock 1100.
    std::int64_t GetRemainingTimeToClaim() const;

    HM_FIELDS(claimTimestamp, isOpened)
    friend bool operator==(const SubscriptionData&, const SubscriptionData&) = default;
};

struct TournamentProgress {
    std::int32_t tournamentId = 0;
    // The default is the played state, so code that means "no record" has to set -1 itself.
    std::int32_t progress = 0;  // -1 no record / not submitted, 0 played, 1 run reward claimed
    std::int32_t highscore = 0;
    std::int32_t leaderboardPosition = 0;

    TournamentProgress() = default;
    // Four integers of one type in a row: swapped arguments still compile, so check the order at
    // each call.
    TournamentProgress(std::int32_t tournamentId, std::int32_t progress, std::int32_t highscore,
                       std::int32_t leaderboardPosition)
        : tournamentId(tournamentId), progress(progress), highscore(highscore), leaderboardPosition(leaderboardPosition) {}

    HM_FIELDS(tournamentId, progress, highscore, leaderboardPosition)
    friend bool operator==(const TournamentProgress&, const TournamentProgress&) = default;
    static constexpr const char* xmlName = "TournamentProgress";
};

// A start time with its tiles. Equality compares the tiles in sequence, so the same tiles added in
// another order make a different layout.
struct TournamentMapLayout {
    struct TournamentTileLayout {
        std::int32_t tournamentId = 0;
        std::int32_t globalTournamentId = 0;
        TournamentGameMode gameMode = TournamentGameMode::NONE;
        std::int32_t eventId = 0;
        std::int32_t leagueIndex = 0;

        HM_FIELDS(tournamentId, globalTournamentId, gameMode, eventId, leagueIndex)
        friend bool operator==(const TournamentTileLayout&, const TournamentTileLayout&) = default;
        static constexpr const char* xmlName = "TournamentTileLayout";
    };

    std::int64_t startTimestamp = 0;
    std::vector<TournamentTileLayout> tiles;

    void AddTile(std::int32_t tournamentId, std::int32_t globalTournamentId, TournamentGameMode gameMode,
                 std::int32_t eventId, std::int32_t leagueIndex) {
        // The braces fill the tile's members in declaration order. Reordering those members
        // without changing this line could put one id into another's field, since four of the five
        // share a type. Tiles are appended as given, with no check for duplicates.
        tiles.push_back({tournamentId, globalTournamentId, gameMode, eventId, leagueIndex});
    }

    HM_FIELDS(startTimestamp, tiles)
    friend bool operator==(const TournamentMapLayout&, const TournamentMapLayout&) = default;
};

// Per-mission record of the city-map campaign.
struct SavedMissionData {
    bool isFinished = false;
    // Objectives fill the byte from the bottom and crystals from the top, so together they may
    // number at most eight before they share a bit. Objectives 0 and 1 with crystal 0 give 1 + 2 +
    // 128 = 131.
    std::uint8_t completedObjectives = 0;  // bit i: optional objective i; bit 7 - k: crystal k

    HM_FIELDS(isFinished, completedObjectives)
    friend bool operator==(const SavedMissionData&, const SavedMissionData&) = default;
    static constexpr const char* xmlName = "SavedMissionData";
};

// Kept for the save format's sake; nothing in the game holds them.
struct SavedTrophyData {
    std::int32_t Progress = 0;
    std::int32_t SuccessfulPlayersAmount = 0;
    bool ReadyToClaim = false;

    HM_FIELDS(Progress, SuccessfulPlayersAmount, ReadyToClaim)
    friend bool operator==(const SavedTrophyData&, const SavedTrophyData&) = default;
    static constexpr const char* xmlName = "SavedTrophyData";
};

// Carries its own id, unlike SavedTrophyData, which is identified by its dictionary key.
struct TrophyProgressData {
    std::string Id;
    std::int32_t Progress = 0;

    HM_FIELDS(Id, Progress)
    friend bool operator==(const TrophyProgressData&, const TrophyProgressData&) = default;
};

using StringIntDictionary = SerializableDictionary<std::string, std::int32_t>;
using SavedMissionDataDictionary = SerializableDictionary<std::string, SavedMissionData>;
using StringSavedTrophyDataDictionary = SerializableDictionary<std::string, SavedTrophyData>;

} // namespace hm::game
