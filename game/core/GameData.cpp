#include "game/core/GameData.h"

#include <chrono>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Files.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Base64.h"
#include "engine/text/Fields.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "game/core/LZPacker.h"
#include "game/core/ProfileScramble.h"
#include "game/core/Utils.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/services/CrashlyticsHelper.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

Ref<GameData> g_instance;

// After every other end-of-frame hook, so changes they make in the frame are in the write.
constexpr int kSaveHookOrder = 1000;

std::string dataFile(const char* name) { return Application::persistentDataPath() + name; }

} // namespace

GameData* GameData::Instance() { return g_instance.get(); }

// ---------------------------------------------------------------------------------------------
// Start-up and scene hooks

void GameData::awake() {
    if (g_instance && g_instance.get() != this) {
        // A later copy (the loading scene loaded again): the first one keeps the profile.
        destroy(gameObject());
    } else {
        _isInstance = true;
        registerConsoleCommands();
        currentWindowStack.clear();
        g_instance = this;
        dontDestroyOnLoad(gameObject());
        if (hideInHierarchy) gameObject()->hideInHierarchy = true;
        _sessionData.reset();

        Ref<GameData> self(this);
        _endOfFrameHook = Engine::instance().addPhaseHook(
            FramePhase::EndOfFrame,
            [self] {
                if (GameData* gd = self.get(); gd && gd->_savePlayerDataOnEndOfFrame) gd->finalSavePlayerData();
            },
            kSaveHookOrder);

        if (PlayerPrefs::getString(profileKey).empty() || DEBUG_ResetEverySession) {
            createPlayerData();
            LoadPlayerBloodDefaultVisibility();
            savePlayerData();
        } else {
            loadPlayerData(true);
        }
    }
    CrashlyticsHelper::SetKeyValue("Video_Resolution", std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()));
    CrashlyticsHelper::SetKeyValue("Video_DPI", Screen::dpi());
    // The platform has no advertising id to give on desktop and in headless runs: it stays empty.
}

void GameData::onEnable() {
    if (!_isInstance || _sceneHooksAdded) return;
    _sceneHooksAdded = true;
    SceneManager::activeSceneChanged().add(this, &GameData::updateVariables);
    SceneManager::activeSceneChanged().add(this, &GameData::SceneManagerOnActiveSceneChanged);
}

void GameData::onDestroy() {
    if (Engine* engine = Engine::tryInstance()) {
        if (_endOfFrameHook) engine->removePhaseHook(_endOfFrameHook);
        // The notification lives with the engine; a handler left behind would outlive this object.
        if (_sceneHooksAdded) SceneManager::activeSceneChanged().removeTarget(this);
    }
    _endOfFrameHook = 0;
    if (g_instance.get() == this) g_instance = nullptr;
}

void GameData::updateVariables(Scene, Scene) {
    // The rank tables are re-read here once they exist.
}

void GameData::SceneManagerOnActiveSceneChanged(Scene oldScene, Scene newScene) {
    CrashlyticsHelper::Log("Transition from " + oldScene.name() + " to " + newScene.name());
    CrashlyticsHelper::SetKeyValue("Active_Scene", newScene.name());
}

void GameData::registerConsoleCommands() {
    // The registry outlives this object: each handler checks that its GameData still exists.
    Ref<GameData> self(this);
    auto bind = [self](void (GameData::*method)()) {
        return ConsoleCommandManager::NoArgHandler([self, method] {
            if (GameData* gd = self.get()) (gd->*method)();
            else Debug::logWarning("GameData is gone; the command does nothing");
        });
    };
    ConsoleCommandManager::RegisterConsoleCommand("skiptut", bind(&GameData::completeTutorialWithReload), "Completes tutorial");
    ConsoleCommandManager::RegisterConsoleCommand(
        "dumpProfile",
        ConsoleCommandManager::Handler([self](const std::string& args) {
            if (GameData* gd = self.get()) gd->dumpProfileToXML(args);
            else Debug::logWarning("GameData is gone; the command does nothing");
        }),
        "Save the current profile and the last synchronized profile to the XML format");
    ConsoleCommandManager::RegisterConsoleCommand("clearMissionProgress", bind(&GameData::ClearMissionProgress),
                                                  "Clears player mission progress");
    ConsoleCommandManager::RegisterConsoleCommand(
        "finishMission",
        ConsoleCommandManager::Handler([self](const std::string& args) {
            if (GameData* gd = self.get()) gd->FinishMission(args);
            else Debug::logWarning("GameData is gone; the command does nothing");
        }),
        "Finishes given mission");
    ConsoleCommandManager::RegisterConsoleCommand("resetHunterPoints", bind(&GameData::ResetHunterPoints),
                                                  "Rresets hunter points");
}

