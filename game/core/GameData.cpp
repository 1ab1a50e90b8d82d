/*
 * Keeps the player's profile in memory and moves it between there, the stored settings and a
 * Base64 text. The first instance to awake becomes the shared one, survives scene changes and
 * either loads the stored profile or creates a new one. Profile getters then read it, with a
 * fallback while there is none, and setters change it, some of them also calling savePlayerData.
 * An end-of-frame hook writes it out when the save flag is set. The same object also carries scene
 * hooks, console commands, volume fades, the back key, the window stack and scene entries.
 */
#include "game/core/GameData.h"

#include "game/backend/QUORManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Files.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Base64.h"
#include "engine/text/Fields.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "game/backend/SocialSDKLinks.h"
#include "game/core/LZPacker.h"
#include "game/core/Localizer.h"
#include "engine/ui/Image.h"  // the transition manager keeps a Ref to its fade image
#include "game/core/TransitionManager.h"
#include "game/core/ProfileScramble.h"
#include "game/core/Utils.h"
#include "game/progression/campaign/GalaxyCampaign.h"  // the first mission's run set-up
#include "game/devtools/ConsoleCommandManager.h"
#include "game/presentation/AudioManager.h"
#include "game/services/AppsFlyerIntegration.h"
#include "game/services/CrashlyticsHelper.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

// Set in awake by the first copy and cleared in onDestroy only by the copy it refers to.
Ref<GameData> g_instance;

// After every other end-of-frame hook, so changes they make in the frame are in the write.
constexpr int kSaveHookOrder = 1000;

// The name is appended as it is, so it has to bring its own leading separator.
std::string dataFile(const char* name) { return Application::persistentDataPath() + name; }

} // namespace

std::string GameData::GetStoreGameURL() {
    return SWRVE::GetResourceAttribute<std::string>("RateUs", "StoreGameURL", StoreGameURL);
}

// Null before the first awake and again after the shared instance is destroyed, so callers have to
// test the result.
GameData* GameData::Instance() { return g_instance.get(); }

// ---------------------------------------------------------------------------------------------
// Start-up and scene hooks

void GameData::awake() {
    if (g_instance && g_instance.get() != this) {
        // A later copy (the loading scene loaded again): the first one keeps the profile.
        destroy(gameObject());
    } else {
        // onEnable tests this flag, so a copy that is being discarded adds no scene handlers.
        _isInstance = true;
        registerConsoleCommands();
        currentWindowStack.clear();
        g_instance = this;
        dontDestroyOnLoad(gameObject());
        if (hideInHierarchy) gameObject()->hideInHierarchy = true;
        _sessionData.reset();
        if (!AudioMixerRef) AudioMixerRef = LoadAudioMixer();
        // The missions' music where the content provides it (builds without content have none).
        if (!calmMusic && Resources::isRegistered(kCalmMusicPath)) calmMusic = AudioClip::load(kCalmMusicPath);
        if (!combatMusic && Resources::isRegistered(kCombatMusicPath)) combatMusic = AudioClip::load(kCombatMusicPath);
        _namesFetcher = NamesFetcher(Resources::loadText(playerNamesFile));
        // The back-end client shows texts and dates through the localiser and the game's date text.
        SocialSDKLinks::localizedText = [](const std::string& id) { return Localizer::text(id); };
        SocialSDKLinks::dateTimeText = [](std::int64_t seconds) { return Utils::dateTimeText(seconds); };

        // The hook captures a Ref instead of this: if it runs once the object is gone, it finds
        // null and does nothing.
        Ref<GameData> self(this);
        _endOfFrameHook = Engine::instance().addPhaseHook(
            FramePhase::EndOfFrame,
            [self] {
                if (GameData* gd = self.get(); gd && gd->_savePlayerDataOnEndOfFrame) gd->finalSavePlayerData();
            },
            kSaveHookOrder);

        if (PlayerPrefs::hasKey(profileKey) && PlayerPrefs::typeOf(profileKey) != PlayerPrefs::Type::String) {
            // Not ours to read as a profile, but possibly someone's: kept like an unreadable one.
            keepUnreadableProfile(PlayerPrefs::valueText(profileKey), "the setting is not text");
            // With the key gone, the test below takes the branch that creates a new profile.
            PlayerPrefs::deleteKey(profileKey);
        }
        if (PlayerPrefs::getString(profileKey).empty() || DEBUG_ResetEverySession) {
            createPlayerData();
            // The blood default is applied here to the new profile; the loading branch does not
            // touch it, so a returning player keeps the stored choice.
            LoadPlayerBloodDefaultVisibility();
            savePlayerData();
        } else {
            // Passing true means that a text which cannot be decoded is replaced by a new profile,
            // so awake ends with a profile in memory on either branch.
            loadPlayerData(true);
        }
    }
    CrashlyticsHelper::SetKeyValue("Video_Resolution", std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()));
    CrashlyticsHelper::SetKeyValue("Video_DPI", Screen::dpi());
    // The platform has no advertising id to give on desktop and in headless runs: it stays empty.
}

void GameData::onEnable() {
    // A component can be enabled many times. Without the second flag each time would add the
    // handlers again, and one scene change would then run them more than once.
    if (!_isInstance || _sceneHooksAdded) return;
    _sceneHooksAdded = true;
    SceneManager::activeSceneChanged().add(this, &GameData::updateVariables);
    SceneManager::activeSceneChanged().add(this, &GameData::SceneManagerOnActiveSceneChanged);
}

void GameData::onDestroy() {
    // During shutdown the engine may already be gone, and then there is nothing left to unregister
    // from.
    if (Engine* engine = Engine::tryInstance()) {
        // The id is still 0 on a discarded copy, which never registered a hook.
        if (_endOfFrameHook) engine->removePhaseHook(_endOfFrameHook);
        // The notification lives with the engine; a handler left behind would outlive this object.
        if (_sceneHooksAdded) SceneManager::activeSceneChanged().removeTarget(this);
    }
    _endOfFrameHook = 0;
    // A discarded copy passes through here as well and must not clear the instance that holds the
    // profile.
    if (g_instance.get() == this) {
        releaseRankLink();
        g_instance = nullptr;
    }
}

