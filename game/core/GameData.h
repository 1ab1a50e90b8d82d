#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/time/Coroutine.h"
#include "game/combat/DrovanSkills.h"
#include "game/core/CharacterIds.h"
#include "game/core/CoinsValueAtPlayerLevel.h"
#include "game/core/DrovanLevels.h"
#include "game/core/GameCurrency.h"
#include "game/core/ControlsType.h"
#include "game/core/EquipmentIds.h"
#include "game/core/PlayerData.h"
#include "game/core/SessionData.h"
// ---- mission run state, progress and tournaments (includes) ----
#include "game/core/CoinsSources.h"
#include "game/core/EnemyIds.h"
#include "game/core/MultiplierType.h"
#include "game/core/NamesFetcher.h"
#include "game/liveevents/Tournament.h"

namespace hm::game {

// ---- ledger, experience and skill-state types (forward) ----
class Chapter;
struct RaritySpecs;
struct WeaponSpecs;
// ---- mission run state, progress and tournaments (forward) ----
class GalaxyCampaign;

// The process-wide hub over the player profile. It owns the one PlayerData, loads it (or makes a
// new one) when it wakes, and writes it back at the end of any frame in which something asked for
// a save: the stored setting "profile" holds Base64 of the scrambled, packed UTF-8 JSON of the
// profile, the same text the back end keeps for the account.
//
// Other subsystems change the profile through GameData's methods and then call savePlayerData().
class GameData : public Behaviour {
    HM_COMPONENT(GameData)

public:
    static constexpr int SAVE_VERSION = 2;
    static constexpr const char* profileKey = "profile";
    static constexpr const char* kDumpXmlFile = "/current_profile.xml";
    static constexpr const char* kDumpBase64File = "/current_profile-base64.txt";

    static GameData* Instance();

    // Set on the object before it wakes (a template); not saved.
    bool hideInHierarchy = true;
    bool DEBUG_ResetEverySession = false;
    // The game clock's local-time mode (a developer switch).
    bool getLocalTime = false;
    // The device advertising id; empty until the platform answers.
    std::string advertisingID;
    // Attribution campaign-reward ids still to be looked up (run time only).
    std::vector<std::string> appsFlyerRewardsToCheck;
    // The UI window stack.
    std::vector<Ref<GameObject>> currentWindowStack;

    // The store page of the app.
    static constexpr const char* StoreGameURL = "https://play.google.com/store/apps/details?id=com.hollowmarch.game";
    // Where the game's audio mixer is loaded from (a data asset; the built-in layout when absent).
    static constexpr const char* kAudioMixerPath = "Audio/MainMixer";

    // ---- change notifications (listeners attach when enabled, detach when disabled) ----
    Event<const std::string&> PlayerNameChanged;
    Event<> PlayerLevelChanged;
    Event<> PlayerXpChanged;
    Event<> TokensAdded;
    Event<int> CoinsAmountChanged;          // +gained or -spent
    Event<int> EventTrophiesAmountChanged;  // the amount added
    Event<int> GemsAmountChanged;           // +gained or -spent
    Event<int> RevivesAmountChanged;        // +added, or -1 for one revive used
    Event<int> NotEnoughCoins;              // coins missing
    Event<int> NotEnoughGems;               // gems missing
    Event<int> KeysAAmountChanged;
    Event<int> KeysBAmountChanged;
    Event<int> KeysCAmountChanged;
    Event<int> MissionStarsAmountChanged;   // the new total of stars
    Event<int, int, int> NotEnoughKeys;     // keys A, B and C missing
    Event<> SkillUpgraded;
    Event<> TutorialCompleted;
    Event<int> MissionCompleted;            // level index + 1 on the planet map, 0 on the city map
    Event<int> CoinCollectibleRecorded;     // the coins of one pick-up
    Event<int> onHunterPointsGoalChanged;   // the new goal index
    Event<CharacterIds> SelectedCharacterChanged;
    Event<int> TournamentLeagueReached;     // the league index
    Event<> PlayerRevived;

    // ---- the mixer and the global volume fades ----
    // The mixer with "SfxVolume", "MsxVolume", "MuteSfx", "MuteMsx" and "GlobalVolume" (dB).
    // Loaded from kAudioMixerPath when the object wakes without one.
    Ref<AudioMixer> AudioMixerRef;
    // The global volume a fade-in climbs back to (dB).
    float DefaultAudioMixerGlobalVolume = 0.0f;
    // While set, fade-outs do not start; every fade-in clears it.
    bool GlobalFadeOutVolumeDisabled = false;
    // The missions' exploration and combat music (either may be empty), played by LevelMusic;
    // loaded from these paths when the object wakes without them.
    static constexpr const char* kCalmMusicPath = "Audio/Music/MissionCalm";
    static constexpr const char* kCombatMusicPath = "Audio/Music/MissionCombat";
    Ref<AudioClip> calmMusic;
    Ref<AudioClip> combatMusic;
    // The game's mixer, shared by everything that routes or drives sound.
    static AudioMixer* LoadAudioMixer();
    // Lowers "GlobalVolume" by 5 dB every 50 ms of real time until it is at or below -60 dB.
    void FadeOutGlobalVolume();
    // Raises "GlobalVolume" by 20 dB every 100 ms of real time up to DefaultAudioMixerGlobalVolume.
    void FadeInGlobalVolume();
    bool isGlobalVolumeFading() const { return _globalVolumeFade.isRunning(); }

    // ---- the device back key and the window stack ----
    // What the back key does now; none allowed.
    void setAndroidBackButtonAction(Callback<> action) { _androidBackButtonAction = std::move(action); }
    // The back key is swallowed: its action becomes one shared action that does nothing.
    void disableAndroidBackButton();
    const Callback<>& getAndroidBackButton() const { return _androidBackButtonAction; }
    // Runs the action when one is set (true); false otherwise.
    bool executeAndroidBackButtonAction();
    void setRootWindowOnStack(GameObject* screen);
    void pushWindowOnStack(GameObject* screen);
    void popLastWindowFromStack();

    // ---- scene entries ----
    // The run's end state becomes STATE_CANCELLED and the game goes to "MainMenu".
    void exitToMenu();
    // "MainMenu" once a level was completed or the tutorial is done, else "Game".
    std::string getStartingSceneName() const;
    // The first mission for a player with nothing done yet: starter gear and skills, then "Game".
    void startFirstLevel();

