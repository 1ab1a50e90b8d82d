// The options panel as a player meets it through the game's own start-up: music muted there stays
// muted after the game is started again, and signing in on a second device to an account that
// already holds progress offers that progress, which "YES" brings onto the device.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "content/scenes/Scenes.h"
#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Json.h"
#include "engine/ui/Button.h"
#include "platform/social/SocialNetworkSDK.h"
#include "game/backend/DefaultLoginService.h"
#include "game/backend/QUORManager.h"
#include "game/backend/SocialSDK.h"
#include "game/core/GameData.h"
#include "game/menus/MenuStateManager.h"
#include "game/menus/options/OptionsPanelAudioSlidersHandler.h"
#include "game/menus/options/PlayerPanelHandler.h"
#include "game/menus/popups/PopupHandlerGDPR.h"
#include "game/services/FBManager.h"
#include "platform/dialog/NativeDialog.h"
#include "server/IdentityToken.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace hm::game {
namespace {

constexpr const char* kSocialSecret = "options-scenario-identity-secret";
constexpr const char* kSocialId = "fb-4242";

class OptionsScenario : public scenario::ScenarioFixture {
protected:
    // The player quits and starts again on the same device (same data folder).
    void restartGame() {
        ScriptedInput::clear();
        engine.reset();
        cleanLibrary();
        test::flow::resetProcessState();
        SystemInfo::setSystemMemorySize(4096);
        ScriptedInput::setTouchSupported(true);
        Engine::Options opts;
        opts.fixedFrameTime = true;
        opts.frameTime = frameTime();
        opts.headless = true;
        engine = std::make_unique<Engine>(opts);
        engine->service<RenderSystem>();
        Physics::installPrimitiveColliders();
        content::registerScenes();
        fbRaisedAt.reset();
        emulatedStart = false;
        FBManager::OnFBSDKInitialized.add([this] { fbRaisedAt = Time::timeAsDouble(); });
    }
    // The frame clock, and the back end's login service once the client exists, as the manager's
    // own start-up attaches it.
    void step() {
        frame();
        QUORManager* manager = QUORManager::Instance();
        SocialSDK* sdk = SocialSDK::Instance();
        if (manager && sdk && !manager->LoginService) manager->LoginService = sdk->AttachService<DefaultLoginService>();
    }
    bool until(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) + 1; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    static bool inMenu() {
        return SceneManager::getActiveScene().name() == content::kMainMenuScene && !transitioning() &&
               MenuStateManager::Instance();
    }
    // An active object by name, or a path below one ("Parent/Child").
    static void press(const std::string& path) {
        const auto slash = path.find('/');
        GameObject* go = GameObject::find(path.substr(0, slash));
        if (go && slash != std::string::npos) {
            Transform* child = go->transform()->find(path.substr(slash + 1));
            go = child ? child->gameObject() : nullptr;
        }
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(go->activeInHierarchy()) << path;
        go->getComponent<Button>()->click();
    }

