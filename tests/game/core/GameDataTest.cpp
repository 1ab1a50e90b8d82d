/*
 * Checks how GameData loads, saves, replaces and resets the player profile, and what it leaves in
 * the crash keys and console commands. A profile travels as JSON that is packed, scrambled and
 * turned into Base64 text, stored in PlayerPrefs under one key. Tests put such text there before a
 * hub is made, or change the hub's profile and step a frame so that the pending save is written.
 * They then decode the stored text, count writes through the crash reporter's file, or look for
 * copies of unreadable profiles in the data folder. Where a test makes a second hub to read the
 * profile, the first must be destroyed beforehand.
 */
#include <gtest/gtest.h>

#include <limits>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Base64.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "game/core/GameData.h"
#include "game/core/LZPacker.h"
#include "game/core/ProfileScramble.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "platform/crash/CrashReporter.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {

// Failures show the profile as its save text rather than as raw bytes.
inline void PrintTo(const PlayerData& p, std::ostream* os) { *os << p.convertToJson(); }

namespace {

// Calls savePlayerData a number of times inside one frame's update.
class SaveCaller : public Behaviour {
    HM_COMPONENT(SaveCaller)
public:
    // A test sets this for the next update only.
    int callsPerFrame = 0;
    void update() override {
        for (int i = 0; i < callsPerFrame; ++i) GameData::Instance()->savePlayerData();
        // Back to zero, so that the frames after the burst are quiet and any further write would
        // be one too many.
        callsPerFrame = 0;
    }
};

class GameDataTest : public test::EngineFixture {
protected:
    // The crash reporter is reset for each test because writesSoFar() counts lines in its file.
    // Lines left by an earlier test would spoil exact counts, such as the single write expected
    // from a new install.
    void SetUp() override {
        EngineFixture::SetUp();
        platform::CrashReporter::resetForTests();
    }

    // The object is inactive while the component is added, so DEBUG_ResetEverySession is already
    // set when activation starts the hub and it decides between loading and making a profile. Set
    // after that, the flag would come too late. The profile is ready when this returns, without a
    // frame.
    GameData* makeGameData(bool resetEverySession = false) {
        GameObject* go = GameObject::create("GameData");
        go->setActive(false);
        auto* gd = go->addComponent<GameData>();
        gd->DEBUG_ResetEverySession = resetEverySession;
        go->setActive(true);
        return gd;
    }

    // Does nothing when there is no hub. The destruction is immediate because a hub made while
    // another is still the instance destroys itself, so a delayed one would break a makeGameData()
    // call in the same frame.
    void destroyGameData() {
        if (GameData* gd = GameData::Instance()) destroyImmediate(gd->gameObject());
    }

    // Writes: each one sets the crash key "Profile_Size" once.
    int writesSoFar() {
        // Reads the reporter's file and not its current key value, since a key set twice still has
        // one value while the file keeps a line for each time. No file yet means no writes.
        auto text = Files::readText(platform::CrashReporter::filePath());
        if (!text) return 0;
        int n = 0;
        for (const auto& line : Strings::split(*text, '\n'))
            if (Strings::startsWith(line, "key: Profile_Size=")) ++n;
        return n;
    }

    // Empty when no profile text is stored.
    static std::string storedText() { return PlayerPrefs::getString(GameData::profileKey); }

    // Builds stored text by hand from any JSON, even broken JSON that the hub itself would not
    // write. The order matters: pack, then scramble, then Base64, which reading undoes from the
    // other end. With scramble false the middle step is left out.
    static std::string packedText(const std::string& json, bool scramble) {
        std::vector<std::uint8_t> bytes(json.begin(), json.end());
        std::vector<std::uint8_t> packed;
        int n = LZPacker::Encode(bytes.data(), static_cast<int>(bytes.size()), packed);
        // Encode returns the packed length. Cutting the buffer to it keeps spare bytes out of the
        // scrambling and the Base64 text.
        packed.resize(static_cast<std::size_t>(n));
        if (scramble) ProfileScramble::scramble(packed);
        return Base64::encode(std::span<const std::uint8_t>(packed));
    }