    // ---- the save pipeline ----
    // Marks the profile; the write happens once, at the end of this frame.
    void savePlayerData() { _savePlayerDataOnEndOfFrame = true; }
    bool isSavePending() const { return _savePlayerDataOnEndOfFrame; }
    void loadPlayerData(bool createPlayerDataIfLoadFail);
    void createPlayerData();
    void finalSavePlayerData();
    static void encryptData(std::span<std::uint8_t> bytes);
    static void decryptData(std::span<std::uint8_t> bytes);
    // Asks for a save and returns the stored text as last written (the back-end profile blob).
    std::string getPlayerDataAsBase64();
    // Installs a downloaded profile text. The text must decode and parse first; otherwise it is
    // refused (logged, false) and both the stored and the in-memory profile stay as they were.
    bool setPlayerDataFromBase64(const std::string& text);
    void resetPlayerProgress();
    void dumpProfileToXML(const std::string& args);
    int getSaveVersion() const { return SAVE_VERSION; }
    std::int64_t getProfileCreationTimestamp() const;
    void LoadPlayerBloodDefaultVisibility();

    // The save text of a profile, and the way back. decodeProfileText says why a text is refused.
    static std::optional<std::string> encodeProfileText(const PlayerData& data, int* packedSize = nullptr);
    // `unreadFields` gets the fields whose stored value could not be converted (they keep their
    // initial values in the result).
    static std::optional<PlayerData> decodeProfileText(const std::string& text, std::string* reason = nullptr,
                                                       std::vector<std::string>* unreadFields = nullptr);

    // The profile in memory (none before the first load).
    PlayerData* getPlayerData() { return _playerData ? &*_playerData : nullptr; }
    const PlayerData* getPlayerData() const { return _playerData ? &*_playerData : nullptr; }
    SessionData& getSessionData() { return _sessionData; }

    // ---- settings (a setter saves only where it says so) ----
    // Stores both switches, drives the mixer, tells the sound service; saves.
    void setSoundOptions(bool sound, bool music);
    bool isSoundEnabled() const;
    bool isMusicEnabled() const;
    // Clamped to 0..1; no mixer change (the options sliders set it), no save.
    void SetSfxVolume(float v);
    void SetMsxVolume(float v);
    float GetSfxVolume() const;
    float GetMsxVolume() const;
    ControlsType getControlsType() const;
    // Saves, and has the in-mission action panel lay itself out again.
    void setControlsType(ControlsType type);
    void SetPlayerBloodVisible(bool on);
    bool GetPlayerBloodVisible() const;
    bool GetGDPRAnalyticsAndSupport() const;
    void SetGDPRAnalyticsAndSupport(bool on);
    bool GetGDPRPersonalizedAds() const;
    void SetGDPRPersonalizedAds(bool on);
    bool GetGDPRPopupWasShown() const;
    void SetGetGDPRPopupWasShown(bool on);
    bool allowedNotifications() const;
    void allowedNotifications(bool on);
    // The chosen language id, stored exactly as given (empty: follow the device); saves.
    void SetPlayerLanguage(const std::string& id);
    std::string GetPlayerLanguage() const;
    void swrvePopupsDisabled(bool on);
    bool GetDoNotAutomaticallyAuthGooglePlay() const;
    void SetDoNotAutomaticallyAuthGooglePlay(bool on);
    void SetOptionsPanelVisited() { _sessionData.optionsPanelVisited = true; }
    bool IsOptionsPanelVisited() const { return _sessionData.optionsPanelVisited; }

    // ---- identity ----
    std::string getPlayerName() const;
    // Nothing when the name is the stored one; otherwise the crash reporter's user name, the
    // profile, the back end and PlayerNameChanged learn it. No save.
    void setPlayerName(const std::string& name);
    // The build's list of names (text asset playerNamesFile), read when the hub wakes.
    const std::vector<std::string>& getPlayerNames() const { return _namesFetcher.getList(); }
    std::string playerNamesFile = "Config/PlayerNames";
    std::string GetPlayerFaceBookID() const;
    void SetPlayerFaceBookID(const std::string& id);  // saves
    int GetLastValidQUORAccountID() const;
    // Only ids above 0: stored, and set as the crash key "QUOR_Account_ID". No save.
    void SetLastQUORAccountID(int id);
    std::string GetAdvertisingIdentifier() const { return advertisingID; }
    int getSessionCount() const;
    std::int64_t GetFirstGameOpenTimestamp() const;
    // The offset between the game clock and the device clock.
    std::int64_t GetPlayerTimeDiff() const;
    void SetPlayerTimeDiff(std::int32_t seconds);
    // The store page of the game: remote "RateUs"/"StoreGameURL", StoreGameURL by default.
    static std::string GetStoreGameURL();
    // The app is older than remote "Lifecycle"/"CurrentGameVersionAndroid".
    bool shouldGameAskForUpdate() const;
    int getCoins() const;
    int getGems() const;
    int getCrystals() const;
    int getSpendCoins() const;
    int getSpendGems() const;
    int getSpendCrystals() const;
    int getPlayerLevel() const;
    int getTotalKillCount() const;
    int getTotalDeaths() const;
    int getStarsCount() const;
    int getHighestCompletedLevel() const;
    int getPlayerProgressionClaimedLevelNumber() const;
    std::int64_t getLastIAPTimestamp() const;
    int getTotalNumberOfPurchasedIAPS() const;
    // Needs all five: ability upgrade, gear upgrade, first gameplay, medkit gameplay, daily rewards.
    bool isTutorialCompleted() const;

    // ---- skills (the parts the profile migration and tutorial completion use) ----
    void AddBoughtSkillId(const std::string& skillId);
    void AddBoughtBeforeUnlockSkillId(const std::string& skillId);
    void increaseSkillLevel(const std::string& skillId, int addedLevelsAmount);
    int getSkillLevel(const std::string& skillId) const;
    void setActiveSkill(int slot, EquipmentIds id);
    // The id of a character's skill. Skill ids derive from the skill assets' names, and each
    // character row names its skill asset "Character" + the weapon (CharacterShotgun ->
    // "CHARACTER_SHOTGUN"); empty for CHARACTER_NONE.
    static std::string getCharacterSkillId(CharacterIds id);
    // The id of the skill asset with this name (split before capitals, "_", upper case).
    static std::optional<std::string> getSkillIdForAsset(const std::string& assetName);