AudioMixer* GameData::LoadAudioMixer() {
    if (auto* mixer = Resources::load<AudioMixer>(kAudioMixerPath)) return mixer;
    // No authored mixer: the built-in layout (master, music and effects with the five exposed
    // parameters) stands in, made once and shared like a loaded one.
    if (!Resources::isRegistered(kAudioMixerPath))
        Resources::registerAsset(kAudioMixerPath, [] { return std::unique_ptr<Object>(AudioMixer::createDefault()); });
    // Where an asset is registered at the path but does not load as a mixer, the default is not
    // put in its place. The result can therefore be null, and users of AudioMixerRef test it.
    auto* mixer = Resources::load<AudioMixer>(kAudioMixerPath);
    if (!mixer) Debug::logError(std::string("GameData: no audio mixer at ") + kAudioMixerPath);
    return mixer;
}

void GameData::updateVariables(Scene, Scene) {
    // Remote tuning applies from the next scene on.
    updateXpVariable();
    loadDrovanLevels();
}

void GameData::SceneManagerOnActiveSceneChanged(Scene oldScene, Scene newScene) {
    CrashlyticsHelper::Log("Transition from " + oldScene.name() + " to " + newScene.name());
    CrashlyticsHelper::SetKeyValue("Active_Scene", newScene.name());
}