    // Finds the copies by a part of their file name, so the rest of the name does not matter to
    // the tests.
    std::vector<std::string> unreadableCopies() {
        std::vector<std::string> out;
        for (const auto& f : Files::listFiles(dataDir.string()))
            if (Strings::contains(f, "profile-unreadable-")) out.push_back(f);
        return out;
    }
};

// Making the hub fills the profile in memory but stores nothing yet; the first frame does the one
// write.
TEST_F(GameDataTest, ANewInstallMakesANewProfileAndWritesItAtTheEndOfTheFirstFrame) {
    GameData* gd = makeGameData();
    ASSERT_EQ(GameData::Instance(), gd);
    ASSERT_NE(gd->getPlayerData(), nullptr);
    EXPECT_EQ(gd->getPlayerData()->saveDataVersion, 2);
    EXPECT_EQ(gd->getPlayerData()->sessionCount, 0);
    EXPECT_TRUE(storedText().empty());
    stepFrames(1);
    EXPECT_FALSE(storedText().empty());
    EXPECT_EQ(writesSoFar(), 1);
    auto decoded = GameData::decodeProfileText(storedText());
    ASSERT_TRUE(decoded);
    decoded->deserializeFromJson();
    // The one record absent in memory is written as a default record and so reads back present.
    ASSERT_TRUE(decoded->tournamentMapLayout.has_value());
    // Removed again so that the whole profiles can be compared. Left in, this record alone would
    // make them unequal.
    decoded->tournamentMapLayout.reset();
    EXPECT_EQ(*decoded, *gd->getPlayerData());
}

// Ten requests in one update cost one write, because savePlayerData only marks the profile and the
// write comes later in the frame.
TEST_F(GameDataTest, ManySaveRequestsInOneFrameGiveOneWriteAndAQuietFrameNone) {
    makeGameData();
    stepFrames(1);
    auto* caller = GameObject::create("Caller")->addComponent<SaveCaller>();
    // Lets the new component settle and any earlier request go out before the writes are counted.
    stepFrames(1);
    const int before = writesSoFar();
    caller->callsPerFrame = 10;
    stepFrames(1);
    EXPECT_EQ(writesSoFar(), before + 1);
    stepFrames(3);
    EXPECT_EQ(writesSoFar(), before + 1);
}

// The values cover a plain number, a list of tokens, a map keyed by enemy and a league entry, so
// different kinds of field go through the text and back.
TEST_F(GameDataTest, ARestartReadsTheSameProfileBack) {
    GameData* gd = makeGameData();
    PlayerData& p = *gd->getPlayerData();
    p.coins = 4321;
    p.tokens = {{"GRENADE", 3}};
    p.killCounts = {{EnemyIds::ENEMY_ZOMBIE_TOXIC, 12}};
    p.currentLeagues.set("HORDE", 2);
    gd->savePlayerData();
    stepFrames(1);
    // Copied after the frame, because destroying the hub takes its profile away and the comparison
    // needs what was written.
    PlayerData written = *gd->getPlayerData();

    destroyGameData();
    // Makes the second hub depend on what was really stored and not on settings still held in
    // memory.
    PlayerPrefs::reload();
    GameData* again = makeGameData();
    ASSERT_NE(again, nullptr);
    PlayerData read = *again->getPlayerData();
    // Loading counts a new session and may move the login time forward. Both are checked here,
    // then set back to the written values, so that the full comparison covers the remaining
    // fields.
    EXPECT_EQ(read.sessionCount, written.sessionCount + 1);
    EXPECT_GE(read.lastLoginTimestamp, written.lastLoginTimestamp);
    read.sessionCount = written.sessionCount;
    read.lastLoginTimestamp = written.lastLoginTimestamp;
    // The only absent record in memory comes back present after a save.
    ASSERT_TRUE(read.tournamentMapLayout.has_value());
    read.tournamentMapLayout.reset();
    EXPECT_EQ(read, written);
    EXPECT_TRUE(again->isSavePending()) << "a load writes the migrated profile back";
}

// Reading has to accept both forms. The second half stores a profile packed without scrambling and
// expects its values to load with no copy put aside as unreadable.
TEST_F(GameDataTest, TheStoredTextIsScrambledAndAnUnscrambledOneStillReads) {
    makeGameData();
    stepFrames(1);
    auto bytes = Base64::decode(storedText());
    // The size check also covers the access to the second byte below.
    ASSERT_TRUE(bytes && bytes->size() > 2);
    EXPECT_NE((*bytes)[1], 0x78);

    destroyGameData();
    PlayerPrefs::setString(GameData::profileKey, packedText(R"({"saveDataVersion":2,"coins":55,"playerName":"Ann"})", false));
    GameData* gd = makeGameData();
    EXPECT_EQ(gd->getPlayerData()->coins, 55);
    EXPECT_EQ(gd->getPlayerData()->playerName, "Ann");
    EXPECT_TRUE(unreadableCopies().empty());
}

// The text returned is the one stored before coins became 999, so the caller gets the new value
// only after the next write. The call itself asks for that write, although nobody called
// savePlayerData.
TEST_F(GameDataTest, GetPlayerDataAsBase64GivesTheLastWrittenTextAndCausesAWrite) {
    GameData* gd = makeGameData();
    stepFrames(1);
    const std::string lastWritten = storedText();
    gd->getPlayerData()->coins = 999;
    const int before = writesSoFar();
    EXPECT_EQ(gd->getPlayerDataAsBase64(), lastWritten);
    stepFrames(1);
    EXPECT_EQ(writesSoFar(), before + 1);
    EXPECT_NE(storedText(), lastWritten);
    auto decoded = GameData::decodeProfileText(storedText());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->coins, 999);
}

