/*
 * Pins down how a player profile is created, saved, read back and upgraded. Fixed clock values go
 * into migrateSaveDataAt, which fills a version 0 record with start values, converts a version 1
 * record, and applies a few repairs to a version 2 record too. Saving goes through convertToJson;
 * loading takes two steps, parseFromJson and then deserializeFromJson, which moves the json_ lists
 * into the lists used in memory. The helpers build a new and a mid-game profile for the text
 * tests, while the migration tests set up bare records by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "game/core/PlayerData.h"

namespace hm::game {

// The test library finds this by argument-dependent lookup, so it must sit in the namespace of
// PlayerData and outside the unnamed one. A failed comparison of two profiles then prints their
// save texts rather than raw bytes.
inline void PrintTo(const PlayerData& p, std::ostream* os) { *os << p.convertToJson(); }

namespace {

constexpr std::int64_t kNow = 1700000000;

// Version 0 makes the migration fill in the start values, so it has to be set before the call;
// PostConstruct follows as the last step. Here now is the game clock and local the device clock,
// and with the defaults they agree, which gives a playerTimeDiff of 0.
PlayerData newProfile(std::int64_t now = kNow, std::int64_t local = kNow) {
    PlayerData p;
    p.saveDataVersion = 0;
    p.migrateSaveDataAt(now, local);
    p.PostConstruct();
    return p;
}

// Does a complete load. Without deserializeFromJson the kill counts, tokens and skills would stay
// in their json_ lists and the in-memory ones would be empty. A failed parse is reported and a
// default profile returned, so the caller's checks go on without touching an empty optional.
PlayerData roundTrip(const PlayerData& p) {
    auto read = PlayerData::parseFromJson(p.convertToJson());
    EXPECT_TRUE(read.has_value());
    if (!read) return {};
    read->deserializeFromJson();
    return *read;
}

// A profile in the middle of the game: every kind of field holds something.
PlayerData midGameProfile() {
    PlayerData p = newProfile();
    p.playerFaceBookID = "fb-1234";
    p.coins = 12345;
    p.totalCoins = 99999;
    p.gems = 321;
    p.keysB = 4;
    p.highestCompletedLevelIndex = 17;
    p.killCounts = {{EnemyIds::ENEMY_ZOMBIE_PLAIN, 1500}, {EnemyIds::ENEMY_ZOMBIE_RUNNER_2, 3}};
    p.tokens = {{"GRENADE", 14}, {"CHARACTER_SHOTGUN", 2}};
    p.skills = {{"GRENADE", 5}, {"TURRET", 0}};
    p.completedObjectives = {0x81, 0x00, 0xFF};
    p.collectedStars = {0x3F, 0x07};
    p.equippedActiveSkills = {EquipmentIds::GRENADE, EquipmentIds::NONE, EquipmentIds::DECOY};
    p.selectedCharacterId = CharacterIds::CHARACTER_MACHINE_GUN;
    p.boughtSkillsIds = {"GRENADE", "TURRET"};
    p.freeChests[1] = FreeChestData(kNow + 3600);
    p.freeChests[1].isOpened = true;
    p.verifiedPurchasesIds = {"gems_small"};
    p.verifiedPurchasesDollarPrices = {1.99f};
    p.totalUSDSpent = 1.99f;
    p.tournamentProgress = {TournamentProgress(7, 1, 4500, 12)};
    TournamentMapLayout layout;
    layout.startTimestamp = kNow;
    layout.AddTile(7, 70, TournamentGameMode::HORDE, 3, 2);
    p.tournamentMapLayout = layout;
    p.currentLeagues.set("HORDE", 3);
    p.currentLeagues.set("KILLING_FEAST", 1);
    p.MsxVolume = 0.3f;
    // A third has no exact decimal form; it must be written as 0.33333334, with enough digits to
    // read back as the same float.
    p.SfxVolume = 1.0f / 3.0f;
    QUORManager::TournamentEndMessage msg;
    msg.tid = 70;
    msg.n = "Horde \"daily\"";
    msg.sv = 4500;
    msg.ret = 1234567890123;
    msg.tcfg.gamemode = "HORDE";
    p.TournamentEndMessages = {msg};
    p.dailyTasksPlayerData = {{"task", 5}};
    p.missionData.set("city_1", SavedMissionData{true, 0x85});
    p.language = "de\xC3\xA4";
    return p;
}

TEST(PlayerDataRecord, ANewProfileHoldsTheDefinedStartValues) {
    PlayerData p = newProfile();
    EXPECT_EQ(p.saveDataVersion, 2);
    ASSERT_EQ(p.playerName.size(), 12u);
    EXPECT_TRUE(Strings::startsWith(p.playerName, "PLAYER"));
    int number = std::stoi(p.playerName.substr(6));
    EXPECT_GE(number, 100000);
    EXPECT_LE(number, 999998);
    EXPECT_EQ(p.level, 1);
    ASSERT_EQ(p.freeChests.size(), 2u);
    for (const auto& c : p.freeChests) {
        EXPECT_EQ(c.openTimestamp, 0);
        EXPECT_FALSE(c.isOpened);
    }
    EXPECT_FLOAT_EQ(p.MsxVolume, 0.85f);
    EXPECT_FLOAT_EQ(p.SfxVolume, 0.85f);
    EXPECT_EQ(p.controlsType, ControlsType::CONTROLS_STICK_ATTACK_BUTTON);
    for (auto slot : p.equippedActiveSkills) EXPECT_EQ(slot, EquipmentIds::NONE);
    EXPECT_EQ(p.highestCompletedLevelIndex, -1);
    EXPECT_EQ(p.tournamentEndTimestamp, -1);
    EXPECT_EQ(p.liveEventEndTimestamp, -1);
    EXPECT_EQ(p.progressionClaimedRankNumber, 1);
    EXPECT_EQ(p.lastLoginTimestamp, kNow);
    EXPECT_EQ(p.firstGameOpenTimestamp, kNow);
    EXPECT_EQ(p.profileCreationTimestamp, kNow);
    EXPECT_EQ(p.lastDailyReward, -1);
    EXPECT_EQ(p.guarantedCompletedSectorHint, -1);
    EXPECT_EQ(p.rankNotificationShownNumber, 1);
    EXPECT_EQ(p.lastCinematicSector, 1);
    EXPECT_TRUE(p.soundEnabled);
    EXPECT_TRUE(p.musicEnabled);
    EXPECT_FALSE(p.tournamentMapLayout.has_value());
}

// The difference is game clock minus device clock, stored while its size stays below a limit: 7200
// and -86399 are kept, a full 86400 becomes 0.
TEST(PlayerDataRecord, PlayerTimeDiffFollowsTheDeviceClockOnlyWhenItIsClose) {
    EXPECT_EQ(newProfile(kNow, kNow - 7200).playerTimeDiff, 7200);
    EXPECT_EQ(newProfile(kNow, kNow + 86399).playerTimeDiff, -86399);
    EXPECT_EQ(newProfile(kNow, kNow - 86400).playerTimeDiff, 0);
}

TEST(PlayerDataSaveText, ANewProfileIsWrittenExactlyInTheSaveFormat) {
    PlayerData p = newProfile(kNow, kNow - 3600);
    // The tests promise only a range for the number in a new name, so a literal name replaces it
    // before the exact comparison.
    p.playerName = "PLAYER123456";
    // Each saved field is spelled out in save order, so a field added, dropped, renamed or moved
    // breaks this comparison. The device clock lies 3600 behind, hence playerTimeDiff 3600. Empty
    // in-memory lists appear as [] under their json_ names, and the missing map layout appears as
    // an empty record.
    const std::string expected =
        R"({"playerName":"PLAYER123456","playerFaceBookID":"","saveDataVersion":2)"
        R"(,"profileCreationTimestamp":1700000000,"xpRest":0,"level":1,"coins":0,"eventTrophies":0)"
        R"(,"totalCoins":0,"gems":0,"totalGems":0,"crystals":0,"hunterPoints":0,"currentHunterGoalIndex":0)"
        R"(,"totalCrystals":0,"revivesToUse":0,"keysA":0,"totalkeysA":0,"keysB":0,"totalkeysB":0,"keysC":0)"
        R"(,"totalkeysC":0,"liveEventChestLevel":0,"progressionRankNumber":0,"progressionClaimedRankNumber":1)"
        R"(,"playerTimeDiff":3600,"lastDailyReward":-1,"lastDailyRewardTimestap":0,"dailyRewardsEndedTimes":0)"
        R"(,"lastLoginTimestamp":1700000000,"dailyRewardChest":0,"dailyRewardChestCollected":0,"usedItems":0)"
        R"(,"totalMissionNo":0,"totalKills":0,"totalDeaths":0,"shopTokenTimestamp":0,"shopAvailableTokens":[])"
        R"(,"shopFreeCoinsClaimTimestamp":0,"shopFreeGemsClaimTimestamp":0,"shopRewardedVideoCoinsTimestamp":0)"
        R"(,"shopRewardedVideoGemsTimestamp":0,"shopFreeCoinsClaimedCount":0,"shopFreeGemsClaimedCount":0)"
        R"(,"json_killCounts":[],"json_tokens":[],"json_skills":[],"completedObjectives":[])"
        R"(,"highestCompletedLevelIndex":-1,"collectedStars":[],"starsCount":0)"
        R"(,"equippedActiveSkills":[-1,-1,-1],"selectedCharacterId":0,"boughtSkillsIds":[])"
        R"(,"boughtBeforeUnlockSkillsIds":[],"freeChests":[{"openTimestamp":0)"
        R"(,"isOpened":false},{"openTimestamp":0,"isOpened":false}],"totalFreeChests":0)"
        R"(,"subscriptionData":{"claimTimestamp":0,"isOpened":false},"verifiedTrialSubscription":false)"
        R"(,"tutorialFirstGameplayCompleted":false,"tutorialMedkitGameplayCompleted":false)"
        R"(,"tutorialAbilityUpgradeCompleted":false,"tutorialTrophyRoomCompleted":false)"
        R"(,"tutorialGearUpgradeCompleted":false,"tutorialDailyRewardsCompleted":false)"
        R"(,"tutorialLiveEventsPart1Completed":false,"tutorialLiveEventsPart2Completed":false)"
        R"(,"tutorialLiveEventsCompleted":false,"tutorialMinefieldEquipCompleted":false)"
        R"(,"verifiedPurchasesIds":[],"verifiedPurchasesDollarPrices":[],"seenSpecialOfferIds":[])"
        R"(,"seenOfferPopups":[],"totalNumberOfPurchasedIAPS":0,"lastIAPTimestamp":0,"firstIAPTimestamp":0)"
        R"(,"totalUSDSpent":0,"pendingRewardForPreregistration":false,"restoredPurchasesIds":[])"
        R"(,"grantedPurchaseTransactionIds":[])"
        R"(,"shouldRestoreGenerateNewSpecialOffer":false,"shouldRestoreGenerateNewCustomOffer":false)"
        R"(,"automaticRestorationProcessCompleted":false,"DisplayedSpecialOffer_AveragePurchaseCostCents":0)"
        R"(,"DisplaySpecialOffer_RandomOffer":0,"SawWelcomeOfferPopup1":false,"SawWelcomeOfferPopup3":false)"
        R"(,"BaseBuildingUpgradeOffer1IsAvailable":false,"SawBaseBuildingUpgradeOffer1":false)"
        R"(,"SawRateUsPopup":false,"specialOfferTimestamp":0,"specialOfferNotificationTimestamp":0)"
        R"(,"customOfferNotificationTimestamp":0,"customOfferTimestamp":0,"displayedCustomOfferIndex":0)"
        R"(,"achievementOfferTimestamp":0,"achievementOffersToShow":[],"currentlyDisplayedAchievementOffer":"")"
        R"(,"lastSpecialOfferName":"","lastSpecialOfferIdSuffix":"","lastSpecialOfferItems":[])"
        R"(,"currentOfferName":"","currentOfferItems":[],"savedCardsBundleOfferIdSuffix":"")"
        R"(,"savedCardsBundleOfferName":"","savedCardsBundleOfferCards":[],"lastDisplayedCardsBundleOffer":"")"
        R"(,"rankNotificationShownNumber":1,"soundEnabled":true,"musicEnabled":true)"
        R"(,"FirstGooglePlayLoginAsked":false,"DoNotAutomaticallyAuthGooglePlay":false)"
        R"(,"UserCancelledAutoAuthGooglePlay":false,"controlsType":1,"lastCinematicSector":1)"
        R"(,"allowedNotifications":false,"baseUnlockedNotificationSeen":false)"
        R"(,"firstGameOpenTimestamp":1700000000,"sessionCount":0,"lastQUORValidAccountId":0,"language":"")"
        R"(,"guarantedCompletedSectorHint":-1,"tournamentProgress":[],"tournamentMapLayout":{"startTimestamp":0)"
        R"(,"tiles":[]},"tournamentEndTimestamp":-1,"liveEventEndTimestamp":-1)"
        R"(,"liveEventNotificationTimestamp":0,"currentLeagues":{"keys":[],"values":[]},"MsxVolume":0.85)"
        R"(,"SfxVolume":0.85,"PlayerBloodVisible":false,"swrvePopupsDisabled":false,"TournamentEndMessages":[])"
        R"(,"TournamentEndMessageTimestamp":0,"BoughtCardsCount":0,"TrophyOfferShownAmount":0)"
        R"(,"TrophyOffer2ShownAmount":0,"MenuEntrancesCounterOffer1":0,"MenuEntrancesCounterOffer2":0)"
        R"(,"ClaimedCampaignChestsAmount":0,"shouldShowGalaxyResetPopup":false,"dailyTasksPlayerData":[])"
        R"(,"dailyTaskChest":0,"dailyTaskChestCollectedTimes":0,"smallTaskOrder":0,"bigTaskOrder":0)"
        R"(,"bigTasksDone":0,"smallTasksDone":0,"calendarDone":[],"lastCollectedCalendar":"")"
        R"(,"lastSawCalendarPopup":"","dailyCalendarRewardChest":0,"calendarTasksPlayerData":[])"
        R"(,"calendarTasksSkipped":[],"calendarDailyTaskChest":0,"missionData":{"keys":[],"values":[]})"
        R"(,"GDPRPopupWasShown":false,"GDPRPersonalizedAdsConsent":false,"GDPRAnalyticsAndSupportConsent":false)"
        R"(,"appsFlyerClaimedRewards":[],"tutorialChestOpeningCompleted":false,"tutorialRankAchievedCompleted":false})";
    EXPECT_EQ(p.convertToJson(), expected);
    const auto bytes = p.convertToJsonBytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

// Compares the key order of the text with the order in which visitFields reports the fields, so
// the two cannot drift apart. This relies on the Json object keeping its keys in the order they
// were read.
TEST(PlayerDataSaveText, KeysFollowTheFieldOrderAndTheInMemoryListsAreNotWritten) {
    PlayerData p = midGameProfile();
    auto j = Json::parse(p.convertToJson());
    ASSERT_TRUE(j && j->is_object());
    std::vector<std::string> written;
    for (auto it = j->begin(); it != j->end(); ++it) written.push_back(it.key());
    std::vector<std::string> fields;
    p.visitFields([&](const char* name, const auto&) {
        std::string n = name;
        // These three are visited but not saved under their own names; their json_ counterparts
        // are visited as well and stand in the text instead.
        if (n != "killCounts" && n != "tokens" && n != "skills") fields.push_back(n);
    });
    EXPECT_EQ(written, fields);
    EXPECT_EQ(written.size(), 162u);
    EXPECT_EQ(written.front(), "playerName");
    EXPECT_EQ(written.back(), "tutorialRankAchievedCompleted");
}

TEST(PlayerDataSaveText, ListsMapsAndRecordsHaveTheirSavedForms) {
    PlayerData p = midGameProfile();
    const std::string text = p.convertToJson();
    // Enum values are saved as numbers, such as -1 for NONE and 6 for DECOY; dictionaries as two
    // parallel arrays, keys and values; kill counts, tokens and skills as objects with id and
    // value. The mission byte 0x85 is 128 + 4 + 1 and therefore reads 133.
    const std::vector<std::string> fragments = {
        R"("json_killCounts":[{"id":23,"value":1500},{"id":40,"value":3}])",
        R"("json_tokens":[{"id":"GRENADE","value":14},{"id":"CHARACTER_SHOTGUN","value":2}])",
        R"("json_skills":[{"id":"GRENADE","value":5},{"id":"TURRET","value":0}])",
        R"("completedObjectives":[129,0,255])",
        R"("equippedActiveSkills":[0,-1,6])",
        R"("selectedCharacterId":4)",
        R"("freeChests":[{"openTimestamp":0,"isOpened":false},{"openTimestamp":1700003600,"isOpened":true}])",
        R"("subscriptionData":{"claimTimestamp":0,"isOpened":false})",
        R"("verifiedPurchasesDollarPrices":[1.99])",
        R"("totalUSDSpent":1.99)",
        R"("tournamentProgress":[{"tournamentId":7,"progress":1,"highscore":4500,"leaderboardPosition":12}])",
        R"("tournamentMapLayout":{"startTimestamp":1700000000,"tiles":[{"tournamentId":7,"globalTournamentId":70,"gameMode":1,"eventId":3,"leagueIndex":2}]})",
        R"("currentLeagues":{"keys":["HORDE","KILLING_FEAST"],"values":[3,1]})",
        R"("MsxVolume":0.3,"SfxVolume":0.33333334)",
        R"("TournamentEndMessages":[{"tid":70,"n":"Horde \"daily\"","lid":0,"sv":4500,"bp":0,"ret":1234567890123,"tcfg":{"gamemode":"HORDE"}}])",
        R"("missionData":{"keys":["city_1"],"values":[{"isFinished":true,"completedObjectives":133}]})",
        R"("playerFaceBookID":"fb-1234","saveDataVersion":2)",
        R"("lastSpecialOfferName":"")",
        R"("lastSpecialOfferItems":[])",
    };
    for (const auto& f : fragments) EXPECT_NE(text.find(f), std::string::npos) << f;
    EXPECT_EQ(text.find("\"killCounts\""), std::string::npos);
    // The match starts at the H of the message name, and 5 further on comes its blank. If the
    // first blank of the whole text stands there, none was written before it.
    EXPECT_EQ(text.find(' '), text.find("Horde \\\"daily") + 5) << "no white space outside texts";
}

// The text has no form for a missing layout, so the optional that was empty is filled after
// loading. From then on has_value no longer tells whether there was a layout; only the content
// does, here startTimestamp 0 and no tiles.
TEST(PlayerDataSaveText, AnAbsentMapLayoutIsWrittenAsADefaultRecordAndReadsBackPresent) {
    PlayerData p = newProfile();
    const std::string text = p.convertToJson();
    EXPECT_NE(text.find(R"("tournamentMapLayout":{"startTimestamp":0,"tiles":[]})"), std::string::npos);
    PlayerData back = roundTrip(p);
    ASSERT_TRUE(back.tournamentMapLayout.has_value());
    EXPECT_EQ(back.tournamentMapLayout->startTimestamp, 0);
    EXPECT_TRUE(back.tournamentMapLayout->tiles.empty());
}

TEST(PlayerDataSaveText, AWrittenProfileReadsBackEqual) {
    // The mid-game profile has a map layout; a new one would not compare equal, since its missing
    // layout comes back present.
    PlayerData p = midGameProfile();
    EXPECT_EQ(roundTrip(p), p);
    // And the text itself is stable: writing what was read gives the same bytes.
    EXPECT_EQ(roundTrip(p).convertToJson(), p.convertToJson());
}

TEST(PlayerDataSaveText, ReadingKeepsConstructorValuesForWhatTheTextLacksOrGetsWrong) {
    // One input for four cases: a value of the wrong type leaves coins at 0, gems is read
    // normally, an unknown key is skipped, and a list of one entry fills slot 0 (2 is HEALTH_PACK)
    // while slot 1 keeps NONE.
    auto p = PlayerData::parseFromJson(R"({"coins":"many","gems":12,"someFutureKey":[1,2],"equippedActiveSkills":[2]})");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->coins, 0);
    EXPECT_EQ(p->gems, 12);
    EXPECT_EQ(p->rankNotificationShownNumber, 1);
    EXPECT_EQ(p->equippedActiveSkills[0], EquipmentIds::HEALTH_PACK);
    EXPECT_EQ(p->equippedActiveSkills[1], EquipmentIds::NONE);
}

TEST(PlayerDataSaveText, TextThatIsNoProfileObjectIsRefused) {
    for (const char* text : {"", "not json", "[1,2,3]", "42", "{\"coins\":"}) EXPECT_FALSE(PlayerData::parseFromJson(text)) << text;
}

TEST(PlayerDataSaveText, AnAbsentJsonListLeavesItsInMemoryListAlone) {
    auto p = PlayerData::parseFromJson(R"({"json_tokens":[{"id":"A","value":2}]})");
    ASSERT_TRUE(p);
    // Set after parsing, because the question is whether deserializeFromJson clears a list whose
    // json_ list was not in the text.
    p->skills = {{"KEEP", 1}};
    p->deserializeFromJson();
    ASSERT_EQ(p->tokens.size(), 1u);
    EXPECT_EQ(p->tokens[0].id, "A");
    ASSERT_EQ(p->skills.size(), 1u);
    EXPECT_EQ(p->skills[0].id, "KEEP");
    EXPECT_FALSE(p->json_tokens.has_value());
}

TEST(PlayerDataSaveText, DictionaryArraysOfUnequalLengthOrRepeatedKeysKeepWhatPairsUp) {
    // Four keys meet three values. The pairs are HORDE 1, KILLING_FEAST 2 and HORDE 3; the first
    // HORDE wins, and CHALLENGE_RUSH has no partner and is left out, so two entries remain.
    auto p = PlayerData::parseFromJson(
        R"({"currentLeagues":{"keys":["HORDE","KILLING_FEAST","HORDE","CHALLENGE_RUSH"],"values":[1,2,3]}})");
    ASSERT_TRUE(p);
    ASSERT_EQ(p->currentLeagues.size(), 2u);
    EXPECT_EQ(*p->currentLeagues.find("HORDE"), 1);
    EXPECT_EQ(*p->currentLeagues.find("KILLING_FEAST"), 2);
    EXPECT_FALSE(p->currentLeagues.containsKey("CHALLENGE_RUSH"));
}

TEST(PlayerDataMigration, AVersionOneWeaponSkillBecomesTheCharacterSkill) {
    PlayerData p;
    p.saveDataVersion = 1;
    // Weapon names lose their old entry and gain one with the CHARACTER_ prefix at the end of the
    // list, with the skill value kept: SHOTGUN 3 becomes CHARACTER_SHOTGUN 3. LIFE_LEECH and
    // INCREASED_HEALTH vanish. In the bought list the shotgun, which comes from the skills,
    // precedes the rifle, which was already bought.
    p.skills = {{"GRENADE", 2}, {"LIFE_LEECH", 4}, {"SHOTGUN", 3}};
    p.boughtSkillsIds = {"ASSAULT_RIFLE", "GRENADE", "INCREASED_HEALTH"};
    p.migrateSaveDataAt(kNow, kNow);
    // Entries before the shotgun are still examined: the passive one goes, the grenade stays.
    ASSERT_EQ(p.skills.size(), 2u);
    EXPECT_EQ(p.skills[0].id, "GRENADE");
    EXPECT_EQ(p.skills[0].value, 2);
    EXPECT_EQ(p.skills[1].id, "CHARACTER_SHOTGUN");
    EXPECT_EQ(p.skills[1].value, 3);
    EXPECT_EQ(p.boughtSkillsIds, (std::vector<std::string>{"GRENADE", "CHARACTER_SHOTGUN", "CHARACTER_ASSAULT_RIFLE"}));
    EXPECT_EQ(p.boughtBeforeUnlockSkillsIds, (std::vector<std::string>{"CHARACTER_SHOTGUN", "CHARACTER_ASSAULT_RIFLE"}));
    EXPECT_EQ(p.saveDataVersion, 2);
}

struct RankCase {
    int rank;
    int rankAfter;
    std::vector<std::string> granted;
};

// From rank 2 on, the migration pays out by adding skills, sets the rank back to 0 and the claimed
// rank to 1; rank 2 itself yields no skill. Rank 1 is left alone, so its claimed rank stays 7. The
// grants are cumulative: 20 gives the six skills of 13 and two more.
TEST(PlayerDataMigration, VersionOneRankRewardsAreGrantedUpToTheRankReached) {
    const std::vector<RankCase> cases = {
        {1, 1, {}},
        {2, 0, {}},
        {13, 0, {"MINEFIELD", "CHARACTER_FLAMETHROWER", "ORBITAL_STRIKE", "CHARACTER_SHOTGUN", "DECOY", "CHARACTER_MACHINE_GUN"}},
        {20, 0, {"MINEFIELD", "CHARACTER_FLAMETHROWER", "ORBITAL_STRIKE", "CHARACTER_SHOTGUN", "DECOY", "CHARACTER_MACHINE_GUN",
                 "STIMPACK", "CHARACTER_GRENADE_LAUNCHER"}},
    };
    for (const auto& c : cases) {
        PlayerData p;
        p.saveDataVersion = 1;
        p.progressionRankNumber = c.rank;
        p.progressionClaimedRankNumber = 7;
        p.migrateSaveDataAt(kNow, kNow);
        EXPECT_EQ(p.progressionRankNumber, c.rankAfter) << c.rank;
        EXPECT_EQ(p.boughtSkillsIds, c.granted) << c.rank;
        EXPECT_EQ(p.boughtBeforeUnlockSkillsIds, c.granted) << c.rank;
        EXPECT_EQ(p.progressionClaimedRankNumber, c.rank >= 2 ? 1 : 7) << c.rank;
    }
}

TEST(PlayerDataMigration, ASkillAlreadyBoughtBeforeUnlockIsNotGrantedTwice) {
    PlayerData p;
    p.saveDataVersion = 1;
    p.progressionRankNumber = 3;
    p.boughtBeforeUnlockSkillsIds = {"MINEFIELD"};
    p.migrateSaveDataAt(kNow, kNow);
    // An id already in boughtBeforeUnlockSkillsIds is skipped for both lists: this one stays empty
    // too, and no second entry appears in the other.
    EXPECT_TRUE(p.boughtSkillsIds.empty());
    EXPECT_EQ(p.boughtBeforeUnlockSkillsIds, std::vector<std::string>{"MINEFIELD"});
}

// The record already has the current version, so nothing is converted, yet these repairs still
// run. Leagues above 4 are cut to 4 (5 and 9 here) and 4 stays; a zero first-open timestamp or
// claimed rank gets its start value; lastLoginTimestamp moves to now.
TEST(PlayerDataMigration, EveryLoadCapsLeaguesAndFillsMissingStartValues) {
    PlayerData p;
    p.saveDataVersion = 2;
    p.currentLeagues.set("HORDE", 5);
    p.currentLeagues.set("KILLING_FEAST", 9);
    p.currentLeagues.set("CHALLENGE_RUSH", 4);
    p.firstGameOpenTimestamp = 0;
    p.progressionClaimedRankNumber = 0;
    p.lastLoginTimestamp = kNow - 10;
    p.coins = 77;
    p.migrateSaveDataAt(kNow, kNow);
    EXPECT_EQ(*p.currentLeagues.find("HORDE"), 4);
    EXPECT_EQ(*p.currentLeagues.find("KILLING_FEAST"), 4);
    EXPECT_EQ(*p.currentLeagues.find("CHALLENGE_RUSH"), 4);
    EXPECT_EQ(p.firstGameOpenTimestamp, kNow);
    EXPECT_EQ(p.progressionClaimedRankNumber, 1);
    EXPECT_EQ(p.lastLoginTimestamp, kNow);
    EXPECT_EQ(p.coins, 77);
}

struct TimeDiffCase {
    std::int64_t sinceLastLogin;
    std::int64_t deviceOffset;  // game clock minus device local time
    std::int64_t expected;
};

// A refresh needs both conditions: more than 172800 since the last login, and clocks less than
// 86400 apart. At exactly 172800, or with clocks 86400 apart, the stored 111 stays; unlike in a
// new profile, a distant clock does not set 0.
TEST(PlayerDataMigration, PlayerTimeDiffIsRefreshedAfterTwoDaysAwayWhileTheClocksAgree) {
    const std::vector<TimeDiffCase> cases = {
        {172800, 3600, 111},
        {172801, 3600, 3600},
        {172801, 86400, 111},
        {172801, -86399, -86399},
    };
    for (const auto& c : cases) {
        PlayerData p;
        p.saveDataVersion = 2;
        p.playerTimeDiff = 111;
        p.lastLoginTimestamp = kNow - c.sinceLastLogin;
        // Subtracting the offset makes game clock minus device clock equal to deviceOffset.
        p.migrateSaveDataAt(kNow, kNow - c.deviceOffset);
        EXPECT_EQ(p.playerTimeDiff, c.expected) << c.sinceLastLogin << " " << c.deviceOffset;
    }
}

// Version 0 counts as a new profile even when the record holds data: the start values overwrite
// crystals, level and the bought list, and a field outside that set keeps its content.
TEST(PlayerDataMigration, ARecordOfVersionZeroGetsTheStartValuesOverWhatItHeld) {
    PlayerData p;
    p.saveDataVersion = 0;
    p.crystals = 50;
    p.level = 9;
    p.coins = 400;
    p.boughtSkillsIds = {"X"};
    p.migrateSaveDataAt(kNow, kNow);
    EXPECT_EQ(p.crystals, 0);
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.coins, 400);  // not among the values the migration sets
    EXPECT_TRUE(p.boughtSkillsIds.empty());
}

TEST(PlayerDataXml, TheDumpHasOneElementPerFieldInFieldOrder) {
    PlayerData p = midGameProfile();
    const std::string xml = p.toXml();
    std::size_t last = 0;
    // Two names lack the closing bracket, so that the match leaves open what follows the name in
    // the tag. Unlike the save text, the dump contains killCounts.
    for (const char* name : {"<playerName>", "<saveDataVersion>", "<killCounts>", "<json_killCounts", "<currentLeagues>",
                             "<missionData>", "<appsFlyerClaimedRewards"}) {
        std::size_t at = xml.find(name);
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_GT(at, last) << name;
        last = at;
    }
    EXPECT_NE(xml.find("<string>HORDE</string>"), std::string::npos);
    // The dump gives the enum by name where the save text has the number 4.
    EXPECT_NE(xml.find("<selectedCharacterId>CHARACTER_MACHINE_GUN</selectedCharacterId>"), std::string::npos);
}

}  // namespace
}  // namespace hm::game