    // A fresh install: the consent accepted, the first mission, then (the tutorial taken as done)
    // the main menu with the back end checked in and profile sync on.
    void firstStartIntoTheMenu() {
        startFreshIntoFirstMission();
        GameData* gd = GameData::Instance();
        PlayerData* p = gd->getPlayerData();
        p->tutorialAbilityUpgradeCompleted = p->tutorialGearUpgradeCompleted = p->tutorialFirstGameplayCompleted =
            p->tutorialMedkitGameplayCompleted = p->tutorialDailyRewardsCompleted = p->tutorialMinefieldEquipCompleted =
                p->tutorialLiveEventsCompleted = true;
        gd->savePlayerData();
        TransitionManager::Instance()->transitionTo(content::kMainMenuScene);
        ASSERT_TRUE(until(inMenu, 15));
        ASSERT_TRUE(until([] {
            QUORManager* manager = QUORManager::Instance();
            SocialSDK* sdk = SocialSDK::Instance();
            return sdk && sdk->IsCheckedIn() && manager->IsProfileSyncFeaturesEnabled.value_or(false);
        }, 20)) << "the back end never checked in";
    }
    void openOptions() {
        press("NavOptions");
        ASSERT_TRUE(until([] {
            auto* options = findObjectOfType<PlayerPanelHandler>(true);
            return options && options->gameObject()->activeInHierarchy();
        }, 3));
    }
    // The social network issues this install an account whose token the back end accepts.
    void issueSocialAccount() {
        const std::int64_t expires =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count() +
            3600;
        JsonValue account = JsonValue::object();
        account["userId"] = kSocialId;
        account["accessToken"] = server::IdentityToken::make(kSocialSecret, 1, kSocialId, expires);
        Files::writeText(Application::persistentDataPath() + platform::SocialNetworkSDK::kAccountFile, Json::dump(account));
        // The embedded back end checks those tokens; its cipher is the one the game is built with.
        auto text = Files::readText(Resources::contentRoot() + "/resources/Config/QUORSDKSettings.json");
        ASSERT_TRUE(text.has_value());
        auto settings = Json::parse(*text);
        ASSERT_TRUE(settings.has_value());
        JsonValue config = JsonValue::object();
        config["cipherKey"] = settings->value("BlowFishKey", std::string());
        config["cipherPassword"] = settings->value("BlowFishPassword", std::string());
        config["identitySecrets"] = JsonValue::object();
        config["identitySecrets"]["1"] = kSocialSecret;
        Files::writeText(Files::join(Application::persistentDataPath(), "backend-config.json"), Json::dump(config));
    }
    void signInFromTheOptions() {
        platform::NativeDialog::recordAnswer(0);  // the social network's consent
        press("LoginToFacebookButton");
    }
};

TEST_F(OptionsScenario, MusicMutedInTheOptionsStaysMutedAfterARestart) {
    firstStartIntoTheMenu();
    openOptions();
    GameData* gd = GameData::Instance();
    ASSERT_TRUE(gd->isMusicEnabled());
    press("MusicVolume/MuteButton");
    ASSERT_TRUE(until([gd] { return !gd->isMusicEnabled(); }, 2));
    EXPECT_TRUE(gd->isSoundEnabled());
    step();
    step();  // the end-of-frame save

    restartGame();
    SceneManager::loadScene(content::kLoadingScene);
    ASSERT_TRUE(until(inMenu, 30)) << "a later start goes to the main menu";
    gd = GameData::Instance();
    EXPECT_FALSE(gd->isMusicEnabled());
    EXPECT_TRUE(gd->isSoundEnabled());
    float muteMusic = 0;
    ASSERT_TRUE(gd->AudioMixerRef->getFloat("MuteMsx", muteMusic));
    EXPECT_FLOAT_EQ(muteMusic, -80.0f);
    openOptions();
    auto* sound = findObjectOfType<OptionsPanelAudioSlidersHandler>(true);
    EXPECT_TRUE(sound->MsxMuteImage->gameObject()->activeSelf()) << "the panel shows music as muted";
    EXPECT_FALSE(sound->SfxMuteImage->gameObject()->activeSelf());
}

TEST_F(OptionsScenario, OnASecondDeviceYesBringsTheOnlineProgressOverTheLocalOne) {
    issueSocialAccount();
    // ---- the first device: progress, signed in, saved online ----
    firstStartIntoTheMenu();
    GameData* gd = GameData::Instance();
    gd->setPlayerName("OnlineHero");
    gd->savePlayerData();
    openOptions();
    signInFromTheOptions();
    ASSERT_TRUE(until([] { return QUORManager::IsFacebookPresent(std::string(kSocialId)); }, 10))
        << "the sign-in never reached the back-end account";
    EXPECT_EQ(gd->GetPlayerFaceBookID(), kSocialId);
    bool uploaded = false;
    QUORManager::Instance()->UploadProfileToRemote(gd->getPlayerDataAsBase64(), [&] { uploaded = true; }, {});
    ASSERT_TRUE(until([&] { return uploaded; }, 10));

    // ---- a second device: a fresh install and account, then the same sign-in ----
    restartGame();
    PlayerPrefs::deleteAll();
    PlayerPrefs::save();
    // The social network's sign-in belongs to the first device; the account stays to sign in with.
    Files::remove(Application::persistentDataPath() + platform::SocialNetworkSDK::kSessionFile);
    firstStartIntoTheMenu();
    gd = GameData::Instance();
    ASSERT_NE(gd->getPlayerName(), "OnlineHero");
    const std::string localName = gd->getPlayerName();
    openOptions();
    signInFromTheOptions();
    MenuStateManager* menu = MenuStateManager::Instance();
    PopupHandler* dialog = menu->PopupScreen.get();
    ASSERT_TRUE(until([&] { return dialog->IsOpened() && dialog->gameObject()->name() == "FACEBOOK_PROGRESS_POPUP"; },
                      10))
        << "no choice between the online and the local progress";
    EXPECT_EQ(gd->getPlayerName(), localName);
    press("FACEBOOK_PROGRESS_POPUP/Window/OkButton");
    ASSERT_TRUE(until([] { return GameData::Instance()->getPlayerName() == "OnlineHero"; }, 15))
        << "the online progress never arrived";
    ASSERT_TRUE(until(inMenu, 15)) << "the menu loads again with it";
    EXPECT_EQ(GameData::Instance()->getPlayerName(), "OnlineHero");
    EXPECT_TRUE(FBManager::IsLoggedIn());
}

} // namespace
} // namespace hm::game