// The download takes effect in memory at once, while the stored text follows with the next frame's
// save. The remote profile starts as a copy of the local one, so the changed coins and name show
// which of the two is in place.
TEST_F(GameDataTest, ADownloadedProfileReplacesTheLocalOneAndIsWrittenBackRepacked) {
    GameData* gd = makeGameData();
    stepFrames(1);
    PlayerData remote = *gd->getPlayerData();
    remote.coins = 31337;
    remote.playerName = "Remote";
    const std::string download = *GameData::encodeProfileText(remote);
    ASSERT_TRUE(gd->setPlayerDataFromBase64(download));
    EXPECT_EQ(gd->getPlayerData()->coins, 31337);
    EXPECT_EQ(gd->getPlayerData()->playerName, "Remote");
    EXPECT_TRUE(gd->isSavePending());
    stepFrames(1);
    auto decoded = GameData::decodeProfileText(storedText());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->playerName, "Remote");
}

// Saved first with 12 coins, so the stored and the in-memory profile agree and an accidental reset
// to a new profile would be noticed.
TEST_F(GameDataTest, ABadDownloadChangesNeitherTheStoredNorTheInMemoryProfile) {
    GameData* gd = makeGameData();
    gd->getPlayerData()->coins = 12;
    gd->savePlayerData();
    stepFrames(1);
    const std::string stored = storedText();
    const PlayerData inMemory = *gd->getPlayerData();
    // The texts fail at different stages: empty, not Base64, too few or meaningless bytes, then
    // properly packed text whose JSON is cut off or is an array instead of an object. The six-byte
    // string needs its explicit length, because it holds zero bytes and would otherwise end after
    // the third character.
    const std::vector<std::string> bad = {
        "",
        "this is not base64!",
        Base64::encode(std::string("\x89")),
        Base64::encode(std::string("\x89\x78\x05\x00\x00\x7f", 6)),
        packedText("{\"coins\":", true),
        packedText("[1,2,3]", true),
    };
    for (const auto& text : bad) {
        // Cleared each time, so that the error found belongs to this text and not to the one
        // before.
        log->clear();
        EXPECT_FALSE(gd->setPlayerDataFromBase64(text)) << text;
        EXPECT_TRUE(log->containsError("downloaded profile was not installed")) << text;
        EXPECT_EQ(storedText(), stored);
        EXPECT_EQ(*gd->getPlayerData(), inMemory);
    }
}

