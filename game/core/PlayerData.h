#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Fields.h"
#include "game/backend/QUORManager.h"
#include "game/core/CharacterIds.h"
#include "game/core/ControlsType.h"
#include "game/core/EnemyIds.h"
#include "game/core/EquipmentIds.h"
#include "game/core/ProfileRecords.h"

namespace hm::game {

// The whole persisted player profile. The field list is a file format: the fields are the keys of
// the save text, in declaration order, so never rename, reorder or retype one.
//
// Texts and lists the format calls "absent" are empty here: an absent text is written as "" and an
// absent list as [], so nothing can tell the two apart once saved. Only the tournament map layout
// keeps "absent" (nobody has laid out a tournament map yet), and the json_ lists, which exist only
// while the profile is being written or read.
class PlayerData {
public:
    static constexpr int NUMBER_OF_SKILL_SLOTS = 3;
    static constexpr int NUMBER_OF_PLAYER_WEAPONS = 3;
    static constexpr int NUMBER_OF_FREE_CHESTS = 2;

    struct DailyTasksPlayerData {
        std::string id;
        std::int64_t startTime = 0;

        HM_FIELDS(id, startTime)
        friend bool operator==(const DailyTasksPlayerData&, const DailyTasksPlayerData&) = default;
        static constexpr const char* xmlName = "DailyTasksPlayerData";
    };