    // ---- currency ledger (every balance changes only here; nothing here saves, and a spend is
    //      never refused: callers compare the balance with the price first) ----
    // Gains: a positive amount that would overflow the 32-bit balance is ignored entirely.
    // A positive amount also grows the lifetime total and, when asked, is reported to analytics
    // ("economy.currencyGiven"); zero and negative amounts pass and change the balance only.
    void addCoins(int amount, const std::string& sourceWhere, bool sendCurrencyGivenEvent);
    void addGems(int amount, const std::string& sourceWhere, bool sendCurrencyGivenEvent);
    // KEYS_A, KEYS_B or KEYS_C; any other currency does nothing.
    void addKeys(GameCurrency keyType, int amount, const std::string& sourceWhere, bool sendCurrencyGivenEvent);
    // Always reported to analytics, zero and negative amounts included; no notification.
    void addCrystals(int crystals, const std::string& sourceWhere);
    void addEventTrophies(int amount);
    // Clamped to 0..remote "Subscription"/"MaxRevives" (default 5).
    void AddUsableRevives(int amountToAdd);
    void spendCoins(int amount);
    void spendGems(int amount);
    void spendKeys(GameCurrency keyType, int amount);
    void spendCrystals(int crystalsToSpend);
    // Never below 0; the notification carries -1 even at 0.
    void SpendUsableRevive();
    int GetEventTrophies() const;
    int getUsableRevives() const;
    // A currency that is not a key kind is a caller error: logged ("Only Key Types Allowed"), 0.
    int getKeys(GameCurrency keysType) const;
    int getTotalCollectedCoins() const;
    // Ignored when the sum would overflow; also counted in the run.
    void AddHunterPoints(int hunterPoints, const std::string& sourceWhere);
    int GetHunterPoints() const;
    int getSpendKeys(GameCurrency keyType) const;
    void resetCrystals();
    void notEnoughCoinsForPurchase(int lackOfCoins);
    void notEnoughGemsForPurchase(int lackOfGems);
    void NotEnoughKeysForUse(int lackOfKeysA, int lackOfKeysB, int lackOfKeysC);
    bool IsPayingUser() const;
    // Whether an offer payable with a rewarded video asks for gems instead (-1: asked in general).
    bool IsRewardedVideoDisabledForGems(int currentGemsCostSetting) const;
    // The "topMission" of economy and progression events: highest completed level index + 1.
    int getTopMission() const { return getHighestCompletedLevel() + 1; }
    static constexpr int kDefaultMaxRevives = 5;

    // ---- experience and ranks ----
    static constexpr float kDefaultInfiniteExpAddon = 1.05f;
    static constexpr int kDefaultMinimumPlayerLevelForEvents = 7;
    static constexpr const char* kDrovanLevelsPathFormat = "Config/PlayerLevels/Variant{0}/AllDrovanLevels{0}";
    static constexpr const char* kDrovanLevelsInfinitePath = "Config/PlayerLevels/VariantInf/AllDrovanInfiniteLevels";
    static constexpr const char* kDefaultRanksConfigVariant = "A";
    // The build's XP table: entry i is the XP that level i + 1 needs to reach level i + 2.
    static const std::vector<int>& defaultPlayerExperience();
    // Coin-drop weights by player level, ascending by PlayerLevel (set on the object; not saved).
    // Left empty, the designer's table at PlayerLevelsCoinValues::kResourcePath is used.
    std::vector<CoinsValueAtPlayerLevel> coinsValueAtPlayerLevels;

    // Levels up as often as the XP allows. Level-up reports (game services, "player.changedLevel",
    // the attribution events) go out for every level-up; PlayerLevelChanged is raised once when
    // the level changed, PlayerXpChanged always. A negative amount lowers the XP inside the
    // level, never below 0 and never a level. No save.
    void addXp(int xp);
    void setPlayerLevelDebug(int targetLevel);
    int getPlayerXp() const;
    // The XP table in force (remote "Player"/"Experience" or the build's), read on first use.
    const std::vector<int>& getPlayerExperience() const;
    float getPlayerInfiniteExpAddon() const { return _playerInfiniteExpAddon; }
    // Re-reads the XP table and its growth factor from remote configuration.
    void updateXpVariable() const;
    // Cumulative XP from level 1 to level (0 below 2). Beyond the table each step is the previous
    // one times the growth factor (single precision, truncated). Saturates at the int range.
    int GetExperienceOnLevel(int level) const;
    // The XP from level - 1 to level for fromLevel -1 (0 below 2); oneLevelUp has no effect.
    int GetExperienceToLevel(int level, bool oneLevelUp = false, int fromLevel = -1) const;
    int GetExperience() const;
    int getRemainingXpToLevelUp() const;
    float getPlayerLevelProgress() const;
    float GetCurrentRankProgress() const { return getPlayerLevelProgress(); }
    int GetCurrentRankStartProgress() const;
    int GetCurrentRankTargetProgress() const;
    int getPlayerLevelAfterAdd(int xp, int startLevel, int prevXPRest) const;
    int getPlayerRestXPAfterAdd(int xp, int startLevel, int prevXPRest) const;
    float getPlayerLevelProgressAfterAdd(int xp, int startLevel, int startRestXp) const;
    void increasePlayerProgressionClaimedLevelNumber();
    void setPlayerProgressionClaimedLevelNumber(int progressionRankNumber);
    int RankNotificationShownNumber() const;
    void RankNotificationShownNumber(int value);
    // The rank list of the configured variant and the endless one (null when the asset is missing).
    DrovanLevels* getDrovanLevels();
    DrovanLevels* getDrovanLevelsInfinite();
    // Reloads both rank lists (remote "Ranks"/"ConfigVariant" picks the variant).
    void loadDrovanLevels();
    int GetMinimumLevelForEvents() const;
    bool AreEventsUnlocked() const;
    // The coin-drop row for the current level (all zero below the first row).
    const CoinsValueAtPlayerLevel& getCoinsValueFrequencies();
    // The COMMON rarity row, whatever the name (null without a rarity table).
    const RaritySpecs* getPriceListForToken(const std::string& name) const;
    // The level that the cards held for name allow.
    int getAllowedItemLevel(const std::string& name) const;
    int getTotalMissionNo() const;
    // The mission's hunter points scaled by the campaign's hunter-points curve at the difficulty,
    // rounded (0 without a mission).
    // The mission's own hunter points (its `hunterPoints`) scaled by the difficulty.
    int GetMissionHunterPointsReward(int missionHunterPoints, int difficulty) const;
    // Extra share of experience a mission pays (0.25: a quarter more); not saved.
    float playerXPBoost = 0.0f;
    // Adds one mission started.
    void setTotalMissionNo();
    // 1-based position of the chapter in the campaign's chapter list, 0 when absent.
    int GetChapterNumber(const Chapter* chapter) const;
    // The chapter of the run's mission: by the mission itself for a city-map run, else by the
    // planet number (run level index + 1).
    int getCurrentChapterNumber() const;
    // Shows on the main menu's top bar the XP an upgrade would add; nothing without a top bar.
    void setTopBarUpgradedXp(int upgradedXpValue);
    void setTopBarAfterClosedUpgrade();
    // The scene object named "TopBar" (cached), or null.
    GameObject* getTopBar();