// The text must be stored before the hub is made, since loading happens as the hub starts. The hub
// then runs on a new profile with 0 coins; even the 5 in the cut-off JSON is not picked out.
TEST_F(GameDataTest, AnUnreadableStoredProfileIsKeptBeforeANewOneReplacesIt) {
    const std::vector<std::string> unreadable = {"garbage that is no base64", Base64::encode(std::string("\x01\x02\x03\x04\x05\x06")),
                                                 packedText("{\"coins\": 5", true)};
    for (const auto& text : unreadable) {
        // Removes the copy from the previous round, so that exactly one is expected each time.
        for (const auto& f : unreadableCopies()) std::filesystem::remove(f);
        PlayerPrefs::setString(GameData::profileKey, text);
        log->clear();
        GameData* gd = makeGameData();
        ASSERT_NE(gd->getPlayerData(), nullptr);
        EXPECT_EQ(gd->getPlayerData()->coins, 0);
        EXPECT_TRUE(log->containsError("cannot be read")) << text;
        auto copies = unreadableCopies();
        ASSERT_EQ(copies.size(), 1u) << text;
        EXPECT_EQ(Files::readText(copies[0]).value_or(""), text);
        // No save is asked for: the unreadable text stays stored until something changes.
        stepFrames(1);
        EXPECT_EQ(storedText(), text);
        destroyGameData();
    }
}

// A profile text, and the name of the field that the error is expected to mention.
struct WrongFieldCase {
    const char* json;
    const char* field;
};
// In the first case 5000000000 is above 2147483647, the largest 32-bit signed value, so a number
// that does not fit counts as a wrong type too. The second has one number among the strings of a
// list, the third a word where a number belongs. Name and gems are good in each, to show what
// survives.
const WrongFieldCase kWrongFields[] = {
    {R"({"saveDataVersion":2,"playerName":"Kept","gems":7,"coins":5000000000})", "coins"},
    {R"({"saveDataVersion":2,"playerName":"Kept","gems":7,"boughtSkillsIds":["GRENADE",12,"MINE"]})", "boughtSkillsIds"},
    {R"({"saveDataVersion":2,"playerName":"Kept","gems":7,"coins":"lots"})", "coins"},
};

// A field the stored text holds with the wrong type would be lost at the next save: the text is
// kept aside with the field named, and what does convert stays.
TEST_F(GameDataTest, AStoredProfileWithAFieldOfTheWrongTypeIsKeptAsideAndTheRestLoads) {
    for (const WrongFieldCase& c : kWrongFields) {
        SCOPED_TRACE(c.json);
        for (const auto& f : unreadableCopies()) std::filesystem::remove(f);
        // Kept in a variable because the copy put aside must match it character by character, not
        // as a repacked profile.
        const std::string text = packedText(c.json, true);
        PlayerPrefs::setString(GameData::profileKey, text);
        log->clear();
        GameData* gd = makeGameData();
        ASSERT_NE(gd->getPlayerData(), nullptr);
        EXPECT_EQ(gd->getPlayerData()->playerName, "Kept");
        EXPECT_EQ(gd->getPlayerData()->gems, 7);
        EXPECT_TRUE(log->containsError(std::string("wrong type (") + c.field + ")"));
        auto copies = unreadableCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(Files::readText(copies[0]).value_or(""), text) << "the text as it was stored";
        destroyGameData();
    }
}

// Stricter than loading: the stored profile is all the player has, so its good fields are used,
// but a download with one bad field is refused whole and the current profile stays.
TEST_F(GameDataTest, ADownloadWithAFieldOfTheWrongTypeIsRefused) {
    GameData* gd = makeGameData();
    gd->getPlayerData()->coins = 12;
    gd->savePlayerData();
    stepFrames(1);
    const std::string stored = storedText();
    const PlayerData inMemory = *gd->getPlayerData();
    for (const WrongFieldCase& c : kWrongFields) {
        SCOPED_TRACE(c.json);
        log->clear();
        EXPECT_FALSE(gd->setPlayerDataFromBase64(packedText(c.json, true)));
        EXPECT_TRUE(log->containsError(c.field));
        EXPECT_EQ(storedText(), stored);
        EXPECT_EQ(*gd->getPlayerData(), inMemory);
    }
    // A profile of our own writing, non-finite floats and all, still installs.
    PlayerData other = inMemory;
    other.playerName = "Remote";
    // Reading must therefore take null in a float field as acceptable and not as a wrong type, or
    // a profile the game wrote itself would be refused.
    other.totalUSDSpent = std::numeric_limits<float>::quiet_NaN();  // written as null
    auto good = GameData::encodeProfileText(other);
    ASSERT_TRUE(good);
    EXPECT_TRUE(gd->setPlayerDataFromBase64(*good));
    EXPECT_EQ(gd->getPlayerData()->playerName, "Remote");
}

