/*
 * Tests the settings and run state that GameData looks after: sound options and volume fades on a
 * mixer, identity fields, which setters ask for a save, and the back key, window stack and scene
 * entry rules. The fixture gives each test a new GameData wired to its own mixer and steps one
 * frame, so that the new profile's save is out of the way and isSavePending starts out false. A
 * test then changes something through GameData and looks for the effect in the mixer, the profile,
 * the crash reporter or the save flag. Fades and component start-up need time to pass, so those
 * tests step frames or seconds before they check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/backend/SocialSDKLinks.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/presentation/AudioManager.h"
#include "game/services/SWRVE.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "platform/crash/CrashReporter.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

class GameDataSettings : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::CrashReporter::resetForTests();
        mixer = AudioMixer::createDefault("TestMixer");
        GameObject* go = GameObject::create("GameData");
        // The object stays inactive until AudioMixerRef is set, so GameData starts up with the
        // test's mixer already in place.
        go->setActive(false);
        gd = go->addComponent<GameData>();
        gd->AudioMixerRef = mixer.get();
        go->setActive(true);
        stepFrames(1);  // the new profile's save
    }
    void TearDown() override {
        if (GameData* g = GameData::Instance()) destroyImmediate(g->gameObject());
        if (AudioManager* a = AudioManager::Instance()) destroyImmediate(a->gameObject());
        // The components were given the mixer without owning it, so they and the engine go before
        // the mixer is freed.
        engine.reset();
        mixer.reset();
        EngineFixture::TearDown();
    }

    float param(const char* name) const {
        // Starting from NaN makes a check fail if getFloat leaves v untouched; a start value of 0
        // could pass for an open mute switch.
        float v = std::numeric_limits<float>::quiet_NaN();
        mixer->getFloat(name, v);
        return v;
    }

    std::unique_ptr<AudioMixer> mixer;
    GameData* gd = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Sound settings and the mixer

TEST_F(GameDataSettings, FloatToDbMatchesItsWorkedValues) {
    struct Case {
        float value, range, db;
    };
    // The values lie on two lines. Above 0.01 the result is range * (value - 1), so 0.5 with range
    // 30 gives -15. From 0.01 down it is 80 * (value - 1) whatever the range, so 0.01 gives -79.2
    // and 0 gives -80.
    const Case cases[] = {{1, 30, 0},      {0.5f, 30, -15},     {0.5f, 20, -10},  {0.02f, 20, -19.6f},
                          {0.01f, 20, -79.2f}, {0.011f, 20, -19.78f}, {0, 30, -80}, {0, 20, -80},
                          {0.85f, 20, -3}, {0.005f, 20, -79.6f}};
    for (const auto& c : cases)
        EXPECT_NEAR(AudioManager::FloatToDb(c.value, c.range), c.db, 1e-4) << c.value << " with range " << c.range;
}

TEST_F(GameDataSettings, SoundOptionsDriveTheMixerInDecibelsAndSave) {
    gd->SetSfxVolume(0.005f);
    gd->SetMsxVolume(0.5f);
    EXPECT_FALSE(gd->isSavePending()) << "volume setters do not save";
    gd->setSoundOptions(false, true);
    EXPECT_FALSE(gd->isSoundEnabled());
    EXPECT_TRUE(gd->isMusicEnabled());
    EXPECT_FLOAT_EQ(param("MuteSfx"), -80);
    EXPECT_FLOAT_EQ(param("MuteMsx"), 0);
    // The effect volume is written even though sound is off, because muting uses a parameter of
    // its own: 0 is open and -80 is silent. Music is scaled with a range of 30 and effects with
    // 20, so 0.5 for music gives -15 here and 0.85 for effects gives -3 below.
    EXPECT_NEAR(param("SfxVolume"), -79.6f, 1e-4);
    EXPECT_NEAR(param("MsxVolume"), -15, 1e-4);
    EXPECT_TRUE(gd->isSavePending());

    gd->SetSfxVolume(0.85f);
    gd->setSoundOptions(true, false);
    EXPECT_NEAR(param("SfxVolume"), -3, 1e-4);
    EXPECT_FLOAT_EQ(param("MuteSfx"), 0);
    EXPECT_FLOAT_EQ(param("MuteMsx"), -80);
}

TEST_F(GameDataSettings, VolumesAreClampedAndANonNumberIsRefused) {
    gd->SetSfxVolume(1.7f);
    gd->SetMsxVolume(-0.2f);
    EXPECT_FLOAT_EQ(gd->GetSfxVolume(), 1);
    EXPECT_FLOAT_EQ(gd->GetMsxVolume(), 0);
    // Comparisons with NaN are false, so a plain clamp would let it through. It is stored as 0
    // with an error in the log; the volume was 1 before, so the 0 is not left over from the
    // earlier call.
    gd->SetSfxVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(gd->GetSfxVolume(), 0);
    EXPECT_TRUE(log->containsError("not a number"));
}

TEST_F(GameDataSettings, SettingsChangedMutesTrackedSourcesBySwitch) {
    GameObject* audioGo = GameObject::create("AudioManager");
    audioGo->setActive(false);
    auto* audio = audioGo->addComponent<AudioManager>();
    audio->AudioMixerRef = mixer.get();
    audioGo->setActive(true);
    auto* music = GameObject::create("Music")->addComponent<AudioSource>();
    auto* effect = GameObject::create("Effect")->addComponent<AudioSource>();
    GameObject* goneGo = GameObject::create("Gone");
    auto* gone = goneGo->addComponent<AudioSource>();
    audio->playMusic(music);
    audio->playSound(effect, 1, 1, 1, nullptr, false);
    audio->playSound(gone, 1, 1, 1, nullptr, false);
    // The source is destroyed after it was handed to playSound, so the mute passes below have to
    // cope with a source that no longer exists.
    destroyImmediate(goneGo);

    gd->setSoundOptions(false, true);
    EXPECT_TRUE(effect->mute);
    EXPECT_FALSE(music->mute);
    gd->setSoundOptions(true, false);
    EXPECT_FALSE(effect->mute);
    EXPECT_TRUE(music->mute);

    // A music source started while music is off plays muted.
    auto* jingle = GameObject::create("Jingle")->addComponent<AudioSource>();
    audio->playMusic(jingle);
    EXPECT_TRUE(jingle->mute);
    gd->setSoundOptions(true, true);
    EXPECT_FALSE(jingle->mute);
}

TEST_F(GameDataSettings, TheSoundServicePushesTheStoredValuesWhenItStarts) {
    gd->SetMsxVolume(0.5f);
    gd->SetSfxVolume(0.5f);
    // The switches are written straight into the profile, past setSoundOptions, so the mute values
    // checked below come from the sound service's own start.
    gd->getPlayerData()->musicEnabled = false;
    gd->getPlayerData()->soundEnabled = true;
    GameObject* audioGo = GameObject::create("AudioManager");
    audioGo->setActive(false);
    audioGo->addComponent<AudioManager>()->AudioMixerRef = mixer.get();
    audioGo->setActive(true);
    stepFrames(1);
    EXPECT_NEAR(param("MsxVolume"), -15, 1e-4);
    EXPECT_NEAR(param("SfxVolume"), -10, 1e-4);
    EXPECT_FLOAT_EQ(param("MuteMsx"), -80);
    EXPECT_FLOAT_EQ(param("MuteSfx"), 0);
}

TEST_F(GameDataSettings, WithoutAnAuthoredMixerTheBuiltInOneIsSharedByEveryone) {
    // Repeated calls return the same mixer, so a level set through one user is the level that the
    // others read.
    AudioMixer* shared = GameData::LoadAudioMixer();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(GameData::LoadAudioMixer(), shared);
    float v = 1;
    for (const char* name : {"SfxVolume", "MsxVolume", "MuteSfx", "MuteMsx", "GlobalVolume"})
        EXPECT_TRUE(shared->getFloat(name, v)) << name;
}

// ---------------------------------------------------------------------------------------------
// Global volume fades

TEST_F(GameDataSettings, FadeOutFromZeroTakesTwelveStepsOfFiftyMilliseconds) {
    mixer->setFloat("GlobalVolume", 0);
    std::vector<float> seen;
    gd->FadeOutGlobalVolume();
    // The first step is taken inside the call itself, so -5 is recorded before any frame has run.
    // After that only changes are recorded, since several frames may pass between two steps.
    // Twelve steps of 5 dB go from -5 to -60.
    seen.push_back(param("GlobalVolume"));
    for (int frame = 0; frame < 40; ++frame) {
        stepFrames(1);
        if (param("GlobalVolume") != seen.back()) seen.push_back(param("GlobalVolume"));
    }
    ASSERT_EQ(seen.size(), 12u);
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i], -5.0f * static_cast<float>(i + 1));
    EXPECT_FALSE(gd->isGlobalVolumeFading());
}

TEST_F(GameDataSettings, FadeOutMayEndUpToFiveBelowItsFloor) {
    mixer->setFloat("GlobalVolume", -2);
    gd->FadeOutGlobalVolume();
    stepSeconds(1.0f);
    // Eleven steps of 5 bring -2 down to -57, which is still above the floor of -60, so a twelfth
    // is taken and lands on -62. The last step is not cut to the floor.
    EXPECT_FLOAT_EQ(param("GlobalVolume"), -62);
}

TEST_F(GameDataSettings, FadesRunOnRealTimeWhileTheGameIsPaused) {
    mixer->setFloat("GlobalVolume", 0);
    Time::setTimeScale(0);
    gd->FadeOutGlobalVolume();
    stepSeconds(0.3f);
    // On scaled time the fade would wait at the -5 of its first step, because the time scale is 0.
    EXPECT_LT(param("GlobalVolume"), -20);
    Time::setTimeScale(1);
}

TEST_F(GameDataSettings, FadeInStopsAFadeOutAndClimbsToTheDefault) {
    gd->DefaultAudioMixerGlobalVolume = -5;
    mixer->setFloat("GlobalVolume", 0);
    gd->FadeOutGlobalVolume();
    stepSeconds(0.5f);  // about -50 dB by now
    const float low = param("GlobalVolume");
    ASSERT_LT(low, -40);

    gd->FadeInGlobalVolume();
    // Fading in climbs by 20 dB a step and cuts the last one to the default: from -50 it goes to
    // -30, then -10, then -5 and not 10. A fade-out still running would pull the level down
    // between these steps, which the loop below would notice.
    EXPECT_FLOAT_EQ(param("GlobalVolume"), low + 20) << "the first step comes at once";
    float previous = param("GlobalVolume");
    for (int frame = 0; frame < 30; ++frame) {
        stepFrames(1);
        const float now = param("GlobalVolume");
        EXPECT_GE(now, previous) << "the fade-out is stopped";
        EXPECT_LE(now, -5.0f) << "never above the default";
        previous = now;
    }
    EXPECT_FLOAT_EQ(param("GlobalVolume"), -5);
}

TEST_F(GameDataSettings, TheDisabledFlagBlocksFadeOutsUntilTheNextFadeIn) {
    mixer->setFloat("GlobalVolume", 0);
    gd->GlobalFadeOutVolumeDisabled = true;
    gd->FadeOutGlobalVolume();
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(param("GlobalVolume"), 0);
    // The fade-in clears the flag itself, so whoever set it does not have to lift the block before
    // the next fade-out.
    gd->FadeInGlobalVolume();
    EXPECT_FALSE(gd->GlobalFadeOutVolumeDisabled);
    gd->FadeOutGlobalVolume();
    stepSeconds(0.1f);
    EXPECT_LT(param("GlobalVolume"), 0);
}

// ---------------------------------------------------------------------------------------------
// Identity

TEST_F(GameDataSettings, RenamingToTheSameNameRaisesNothing) {
    std::vector<std::string> names;
    gd->PlayerNameChanged.add([&names](const std::string& n) { names.push_back(n); });
    const std::string current = gd->getPlayerName();
    // Drops whatever start-up reported, so an empty user name below shows that the rename to the
    // same name did not reach the reporter.
    platform::CrashReporter::resetForTests();
    gd->setPlayerName(current);
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(platform::CrashReporter::userName().empty());

    gd->setPlayerName("Ann");
    EXPECT_EQ(names, std::vector<std::string>{"Ann"});
    EXPECT_EQ(gd->getPlayerName(), "Ann");
    EXPECT_EQ(platform::CrashReporter::userName(), "Ann");
    EXPECT_FALSE(gd->isSavePending()) << "a rename does not save by itself";
}

TEST_F(GameDataSettings, OnlyPositiveAccountIdsAreStored) {
    const int before = gd->GetLastValidQUORAccountID();
    // Ids of 0 and below change neither the stored id nor the crash reporter's key, so the last
    // valid account survives a failed or missing one.
    gd->SetLastQUORAccountID(0);
    gd->SetLastQUORAccountID(-7);
    EXPECT_EQ(gd->GetLastValidQUORAccountID(), before);
    EXPECT_TRUE(platform::CrashReporter::keyValue("QUOR_Account_ID").empty());
    gd->SetLastQUORAccountID(42);
    EXPECT_EQ(gd->GetLastValidQUORAccountID(), 42);
    EXPECT_EQ(platform::CrashReporter::keyValue("QUOR_Account_ID"), "42");
    EXPECT_FALSE(gd->isSavePending());
}

TEST_F(GameDataSettings, SettersSaveOnlyWhereTheySaySo) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool saves;
    };
    // The cases run in order on one GameData, and the stored values are checked together after the
    // loop. A new setter belongs here with the save behaviour that its callers can count on.
    const std::vector<Case> cases = {
        {"language", [&] { gd->SetPlayerLanguage("fr"); }, true},
        {"social id", [&] { gd->SetPlayerFaceBookID("fb-1"); }, true},
        {"controls", [&] { gd->setControlsType(ControlsType::CONTROLS_TAP); }, true},
        {"blood", [&] { gd->SetPlayerBloodVisible(true); }, false},
        {"consent popup", [&] { gd->SetGetGDPRPopupWasShown(true); }, false},
        {"personalised ads", [&] { gd->SetGDPRPersonalizedAds(true); }, false},
        {"analytics consent", [&] { gd->SetGDPRAnalyticsAndSupport(true); }, false},
        {"notifications", [&] { gd->allowedNotifications(true); }, false},
        {"auto sign-in", [&] { gd->SetDoNotAutomaticallyAuthGooglePlay(true); }, false},
        {"time difference", [&] { gd->SetPlayerTimeDiff(120); }, false},
        {"popups switch", [&] { gd->swrvePopupsDisabled(true); }, false},
    };
    for (const auto& c : cases) {
        // Lets the save asked for by the case before go through. Without this frame "blood", which
        // follows the saving "controls" case, would find the flag still set.
        stepFrames(1);
        ASSERT_FALSE(gd->isSavePending());
        c.change();
        EXPECT_EQ(gd->isSavePending(), c.saves) << c.what;
    }
    EXPECT_EQ(gd->GetPlayerLanguage(), "fr");
    EXPECT_EQ(gd->GetPlayerFaceBookID(), "fb-1");
    EXPECT_TRUE(gd->GetPlayerBloodVisible());
    EXPECT_TRUE(gd->GetGDPRPopupWasShown());
    EXPECT_TRUE(gd->GetGDPRPersonalizedAds());
    EXPECT_TRUE(gd->allowedNotifications());
    EXPECT_TRUE(gd->GetDoNotAutomaticallyAuthGooglePlay());
    EXPECT_EQ(gd->GetPlayerTimeDiff(), 120);
    EXPECT_TRUE(gd->getPlayerData()->swrvePopupsDisabled);
}

TEST_F(GameDataSettings, OptionsPanelVisitIsRunStateOnly) {
    EXPECT_FALSE(gd->IsOptionsPanelVisited());
    gd->SetOptionsPanelVisited();
    EXPECT_TRUE(gd->IsOptionsPanelVisited());
    // Resetting the session data forgets the visit, so the flag belongs to the run and not to the
    // saved profile.
    gd->getSessionData().reset();
    EXPECT_FALSE(gd->IsOptionsPanelVisited());
}

// Counts the updateLayout messages that reach its object. The handler is registered in awake, so
// it is in place before a test changes the controls.
struct LayoutCounter : Behaviour {
    HM_COMPONENT(LayoutCounter)
public:
    int layouts = 0;
    void awake() override { registerMessage("updateLayout", [this](const std::string&) { ++layouts; }); }
};

TEST_F(GameDataSettings, AControlsChangeLaysTheActionPanelOutAgain) {
    // GameData is given no pointer to this panel; the object's name and the message are all that
    // the test provides to link them.
    auto* panel = GameObject::create("IngameActionPanel")->addComponent<LayoutCounter>();
    gd->setControlsType(ControlsType::CONTROLS_STICK_AUTO_ATTACK);
    EXPECT_EQ(gd->getControlsType(), ControlsType::CONTROLS_STICK_AUTO_ATTACK);
    EXPECT_EQ(panel->layouts, 1);
}

TEST_F(GameDataSettings, UpdatePromptComparesTheAppVersionWithTheRemoteOne) {
    EXPECT_FALSE(gd->shouldGameAskForUpdate()) << "the default remote version is 0.0.0";
    // The overlay is written before the SDK component is made, so the remote version is there for
    // it to load.
    Files::writeText(Application::persistentDataPath() + "/" + platform::AnalyticsSDK::kOverlayFileName,
                     R"({"Lifecycle": {"CurrentGameVersionAndroid": "1.10.0"}})");
    GameObject* go = GameObject::create("SWRVE");
    go->addComponent<platform::AnalyticsSDK>();
    go->addComponent<SWRVE>();
    stepSeconds(0.4f);
    // Version parts are compared as numbers: 9 is less than 10, so 1.9.5 is older than 1.10.0,
    // although as text it would sort after it. Equal versions do not prompt.
    Application::setVersion("1.9.5");
    EXPECT_TRUE(gd->shouldGameAskForUpdate());
    Application::setVersion("1.10.0");
    EXPECT_FALSE(gd->shouldGameAskForUpdate());
}

// ---------------------------------------------------------------------------------------------
// Back key, window stack and scene entries

TEST_F(GameDataSettings, BackKeyActions) {
    // With an empty action the call returns false, which tells the caller that nothing handled the
    // key. A disabled key is different: it returns true but runs no action of the caller's.
    gd->setAndroidBackButtonAction({});
    EXPECT_FALSE(gd->executeAndroidBackButtonAction());
    int presses = 0;
    gd->setAndroidBackButtonAction([&presses] { ++presses; });
    EXPECT_TRUE(gd->executeAndroidBackButtonAction());
    EXPECT_EQ(presses, 1);
    // Copied before the key is disabled, so that the same action can be put back afterwards.
    const Callback<> saved = gd->getAndroidBackButton();
    gd->disableAndroidBackButton();
    EXPECT_TRUE(gd->executeAndroidBackButtonAction()) << "the key is swallowed";
    EXPECT_EQ(presses, 1);
    gd->setAndroidBackButtonAction(saved);
    gd->executeAndroidBackButtonAction();
    EXPECT_EQ(presses, 2);
}

TEST_F(GameDataSettings, WindowStack) {
    GameObject* a = GameObject::create("a");
    GameObject* b = GameObject::create("b");
    gd->popLastWindowFromStack();  // empty: nothing happens
    gd->pushWindowOnStack(a);
    gd->pushWindowOnStack(b);
    ASSERT_EQ(gd->currentWindowStack.size(), 2u);
    // Making b the root drops every other entry, and b itself, already on the stack, is kept just
    // once.
    gd->setRootWindowOnStack(b);
    ASSERT_EQ(gd->currentWindowStack.size(), 1u);
    EXPECT_EQ(gd->currentWindowStack[0].get(), b);
    gd->popLastWindowFromStack();
    // The stack is already empty at this second pop, which has to be harmless.
    gd->popLastWindowFromStack();
    EXPECT_TRUE(gd->currentWindowStack.empty());
}

TEST_F(GameDataSettings, StartingSceneFollowsProgress) {
    EXPECT_EQ(gd->getStartingSceneName(), "Game") << "a new profile goes into the first mission";
    // Level indexes start at 0, so 0 already means one completed level; -1 means none.
    gd->getPlayerData()->highestCompletedLevelIndex = 0;
    EXPECT_EQ(gd->getStartingSceneName(), "MainMenu");
    // Back to no completed level, so that the menu below is reached by completing the tutorial and
    // not by level progress.
    gd->getPlayerData()->highestCompletedLevelIndex = -1;
    gd->completeTutorialWithoutUltraBossAnimation();
    EXPECT_EQ(gd->getStartingSceneName(), "MainMenu");
}

TEST_F(GameDataSettings, LeavingToTheMenuCancelsTheRun) {
    gd->exitToMenu();
    EXPECT_EQ(gd->getSessionData().levelReturnState, LevelEndState::STATE_CANCELLED);
}

TEST_F(GameDataSettings, TheFirstLevelGetsTheStarterLoadout) {
    gd->startFirstLevel();
    const PlayerData& p = *gd->getPlayerData();
    // Two of the four starter items also go into active skill slots, the grenade in slot 0 and the
    // turret in slot 1. The bought list is searched by id, so its order does not matter.
    EXPECT_EQ(p.equippedActiveSkills[0], EquipmentIds::GRENADE);
    EXPECT_EQ(p.equippedActiveSkills[1], EquipmentIds::TURRET);
    for (const char* id : {"CHARACTER_ASSAULT_RIFLE", "GRENADE", "HEALTH_PACK", "TURRET"})
        EXPECT_NE(std::find(p.boughtSkillsIds.begin(), p.boughtSkillsIds.end(), id), p.boughtSkillsIds.end()) << id;
    EXPECT_TRUE(gd->isSavePending());
}

TEST_F(GameDataSettings, TheBackEndLinksUseTheLocaliserAndTheGameDateText) {
    Application::setCultureName("de-DE");
    // The text follows the culture's day.month.year order and is in UTC: 1709820309 is 19789 whole
    // days, which is 7 March 2024, plus 50709 seconds, which is 14:05:09.
    EXPECT_EQ(SocialSDKLinks::formatDateTime(1709820309), "07.03.2024 14:05:09");
    // An unknown id comes back with a marker in front of it, not as an empty text, so a missing
    // entry shows up on screen with its id.
    EXPECT_EQ(SocialSDKLinks::text("NO_SUCH_TEXT_ID"), "#NOTFOUND#NO_SUCH_TEXT_ID");
}

} // namespace
} // namespace hm::game