    // Generic per-id value lists (skill levels, cards, kills): a missing record reads as 0.
    template <class T>
    static SavedLevel<T>* getPlayerLevelItem(std::vector<SavedLevel<T>>* list, const T& id) {
        if (!list) return nullptr;
        for (SavedLevel<T>& item : *list)
            if (item.id == id) return &item;
        return nullptr;
    }
    template <class T>
    static int getPlayerLevelItemValue(const std::vector<SavedLevel<T>>* list, const T& id) {
        if (!list) return 0;
        for (const SavedLevel<T>& item : *list)
            if (item.id == id) return item.value;
        return 0;
    }
    template <class T>
    static void addPlayerLevelItem(std::vector<SavedLevel<T>>* list, const T& id, int value) {
        if (list) list->emplace_back(id, value);
    }
    template <class T>
    static void increasePlayerLevelItemValue(std::vector<SavedLevel<T>>* list, const T& id, int amount) {
        if (!list) return;
        if (SavedLevel<T>* item = getPlayerLevelItem(list, id)) item->value += amount;
        else list->emplace_back(id, amount);
    }
    // Each cloud record raises the local one of its id to the larger value, or is appended.
    template <class T>
    static void mergeLists(std::vector<SavedLevel<T>>* localList, const std::vector<SavedLevel<T>>* cloudList) {
        if (!localList || !cloudList) return;
        for (const SavedLevel<T>& cloud : *cloudList) {
            if (SavedLevel<T>* local = getPlayerLevelItem(localList, cloud.id)) local->value = std::max(local->value, cloud.value);
            else localList->emplace_back(cloud.id, cloud.value);
        }
    }

    // ---- skill levels, cards, characters and equipped gear (none of these saves) ----
    // A tuning factor on the hero's maximum health (1 + boost); nothing changes it at run time.
    float playerHPBoost = 0.0f;
    // The skills registry, loaded on first use (null, logged, when missing).
    DrovanSkills* getSkills();
    // Points the hub at a registry built elsewhere (tests, tools).
    void setSkills(DrovanSkills* skills) { _skills = skills; }
    int getTokenCount(const std::string& name) const;
    // May lower the cards below 0; always raises TokensAdded.
    void addTokens(const std::string& name, int count);
    // 0 for a locked skill; no type: the skill's first upgrade type. Unknown id: logged, 0.
    float getSkillValue(const std::string& skillId, int levelOffset, const SkillUpgradeType* upgradeType);
    // The selected character's skill at its level; 0 when it lacks the type (no lock test).
    float getSelectedCharacterSkillValue(const SkillUpgradeType* upgradeType);
    // Sends "cards.current": every skill "empty", "upgradable" or "non_upgradable", and "topMission".
    void SendSkillStatusEvent();
    const std::vector<std::string>& GetBoughtSkillsIds() const;
    const std::vector<std::string>& GetBoughtBeforeUnlockSkillsIds() const;
    // The equipped slots themselves (NUMBER_OF_SKILL_SLOTS entries, NONE when empty).
    std::array<EquipmentIds, PlayerData::NUMBER_OF_SKILL_SLOTS>& getActiveSkills();
    // The first slot holding id, or -1.
    int isSkillActive(EquipmentIds id) const;
    CharacterIds getSelectedCharacterId() const;
    // Raises SelectedCharacterChanged when it differs; a locked character skill becomes bought.
    void setSelectedCharacterId(CharacterIds characterId);
    // The selected character's skill (null without a row or skill).
    Skill* getSelectedCharacterSkill() const;
    // The weapon row of the selected character (null without one).
    const WeaponSpecs* getActiveWeapon() const;
    // The selected character's melee weapon row; a character without one falls back to its gun's.
    const WeaponSpecs* getActiveMeleeWeapon() const;

    // ---- mission run state and difficulty multipliers ----
    // Planet-map set-up (also live events, with level 0 and the tournament): seeds the engine's
    // random generator with the level index, resets the run, presets STATE_FAILED and sets the
    // base difficulty factors under this object's key. A mission of an unknown type is an error
    // (logged); the run then stays reset, without factors or difficulty level.
    void setSessionDataForLevel(int levelIndex, Mission* mission, const Tournament* tournament = nullptr);
    // City-map set-up: the seed is the string hash of the mission id, the curves are read at the
    // number of completed city-map missions, without remote factors.
    void setSessionDataForLevel(Mission* mission, const Tournament* tournament = nullptr);
    // The run's reset (mission and replay flag stay), the four tables' pools cleared, the factor
    // maps emptied (the products keep their values until the next change).
    void clearSessionData();
    void SetCustomMission(Mission* mission) { _sessionData.mission = mission; }
    void setSessionLiveEvent(const Tournament& tournament) { _sessionData.tournament = tournament; }
    bool isLiveEventSession() const { return _sessionData.tournament.has_value(); }
    // None outside live events.
    const Tournament* getSessionTournament() const {
        return _sessionData.tournament ? &*_sessionData.tournament : nullptr;
    }
    Mission* GetCurrentMission() const { return _sessionData.mission.get(); }
    int getSessionLevel() const { return _sessionData.activeLevel; }
    bool IsSessionStartedByCityMap() const { return _sessionData.startedByCityMap; }
    int GetSessionDifficulty() const { return _sessionData.difficultyLevel; }
    // The seed of the run's generated map.
    int getSessionLevelSeed() const;
    // Campaign missions whose city-map record is finished.
    int GetCompleteMissionCount() const;
    // The campaign asset (loaded on first use; null, logged, when missing).
    GalaxyCampaign* getCampaign() const;
    // Points the hub at a campaign built elsewhere (tests, tools).
    void setCampaign(GalaxyCampaign* campaign);
    // The game scene started the run: notes the time and clears the run counters again.
    void sessionStarted();
    float getSessionLength() const;
    // 32-bit string hash over UTF-16 code units (two interleaved djb2-xor streams); stable
    // across processes, unlike std::hash.
    static std::int32_t stringHash(const std::string& text);
    // The key under which the run set-up keeps its factors.
    int difficultyOwnerKey() const;