    std::string playerName;
    std::string playerFaceBookID;
    std::int32_t saveDataVersion = 0;
    std::int64_t profileCreationTimestamp = 0;
    std::int32_t xpRest = 0;
    std::int32_t level = 0;
    std::int32_t coins = 0;
    std::int32_t eventTrophies = 0;
    std::int32_t totalCoins = 0;
    std::int32_t gems = 0;
    std::int32_t totalGems = 0;
    std::int32_t crystals = 0;
    std::int32_t hunterPoints = 0;
    std::int32_t currentHunterGoalIndex = 0;
    std::int32_t totalCrystals = 0;
    std::int32_t revivesToUse = 0;
    std::int32_t keysA = 0;
    std::int32_t totalkeysA = 0;
    std::int32_t keysB = 0;
    std::int32_t totalkeysB = 0;
    std::int32_t keysC = 0;
    std::int32_t totalkeysC = 0;
    std::int32_t liveEventChestLevel = 0;
    std::int32_t progressionRankNumber = 0;
    std::int32_t progressionClaimedRankNumber = 0;
    std::int64_t playerTimeDiff = 0;
    std::int32_t lastDailyReward = 0;
    std::int64_t lastDailyRewardTimestap = 0;
    std::int32_t dailyRewardsEndedTimes = 0;
    std::int64_t lastLoginTimestamp = 0;
    std::int32_t dailyRewardChest = 0;
    std::int32_t dailyRewardChestCollected = 0;
    std::int32_t usedItems = 0;
    std::int32_t totalMissionNo = 0;
    std::int32_t totalKills = 0;
    std::int32_t totalDeaths = 0;
    std::int64_t shopTokenTimestamp = 0;
    std::vector<std::string> shopAvailableTokens;
    std::int64_t shopFreeCoinsClaimTimestamp = 0;
    std::int64_t shopFreeGemsClaimTimestamp = 0;
    std::int64_t shopRewardedVideoCoinsTimestamp = 0;
    std::int64_t shopRewardedVideoGemsTimestamp = 0;
    std::int32_t shopFreeCoinsClaimedCount = 0;
    std::int32_t shopFreeGemsClaimedCount = 0;
    std::vector<SavedLevel<EnemyIds>> killCounts;  // in memory; saved as json_killCounts
    std::optional<std::vector<SavedLevelEnemyIds>> json_killCounts;
    std::vector<SavedLevel<std::string>> tokens;  // in memory; saved as json_tokens
    std::optional<std::vector<SavedLevelString>> json_tokens;
    std::vector<SavedLevel<std::string>> skills;  // in memory; saved as json_skills
    std::optional<std::vector<SavedLevelString>> json_skills;
    std::vector<std::uint8_t> completedObjectives;
    std::int32_t highestCompletedLevelIndex = 0;
    std::vector<std::uint8_t> collectedStars;
    std::int32_t starsCount = 0;
    std::array<EquipmentIds, NUMBER_OF_SKILL_SLOTS> equippedActiveSkills{EquipmentIds::NONE, EquipmentIds::NONE,
                                                                         EquipmentIds::NONE};
    CharacterIds selectedCharacterId = CharacterIds::CHARACTER_ASSAULT_RIFLE;
    std::vector<std::string> boughtSkillsIds;
    std::vector<std::string> boughtBeforeUnlockSkillsIds;
    std::vector<FreeChestData> freeChests;
    std::int32_t totalFreeChests = 0;
    SubscriptionData subscriptionData;
    bool verifiedTrialSubscription = false;
    bool tutorialFirstGameplayCompleted = false;
    bool tutorialMedkitGameplayCompleted = false;
    bool tutorialAbilityUpgradeCompleted = false;
    bool tutorialTrophyRoomCompleted = false;
    bool tutorialGearUpgradeCompleted = false;
    bool tutorialDailyRewardsCompleted = false;
    bool tutorialLiveEventsPart1Completed = false;
    bool tutorialLiveEventsPart2Completed = false;
    bool tutorialLiveEventsCompleted = false;
    bool tutorialMinefieldEquipCompleted = false;
    std::vector<std::string> verifiedPurchasesIds;
    std::vector<float> verifiedPurchasesDollarPrices;
    std::vector<std::string> seenSpecialOfferIds;
    std::vector<std::string> seenOfferPopups;
    std::int32_t totalNumberOfPurchasedIAPS = 0;
    std::int64_t lastIAPTimestamp = 0;
    std::int64_t firstIAPTimestamp = 0;
    float totalUSDSpent = 0;
    bool pendingRewardForPreregistration = false;
    std::vector<std::string> restoredPurchasesIds;
    // Store transactions already granted (the newest ones), saved with the grants themselves, so
    // a purchase reported again is never granted twice.
    std::vector<std::string> grantedPurchaseTransactionIds;
    bool shouldRestoreGenerateNewSpecialOffer = false;
    bool shouldRestoreGenerateNewCustomOffer = false;
    bool automaticRestorationProcessCompleted = false;
    std::int32_t DisplayedSpecialOffer_AveragePurchaseCostCents = 0;
    std::int32_t DisplaySpecialOffer_RandomOffer = 0;
    bool SawWelcomeOfferPopup1 = false;
    bool SawWelcomeOfferPopup3 = false;
    bool BaseBuildingUpgradeOffer1IsAvailable = false;
    bool SawBaseBuildingUpgradeOffer1 = false;
    bool SawRateUsPopup = false;
    std::int64_t specialOfferTimestamp = 0;
    std::int64_t specialOfferNotificationTimestamp = 0;
    std::int64_t customOfferNotificationTimestamp = 0;
    std::int64_t customOfferTimestamp = 0;
    std::int32_t displayedCustomOfferIndex = 0;
    std::int64_t achievementOfferTimestamp = 0;
    std::vector<std::string> achievementOffersToShow;
    std::string currentlyDisplayedAchievementOffer;
    std::string lastSpecialOfferName;
    std::string lastSpecialOfferIdSuffix;
    std::vector<std::string> lastSpecialOfferItems;
    std::string currentOfferName;
    std::vector<std::string> currentOfferItems;
    std::string savedCardsBundleOfferIdSuffix;
    std::string savedCardsBundleOfferName;
    std::vector<std::string> savedCardsBundleOfferCards;
    std::string lastDisplayedCardsBundleOffer;
    std::int32_t rankNotificationShownNumber = 1;
    bool soundEnabled = false;
    bool musicEnabled = false;
    bool FirstGooglePlayLoginAsked = false;
    bool DoNotAutomaticallyAuthGooglePlay = false;
    bool UserCancelledAutoAuthGooglePlay = false;
    ControlsType controlsType = ControlsType::CONTROLS_TAP;
    std::int32_t lastCinematicSector = 0;
    bool allowedNotifications = false;
    bool baseUnlockedNotificationSeen = false;
    std::int64_t firstGameOpenTimestamp = 0;
    std::int32_t sessionCount = 0;
    std::int32_t lastQUORValidAccountId = 0;
    std::string language;
    std::int32_t guarantedCompletedSectorHint = 0;
    std::vector<TournamentProgress> tournamentProgress;
    std::optional<TournamentMapLayout> tournamentMapLayout;
    std::int64_t tournamentEndTimestamp = 0;
    std::int64_t liveEventEndTimestamp = 0;
    std::int64_t liveEventNotificationTimestamp = 0;
    StringIntDictionary currentLeagues;
    float MsxVolume = 0;
    float SfxVolume = 0;
    bool PlayerBloodVisible = false;
    bool swrvePopupsDisabled = false;
    std::vector<QUORManager::TournamentEndMessage> TournamentEndMessages;
    std::int64_t TournamentEndMessageTimestamp = 0;
    std::int32_t BoughtCardsCount = 0;
    std::int32_t TrophyOfferShownAmount = 0;
    std::int32_t TrophyOffer2ShownAmount = 0;
    std::int32_t MenuEntrancesCounterOffer1 = 0;
    std::int32_t MenuEntrancesCounterOffer2 = 0;
    std::int32_t ClaimedCampaignChestsAmount = 0;
    bool shouldShowGalaxyResetPopup = false;
    std::vector<DailyTasksPlayerData> dailyTasksPlayerData;
    std::int32_t dailyTaskChest = 0;
    std::int32_t dailyTaskChestCollectedTimes = 0;
    std::int32_t smallTaskOrder = 0;
    std::int32_t bigTaskOrder = 0;
    std::int32_t bigTasksDone = 0;
    std::int32_t smallTasksDone = 0;
    std::vector<std::string> calendarDone;
    std::string lastCollectedCalendar;
    std::string lastSawCalendarPopup;
    std::int32_t dailyCalendarRewardChest = 0;
    std::vector<DailyTasksPlayerData> calendarTasksPlayerData;
    std::vector<std::string> calendarTasksSkipped;
    std::int32_t calendarDailyTaskChest = 0;
    SavedMissionDataDictionary missionData;
    bool GDPRPopupWasShown = false;
    bool GDPRPersonalizedAdsConsent = false;
    bool GDPRAnalyticsAndSupportConsent = false;
    std::vector<std::string> appsFlyerClaimedRewards;
    // The menu's panel walks: the first chest opened in the menu and the first ranks screen with a
    // reached second rank; each walk runs once.
    bool tutorialChestOpeningCompleted = false;
    bool tutorialRankAchievedCompleted = false;