void GameData::registerConsoleCommands() {
    // The registry outlives this object: each handler checks that its GameData still exists.
    Ref<GameData> self(this);
    // Turns a member function without arguments into a console handler. The inner lambda copies
    // self and method, because the locals of this function are gone by the time a command is
    // typed.
    auto bind = [self](void (GameData::*method)()) {
        return ConsoleCommandManager::NoArgHandler([self, method] {
            if (GameData* gd = self.get()) (gd->*method)();
            else Debug::logWarning("GameData is gone; the command does nothing");
        });
    };
    ConsoleCommandManager::RegisterConsoleCommand("skiptut", bind(&GameData::completeTutorialWithReload), "Completes tutorial");
    // Commands whose method takes the typed arguments cannot go through bind, so their lambdas
    // repeat the check for a living GameData.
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
// Has to undo encryptData exactly. Both work in place on a span, which cannot grow or shrink, so
// the packed length stays the same through scrambling and back.
void GameData::decryptData(std::span<std::uint8_t> bytes) { ProfileScramble::unscramble(bytes); }

// Turns the profile into JSON, packs it, scrambles the packed bytes and encodes them as Base64;
// decodeProfileText takes the same steps backwards, so a change to one needs its match in the
// other. packedSize receives the byte count before Base64, which makes the text about a third
// longer: 3000 bytes become 4000 characters.
std::optional<std::string> GameData::encodeProfileText(const PlayerData& data, int* packedSize) {
    std::vector<std::uint8_t> json = data.convertToJsonBytes();
    std::vector<std::uint8_t> packed;
    const int n = LZPacker::Encode(json.data(), static_cast<int>(json.size()), packed);
    if (n <= 0) return std::nullopt;
    // Only the first n bytes are packed data, whatever the size of the buffer, so only these are
    // scrambled and encoded.
    std::span<std::uint8_t> used(packed.data(), static_cast<std::size_t>(n));
    encryptData(used);
    if (packedSize) *packedSize = n;
    return Base64::encode(std::span<const std::uint8_t>(used));
}

// Changes neither the profile in memory nor the stored settings, so callers can try a text before
// they commit to it. A failure returns nullopt and puts its cause in reason. A success can still
// name fields in unreadFields whose stored type was wrong and which hold their defaults, so
// callers have to look at that list too.
std::optional<PlayerData> GameData::decodeProfileText(const std::string& text, std::string* reason,
                                                      std::vector<std::string>* unreadFields) {
    auto fail = [reason](const std::string& why) -> std::optional<PlayerData> {
        if (reason) *reason = why;
        return std::nullopt;
    };
    if (text.empty()) return fail("the text is empty");
    auto bytes = Base64::decode(text);
    if (!bytes) return fail("the text is not Base64");
    // The format test below reads the second byte, so a shorter text has to be turned away first.
    if (bytes->size() < 2) return fail("the text holds fewer than 2 bytes");
    // Every packed stream has 0x78 second; the scramble table never leaves it there.
    if ((*bytes)[1] != 0x78) decryptData(*bytes);
    std::vector<std::uint8_t> json;
    const int n = LZPacker::Decode(bytes->data(), static_cast<int>(bytes->size()), json);
    // The shortest JSON object, {}, takes two bytes, so a single unpacked byte is as much a
    // failure as none.
    if (n <= 1) return fail("the data does not unpack");
    std::string error;
    auto parsed = PlayerData::parseFromJson(Utf8::fromBytes(std::span<const std::uint8_t>(json.data(), static_cast<std::size_t>(n))), &error,
                                            unreadFields);
    if (!parsed) return fail("the profile does not parse: " + error);
    return parsed;
}

void GameData::finalSavePlayerData() {
    // Cleared before the outcome is known: a profile that fails to pack or write is not tried
    // again on each frame but waits for the next request.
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

// The size and the keys are set only after a save. A load packs nothing, so it has no size to
// report and passes 0, which is then ignored.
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

// Version 0 is set before migrateSaveData, so a new profile goes through the same migration call
// as a loaded one. The result replaces whatever profile was in memory but is not stored here;
// awake, for one, calls savePlayerData afterwards.
void GameData::createPlayerData() {
    PlayerData data;
    data.saveDataVersion = 0;
    _playerData = std::move(data);
    _playerData->migrateSaveData();
    _playerData->PostConstruct();
}

// Writes the text unchanged to a file of its own and returns the path, or nullopt when the write
// fails. It leaves the stored setting alone, so the caller decides what happens to that.
std::optional<std::string> GameData::keepProfileText(const std::string& text) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    std::string base = Application::persistentDataPath() + "/profile-unreadable-" + std::to_string(seconds);
    std::string path = base + ".txt";
    // Two texts kept within the same second must not overwrite each other. For second 100 the
    // names are profile-unreadable-100.txt, then profile-unreadable-100-1.txt, then
    // profile-unreadable-100-2.txt.
    for (int i = 1; Files::exists(path); ++i) path = base + "-" + std::to_string(i) + ".txt";
    std::error_code ec;
    if (!Files::writeText(path, text, &ec)) {
        Debug::logError("GameData: the stored profile could not be kept in " + path + " (" + ec.message() + ")");
        return std::nullopt;
    }
    CrashlyticsHelper::Log("Unreadable profile kept in", path);
    return path;
}

// A failed copy does not hold up the caller, which goes on to make a new profile; the log line
// then just has no path to give.
void GameData::keepUnreadableProfile(const std::string& text, const std::string& reason) {
    if (auto path = keepProfileText(text))
        Debug::logError("GameData: the stored profile cannot be read (" + reason + "); it was kept in " + *path +
                        " and a new profile replaces it");
    else
        Debug::logError("GameData: the stored profile cannot be read (" + reason + "); a new profile replaces it");
}

namespace {
// Joins the names for a log line: coins and gems give "coins, gems". The separator goes before a
// name once out holds something, so none is left over at the end.
std::string fieldList(const std::vector<std::string>& fields) {
    std::string out;
    for (const std::string& f : fields) out += (out.empty() ? "" : ", ") + f;
    return out;
}
} // namespace

// Ends in one of three ways: the stored profile is installed, possibly with defaults in some
// fields; a new profile is created; or the profile in memory stays. The flag chooses between the
// last two when the text cannot be decoded.
void GameData::loadPlayerData(bool createPlayerDataIfLoadFail) {
    const std::string text = PlayerPrefs::getString(profileKey);
    std::string reason;
    std::vector<std::string> unread;
    // Decoding goes into a local, so a failure has not yet touched the profile in memory.
    auto parsed = decodeProfileText(text, &reason, &unread);
    if (parsed && !unread.empty()) {
        // The next save would write the defaults over what these fields held: the text as stored
        // is kept first, and the fields that did convert stay.
        if (auto path = keepProfileText(text))
            Debug::logError("GameData: the stored profile has fields of the wrong type (" + fieldList(unread) +
                            "); they start from their defaults, the rest is kept, and the stored text was kept in " +
                            *path);
        else
            Debug::logError("GameData: the stored profile has fields of the wrong type (" + fieldList(unread) +
                            "); they start from their defaults and the rest is kept");
    }
    if (parsed) {
        _playerData = std::move(parsed);
        _playerData->deserializeFromJson();
        _playerData->migrateSaveData();
        // Each successful load counts as a session, including the one setPlayerDataFromBase64
        // makes. The save that follows covers this count and whatever the migration changed.
        _playerData->sessionCount += 1;
        savePlayerData();
    } else if (createPlayerDataIfLoadFail) {
        // An empty text holds no progress, so no file is made for it.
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

// Returns false, with the local profile untouched, when the text cannot be decoded or has fields
// of the wrong type. This is stricter than loading the local profile, where such fields fall back
// to defaults, because here there is a good profile to lose.
bool GameData::setPlayerDataFromBase64(const std::string& text) {
    std::string reason;
    std::vector<std::string> unread;
    // A trial run whose result is dropped; only the verdict and the list of fields matter. The
    // profile itself is decoded again by loadPlayerData, which also migrates it.
    if (!decodeProfileText(text, &reason, &unread)) {
        Debug::logError("GameData: the downloaded profile was not installed (" + reason + "); the local profile stays");
        return false;
    }
    if (!unread.empty()) {
        // Installing it would replace the local profile with one that lost these fields.
        Debug::logError("GameData: the downloaded profile was not installed: fields of the wrong type (" +
                        fieldList(unread) + "); the local profile stays");
        return false;
    }
    // The text has to be in the settings before loadPlayerData runs, since that is where it reads
    // from.
    PlayerPrefs::setString(profileKey, text);
    if (!PlayerPrefs::save()) Debug::logError("GameData: the downloaded profile could not be written to the stored settings");
    // Passing false means that, should this load fail after all, the profile in memory stays
    // instead of giving way to a new one.
    loadPlayerData(false);
    return true;
}

// Overwrites the stored text as well as the profile in memory. If only memory were reset, the old
// progress would come back at the next start unless a save had happened in between.
void GameData::resetPlayerProgress() {
    if (!PlayerPrefs::getString(profileKey).empty()) {
        PlayerPrefs::setString(profileKey, "");
        if (!PlayerPrefs::save()) Debug::logError("GameData: the cleared profile could not be written to the stored settings");
    }
    createPlayerData();
    Utils::repeatAutoRestore();
}

// Writes the profile twice, as readable XML and in the stored Base64 form, which
// setPlayerDataFromBase64 can take back. The argument is not used: both file names are fixed.
void GameData::dumpProfileToXML(const std::string&) {
    if (!_playerData) {
        Debug::logWarning("GameData: no profile to dump");
        return;
    }
    std::error_code ec;
    const std::string xmlPath = dataFile(kDumpXmlFile);
    // A failure here is only logged, so the Base64 file is still attempted.
    if (!Files::writeText(xmlPath, _playerData->toXml(), &ec))
        Debug::logError("GameData: cannot write " + xmlPath + ": " + ec.message());
    const std::string base64Path = dataFile(kDumpBase64File);
    // Encoded from memory and not copied from the stored setting, so both files show the same
    // state even when a save is still pending.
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

// Level and mute are separate mixer parameters, so switching the sound off and on again brings
// back the level the player had chosen.
void GameData::setSoundOptions(bool sound, bool music) {
    if (_playerData) {
        _playerData->soundEnabled = sound;
        _playerData->musicEnabled = music;
    }
    if (AudioMixer* mixer = AudioMixerRef.get()) {
        mixer->setFloat("SfxVolume", AudioManager::FloatToDb(GetSfxVolume(), 20));
        mixer->setFloat("MsxVolume", AudioManager::FloatToDb(GetMsxVolume(), 30));
        // The mutes follow the arguments and not the profile, so they take effect even while no
        // profile is loaded.
        mixer->setFloat("MuteMsx", AudioManager::FloatToDb(music ? 1.0f : 0.0f, 30));
        mixer->setFloat("MuteSfx", AudioManager::FloatToDb(sound ? 1.0f : 0.0f, 30));
    } else {
        Debug::logWarning("GameData.setSoundOptions: no audio mixer; only the profile changes");
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->settingsChanged();
    savePlayerData();
}

// The macro returns its second argument while there is no profile, so callers need no test of
// their own; sound and music then count as on.
bool GameData::isSoundEnabled() const { HM_PROFILE_READ(_playerData->soundEnabled, true); }
bool GameData::isMusicEnabled() const { HM_PROFILE_READ(_playerData->musicEnabled, true); }

namespace {
// Brings a volume into 0 to 1: 1.4 becomes 1 and -0.2 becomes 0. Values that are not finite have
// to be caught first, because std::clamp only compares, and every comparison with NaN is false, so
// it would hand NaN back unchanged and into the profile.
float clampVolume(float v, const char* what) {
    if (!std::isfinite(v)) {
        Debug::logError(std::string("GameData: the ") + what + " volume is not a number; 0 is stored");
        return 0.0f;
    }
    return std::clamp(v, 0.0f, 1.0f);
}
} // namespace

// Only the profile changes here; setSoundOptions passes the level on to the mixer and calls
// savePlayerData.
void GameData::SetSfxVolume(float v) {
    if (_playerData) _playerData->SfxVolume = clampVolume(v, "effects");
}
void GameData::SetMsxVolume(float v) {
    if (_playerData) _playerData->MsxVolume = clampVolume(v, "music");
}
float GameData::GetSfxVolume() const { HM_PROFILE_READ(_playerData->SfxVolume, 1.0f); }
float GameData::GetMsxVolume() const { HM_PROFILE_READ(_playerData->MsxVolume, 1.0f); }

ControlsType GameData::getControlsType() const { HM_PROFILE_READ(_playerData->controlsType, ControlsType::CONTROLS_TAP); }

void GameData::setControlsType(ControlsType type) {
    if (_playerData) _playerData->controlsType = type;
    savePlayerData();
    // The in-mission action panel lays its buttons out for the scheme; in the menu there is none.
    if (GameObject* panel = GameObject::find("IngameActionPanel")) panel->sendMessage("updateLayout");
}

void GameData::SetPlayerBloodVisible(bool on) {
    if (_playerData) _playerData->PlayerBloodVisible = on;
}
bool GameData::GetPlayerBloodVisible() const { HM_PROFILE_READ(_playerData->PlayerBloodVisible, false); }

bool GameData::allowedNotifications() const { HM_PROFILE_READ(_playerData->allowedNotifications, false); }
void GameData::allowedNotifications(bool on) {
    if (_playerData) _playerData->allowedNotifications = on;
}

void GameData::SetPlayerLanguage(const std::string& id) {
    if (_playerData) _playerData->language = id;
    savePlayerData();
}
std::string GameData::GetPlayerLanguage() const { HM_PROFILE_READ(_playerData->language, std::string()); }

void GameData::swrvePopupsDisabled(bool on) {
    if (_playerData) _playerData->swrvePopupsDisabled = on;
}

bool GameData::GetDoNotAutomaticallyAuthGooglePlay() const {
    HM_PROFILE_READ(_playerData->DoNotAutomaticallyAuthGooglePlay, false);
}
void GameData::SetDoNotAutomaticallyAuthGooglePlay(bool on) {
    if (_playerData) _playerData->DoNotAutomaticallyAuthGooglePlay = on;
}

std::string GameData::getPlayerName() const { HM_PROFILE_READ(_playerData->playerName, std::string()); }

void GameData::setPlayerName(const std::string& name) {
    // An unchanged name stops here, so the back end is not asked for a rename and listeners are
    // not told of a change that did not happen.
    if (!_playerData || _playerData->playerName == name) return;
    CrashlyticsHelper::SetUserName(name);
    _playerData->playerName = name;
    if (QUORManager* backend = QUORManager::Instance()) backend->ChangeName(name);
    // Invoked last, so a listener that calls getPlayerName already gets the new name.
    PlayerNameChanged.invoke(name);
}

std::string GameData::GetPlayerFaceBookID() const { HM_PROFILE_READ(_playerData->playerFaceBookID, std::string()); }
void GameData::SetPlayerFaceBookID(const std::string& id) {
    if (_playerData) _playerData->playerFaceBookID = id;
    savePlayerData();
}

// Ids of 0 or less are ignored, so a failed or missing login does not wipe the last good id.
// GetLastValidQUORAccountID gives 0 while none has been recorded.
void GameData::SetLastQUORAccountID(int id) {
    if (id <= 0 || !_playerData) return;
    _playerData->lastQUORValidAccountId = id;
    CrashlyticsHelper::SetKeyValue("QUOR_Account_ID", id);
}

int GameData::getSessionCount() const { HM_PROFILE_READ(_playerData->sessionCount, 0); }
std::int64_t GameData::GetFirstGameOpenTimestamp() const { HM_PROFILE_READ(_playerData->firstGameOpenTimestamp, 0); }
std::int64_t GameData::GetPlayerTimeDiff() const { HM_PROFILE_READ(_playerData->playerTimeDiff, 0); }
void GameData::SetPlayerTimeDiff(std::int32_t seconds) {
    if (_playerData) _playerData->playerTimeDiff = seconds;
}

// Both versions are turned into numbers before the comparison; as plain text, 1.10.0 would sort
// before 1.9.0. An equal version does not ask for an update.
bool GameData::shouldGameAskForUpdate() const {
    const std::string current = SWRVE::GetResourceAttribute<std::string>("Lifecycle", "CurrentGameVersionAndroid", "0.0.0");
    return Utils::VersionStringToLong(Application::version()) < Utils::VersionStringToLong(current);
}

// Without a profile, consent reads as not given, so nothing that depends on it may start early.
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
// Derived, not stored: with a total of 500 and 120 coins left, 380 were spent. This holds only if
// whatever adds coins raises both fields by the same amount, and the same goes for gems and
// crystals.
int GameData::getSpendCoins() const { HM_PROFILE_READ(_playerData->totalCoins - _playerData->coins, 0); }
int GameData::getSpendGems() const { HM_PROFILE_READ(_playerData->totalGems - _playerData->gems, 0); }
int GameData::getSpendCrystals() const { HM_PROFILE_READ(_playerData->totalCrystals - _playerData->crystals, 0); }
int GameData::getPlayerLevel() const { HM_PROFILE_READ(_playerData->level, 1); }
int GameData::getTotalKillCount() const { HM_PROFILE_READ(_playerData->totalKills, 0); }
int GameData::getTotalDeaths() const { HM_PROFILE_READ(_playerData->totalDeaths, 0); }
int GameData::getStarsCount() const { HM_PROFILE_READ(_playerData->starsCount, 0); }
// The value is an index, so 0 already means that the first level is done; -1 stands for none.
// getStartingSceneName relies on this difference.
int GameData::getHighestCompletedLevel() const { HM_PROFILE_READ(_playerData->highestCompletedLevelIndex, -1); }
int GameData::getPlayerProgressionClaimedLevelNumber() const {
    HM_PROFILE_READ(_playerData->progressionClaimedRankNumber, 1);
}
std::int64_t GameData::getLastIAPTimestamp() const { HM_PROFILE_READ(_playerData->lastIAPTimestamp, 0); }
int GameData::getTotalNumberOfPurchasedIAPS() const { HM_PROFILE_READ(_playerData->totalNumberOfPurchasedIAPS, 0); }

// These five flags alone decide; the later ones, such as live events or the trophy room, do not
// count. completeTutorialWithoutUltraBossAnimation sets the same five, so a flag added here has to
// be added there too, or skipping the tutorial would leave it unfinished.
bool GameData::isTutorialCompleted() const {
    if (!_playerData) return false;
    const PlayerData& p = *_playerData;
    return p.tutorialAbilityUpgradeCompleted && p.tutorialGearUpgradeCompleted && p.tutorialFirstGameplayCompleted &&
           p.tutorialMedkitGameplayCompleted && p.tutorialDailyRewardsCompleted;
}

// ---------------------------------------------------------------------------------------------
// Shop, offer and purchase records

namespace {
// Getters that return a reference need something that outlives the call when there is no profile.
// The type has to match the profile's list exactly: with another type the conditional in the macro
// would build a temporary, and the returned reference would dangle.
const std::vector<std::string> kNoTexts;
const std::vector<float> kNoPrices;
} // namespace

// Each use defines a getter and a setter of the same name, told apart by the argument. The setter
// changes the profile in memory without calling savePlayerData, and the value is dropped while
// there is no profile.
#define HM_PROFILE_PROPERTY(Type, Name, field, fallback)                      \
    Type GameData::Name() const { HM_PROFILE_READ(_playerData->field, fallback); } \
    void GameData::Name(const Type& value) {                                    \
        if (_playerData) _playerData->field = value;                            \
    }
// The second argument names the method and the third the profile field. They are given separately
// because some differ: SpecialOfferName, for example, reads and writes lastSpecialOfferName.
HM_PROFILE_PROPERTY(std::int64_t, ShopTokenTimestamp, shopTokenTimestamp, 0)
HM_PROFILE_PROPERTY(std::vector<std::string>, ShopAvailableTokens, shopAvailableTokens, std::vector<std::string>())
HM_PROFILE_PROPERTY(std::int64_t, ShopFreeCoinsClaimTimestamp, shopFreeCoinsClaimTimestamp, 0)
HM_PROFILE_PROPERTY(std::int64_t, ShopFreeGemsClaimTimestamp, shopFreeGemsClaimTimestamp, 0)
HM_PROFILE_PROPERTY(std::int64_t, ShopRewardedVideoCoinsTimestamp, shopRewardedVideoCoinsTimestamp, 0)
HM_PROFILE_PROPERTY(std::int64_t, ShopRewardedVideoGemsTimestamp, shopRewardedVideoGemsTimestamp, 0)
HM_PROFILE_PROPERTY(std::int32_t, ShopFreeCoinsClaimedCount, shopFreeCoinsClaimedCount, 0)
HM_PROFILE_PROPERTY(std::int32_t, ShopFreeGemsClaimedCount, shopFreeGemsClaimedCount, 0)
HM_PROFILE_PROPERTY(std::int64_t, SpecialOfferTimestamp, specialOfferTimestamp, 0)
HM_PROFILE_PROPERTY(std::int64_t, SpecialOfferNotificationTimestamp, specialOfferNotificationTimestamp, 0)
HM_PROFILE_PROPERTY(std::string, SpecialOfferName, lastSpecialOfferName, std::string())
HM_PROFILE_PROPERTY(std::string, SpecialOfferIdSuffix, lastSpecialOfferIdSuffix, std::string())
HM_PROFILE_PROPERTY(std::vector<std::string>, SpecialOfferItems, lastSpecialOfferItems, std::vector<std::string>())
HM_PROFILE_PROPERTY(std::int64_t, CustomOfferTimestamp, customOfferTimestamp, 0)
HM_PROFILE_PROPERTY(std::int64_t, CustomOfferNotificationTimestamp, customOfferNotificationTimestamp, 0)
HM_PROFILE_PROPERTY(std::int32_t, DisplayedCustomOfferIndex, displayedCustomOfferIndex, 0)
HM_PROFILE_PROPERTY(std::string, CurrentOfferName, currentOfferName, std::string())
HM_PROFILE_PROPERTY(std::vector<std::string>, CurrentOfferItems, currentOfferItems, std::vector<std::string>())
HM_PROFILE_PROPERTY(std::int64_t, AchievementOfferTimestamp, achievementOfferTimestamp, 0)
HM_PROFILE_PROPERTY(std::vector<std::string>, AchievementOffersToShow, achievementOffersToShow, std::vector<std::string>())
HM_PROFILE_PROPERTY(std::string, CurrentlyDisplayedAchievementOffer, currentlyDisplayedAchievementOffer, std::string())
HM_PROFILE_PROPERTY(std::string, SavedCardsBundleOfferIdSuffix, savedCardsBundleOfferIdSuffix, std::string())
HM_PROFILE_PROPERTY(std::string, SavedCardsBundleOfferName, savedCardsBundleOfferName, std::string())
HM_PROFILE_PROPERTY(std::vector<std::string>, SavedCardsBundleOfferCards, savedCardsBundleOfferCards, std::vector<std::string>())
HM_PROFILE_PROPERTY(std::string, LastDisplayedCardsBundleOffer, lastDisplayedCardsBundleOffer, std::string())
HM_PROFILE_PROPERTY(bool, SawWelcomeOfferPopup1, SawWelcomeOfferPopup1, false)
HM_PROFILE_PROPERTY(bool, SawWelcomeOfferPopup3, SawWelcomeOfferPopup3, false)
HM_PROFILE_PROPERTY(bool, BaseBuildingUpgradeOffer1IsAvailable, BaseBuildingUpgradeOffer1IsAvailable, false)
HM_PROFILE_PROPERTY(bool, SawBaseBuildingUpgradeOffer1, SawBaseBuildingUpgradeOffer1, false)
HM_PROFILE_PROPERTY(bool, SawRateUsPopup, SawRateUsPopup, false)
HM_PROFILE_PROPERTY(bool, tutorialFirstGameplayCompleted, tutorialFirstGameplayCompleted, false)
HM_PROFILE_PROPERTY(bool, tutorialAbilityUpgradeCompleted, tutorialAbilityUpgradeCompleted, false)
HM_PROFILE_PROPERTY(bool, tutorialGearUpgradeCompleted, tutorialGearUpgradeCompleted, false)
HM_PROFILE_PROPERTY(bool, tutorialMedkitGameplayCompleted, tutorialMedkitGameplayCompleted, false)
HM_PROFILE_PROPERTY(bool, tutorialDailyRewardsCompleted, tutorialDailyRewardsCompleted, false)
HM_PROFILE_PROPERTY(bool, tutorialMinefieldEquipCompleted, tutorialMinefieldEquipCompleted, false)
HM_PROFILE_PROPERTY(bool, tutorialLiveEventsCompleted, tutorialLiveEventsCompleted, false)
HM_PROFILE_PROPERTY(bool, tutorialLiveEventsPart1Completed, tutorialLiveEventsPart1Completed, false)
HM_PROFILE_PROPERTY(bool, tutorialLiveEventsPart2Completed, tutorialLiveEventsPart2Completed, false)
HM_PROFILE_PROPERTY(bool, tutorialTrophyRoomCompleted, tutorialTrophyRoomCompleted, false)
HM_PROFILE_PROPERTY(bool, tutorialChestOpeningCompleted, tutorialChestOpeningCompleted, false)
HM_PROFILE_PROPERTY(bool, tutorialRankAchievedCompleted, tutorialRankAchievedCompleted, false)
#undef HM_PROFILE_PROPERTY

int GameData::GetBoughtCardsCount() const { HM_PROFILE_READ(_playerData->BoughtCardsCount, 0); }
void GameData::SetBoughtCardsCount(int count) {
    if (_playerData) _playerData->BoughtCardsCount = count;
}
void GameData::AddBoughtCardsCount(int count) {
    if (_playerData) _playerData->BoughtCardsCount += count;
}

std::int32_t GameData::DisplayedSpecialOffer_AveragePurchaseCostCents() const {
    HM_PROFILE_READ(_playerData->DisplayedSpecialOffer_AveragePurchaseCostCents, 0);
}
std::int32_t GameData::DisplayedSpecialOffer_RandomOffer() const {
    HM_PROFILE_READ(_playerData->DisplaySpecialOffer_RandomOffer, 0);
}

// The two values describe one displayed offer, so they are set together and go into the same save;
// a restart then cannot pair the cost of one offer with the random pick of another.
void GameData::SaveDisplayedSpecialOffer(int averagePurchaseCostCents, int randomOffer) {
    if (_playerData) {
        _playerData->DisplayedSpecialOffer_AveragePurchaseCostCents = averagePurchaseCostCents;
        _playerData->DisplaySpecialOffer_RandomOffer = randomOffer;
    }
    savePlayerData();
}

const std::vector<std::string>& GameData::GetSeenSpecialOfferIds() const {
    HM_PROFILE_READ(_playerData->seenSpecialOfferIds, kNoTexts);
}
void GameData::AddSeenSpecialOfferId(const std::string& specialOfferIdSuffix) {
    if (_playerData) PlayerData::addUnique(_playerData->seenSpecialOfferIds, specialOfferIdSuffix);
}

// Queues an offer for the achievement unless it is already waiting, on display or seen, so
// registering the same achievement again does not bring its offer back. The entry stays in memory
// until something saves the profile.
void GameData::RegisterAchievementForOffer(const std::string& achievementName) {
    if (!_playerData) return;
    PlayerData& p = *_playerData;
    auto contains = [](const std::vector<std::string>& list, const std::string& v) {
        return std::find(list.begin(), list.end(), v) != list.end();
    };
    if (contains(p.seenOfferPopups, achievementName) || contains(p.achievementOffersToShow, achievementName) ||
        p.currentlyDisplayedAchievementOffer == achievementName)
        return;
    p.achievementOffersToShow.push_back(achievementName);
}

const std::vector<std::string>& GameData::GetSeenOfferPopups() const {
    HM_PROFILE_READ(_playerData->seenOfferPopups, kNoTexts);
}
void GameData::AddSeenOfferPopup(const std::string& offerPopupIdSuffix) {
    if (_playerData) PlayerData::addUnique(_playerData->seenOfferPopups, offerPopupIdSuffix);
}

void GameData::SetTrophyOfferShownAmount(int amount) {
    if (_playerData) _playerData->TrophyOfferShownAmount = amount;
}
int GameData::GetTrophyOfferShownAmount() const { HM_PROFILE_READ(_playerData->TrophyOfferShownAmount, 0); }
void GameData::SetTrophy2OfferShownAmount(int amount) {
    if (_playerData) _playerData->TrophyOffer2ShownAmount = amount;
}
int GameData::GetTrophy2OfferShownAmount() const { HM_PROFILE_READ(_playerData->TrophyOffer2ShownAmount, 0); }
int GameData::GetMenuEntrancesCounterOffer1() const { HM_PROFILE_READ(_playerData->MenuEntrancesCounterOffer1, 0); }
void GameData::SetMenuEntrancesCounterOffer1(int amount) {
    if (_playerData) _playerData->MenuEntrancesCounterOffer1 = amount;
}
int GameData::GetMenuEntrancesCounterOffer2() const { HM_PROFILE_READ(_playerData->MenuEntrancesCounterOffer2, 0); }
void GameData::SetMenuEntrancesCounterOffer2(int amount) {
    if (_playerData) _playerData->MenuEntrancesCounterOffer2 = amount;
}

// Ids and prices are parallel lists: the price at a position belongs to the id at the same
// position, so both have to grow together. An id that is already listed adds nothing, so a
// purchase that is verified twice counts once and keeps its first price.
void GameData::AddVerifiedPurchase(const std::string& purchaseId, float purchaseDollarsPrice) {
    if (_playerData) {
        PlayerData& p = *_playerData;
        if (std::find(p.verifiedPurchasesIds.begin(), p.verifiedPurchasesIds.end(), purchaseId) ==
            p.verifiedPurchasesIds.end()) {
            p.verifiedPurchasesIds.push_back(purchaseId);
            p.verifiedPurchasesDollarPrices.push_back(purchaseDollarsPrice);
        }
    }
    savePlayerData();
}

const std::vector<std::string>& GameData::GetVerifiedPurchasesIds() const {
    HM_PROFILE_READ(_playerData->verifiedPurchasesIds, kNoTexts);
}
const std::vector<float>& GameData::GetVerifiedPurchasesDollarsPrices() const {
    HM_PROFILE_READ(_playerData->verifiedPurchasesDollarPrices, kNoPrices);
}

// Unlike AddVerifiedPurchase, this does not look for the id first, so an id restored twice is
// listed twice.
void GameData::AddRestoredPurchase(const std::string& restoredId) {
    if (_playerData) _playerData->restoredPurchasesIds.push_back(restoredId);
    savePlayerData();
}
const std::vector<std::string>& GameData::GetRestoredPurchasesIds() const {
    HM_PROFILE_READ(_playerData->restoredPurchasesIds, kNoTexts);
}

// A restore asks for a new offer of both kinds. Each kind has its own flag and
// TurnOffNewOfferForRestore clears just one, so making the custom offer does not use up the
// request for the special one.
void GameData::TurnOnNewOfferForRestore() {
    if (_playerData) {
        _playerData->shouldRestoreGenerateNewCustomOffer = true;
        _playerData->shouldRestoreGenerateNewSpecialOffer = true;
    }
    savePlayerData();
}

void GameData::TurnOffNewOfferForRestore(bool fromCustomOffer) {
    if (_playerData) {
        if (fromCustomOffer) _playerData->shouldRestoreGenerateNewCustomOffer = false;
        else _playerData->shouldRestoreGenerateNewSpecialOffer = false;
    }
    savePlayerData();
}

bool GameData::ShouldMakeNewCustomOfferForRestore() const {
    HM_PROFILE_READ(_playerData->shouldRestoreGenerateNewCustomOffer, false);
}
bool GameData::ShouldMakeNewSpecialOfferForRestore() const {
    HM_PROFILE_READ(_playerData->shouldRestoreGenerateNewSpecialOffer, false);
}
bool GameData::wasVerifiedTrialSubscription() const { HM_PROFILE_READ(_playerData->verifiedTrialSubscription, false); }
void GameData::setVerifiedTrialSubscription() {
    if (_playerData) _playerData->verifiedTrialSubscription = true;
}
// Like the purchase times and the dollar total below, this changes memory only; the figures reach
// the stored settings with the next save.
void GameData::increaseTotalNumberOfPurchasedIAPS() {
    if (_playerData) _playerData->totalNumberOfPurchasedIAPS += 1;
}
std::int64_t GameData::getFirstIAPTimestamp() const { HM_PROFILE_READ(_playerData->firstIAPTimestamp, 0); }
void GameData::setFirstIAPTimestamp(std::int64_t timestamp) {
    if (_playerData) _playerData->firstIAPTimestamp = timestamp;
}
void GameData::setLastIAPTimestamp(std::int64_t timestamp) {
    if (_playerData) _playerData->lastIAPTimestamp = timestamp;
}
float GameData::getTotalUSDSpent() const { HM_PROFILE_READ(_playerData->totalUSDSpent, 0.0f); }
void GameData::setTotalUSDSpent(float totalUSDSpent) {
    if (_playerData) _playerData->totalUSDSpent = totalUSDSpent;
}

// Returns a copy, so a change made to it has no effect until it is passed to SetSubscriptionData.
SubscriptionData GameData::GetClaimSubscriptionData() const { HM_PROFILE_READ(_playerData->subscriptionData, SubscriptionData()); }
void GameData::SetSubscriptionData(const SubscriptionData& newSubscriptionData) {
    if (_playerData) _playerData->subscriptionData = newSubscriptionData;
}
void GameData::setPreregistartionRewardPending(bool pending) {
    if (_playerData) _playerData->pendingRewardForPreregistration = pending;
}
bool GameData::getPreregistrationRewardPending() const {
    HM_PROFILE_READ(_playerData->pendingRewardForPreregistration, false);
}
bool GameData::getBaseUnlockedNotificationSeen() const {
    HM_PROFILE_READ(_playerData->baseUnlockedNotificationSeen, false);
}
void GameData::setBaseUnlockedNotificationSeen(bool seen) {
    if (_playerData) _playerData->baseUnlockedNotificationSeen = seen;
}
bool GameData::getShouldShowGalaxyResetPopup() const { HM_PROFILE_READ(_playerData->shouldShowGalaxyResetPopup, false); }
void GameData::setShouldShowGalaxyResetPopup(bool value) {
    if (_playerData) _playerData->shouldShowGalaxyResetPopup = value;
}

#undef HM_PROFILE_READ

// ---------------------------------------------------------------------------------------------
// The global volume fades

void GameData::stopGlobalVolumeFade() {
    // Both fades move the same mixer parameter. If an old one kept running beside a new one, they
    // would pull the volume in opposite directions, so each fade starts by calling this.
    if (_globalVolumeFade) stopCoroutine(_globalVolumeFade);
    // The handle is emptied so that a later call does not try to stop the same routine again.
    _globalVolumeFade = {};
}

void GameData::FadeOutGlobalVolume() {
    // Comes before the flag is tested, so a running fade stops even when no new one may start.
    stopGlobalVolumeFade();
    if (GlobalFadeOutVolumeDisabled) return;
    if (!AudioMixerRef) {
        Debug::logWarning("GameData.FadeOutGlobalVolume: no audio mixer to fade");
        return;
    }
    _globalVolumeFade = startCoroutine(fadeOutGlobalVolumeRoutine());
}

void GameData::FadeInGlobalVolume() {
    stopGlobalVolumeFade();
    if (AudioMixerRef) _globalVolumeFade = startCoroutine(fadeInGlobalVolumeRoutine());
    else Debug::logWarning("GameData.FadeInGlobalVolume: no audio mixer to fade");
    // Fading in also lifts the ban on fading out, so the flag holds only until the next fade-in.
    // This happens even when there is no mixer to fade.
    GlobalFadeOutVolumeDisabled = false;
}

// Lowers the level by 5 dB every 0.05 s of real time: from 0 dB the twelfth step reaches -60, and
// the routine ends after about 0.6 s. It starts from the mixer's present level, so a fade that
// takes over from another one does not jump.
Coroutine GameData::fadeOutGlobalVolumeRoutine() {
    float value = 0;
    AudioMixer* mixer = AudioMixerRef.get();
    // Without a mixer or without this parameter there is no level to start from, so the routine
    // ends and changes nothing.
    if (!mixer || !mixer->getFloat("GlobalVolume", value)) co_return;
    while (value > -60.0f) {
        value -= 5.0f;
        // Fetched again for each step, because the mixer may have been destroyed while the routine
        // was waiting and the old pointer would then dangle.
        mixer = AudioMixerRef.get();
        if (!mixer) co_return;
        mixer->setFloat("GlobalVolume", value);
        co_await waitForSecondsRealtime(0.05f);
    }
}

Coroutine GameData::fadeInGlobalVolumeRoutine() {
    float value = 0;
    AudioMixer* mixer = AudioMixerRef.get();
    if (!mixer || !mixer->getFloat("GlobalVolume", value)) co_return;
    while (value < DefaultAudioMixerGlobalVolume) {
        value += 20.0f;
        mixer = AudioMixerRef.get();
        if (!mixer) co_return;
        // The steps of 20 dB can overshoot, so the target caps them. With a target of 0 dB, a
        // start at -50 gives -30, then -10, and the third step would give 10 but sets 0. The
        // uncapped value still ends the loop.
        mixer->setFloat("GlobalVolume", std::min(value, DefaultAudioMixerGlobalVolume));
        co_await waitForSecondsRealtime(0.1f);
    }
}

// ---------------------------------------------------------------------------------------------
// The back key, the window stack and the scene entries

void GameData::disableAndroidBackButton() {
    static const Callback<> swallowBackKey = [] {};
    // An action that does nothing is not the same as no action: executeAndroidBackButtonAction
    // finds something to run and returns true, so the key counts as handled. An empty callback
    // would make it return false.
    _androidBackButtonAction = swallowBackKey;
}

// Tells the caller whether an action was set, not what it did; false leaves the key for the caller
// to deal with.
bool GameData::executeAndroidBackButtonAction() {
    if (!_androidBackButtonAction) return false;
    // A copy: the action may replace itself while it runs.
    Callback<> action = _androidBackButtonAction;
    action();
    return true;
}

// Drops whatever was stacked before, so the given screen becomes the only entry and later pushes
// and pops work on top of it.
void GameData::setRootWindowOnStack(GameObject* screen) {
    currentWindowStack.clear();
    currentWindowStack.emplace_back(screen);
}

void GameData::pushWindowOnStack(GameObject* screen) { currentWindowStack.emplace_back(screen); }

void GameData::popLastWindowFromStack() {
    // Calling pop_back on an empty vector is undefined behaviour, so one pop too many is simply
    // ignored.
    if (!currentWindowStack.empty()) currentWindowStack.pop_back();
}

void GameData::exitToMenu() {
    // Set before the scene change is requested, so code in the menu finds the cancelled state in
    // the session data.
    _sessionData.levelReturnState = LevelEndState::STATE_CANCELLED;
    goToScene("MainMenu");
}

std::string GameData::getStartingSceneName() const {
    // The || binds tighter than the conditional, so either test alone leads to the menu. A player
    // with level 0 completed goes there even if tutorial flags are missing; only someone with
    // neither starts in the game scene.
    return getHighestCompletedLevel() >= 0 || isTutorialCompleted() ? "MainMenu" : "Game";
}

// Sets up the run, the gear and the skills before it asks for the scene, so that the mission finds
// them in place. A missing campaign is logged but does not stop the rest.
void GameData::startFirstLevel() {
    if (const GalaxyCampaign* campaign = getCampaign()) setSessionDataForLevel(0, campaign->GetFirstMission());
    else Debug::logError("GameData.startFirstLevel: no campaign; the first mission has no run set-up");
    setActiveSkill(0, EquipmentIds::GRENADE);
    setActiveSkill(1, EquipmentIds::TURRET);
    // A name without a matching id is passed over. HealthPack becomes a bought skill here but gets
    // no slot; completeTutorialWithoutUltraBossAnimation is what puts it into slot 2.
    for (const char* skill : {"CharacterAssaultRifle", "Grenade", "HealthPack", "Turret"})
        if (auto id = getSkillIdForAsset(skill)) AddBoughtSkillId(*id);
    savePlayerData();
    goToScene("Game");
}

// Skills: GameDataSkills.cpp

// ---------------------------------------------------------------------------------------------
// Developer operations

void GameData::completeTutorialWithoutUltraBossAnimation() {
    // Sets the flags that isTutorialCompleted asks for, fills all three slots and adds the skills
    // of that gear. It neither invokes TutorialCompleted nor changes the scene; the two callers
    // below each add what they need.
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

void GameData::completeTutorial() {
    TWAppsFlyer::AppsFlyerIntegration::TrackEvent("af_tutorial_completion");
    completeTutorialWithoutUltraBossAnimation();
    // Invoked last, so listeners find the flags, slots and skills already set.
    TutorialCompleted.invoke();
}

void GameData::completeTutorialWithReload() {
    if (!_playerData) return;
    // These two are set before the shared routine because that one calls savePlayerData, so a
    // single save covers them as well.
    _playerData->allowedNotifications = true;
    _playerData->tutorialTrophyRoomCompleted = true;
    completeTutorialWithoutUltraBossAnimation();
    goToScene("MainMenu");
}

void GameData::ClearMissionProgress() {
    if (_playerData) _playerData->ClearMissionProgress();
}

// FinishMission: GameDataProgress.cpp

void GameData::ResetHunterPoints() {
    if (!_playerData) return;
    // The points and the goal index go back together; an index left from before would point at a
    // goal that zero points have not reached.
    _playerData->hunterPoints = 0;
    _playerData->currentHunterGoalIndex = 0;
}

} // namespace hm::game

namespace hm::game {

// The scene changes requested in these methods go through here. Without a transition manager the
// current scene stays and only a warning is logged, while changes the caller has already made,
// such as the cancelled state set by exitToMenu, remain.
void GameData::goToScene(const std::string& sceneName) {
    if (TransitionManager* transitions = TransitionManager::Instance()) transitions->transitionTo(sceneName);
    else Debug::logWarning("GameData: no transition manager to go to " + sceneName + " with");
}

} // namespace hm::game