// ---------------------------------------------------------------------------------------------
// The save pipeline

void GameData::encryptData(std::span<std::uint8_t> bytes) { ProfileScramble::scramble(bytes); }
void GameData::decryptData(std::span<std::uint8_t> bytes) { ProfileScramble::unscramble(bytes); }

std::optional<std::string> GameData::encodeProfileText(const PlayerData& data, int* packedSize) {
    std::vector<std::uint8_t> json = data.convertToJsonBytes();
    std::vector<std::uint8_t> packed;
    const int n = LZPacker::Encode(json.data(), static_cast<int>(json.size()), packed);
    if (n <= 0) return std::nullopt;
    std::span<std::uint8_t> used(packed.data(), static_cast<std::size_t>(n));
    encryptData(used);
    if (packedSize) *packedSize = n;
    return Base64::encode(std::span<const std::uint8_t>(used));
}

std::optional<PlayerData> GameData::decodeProfileText(const std::string& text, std::string* reason) {
    auto fail = [reason](const std::string& why) -> std::optional<PlayerData> {
        if (reason) *reason = why;
        return std::nullopt;
    };
    if (text.empty()) return fail("the text is empty");
    auto bytes = Base64::decode(text);
    if (!bytes) return fail("the text is not Base64");
    if (bytes->size() < 2) return fail("the text holds fewer than 2 bytes");
    // Every packed stream has 0x78 second; the scramble table never leaves it there.
    if ((*bytes)[1] != 0x78) decryptData(*bytes);
    std::vector<std::uint8_t> json;
    const int n = LZPacker::Decode(bytes->data(), static_cast<int>(bytes->size()), json);
    if (n <= 1) return fail("the data does not unpack");
    std::string error;
    auto parsed = PlayerData::parseFromJson(Utf8::fromBytes(std::span<const std::uint8_t>(json.data(), static_cast<std::size_t>(n))), &error);
    if (!parsed) return fail("the profile does not parse: " + error);
    return parsed;
}

void GameData::finalSavePlayerData() {
    _savePlayerDataOnEndOfFrame = false;
    if (!_playerData) return;
    int packedSize = 0;
    auto text = encodeProfileText(*_playerData, &packedSize);
    if (!text) {
        // The stored profile stays as it was; the next save tries again.
        Debug::logError("GameData: the profile could not be packed; nothing was written");
        return;
    }
    PlayerPrefs::setString(profileKey, *text);
    if (!PlayerPrefs::save()) Debug::logError("GameData: the profile could not be written to the stored settings");
    setCurrencyCrashKeys(true, packedSize);
}

void GameData::setCurrencyCrashKeys(bool afterSave, int packedSize) {
    if (!_playerData) return;
    if (afterSave) CrashlyticsHelper::SetKeyValue("Profile_Size", packedSize);
    CrashlyticsHelper::SetKeyValue("HC", _playerData->gems);
    CrashlyticsHelper::SetKeyValue("SC", _playerData->coins);
    CrashlyticsHelper::SetKeyValue("Crystals", _playerData->crystals);
    if (afterSave) {
        CrashlyticsHelper::SetKeyValue("KEYSA", _playerData->keysA);
        CrashlyticsHelper::SetKeyValue("KEYSB", _playerData->keysB);
        CrashlyticsHelper::SetKeyValue("KEYSC", _playerData->keysC);
    }
}

void GameData::createPlayerData() {
    PlayerData data;
    data.saveDataVersion = 0;
    _playerData = std::move(data);
    _playerData->migrateSaveData();
    _playerData->PostConstruct();
}

void GameData::keepUnreadableProfile(const std::string& text, const std::string& reason) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    std::string base = Application::persistentDataPath() + "/profile-unreadable-" + std::to_string(seconds);
    std::string path = base + ".txt";
    for (int i = 1; Files::exists(path); ++i) path = base + "-" + std::to_string(i) + ".txt";
    std::error_code ec;
    if (Files::writeText(path, text, &ec))
        Debug::logError("GameData: the stored profile cannot be read (" + reason + "); it was kept in " + path +
                        " and a new profile replaces it");
    else
        Debug::logError("GameData: the stored profile cannot be read (" + reason + ") and could not be kept in " +
                        path + " (" + ec.message() + "); a new profile replaces it");
    CrashlyticsHelper::Log("Unreadable profile kept in", path);
}