    HM_FIELDS(playerName, playerFaceBookID, saveDataVersion, profileCreationTimestamp, xpRest, level, coins,
              eventTrophies, totalCoins, gems, totalGems, crystals, hunterPoints, currentHunterGoalIndex, totalCrystals,
              revivesToUse, keysA, totalkeysA, keysB, totalkeysB, keysC, totalkeysC, liveEventChestLevel,
              progressionRankNumber, progressionClaimedRankNumber, playerTimeDiff, lastDailyReward,
              lastDailyRewardTimestap, dailyRewardsEndedTimes, lastLoginTimestamp, dailyRewardChest,
              dailyRewardChestCollected, usedItems, totalMissionNo, totalKills, totalDeaths, shopTokenTimestamp,
              shopAvailableTokens, shopFreeCoinsClaimTimestamp, shopFreeGemsClaimTimestamp,
              shopRewardedVideoCoinsTimestamp, shopRewardedVideoGemsTimestamp, shopFreeCoinsClaimedCount,
              shopFreeGemsClaimedCount, killCounts, json_killCounts, tokens, json_tokens, skills, json_skills,
              completedObjectives, highestCompletedLevelIndex, collectedStars, starsCount, equippedActiveSkills,
              selectedCharacterId, boughtSkillsIds, boughtBeforeUnlockSkillsIds, freeChests, totalFreeChests,
              subscriptionData, verifiedTrialSubscription, tutorialFirstGameplayCompleted,
              tutorialMedkitGameplayCompleted, tutorialAbilityUpgradeCompleted, tutorialTrophyRoomCompleted,
              tutorialGearUpgradeCompleted, tutorialDailyRewardsCompleted, tutorialLiveEventsPart1Completed,
              tutorialLiveEventsPart2Completed, tutorialLiveEventsCompleted, tutorialMinefieldEquipCompleted,
              verifiedPurchasesIds, verifiedPurchasesDollarPrices, seenSpecialOfferIds, seenOfferPopups,
              totalNumberOfPurchasedIAPS, lastIAPTimestamp, firstIAPTimestamp, totalUSDSpent,
              pendingRewardForPreregistration, restoredPurchasesIds, grantedPurchaseTransactionIds,
              shouldRestoreGenerateNewSpecialOffer,
              shouldRestoreGenerateNewCustomOffer, automaticRestorationProcessCompleted,
              DisplayedSpecialOffer_AveragePurchaseCostCents, DisplaySpecialOffer_RandomOffer, SawWelcomeOfferPopup1,
              SawWelcomeOfferPopup3, BaseBuildingUpgradeOffer1IsAvailable, SawBaseBuildingUpgradeOffer1,
              SawRateUsPopup, specialOfferTimestamp, specialOfferNotificationTimestamp,
              customOfferNotificationTimestamp, customOfferTimestamp, displayedCustomOfferIndex,
              achievementOfferTimestamp, achievementOffersToShow, currentlyDisplayedAchievementOffer,
              lastSpecialOfferName, lastSpecialOfferIdSuffix, lastSpecialOfferItems, currentOfferName,
              currentOfferItems, savedCardsBundleOfferIdSuffix, savedCardsBundleOfferName, savedCardsBundleOfferCards,
              lastDisplayedCardsBundleOffer, rankNotificationShownNumber, soundEnabled, musicEnabled,
              FirstGooglePlayLoginAsked, DoNotAutomaticallyAuthGooglePlay, UserCancelledAutoAuthGooglePlay,
              controlsType, lastCinematicSector, allowedNotifications, baseUnlockedNotificationSeen,
              firstGameOpenTimestamp, sessionCount, lastQUORValidAccountId, language, guarantedCompletedSectorHint,
              tournamentProgress, tournamentMapLayout, tournamentEndTimestamp, liveEventEndTimestamp,
              liveEventNotificationTimestamp, currentLeagues, MsxVolume, SfxVolume, PlayerBloodVisible,
              swrvePopupsDisabled, TournamentEndMessages, TournamentEndMessageTimestamp, BoughtCardsCount,
              TrophyOfferShownAmount, TrophyOffer2ShownAmount, MenuEntrancesCounterOffer1, MenuEntrancesCounterOffer2,
              ClaimedCampaignChestsAmount, shouldShowGalaxyResetPopup, dailyTasksPlayerData, dailyTaskChest,
              dailyTaskChestCollectedTimes, smallTaskOrder, bigTaskOrder, bigTasksDone, smallTasksDone, calendarDone,
              lastCollectedCalendar, lastSawCalendarPopup, dailyCalendarRewardChest, calendarTasksPlayerData,
              calendarTasksSkipped, calendarDailyTaskChest, missionData, GDPRPopupWasShown,
              GDPRPersonalizedAdsConsent, GDPRAnalyticsAndSupportConsent, appsFlyerClaimedRewards,
              tutorialChestOpeningCompleted, tutorialRankAchievedCompleted)