// Stored as a number it is no profile the game can read, but it may be one damaged: kept aside.
TEST_F(GameDataTest, AProfileSettingOfAnotherTypeIsKeptAsideBeforeANewProfile) {
    // The key holds an integer here, so reading it as text cannot give a profile. The copy put
    // aside contains the number written out as "5".
    PlayerPrefs::setInt(GameData::profileKey, 5);
    GameData* gd = makeGameData();
    ASSERT_NE(gd->getPlayerData(), nullptr);
    EXPECT_TRUE(log->containsError("not text"));
    auto copies = unreadableCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Files::readText(copies[0]).value_or(""), "5");
    // Unlike unreadable text, which stays stored until something asks for a save, this setting is
    // replaced within one frame.
    stepFrames(1);
    EXPECT_FALSE(storedText().empty()) << "the new profile is stored as text";
}

// The 500 coins are stored and readable, so only the flag can explain the fresh 0. The new profile
// is pending at once and will overwrite the stored one at the next write.
TEST_F(GameDataTest, ResetEverySessionStartsWithANewProfileEvenWhenOneIsStored) {
    GameData* gd = makeGameData();
    gd->getPlayerData()->coins = 500;
    gd->savePlayerData();
    stepFrames(1);
    destroyGameData();
    GameData* fresh = makeGameData(true);
    EXPECT_EQ(fresh->getPlayerData()->coins, 0);
    EXPECT_TRUE(fresh->isSavePending());
}

// The frame gives the second object time to go. The 7 coins show that its brief life neither
// replaced nor reloaded the first hub's profile.
TEST_F(GameDataTest, ALaterCopyDestroysItselfAndTheFirstKeepsTheProfile) {
    GameData* first = makeGameData();
    first->getPlayerData()->coins = 7;
    GameObject* second = GameObject::create("GameData 2");
    second->addComponent<GameData>();
    stepFrames(1);
    EXPECT_EQ(GameData::Instance(), first);
    EXPECT_EQ(GameData::Instance()->getPlayerData()->coins, 7);
    EXPECT_EQ(GameObject::find("GameData 2"), nullptr);
}

// The dump encodes the profile as it is in memory, so it has the 64 coins while the stored text
// does not. That difference, with no save pending, shows that dumping leaves the stored profile
// alone.
TEST_F(GameDataTest, DumpProfileWritesTheXmlAndTheBase64TextWithoutSavingAnything) {
    GameData* gd = makeGameData();
    stepFrames(1);
    gd->getPlayerData()->coins = 64;
    ConsoleCommandManager::CallConsoleCommand("dumpProfile");
    EXPECT_FALSE(gd->isSavePending());
    auto xml = Files::readText(dataDir.string() + "/current_profile.xml");
    ASSERT_TRUE(xml);
    EXPECT_NE(xml->find("<coins>64</coins>"), std::string::npos);
    auto base64 = Files::readText(dataDir.string() + "/current_profile-base64.txt");
    ASSERT_TRUE(base64);
    auto decoded = GameData::decodeProfileText(*base64);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->coins, 64);
    EXPECT_NE(storedText(), *base64);
}

// No frame runs between the reset and the checks, so they see what the call itself leaves. The
// reload shows that the text is gone from storage too, not just from the settings in memory.
TEST_F(GameDataTest, ResetPlayerProgressClearsTheStoredProfile) {
    GameData* gd = makeGameData();
    gd->getPlayerData()->coins = 10;
    gd->savePlayerData();
    stepFrames(1);
    gd->resetPlayerProgress();
    EXPECT_TRUE(storedText().empty());
    PlayerPrefs::reload();
    EXPECT_TRUE(storedText().empty());
    EXPECT_EQ(gd->getPlayerData()->coins, 0);
}

