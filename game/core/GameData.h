#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/time/Coroutine.h"
#include "game/core/CharacterIds.h"
#include "game/core/ControlsType.h"
#include "game/core/EquipmentIds.h"
#include "game/core/PlayerData.h"
#include "game/core/SessionData.h"

namespace hm::game {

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
    static std::optional<PlayerData> decodeProfileText(const std::string& text, std::string* reason = nullptr);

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
    static std::string GetStoreGameURL() { return StoreGameURL; }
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

    // ---- developer operations registered as console commands ----
    void ClearMissionProgress();
    void FinishMission(const std::string& missionId);
    void ResetHunterPoints();

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void registerConsoleCommands();
    void updateVariables(Scene oldScene, Scene newScene);
    void SceneManagerOnActiveSceneChanged(Scene oldScene, Scene newScene);
    void setCurrencyCrashKeys(bool afterSave, int packedSize);
    // Keeps a stored text that cannot be read before anything replaces it.
    void keepUnreadableProfile(const std::string& text, const std::string& reason);

    Coroutine fadeOutGlobalVolumeRoutine();
    Coroutine fadeInGlobalVolumeRoutine();
    void stopGlobalVolumeFade();
    // Starts the transition to a scene.
    void goToScene(const std::string& sceneName);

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