    friend bool operator==(const PlayerData&, const PlayerData&) = default;

    // Sets the name of a newly created profile ("PLAYER" and six digits).
    void PostConstruct();
    // Brings a new record, or one written by an older version, to the current save version.
    void migrateSaveData();
    // The same with the game clock's "now" and the device's local time given (tests pin them).
    void migrateSaveDataAt(std::int64_t now, std::int64_t localNow);

    // The save text: UTF-8 JSON without white space, keys in field order.
    std::vector<std::uint8_t> convertToJsonBytes() const;
    std::string convertToJson() const;
    // Parses a save text over a newly constructed record; none when the text is not a JSON object.
    // `unreadFields` gets the fields whose stored value could not be converted (they keep their
    // initial values).
    static std::optional<PlayerData> parseFromJson(std::string_view text, std::string* error = nullptr,
                                                   std::vector<std::string>* unreadFields = nullptr);
    // Moves the read json_ lists into the in-memory per-id lists.
    void deserializeFromJson();
    // The profile as an XML document, one element per field in field order.
    std::string toXml() const;

    const SavedMissionData* GetMissionData(const std::string& id) const;
    SavedMissionData& GetOrCreateMissionData(const std::string& id);
    void ClearMissionProgress();

    // The per-id list operations (a missing record reads as 0 and is made by the first increase).
    static std::int32_t getSavedLevel(const std::vector<SavedLevel<std::string>>& list, const std::string& id);
    static void increaseSavedLevel(std::vector<SavedLevel<std::string>>& list, const std::string& id, std::int32_t by);
    static bool addUnique(std::vector<std::string>& list, const std::string& id);

private:
    void migrateWeaponAndPassiveSkillsToCharacterSkill();
    void migrateOldRankRewardsToNewLevelProgress();
    void unlockCharacterSkill(CharacterIds characterId, std::int32_t level);
    // Grants the skill of the skills asset with this asset name.
    void giveSlReward(const std::string& skillAssetName);
};

} // namespace hm::game
