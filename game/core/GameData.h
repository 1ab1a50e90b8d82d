#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/core/CharacterIds.h"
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

    // The action the device back key runs in the menu; an empty one leaves the menu's default.
    void setAndroidBackButtonAction(Callback<> action) { _androidBackButtonAction = std::move(action); }
    const Callback<>& getAndroidBackButton() const { return _androidBackButtonAction; }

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

    // ---- profile reads and settings used so far ----
    bool GetGDPRAnalyticsAndSupport() const;
    void SetGDPRAnalyticsAndSupport(bool on);
    bool GetGDPRPersonalizedAds() const;
    void SetGDPRPersonalizedAds(bool on);
    bool GetGDPRPopupWasShown() const;
    void SetGetGDPRPopupWasShown(bool on);
    std::string GetAdvertisingIdentifier() const { return advertisingID; }
    int GetLastValidQUORAccountID() const;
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

    // ---- developer operations registered as console commands ----
    void completeTutorialWithoutUltraBossAnimation();
    void completeTutorialWithReload();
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

    SessionData _sessionData;
    std::optional<PlayerData> _playerData;
    bool _savePlayerDataOnEndOfFrame = false;
    Callback<> _androidBackButtonAction;
    bool _isInstance = false;
    bool _sceneHooksAdded = false;
    int _endOfFrameHook = 0;
};

} // namespace hm::game