    // Owner key -> factor, in the order the owners were added.
    using DifficultyMultiplierMap = std::vector<std::pair<int, float>>;
    // Sets the factor of one owner; a new factor with duration > 0 removes itself after that many
    // seconds of scaled time. An unknown type is an error (logged, nothing changes).
    void addOrChangeDifficultyMultiplier(MultiplierType multiplierType, int hashCode, float multiplier, float duration);
    // Keeps only the earliest factor of each kind (the set-up's) and recomputes the products.
    void ClearAllMultipliersBesidesFirstOne();
    virtual void clearSingleDictionaryBesideFirstElement(DifficultyMultiplierMap& dictionary);
    float getHealthDifficultyMultiplier() const { return _enemyHealthMultiplier; }
    float getEliteHealthDifficultyMultiplier() const { return _eliteEnemyHealthMultiplier; }
    float getDamageDifficultyMultiplier() const { return _enemyDamageMultiplier; }
    float getEliteDamageDifficultyMultiplier() const { return _eliteEnemyDamageMultiplier; }
    // The factors of one kind in the order they were added (owner key, factor).
    const DifficultyMultiplierMap& getDifficultyMultipliers(MultiplierType multiplierType) const;

    // Run records. enemyObject may be null (no elite test then).
    void recordKill(EnemyIds id, GameObject* enemyObject, int fatalHitWeaponId);
    void recordCollectible(GameCurrency currency, int amount, CoinsSources coinSource);
    void recordItemUsed(int skillIndex);
    int getItemUsed(int skillIndex) const;
    int getUsedItemsCount() const;
    void recordRevive();
    int getRevives() const { return _sessionData.revives; }
    int getSessionHunterPoints() const { return _sessionData.hunterPoints; }
    void recordShootFromGun() { _sessionData.withoutShootingFromGun = false; }
    bool isWithoutShootingFromGun() const { return _sessionData.withoutShootingFromGun; }
    void recordRobotDeath() { _sessionData.withoutRobotDeath = false; }
    bool isWithoutRobotDeath() const { return _sessionData.withoutRobotDeath; }
    void recordDeath();
    int getEnemyKillCount(EnemyIds id) const;
    void increaseEarnedStars() { ++_sessionData.earnedStars; }
    int getEarnedStars() const { return _sessionData.earnedStars; }
    void countAttackButtonUse() { ++_sessionData.attackButtonUse; }
    int getAttackButtonUse() const { return _sessionData.attackButtonUse; }
    void IncreaseEnemySpawnCount() { ++_sessionData.enemySpawnCount; }
    void DecreaseEnemySpawnCount() { --_sessionData.enemySpawnCount; }
    int GetSessionEnemySpawnCount() const { return _sessionData.enemySpawnCount; }
    void recordGoblinKill(int exp) { _sessionData.enemyXpAmount += exp; }
    void setGoblinStatus(const std::string& status) { _sessionData.goblinStatus = status; }
    const std::string& getSessionGoblinStatus() const { return _sessionData.goblinStatus; }
    // The caller decides when the value is lower.
    void setLowestHealthPercentage(float currentHealth) { _sessionData.lowestPlayerHealthPercentage = currentHealth; }
    float getLowestHealthPercentage() const { return _sessionData.lowestPlayerHealthPercentage; }
    void SetPlayerHealthAtTheEndOfMission(float finalHealth) { finalPlayerHealthPercentage = finalHealth; }
    float GetPlayerHealthPercentage() const { return finalPlayerHealthPercentage; }
    int getSessionKillCount() const { return _sessionData.enemyKillCount; }
    int getSessionEnemiesKilledByMeleeWeapon() const { return _sessionData.enemiesKilledByMeleeWeapon; }
    int getSessionEnemiesKilledByShootingWeapon() const { return _sessionData.enemiesKilledByShootingWeapon; }
    int getSessionEnemyXp() const { return _sessionData.enemyXpAmount; }
    int getSessionEnemyCoins() const { return _sessionData.enemyCoinsAmount; }
    int getSessionMandatoryObjectivesXp() const { return _sessionData.mandatoryObjectivesXpAmount; }
    int getSessionMandatoryObjectivesCoins() const { return _sessionData.mandatoryObjectivesCoinsAmount; }
    int getSessionOptionalObjectivesXp() const { return _sessionData.optionalObjectivesXpAmount; }
    int getSessionOptionalObjectivesCoins() const { return _sessionData.optionalObjectivesCoinsAmount; }
    int getSessionCoinCount() const { return _sessionData.collectedCoinCount; }
    int getSessionGemCount() const { return _sessionData.collectedGemCount; }
    int getSessionCrystalCount() const { return _sessionData.collectedCrystalCount; }
    bool getSessionArtifactCollected() const { return _sessionData.artifactCollected; }
    void setSessionArtifactCollected() { _sessionData.artifactCollected = true; }
    Vector2 getSessionMapSize() const { return _sessionData.mapSize; }
    float getSessionLevelDecoPercentage() const { return _sessionData.levelDecoPercentage; }
    int GetFailureCountInCurrentMission() const { return _sessionData.failureCountInCurrentMission; }
    void IncrementFailureCountInCurrentMission() { ++_sessionData.failureCountInCurrentMission; }
    void ResetFailureCountInCurrentMission() { _sessionData.failureCountInCurrentMission = 0; }
    bool ShouldSkipAfterAnimation() const { return _sessionData.shouldSkipAfterAnimation; }
    void SetShouldSkipAfterAnimation(bool should) { _sessionData.shouldSkipAfterAnimation = should; }
    void setIsPlayingPreviousCompletedLevel(bool state) { _sessionData.isPlayingPreviousCompletedLevel = state; }
    bool isPlayingPreviousCompletedLevel() const { return _sessionData.isPlayingPreviousCompletedLevel; }
    LevelEndState getReturningFromLevelState() const { return _sessionData.levelReturnState; }
    // The hero's health share when the mission ended.
    float finalPlayerHealthPercentage = 0.0f;