void GameData::loadPlayerData(bool createPlayerDataIfLoadFail) {
    const std::string text = PlayerPrefs::getString(profileKey);
    std::string reason;
    auto parsed = decodeProfileText(text, &reason);
    if (parsed) {
        _playerData = std::move(parsed);
        _playerData->deserializeFromJson();
        _playerData->migrateSaveData();
        _playerData->sessionCount += 1;
        savePlayerData();
    } else if (createPlayerDataIfLoadFail) {
        if (!text.empty()) keepUnreadableProfile(text, reason);
        createPlayerData();
    } else {
        Debug::logError("GameData: the stored profile cannot be read (" + reason + "); the profile in memory stays");
    }
    setCurrencyCrashKeys(false, 0);
}

std::string GameData::getPlayerDataAsBase64() {
    savePlayerData();
    return PlayerPrefs::getString(profileKey);
}

bool GameData::setPlayerDataFromBase64(const std::string& text) {
    std::string reason;
    if (!decodeProfileText(text, &reason)) {
        Debug::logError("GameData: the downloaded profile was not installed (" + reason + "); the local profile stays");
        return false;
    }
    PlayerPrefs::setString(profileKey, text);
    if (!PlayerPrefs::save()) Debug::logError("GameData: the downloaded profile could not be written to the stored settings");
    loadPlayerData(false);
    return true;
}

void GameData::resetPlayerProgress() {
    if (!PlayerPrefs::getString(profileKey).empty()) {
        PlayerPrefs::setString(profileKey, "");
        if (!PlayerPrefs::save()) Debug::logError("GameData: the cleared profile could not be written to the stored settings");
    }
    createPlayerData();
    Utils::repeatAutoRestore();
}

void GameData::dumpProfileToXML(const std::string&) {
    if (!_playerData) {
        Debug::logWarning("GameData: no profile to dump");
        return;
    }
    std::error_code ec;
    const std::string xmlPath = dataFile(kDumpXmlFile);
    if (!Files::writeText(xmlPath, _playerData->toXml(), &ec))
        Debug::logError("GameData: cannot write " + xmlPath + ": " + ec.message());
    const std::string base64Path = dataFile(kDumpBase64File);
    auto text = encodeProfileText(*_playerData);
    if (!text) {
        Debug::logError("GameData: the profile could not be packed for " + base64Path);
        return;
    }
    if (!Files::writeText(base64Path, *text, &ec))
        Debug::logError("GameData: cannot write " + base64Path + ": " + ec.message());
}

std::int64_t GameData::getProfileCreationTimestamp() const {
    return _playerData ? _playerData->profileCreationTimestamp : 0;
}

void GameData::LoadPlayerBloodDefaultVisibility() {
    if (_playerData)
        _playerData->PlayerBloodVisible = SWRVE::GetResourceAttribute<bool>("Player", "PlayerBloodDefaultVisibility", false);
}

// ---------------------------------------------------------------------------------------------
// Profile reads and settings

#define HM_PROFILE_READ(expr, fallback) return _playerData ? (expr) : (fallback)

bool GameData::GetGDPRAnalyticsAndSupport() const { HM_PROFILE_READ(_playerData->GDPRAnalyticsAndSupportConsent, false); }
void GameData::SetGDPRAnalyticsAndSupport(bool on) {
    if (_playerData) _playerData->GDPRAnalyticsAndSupportConsent = on;
}
bool GameData::GetGDPRPersonalizedAds() const { HM_PROFILE_READ(_playerData->GDPRPersonalizedAdsConsent, false); }
void GameData::SetGDPRPersonalizedAds(bool on) {
    if (_playerData) _playerData->GDPRPersonalizedAdsConsent = on;
}
bool GameData::GetGDPRPopupWasShown() const { HM_PROFILE_READ(_playerData->GDPRPopupWasShown, false); }
void GameData::SetGetGDPRPopupWasShown(bool on) {
    if (_playerData) _playerData->GDPRPopupWasShown = on;
}
int GameData::GetLastValidQUORAccountID() const { HM_PROFILE_READ(_playerData->lastQUORValidAccountId, 0); }
int GameData::getCoins() const { HM_PROFILE_READ(_playerData->coins, 0); }
int GameData::getGems() const { HM_PROFILE_READ(_playerData->gems, 0); }
int GameData::getCrystals() const { HM_PROFILE_READ(_playerData->crystals, 0); }
int GameData::getSpendCoins() const { HM_PROFILE_READ(_playerData->totalCoins - _playerData->coins, 0); }
int GameData::getSpendGems() const { HM_PROFILE_READ(_playerData->totalGems - _playerData->gems, 0); }
int GameData::getSpendCrystals() const { HM_PROFILE_READ(_playerData->totalCrystals - _playerData->crystals, 0); }
int GameData::getPlayerLevel() const { HM_PROFILE_READ(_playerData->level, 1); }
int GameData::getTotalKillCount() const { HM_PROFILE_READ(_playerData->totalKills, 0); }
int GameData::getTotalDeaths() const { HM_PROFILE_READ(_playerData->totalDeaths, 0); }
int GameData::getStarsCount() const { HM_PROFILE_READ(_playerData->starsCount, 0); }
int GameData::getHighestCompletedLevel() const { HM_PROFILE_READ(_playerData->highestCompletedLevelIndex, -1); }
int GameData::getPlayerProgressionClaimedLevelNumber() const {
    HM_PROFILE_READ(_playerData->progressionClaimedRankNumber, 1);
}
std::int64_t GameData::getLastIAPTimestamp() const { HM_PROFILE_READ(_playerData->lastIAPTimestamp, 0); }
int GameData::getTotalNumberOfPurchasedIAPS() const { HM_PROFILE_READ(_playerData->totalNumberOfPurchasedIAPS, 0); }