// The save puts gems under "HC" and keysC under "KEYSC". A later scene change sets "Active_Scene"
// and adds a log line naming the scene.
TEST_F(GameDataTest, SavesAndSceneChangesLeaveCrashKeys) {
    GameData* gd = makeGameData();
    gd->getPlayerData()->gems = 8;
    gd->getPlayerData()->keysC = 2;
    gd->savePlayerData();
    stepFrames(1);
    EXPECT_EQ(platform::CrashReporter::keyValue("HC"), "8");
    EXPECT_EQ(platform::CrashReporter::keyValue("KEYSC"), "2");
    EXPECT_FALSE(platform::CrashReporter::keyValue("Profile_Size").empty());
    EXPECT_EQ(platform::CrashReporter::keyValue("Video_Resolution"),
              std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()));

    // The scene is registered with a function that builds it, so the test needs no scene file.
    SceneManager::registerScene("GameDataTestScene", [](Scene) { GameObject::create("Thing"); });
    SceneManager::loadScene("GameDataTestScene");
    stepFrames(1);
    EXPECT_EQ(platform::CrashReporter::keyValue("Active_Scene"), "GameDataTestScene");
    auto lines = platform::CrashReporter::recentLogLines();
    ASSERT_FALSE(lines.empty());
    // The scene replaced by a single load is already gone when the change is announced, so its
    // name may read empty.
    EXPECT_TRUE(Strings::startsWith(lines.back(), "Transition from ")) << lines.back();
    EXPECT_TRUE(Strings::endsWith(lines.back(), " to GameDataTestScene")) << lines.back();
    EXPECT_EQ(GameData::Instance(), gd) << "the hub survives scene loads";
}

// Names are checked here in lower case but called in mixed case, as with resetHunterPoints, so the
// lookup ignores case. An argument follows the name after a space, and an unknown mission gives an
// error naming it.
TEST_F(GameDataTest, ItsConsoleCommandsAreRegisteredAndOutliveItSafely) {
    GameData* gd = makeGameData();
    for (const char* name : {"skiptut", "dumpprofile", "clearmissionprogress", "finishmission", "resethunterpoints"})
        EXPECT_TRUE(ConsoleCommandManager::IsConsoleCommandRegistered(name)) << name;
    gd->getPlayerData()->hunterPoints = 40;
    gd->getPlayerData()->currentHunterGoalIndex = 3;
    ConsoleCommandManager::CallConsoleCommand("resetHunterPoints");
    EXPECT_EQ(gd->getPlayerData()->hunterPoints, 0);
    EXPECT_EQ(gd->getPlayerData()->currentHunterGoalIndex, 0);
    ConsoleCommandManager::CallConsoleCommand("finishMission city_9");
    EXPECT_TRUE(log->containsError("Mission city_9 not found!"));
    ConsoleCommandManager::CallConsoleCommand("skiptut");
    EXPECT_TRUE(gd->isTutorialCompleted());
    EXPECT_EQ(gd->getPlayerData()->equippedActiveSkills[2], EquipmentIds::HEALTH_PACK);
    EXPECT_TRUE(gd->getPlayerData()->tutorialTrophyRoomCompleted);

    // Commands stay registered after the hub is destroyed, so they must look for it on each call
    // and warn when it is missing.
    destroyGameData();
    log->clear();
    ConsoleCommandManager::CallConsoleCommand("resetHunterPoints");
    EXPECT_TRUE(log->contains("GameData is gone", LogType::Warning));
}

// Sets the profile fields directly, without the hub's setters, so the answer must come from the
// fields themselves. Four true flags still give false; the fifth turns it.
TEST_F(GameDataTest, TheTutorialCountsAsCompletedOnlyWithAllFiveFlags) {
    GameData* gd = makeGameData();
    PlayerData& p = *gd->getPlayerData();
    p.tutorialFirstGameplayCompleted = p.tutorialAbilityUpgradeCompleted = p.tutorialGearUpgradeCompleted =
        p.tutorialMedkitGameplayCompleted = true;
    EXPECT_FALSE(gd->isTutorialCompleted());
    p.tutorialDailyRewardsCompleted = true;
    EXPECT_TRUE(gd->isTutorialCompleted());
}

}  // namespace
}  // namespace hm::game