    // ---- mission progress, stars and chapters ----
    // The last completion was the first one of that level or mission (cleared by every set-up).
    bool CompletedCurrentLevelFirstTime = false;
    // Stars newly won in the last mission (results screen; read and zeroed by the star display).
    int LastMissionStarsObtained = 0;
    // Planet number of the last planet-map run started in this process.
    int LastMissionNumberPlayedThisSession = -1;
    // Planet map, by 0-based level index. Negative indices are caller errors (logged, no change,
    // queries false). Writers grow the per-level byte list as needed.
    bool isLevelCompleted(int levelIndex) const;
    bool isLevelAvailable(int levelIndex) const;
    void setLevelAsCompleted(int levelIndex);
    // Completes levels 0 .. count - 1 and asks for a save.
    void setCompletedLevels(int count);
    void setOptionalObjectiveOnMissionAsCompleted(int missionIndex, int objectiveIndex);
    bool isOptionalObjectiveOnMissionCompleted(int missionIndex, int objectiveIndex) const;
    void setCrystalsCollected(int levelIndex, int crystalsId);
    bool isCrystalsCollected(int levelIndex, int crystalsId) const;
    // City map, by mission (null: logged, no change, queries false).
    bool IsMissionComplete(const Mission* mission) const;
    void SetLevelAsCompleted(const Mission* mission);
    void setOptionalObjectiveOnMissionAsCompleted(const Mission* mission, int objectiveIndex);
    bool isOptionalObjectiveOnMissionCompleted(const Mission* mission, int objectiveIndex) const;
    void setCrystalsCollected(const Mission* mission, int crystalsId);
    bool isCrystalsCollected(const Mission* mission, int crystalsId) const;
    // Books objective experience into the run; true when booked.
    bool recordObjectiveComplete(int exp, int optionalObjectiveIndex);
    // The run succeeded; asks for a save.
    void levelCompleted();
    void setMissionStar(int missionIndex, int starIndex);
    bool isMissionStarObtained(int missionIndex, int starIndex) const;
    int getNumberOfMissionsWithThreeStars() const;
    int getHighestNumberOfChapterWithAllMisionsHavingThreeStars() const;
    // The first chapter not complete; the last one when all are (null without chapters).
    Chapter* GetCurrentChapter() const;
    // Every mission complete (a chapter without missions is).
    bool IsChapterComplete(Chapter* chapter) const;
    // The chapter after it, null after the last one.
    Chapter* GetNextChapter(const Chapter* chapter) const;
    std::vector<Mission*> GetUncompletedMissions(Chapter* chapter) const;
    bool shouldShowCutscene() const { return _shouldShowCutscenes; }
    void enableCutscenes(bool enabled) { _shouldShowCutscenes = enabled; }
    int GetLastCinematicSector() const;
    void SetLastCinematicSector(int sectorIndex);
    int GetGuarantedCompletedSectorHint() const;
    void SetGuarantedCompletedSectorHint(int sector);

    // ---- tournament state in the profile (nothing here saves) ----
    // Leagues are stored capped at kMaxTournamentLeagueIndex, as loading caps them.
    static constexpr int kMaxTournamentLeagueIndex = 4;
    void setTournamentEndTimestamp(std::int64_t timestamp);
    std::int64_t getTournamentEndTimestamp() const;
    void setLiveEventEndTimestamp(std::int64_t timestamp);
    std::int64_t getLiveEventEndTimestamp() const;
    void setLiveEventNotificationTimestamp(std::int64_t notificationTimestamp);
    std::int64_t getLiveEventNotificationTimestamp() const;
    // The live event's key-chest level (0 for a new profile); no save.
    int getLiveEventChestLevel() const;
    void increaseLiveEventChestLevel();
    void resetLiveEventChestLevel();
    // Progress entries: one per tournament id; reads answer -1 without an entry.
    void setTournamentProgress(int tournamentId, int progress);
    int getTournamentProgress(int tournamentId) const;
    void setTournamentHighScore(int tournamentId, int highscore);
    int getTournamentHighScore(int tournamentId) const;
    void setTournamentLeaderboardPosition(int tournamentId, int leaderboardPosition);
    int getTournamentLeaderboardPosition(int tournamentId) const;
    void clearTournamentsProgress();
    void setTournamentMapLayout(const std::optional<TournamentMapLayout>& mapLayout);
    const std::optional<TournamentMapLayout>& getTournamentMapLayout() const;
    // 0 for a mode without a league.
    int getTournamentLeagueIndex(TournamentGameMode gameMode) const;
    int getHighestTournamentLeagueIndex() const;
    // Stores the league (capped) and raises TournamentLeagueReached with the stored value.
    void setTournamentLeagueIndex(TournamentGameMode gameMode, int leagueIndex);
    // Appends the message and notes the game-clock time; a message equal to a stored one is not
    // stored again (it could be claimed twice). True when stored.
    bool AddTournamentEndMessage(const QUORManager::TournamentEndMessage& teMessage);
    // The stored list itself.
    std::vector<QUORManager::TournamentEndMessage>& GetTournamentEndMessages();
    void RemoveTournamentMessages(int tournamentId);
    void RemoveAllTournamentMessages();