bool GameData::isTutorialCompleted() const {
    if (!_playerData) return false;
    const PlayerData& p = *_playerData;
    return p.tutorialAbilityUpgradeCompleted && p.tutorialGearUpgradeCompleted && p.tutorialFirstGameplayCompleted &&
           p.tutorialMedkitGameplayCompleted && p.tutorialDailyRewardsCompleted;
}

#undef HM_PROFILE_READ

// ---------------------------------------------------------------------------------------------
// Skills

void GameData::AddBoughtSkillId(const std::string& skillId) {
    if (_playerData) PlayerData::addUnique(_playerData->boughtSkillsIds, skillId);
}

void GameData::AddBoughtBeforeUnlockSkillId(const std::string& skillId) {
    if (_playerData) PlayerData::addUnique(_playerData->boughtBeforeUnlockSkillsIds, skillId);
}

void GameData::increaseSkillLevel(const std::string& skillId, int addedLevelsAmount) {
    if (_playerData) PlayerData::increaseSavedLevel(_playerData->skills, skillId, addedLevelsAmount);
}

int GameData::getSkillLevel(const std::string& skillId) const {
    return _playerData ? PlayerData::getSavedLevel(_playerData->skills, skillId) : 0;
}

void GameData::setActiveSkill(int slot, EquipmentIds id) {
    if (!_playerData) return;
    if (slot < 0 || slot >= PlayerData::NUMBER_OF_SKILL_SLOTS) {
        Debug::logError("GameData.setActiveSkill: no skill slot " + std::to_string(slot));
        return;
    }
    _playerData->equippedActiveSkills[static_cast<std::size_t>(slot)] = id;
}

std::string GameData::getCharacterSkillId(CharacterIds id) {
    if (id == CharacterIds::CHARACTER_NONE) return {};
    auto name = enumToName(id);
    return name ? std::string(*name) : std::string();
}

std::optional<std::string> GameData::getSkillIdForAsset(const std::string& assetName) {
    if (assetName.empty()) return std::nullopt;
    return Strings::toUpper(Strings::join(Strings::splitBeforeCapitals(assetName), "_"));
}

// ---------------------------------------------------------------------------------------------
// Developer operations

void GameData::completeTutorialWithoutUltraBossAnimation() {
    if (!_playerData) return;
    PlayerData& p = *_playerData;
    p.tutorialFirstGameplayCompleted = true;
    p.tutorialAbilityUpgradeCompleted = true;
    p.tutorialGearUpgradeCompleted = true;
    p.tutorialMedkitGameplayCompleted = true;
    p.tutorialDailyRewardsCompleted = true;
    setActiveSkill(0, EquipmentIds::GRENADE);
    setActiveSkill(1, EquipmentIds::TURRET);
    setActiveSkill(2, EquipmentIds::HEALTH_PACK);
    for (const char* skill : {"Grenade", "HealthPack", "Turret"})
        if (auto id = getSkillIdForAsset(skill)) AddBoughtSkillId(*id);
    savePlayerData();
    SWRVE::SetPushNotificationsEnabledState();
}

void GameData::completeTutorialWithReload() {
    if (!_playerData) return;
    _playerData->allowedNotifications = true;
    _playerData->tutorialTrophyRoomCompleted = true;
    completeTutorialWithoutUltraBossAnimation();
    // The reload into the main menu goes through the scene transitions once they exist.
}

void GameData::ClearMissionProgress() {
    if (_playerData) _playerData->ClearMissionProgress();
}

void GameData::FinishMission(const std::string& missionId) {
    // No campaign holds a city-map tile yet, so no mission id can match.
    Debug::logError("Mission " + missionId + " not found!");
}

void GameData::ResetHunterPoints() {
    if (!_playerData) return;
    _playerData->hunterPoints = 0;
    _playerData->currentHunterGoalIndex = 0;
}

} // namespace hm::game
