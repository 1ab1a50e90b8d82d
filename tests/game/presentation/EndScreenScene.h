#pragma once

// A mission scene with the game's real pause overlay and end screens (as the "Game" scene builds
// them), a hero that can fall and stand up again, and a mission of one scripted objective whose
// stars a test sets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/GameSceneParts.h"
#include "content/scenes/SceneUi.h"
#include "engine/app/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameData.h"
#include "game/mission/BackButtonHandler.h"
#include "game/mission/LevelController.h"
#include "game/mission/PlayerController.h"
#include "game/objectives/MissionController.h"
#include "game/objectives/StarConditionScript.h"
#include "game/presentation/EndScreenServices.h"
#include "game/presentation/FailureScreenHandler.h"
#include "game/presentation/PauseScreenHandler.h"
#include "game/presentation/ResultsScreenHandler.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MissionStage.h"
#include "tests/support/SentEvents.h"

namespace hm::test {

// A star whose outcome, text and timer the test sets.
class ScriptedStar : public game::StarConditionScript {
public:
    bool success = false;
    bool timer = false;
    float elapsed = 0;
    std::string text;
    std::string value;
    std::string getDescription() override { return text; }
    bool getIsSuccess() const override { return success; }
    bool hasTimer() override { return timer; }
    float GetTimeElapsed() override { return elapsed; }
    void setStarConditionValue(const std::string& v) override { value = v; }
};


class EndScreenScene : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        flow::resetProcessState();
        game::end_screens::standInRewardedVideo(nullptr, nullptr);
        const std::string remote = remoteConfig();
        if (!remote.empty()) Files::writeText((dataDir / "remote-config.json").string(), remote);
        platform::AnalyticsSDK::setDefaultRemoteDelay(0);
        gd = flow::coreServices();
        ASSERT_NE(gd, nullptr);
        gd->SetGDPRAnalyticsAndSupport(true);
        stepFrames(2);
        makeStars();
        SceneManager::registerScene("EndScreensTest", [](Scene) { buildScene(); });
        SceneManager::loadScene("EndScreensTest");
        stepFrames(1);
        level = game::LevelController::Instance();
        ASSERT_NE(level, nullptr);
        level->player->setActive(true);  // as the map builder does
        stepFrames(2);
        results = level->resultsScreen.get();
        pause = level->pauseScreen.get();
        ASSERT_NE(results, nullptr);
        ASSERT_NE(pause, nullptr);
        failure = results->failureScreen.get();
        ASSERT_NE(failure, nullptr);
    }
    void TearDown() override {
        game::end_screens::standInRewardedVideo(nullptr, nullptr);
        stars().clear();
        Time::setTimeScale(1);
        EngineFixture::TearDown();
    }

    // The data folder's remote overlay, written before the services start (none by default).
    virtual std::string remoteConfig() const { return {}; }
    // The mission's stars (none by default): fill stars().
    virtual void makeStars() {}

    static void buildScene() {
        content::ui::eventSystem();
        Transform* canvas = content::ui::canvas("GameCanvas", 0);
        GameObject* hero = GameObject::create("Hero");
        hero->addComponent<game::HealthHandler>();
        hero->addComponent<game::PlayerController>();

        GameObject* missionsGo = GameObject::create("MissionController");
        missionsGo->addComponent<game::MissionController>();
        GameObject* objectiveGo = GameObject::create("Objective", missionsGo->transform());
        auto* objective = objectiveGo->addComponent<ScriptedObjective>();
        objective->objectiveGeneralData.ObjectiveName = "Reach";
        stage() = std::make_unique<MissionStage>();
        stage()->add(objective);
        for (auto& star : stars()) {
            game::StarCondition entry;
            entry.StarConditionScript.set(star.get());
            entry.StarConditionParam = "12";
            stage()->mission->StarsConditionsList.push_back(entry);
        }
        stage()->play();

        auto* lc = GameObject::create("LevelController")->addComponent<game::LevelController>();
        lc->player = hero;
        content::game_scene::buildEndScreens(lc, canvas);
        content::ui::stretch("SkillSlots", canvas);
        content::game_scene::hideUnderEndScreens(lc->resultsScreen.get(), canvas);
        canvas->gameObject()->addComponent<game::BackButtonHandler>();
    }

    static std::unique_ptr<MissionStage>& stage() {
        static std::unique_ptr<MissionStage> s;
        return s;
    }
    // The mission's stars, made before the scene is built (see withStars).
    static std::vector<std::unique_ptr<ScriptedStar>>& stars() {
        static std::vector<std::unique_ptr<ScriptedStar>> s;
        return s;
    }

    void frame() { stepFrames(1); }
    game::HealthHandler* heroHealth() const { return level->getPlayerHealthHandler(); }
    GameObject* hero() const { return level->player.get(); }

    // The run paid these coins (mandatory objectives) and gems.
    void earn(int coins, int gems = 0) {
        if (coins) gd->recordCollectible(game::GameCurrency::COINS, coins, game::CoinsSources::SOURCE_MANDATORY_OBJECTIVE);
        if (gems) gd->recordCollectible(game::GameCurrency::GEMS, gems, game::CoinsSources::SOURCE_ENEMY);
    }
    // The run's coins from objectives and enemies become exactly `coins` (finishing the
    // objectives pays a random amount of its own).
    void runCoins(int coins) {
        game::SessionData& run = gd->getSessionData();
        run.mandatoryObjectivesCoinsAmount = coins;
        run.optionalObjectivesCoinsAmount = 0;
        run.enemyCoinsAmount = 0;
    }
    void completeTutorial() {
        gd->tutorialFirstGameplayCompleted(true);
        gd->tutorialAbilityUpgradeCompleted(true);
        gd->tutorialGearUpgradeCompleted(true);
        gd->tutorialMedkitGameplayCompleted(true);
        gd->tutorialDailyRewardsCompleted(true);
        ASSERT_TRUE(gd->isTutorialCompleted());
    }
    // A video that is always there and answers `watched` at once.
    void standInVideo(bool watched) {
        videoShows = 0;
        game::end_screens::standInRewardedVideo([] { return true; },
                                                [this, watched](const std::string& placement, std::function<void(bool)> done) {
                                                    ++videoShows;
                                                    lastPlacement = placement;
                                                    done(watched);
                                                });
    }
    // Ends the mission won; the victory panel shows.
    void win() {
        game::MissionController::Instance()->CompleteObjectives();
        level->endGame(0.0f);
        stepFrames(2);
        ASSERT_TRUE(results->isShown());
        ASSERT_TRUE(results->lastSuccess());
    }
    // Ends the mission with the hero dead; the failure screen shows.
    void die() {
        heroHealth()->setHealth(0.0f);
        level->endGame(0.0f);
        stepFrames(2);
        ASSERT_TRUE(failure->isShown());
    }
    bool shown(const Ref<Button>& b) const { return b && b->gameObject()->activeInHierarchy(); }
    bool shown(const Ref<game::DisableableButton>& b) const { return b && b->gameObject()->activeInHierarchy(); }
    std::string coinsLabel() const { return results->totalCoins ? results->totalCoins->text() : std::string(); }

    game::GameData* gd = nullptr;
    game::LevelController* level = nullptr;
    game::ResultsScreenHandler* results = nullptr;
    game::PauseScreenHandler* pause = nullptr;
    game::FailureScreenHandler* failure = nullptr;
    int videoShows = 0;
    std::string lastPlacement;
};

} // namespace hm::test