    // ---- shop, offer and purchase records (accessors neither save nor mark unless they say so) ----
#define HM_PROFILE_PROPERTY(Type, Name) \
    Type Name() const;                  \
    void Name(const Type& value);
    HM_PROFILE_PROPERTY(std::int64_t, ShopTokenTimestamp)
    HM_PROFILE_PROPERTY(std::vector<std::string>, ShopAvailableTokens)
    HM_PROFILE_PROPERTY(std::int64_t, ShopFreeCoinsClaimTimestamp)
    HM_PROFILE_PROPERTY(std::int64_t, ShopFreeGemsClaimTimestamp)
    HM_PROFILE_PROPERTY(std::int64_t, ShopRewardedVideoCoinsTimestamp)
    HM_PROFILE_PROPERTY(std::int64_t, ShopRewardedVideoGemsTimestamp)
    HM_PROFILE_PROPERTY(std::int32_t, ShopFreeCoinsClaimedCount)
    HM_PROFILE_PROPERTY(std::int32_t, ShopFreeGemsClaimedCount)
    HM_PROFILE_PROPERTY(std::int64_t, SpecialOfferTimestamp)
    HM_PROFILE_PROPERTY(std::int64_t, SpecialOfferNotificationTimestamp)
    HM_PROFILE_PROPERTY(std::string, SpecialOfferName)
    HM_PROFILE_PROPERTY(std::string, SpecialOfferIdSuffix)
    HM_PROFILE_PROPERTY(std::vector<std::string>, SpecialOfferItems)
    HM_PROFILE_PROPERTY(std::int64_t, CustomOfferTimestamp)
    HM_PROFILE_PROPERTY(std::int64_t, CustomOfferNotificationTimestamp)
    HM_PROFILE_PROPERTY(std::int32_t, DisplayedCustomOfferIndex)
    HM_PROFILE_PROPERTY(std::string, CurrentOfferName)
    HM_PROFILE_PROPERTY(std::vector<std::string>, CurrentOfferItems)
    HM_PROFILE_PROPERTY(std::int64_t, AchievementOfferTimestamp)
    HM_PROFILE_PROPERTY(std::vector<std::string>, AchievementOffersToShow)
    HM_PROFILE_PROPERTY(std::string, CurrentlyDisplayedAchievementOffer)
    HM_PROFILE_PROPERTY(std::string, SavedCardsBundleOfferIdSuffix)
    HM_PROFILE_PROPERTY(std::string, SavedCardsBundleOfferName)
    HM_PROFILE_PROPERTY(std::vector<std::string>, SavedCardsBundleOfferCards)
    HM_PROFILE_PROPERTY(std::string, LastDisplayedCardsBundleOffer)
    HM_PROFILE_PROPERTY(bool, SawWelcomeOfferPopup1)
    HM_PROFILE_PROPERTY(bool, SawWelcomeOfferPopup3)
    HM_PROFILE_PROPERTY(bool, BaseBuildingUpgradeOffer1IsAvailable)
    HM_PROFILE_PROPERTY(bool, SawBaseBuildingUpgradeOffer1)
    HM_PROFILE_PROPERTY(bool, SawRateUsPopup)
    // Tutorial flags.
    HM_PROFILE_PROPERTY(bool, tutorialFirstGameplayCompleted)
    HM_PROFILE_PROPERTY(bool, tutorialAbilityUpgradeCompleted)
    HM_PROFILE_PROPERTY(bool, tutorialGearUpgradeCompleted)
    HM_PROFILE_PROPERTY(bool, tutorialMedkitGameplayCompleted)
    HM_PROFILE_PROPERTY(bool, tutorialDailyRewardsCompleted)
    HM_PROFILE_PROPERTY(bool, tutorialMinefieldEquipCompleted)
    HM_PROFILE_PROPERTY(bool, tutorialLiveEventsCompleted)
    HM_PROFILE_PROPERTY(bool, tutorialLiveEventsPart1Completed)
    HM_PROFILE_PROPERTY(bool, tutorialLiveEventsPart2Completed)
    HM_PROFILE_PROPERTY(bool, tutorialTrophyRoomCompleted)
    HM_PROFILE_PROPERTY(bool, tutorialChestOpeningCompleted)
    HM_PROFILE_PROPERTY(bool, tutorialRankAchievedCompleted)
#undef HM_PROFILE_PROPERTY

    int GetBoughtCardsCount() const;
    void SetBoughtCardsCount(int count);
    void AddBoughtCardsCount(int count);
    std::int32_t DisplayedSpecialOffer_AveragePurchaseCostCents() const;
    std::int32_t DisplayedSpecialOffer_RandomOffer() const;
    // Stores the price band and random index of the special offer shown; saves.
    void SaveDisplayedSpecialOffer(int averagePurchaseCostCents, int randomOffer);
    const std::vector<std::string>& GetSeenSpecialOfferIds() const;
    void AddSeenSpecialOfferId(const std::string& specialOfferIdSuffix);
    // Queues an achievement offer unless it was shown as a popup, is queued or is on display.
    void RegisterAchievementForOffer(const std::string& achievementName);
    const std::vector<std::string>& GetSeenOfferPopups() const;
    void AddSeenOfferPopup(const std::string& offerPopupIdSuffix);
    void SetTrophyOfferShownAmount(int amount);
    int GetTrophyOfferShownAmount() const;
    void SetTrophy2OfferShownAmount(int amount);
    int GetTrophy2OfferShownAmount() const;
    int GetMenuEntrancesCounterOffer1() const;
    void SetMenuEntrancesCounterOffer1(int amount);
    int GetMenuEntrancesCounterOffer2() const;
    void SetMenuEntrancesCounterOffer2(int amount);

    // Records a completed real-money purchase once per id (ids and prices stay parallel); saves.
    void AddVerifiedPurchase(const std::string& purchaseId, float purchaseDollarsPrice);
    const std::vector<std::string>& GetVerifiedPurchasesIds() const;
    const std::vector<float>& GetVerifiedPurchasesDollarsPrices() const;
    // Appends (duplicates allowed); saves.
    void AddRestoredPurchase(const std::string& restoredId);
    const std::vector<std::string>& GetRestoredPurchasesIds() const;
    void TurnOnNewOfferForRestore();                      // saves
    void TurnOffNewOfferForRestore(bool fromCustomOffer);  // saves
    bool ShouldMakeNewCustomOfferForRestore() const;
    bool ShouldMakeNewSpecialOfferForRestore() const;
    bool wasVerifiedTrialSubscription() const;
    void setVerifiedTrialSubscription();
    void increaseTotalNumberOfPurchasedIAPS();
    std::int64_t getFirstIAPTimestamp() const;
    void setFirstIAPTimestamp(std::int64_t timestamp);
    void setLastIAPTimestamp(std::int64_t timestamp);
    float getTotalUSDSpent() const;
    void setTotalUSDSpent(float totalUSDSpent);

    SubscriptionData GetClaimSubscriptionData() const;
    void SetSubscriptionData(const SubscriptionData& newSubscriptionData);
    void setPreregistartionRewardPending(bool pending);
    bool getPreregistrationRewardPending() const;
    bool getBaseUnlockedNotificationSeen() const;
    void setBaseUnlockedNotificationSeen(bool seen);
    bool getShouldShowGalaxyResetPopup() const;
    void setShouldShowGalaxyResetPopup(bool value);

    // ---- tutorial completion ----
    // The attribution event, the completion, then TutorialCompleted.
    void completeTutorial();
    // Sets the five flags, equips and grants the starter gear, saves, enables remote push.
    void completeTutorialWithoutUltraBossAnimation();
    // The developer command "skiptut": notifications allowed, the completion, back to the menu.
    void completeTutorialWithReload();

    // ---- chests, free chests and reward tracks (nothing here saves) ----
    // The profile's free-chest records themselves (NUMBER_OF_FREE_CHESTS once the slots made them).
    std::vector<FreeChestData>& GetFreeChests();
    // Some record is not opened and due.
    bool IsFreeChestAvailable() const;
    // Seconds until the nearest record still waiting is due; 0 when none is waiting.
    std::int64_t GetClosestFreeChestInSeconds() const;
    int GetTotalFreeChests() const;
    void IncreaseTotalFreeChests();
    void ResetTotalFreeChests();
    int GetCurrentHunterGoalIndex() const;
    // Raises onHunterPointsGoalChanged even when the value does not change.
    void SetCurrentHunterGoalIndex(int value);
    // The mission's hunter points at the difficulty of the number of completed missions.
    int GetMissionHunterPointsReward(int missionHunterPoints) const;
    int GetClaimedCampaignChestsAmount() const;
    void SetClaimedCampaignChestsAmount(int amount);
    std::vector<std::string>& GetClaimedAppsFlyerRewards();
    void AddClaimedAppsFlyerReward(const std::string& rewardHash);
    int GetLastDailyReward() const;
    std::int64_t GetLastDailyRewardTimestap() const;
    int GetLastDailyRewardEndedTimes() const;

    // ---- developer operations registered as console commands ----
    void ClearMissionProgress();
    void FinishMission(const std::string& missionId);
    void ResetHunterPoints();

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    NamesFetcher _namesFetcher;
    void registerConsoleCommands();
    void updateVariables(Scene oldScene, Scene newScene);
    void SceneManagerOnActiveSceneChanged(Scene oldScene, Scene newScene);
    void setCurrencyCrashKeys(bool afterSave, int packedSize);
    // Keeps a stored text that cannot be read before anything replaces it.
    void keepUnreadableProfile(const std::string& text, const std::string& reason);
    // Writes the stored text beside the settings; the file, or none (logged) when it could not be.
    std::optional<std::string> keepProfileText(const std::string& text);

    Coroutine fadeOutGlobalVolumeRoutine();
    Coroutine fadeInGlobalVolumeRoutine();
    void stopGlobalVolumeFade();
    // Starts the transition to a scene.
    void goToScene(const std::string& sceneName);

    // ---- currency ledger, experience and skill state ----
    void addKeysRefHelper(int amount, const std::string& sourceWhere, bool sendCurrencyGivenEvent,
                          std::int32_t& balance, std::int32_t& total, Event<int>& notification, const char* currencyId);
    void spendKeysRefHelper(int amount, std::int32_t& balance, Event<int>& notification);
    // The XP from level + 1 to level + 2 (the table, then its extension).
    std::int64_t experienceStep(int index) const;
    void sendLevelUpAttribution(int newLevel);
    // Takes back the skill data's rank-list link when this hub installed it.
    static void releaseRankLink();
    mutable std::vector<int> _playerExperience;
    mutable float _playerInfiniteExpAddon = kDefaultInfiniteExpAddon;
    Ref<DrovanLevels> _drovanLevels;
    Ref<DrovanLevels> _drovanLevelsInfinite;
    bool _drovanLevelsLoaded = false;
    CoinsValueAtPlayerLevel getCoinsValueFrequencies_cachedValue;
    int getCoinsValueFrequencies_cachedPlayerLevel = -1;
    bool _coinsValueRowsRead = false;
    Ref<GameObject> _topBar;
    Ref<DrovanSkills> _skills;

    // ---- mission run state, progress and tournaments ----
    DifficultyMultiplierMap& multiplierMap(MultiplierType multiplierType);
    // The product of one kind's factors, stored in its product.
    void updateMultiplier(MultiplierType multiplierType);
    void setMultipliersForLiveEvent(const Tournament* tournament);
    // The four factors under this object's key, with duration 0, health first.
    void setBaseMultipliers(float health, float eliteHealth, float damage, float eliteDamage);
    // False (logged) for a mission of a type that has no difficulty source.
    bool setMultipliersForMission(const Mission& mission, const Tournament* tournament, float curveIndex,
                                  bool withRemoteFactors, const char* setUpName);
    Coroutine removeMultiplierAfter(MultiplierType multiplierType, int hashCode, float duration);
    TournamentProgress* findTournamentProgress(int tournamentId);
    const TournamentProgress* findTournamentProgress(int tournamentId) const;
    DifficultyMultiplierMap _enemyHealthMultipliers;
    DifficultyMultiplierMap _eliteEnemyHealthMultipliers;
    DifficultyMultiplierMap _enemyDamageMultipliers;
    DifficultyMultiplierMap _eliteEnemyDamageMultipliers;
    // 1 before the first run set-up (the product of no factors): an enemy enabled before any
    // set-up must not get zero health or deal zero damage.
    float _enemyHealthMultiplier = 1.0f;
    float _eliteEnemyHealthMultiplier = 1.0f;
    float _enemyDamageMultiplier = 1.0f;
    float _eliteEnemyDamageMultiplier = 1.0f;
    // Held as its asset base: the campaign's header stays out of this one.
    mutable Ref<DataAsset> _galaxyCampaign;
    bool _shouldShowCutscenes = false;

    SessionData _sessionData;
    std::optional<PlayerData> _playerData;
    bool _savePlayerDataOnEndOfFrame = false;
    Callback<> _androidBackButtonAction;
    CoroutineHandle _globalVolumeFade;
    bool _isInstance = false;
    bool _sceneHooksAdded = false;
    int _endOfFrameHook = 0;
};

} // namespace hm::game
