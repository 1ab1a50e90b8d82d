// The first mission as a new player plays it: a fresh install goes through the loading screen and
// its consent popup straight into "Game"; the hero is walked to a point with the movement stick (the
// new profile's scheme), the player switches to the tap scheme and picks the training dummy by a
// tap on it, the dummy is brought down by the projectiles of the hero's gun; the developer command
// "debugendgame true" ends the mission, whose booking the results screen triggers. All on a fixed
// frame clock with scripted touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/backend/DefaultConnectionService.h"
#include "game/backend/QUORManager.h"
#include "game/backend/SocialSDK.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/combat/ShootingHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/core/ControlsType.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/TransitionManager.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/menus/popups/PopupHandlerGDPR.h"
#include "game/mission/JoystickPlacer.h"
#include "game/mission/LevelController.h"
#include "game/objectives/KillEliteEnemy.h"
#include "game/objectives/Mission.h"
#include "game/objectives/MissionController.h"
#include "game/objectives/Objective.h"
#include "game/presentation/PauseScreenHandler.h"
#include "game/presentation/ResultsScreenHandler.h"
#include "game/combat/SkillSlot.h"
#include "game/menus/tutorials/TalkingPortraits.h"
#include "game/mission/TargetAimJoystickHandler.h"
#include "game/mission/tutorials/GameplayTutorial.h"
#include "game/mission/tutorials/GameplayTutorialManager.h"
#include "game/mission/tutorials/TutorialBasicGameplay.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/campaign/DayTimeConfig.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/services/FBManager.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/scenarios/ScenarioSupport.h"
#include "tests/support/SentEvents.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

constexpr float kFrame = 0.02f;

using test::field;
using test::SentEvent;
using test::sentEvents;

class FirstMission : public test::EngineFixture {
protected:
    float frameTime() const override { return kFrame; }

    void SetUp() override {
        EngineFixture::SetUp();
        test::flow::resetProcessState();
        cleanLibrary();
        SystemInfo::setSystemMemorySize(4096);
        ScriptedInput::setTouchSupported(true);
        // Primitives as the game makes them: meshes and the colliders of their shapes.
        engine->service<RenderSystem>();
        Physics::installPrimitiveColliders();
        content::registerScenes();
        FBManager::OnFBSDKInitialized.add([this] { fbRaisedAt = Time::timeAsDouble(); });
    }
    void TearDown() override {
        if (skipLessonsId >= 0) SceneManager::sceneLoaded().removeById(skipLessonsId);
        ScriptedInput::clear();
        engine.reset();
        cleanLibrary();
        EngineFixture::TearDown();
    }
    static void cleanLibrary() {
        if (internal::NativeLibrary::isLoaded()) QUOR_NATIVE(CleanUp)();
    }

    // The back-end manager's start-up as it goes once the social network is up (the start-up
    // scenario does the same): a client connected to the embedded back end.
    void backEndStartUp() {
        emulatedStart = true;
        scenario::emulateBackEndStartUp();
    }
    void frame() {
        stepFrames(1);
        if (!emulatedStart && fbRaisedAt && !QUORManager::IsInitialized && Time::timeAsDouble() - *fbRaisedAt > 1.0)
            backEndStartUp();
    }
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) + 1; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    void runFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) frame();
    }
    static bool transitioning() {
        TransitionManager* tm = TransitionManager::Instance();
        return tm && tm->isTransitioning();
    }
    static std::string activeScene() { return SceneManager::getActiveScene().name(); }

    // The screen point of a world point through the mission camera.
    static Vector2 screenOf(Vector3 world) {
        Camera* camera = Camera::main();
        if (!camera) return {};
        const Vector3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    static float groundDistance(Vector3 a, Vector3 b) {
        const float dx = a.x - b.x;
        const float dz = a.z - b.z;
        return std::sqrt(dx * dx + dz * dz);
    }

    // Holds the movement stick toward `point` until the hero is within 0.3 of it (or `arrived` says
    // so), then lets go.
    // The stick (x, y) walks the world direction (0.7071 (x + y), 0, 0.7071 (y - x)), so the
    // stick direction of a world direction (dx, dz) is (dx - dz, dx + dz), normalised.
    // The city stands in the way of a straight line: the player steers along the walkable path,
    // toward its next corner.
    bool walkWithStick(GameObject* hero, Vector3 point, float seconds, const std::function<bool()>& arrived = {}) {
        const Vector2 origin(static_cast<float>(Screen::width()) * 0.2f, static_cast<float>(Screen::height()) * 0.3f);
        constexpr int kFinger = 3;
        constexpr float kReach = 80.0f;  // pixels: a full deflection
        ScriptedInput::touchBegin(kFinger, origin);
        frame();
        NavMeshPath path;
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            const Vector3 at = hero->transform()->position();
            if (groundDistance(at, point) < 0.3f || (arrived && arrived())) {
                ScriptedInput::touchEnd(kFinger);
                frame();
                return true;
            }
            NavMesh::calculatePath(at, point, NavMesh::kAllAreas, path);
            Vector3 next = point;
            for (const Vector3& corner : path.corners()) {
                if (groundDistance(corner, at) < 0.6f) continue;
                next = corner;
                break;
            }
            Vector2 stick(next.x - at.x - (next.z - at.z), next.x - at.x + (next.z - at.z));
            const float length = std::sqrt(stick.x * stick.x + stick.y * stick.y);
            if (length > 0.0f) stick = Vector2(stick.x / length, stick.y / length);
            ScriptedInput::touchMove(kFinger, Vector2(origin.x + stick.x * kReach, origin.y + stick.y * kReach));
            frame();
        }
        ScriptedInput::touchEnd(kFinger);
        frame();
        return false;
    }

    // A fresh install: the loading screen, its consent popup accepted, straight into the mission,
    // up to the moment the hero stands at the first key point and the mission runs.
    void enterFirstMission() {
        SceneManager::loadScene(content::kLoadingScene);
        ASSERT_TRUE(runUntil([] { return findObjectOfType<PopupHandlerGDPR>(true) &&
                                         findObjectOfType<PopupHandlerGDPR>(true)->PopupHandler->IsOpened(); },
                             10));
        findObjectOfType<PopupHandlerGDPR>(true)->PopupHandler->OkButton->click();
        ASSERT_TRUE(runUntil([] { return activeScene() == content::kGameScene && !transitioning(); }, 5));
        LevelController* level = LevelController::Instance();
        ASSERT_NE(level, nullptr);
        ASSERT_NE(level->player.get(), nullptr);
        GameObject* hero = level->player.get();
        ASSERT_TRUE(runUntil([&] { return hero->activeInHierarchy() && level->gameRunning; }, 2));
    }

    // Loads the mission scene and waits until the mission runs with the hero on the map; null if
    // it never does.
    LevelController* startMissionScene() {
        SceneManager::loadScene(content::kGameScene);
        LevelController* level = nullptr;
        const bool running = runUntil([&] {
            level = LevelController::Instance();
            return level && level->gameRunning && level->player && level->player->activeInHierarchy();
        }, 3);
        return running ? level : nullptr;
    }

    // These walk-throughs are about the controls, the objectives and the booking; the lessons a
    // new player meets have a run of their own. Their manager is switched off as each mission
    // scene is loaded, before it starts.
    void skipLessons() {
        skipLessonsId = SceneManager::sceneLoaded().add([](Scene, LoadSceneMode) {
            if (GameObject* lessons = GameObject::find("GameplayTutorialManager")) lessons->setActive(false);
        });
    }

    // A press on the middle of a control.
    void tapControl(GameObject* control) {
        ASSERT_NE(control, nullptr);
        const Vector3 at = control->transform()->position();
        ScriptedInput::tap(Vector2(at.x, at.y), 7);
        frame();
        frame();
    }

    std::vector<std::string> lessonEvents() {
        std::vector<std::string> out;
        auto text = Files::readText(platform::AnalyticsSDK::eventsFilePath());
        if (!text) return out;
        for (const std::string& line : Strings::split(*text, '\n')) {
            if (Strings::trim(line).empty()) continue;
            auto json = Json::parse(line);
            if (!json || json->value("kind", std::string()) != "event") continue;
            const std::string name = json->value("name", std::string());
            if (name.starts_with("tutorial.") || name.starts_with("tutorial2.")) out.push_back(name);
        }
        return out;
    }

    std::optional<double> fbRaisedAt;
    bool emulatedStart = false;
    int skipLessonsId = -1;
};

TEST_F(FirstMission, ANewPlayerWalksDefeatsTheDummyAndEndsTheMissionFromTheConsole) {
    skipLessons();
    // ---- a fresh install: loading screen, consent, straight into the first mission ----
    SceneManager::loadScene(content::kLoadingScene);
    ASSERT_TRUE(runUntil([] { return findObjectOfType<PopupHandlerGDPR>(true) &&
                                     findObjectOfType<PopupHandlerGDPR>(true)->PopupHandler->IsOpened(); },
                         10));
    findObjectOfType<PopupHandlerGDPR>(true)->PopupHandler->OkButton->click();
    ASSERT_TRUE(runUntil([] { return activeScene() == content::kGameScene && !transitioning(); }, 5));

    GameData* gd = GameData::Instance();
    ASSERT_NE(gd, nullptr);
    EXPECT_EQ(gd->getHighestCompletedLevel(), -1) << "a new profile";
    ASSERT_NE(gd->GetCurrentMission(), nullptr) << "the first mission was set up";
    EXPECT_EQ(gd->getSessionLevel(), 0);

    LevelController* level = LevelController::Instance();
    ASSERT_NE(level, nullptr);
    GameObject* hero = level->player.get();
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(runUntil([&] { return hero->activeInHierarchy() && level->gameRunning; }, 2));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The city put the hero on the centre of his start cell.
    const Vector3 start = hero->transform()->position();
    EXPECT_FLOAT_EQ(std::fmod(start.x, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(std::fmod(start.z, 5.0f), 0.0f);
    EXPECT_GT(start.x, 0.0f);
    EXPECT_GT(start.z, 0.0f);

    const auto starts = sentEvents("mission.start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(field(starts[0].payload, "city"), "1");
    EXPECT_EQ(field(starts[0].payload, "playerLevel"), std::to_string(gd->getPlayerLevel()));
    EXPECT_EQ(field(starts[0].payload, "missionId"), std::to_string(gd->getTotalMissionNo()));

    MissionController* missions = MissionController::Instance();
    ASSERT_NE(missions, nullptr);
    // The first mission's three objectives, one after another: the circle, the elite, the evacuation.
    Mission* mission = gd->GetCurrentMission();
    ASSERT_NE(mission, nullptr);
    ASSERT_EQ(mission->ObjectivesData.size(), 3u);
    EXPECT_TRUE(missions->getOptionalObjectives().empty());
    Objective* circle = mission->ObjectivesData[0].Objective.get();
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->IsObjectiveActive());
    EXPECT_FALSE(mission->ObjectivesData[1].Objective->IsObjectiveActive()) << "waits for the circle";
    EXPECT_FALSE(mission->ObjectivesData[2].Objective->IsObjectiveActive());
    GameObject* dummy = GameObject::find("TrainingDummy");
    ASSERT_NE(dummy, nullptr);
    HealthHandler* dummyHealth = dummy->getComponent<HealthHandler>();
    ASSERT_NE(dummyHealth, nullptr);

    // Let the camera's intro settle so the taps land where they are aimed.
    runFor(3.0f);

    // ---- the movement stick (the new profile's scheme) walks the hero to a point ----
    ASSERT_EQ(gd->getControlsType(), ControlsType::CONTROLS_STICK_ATTACK_BUTTON);
    const Vector3 point = start + Vector3(4, 0, 1);
    ASSERT_TRUE(walkWithStick(hero, point, 8.0f))
        << "hero at " << hero->transform()->position().x << ", " << hero->transform()->position().z;
    runFor(1.0f);
    const Vector3 stoodAt = hero->transform()->position();
    EXPECT_LT(groundDistance(stoodAt, point), 0.6f) << "stopped near the point once the finger left";
    runFor(0.5f);
    EXPECT_LT(groundDistance(hero->transform()->position(), stoodAt), 0.01f) << "and stands still";

    // ---- in the tap scheme a tap on the dummy picks it as the hero's target without moving him;
    //      his gun's projectiles bring it down ----
    int kills = 0;
    GameObject* lastAttacker = nullptr;
    auto* watcher = GameObject::create("KillWatcher");
    level->onEnemyDeath.add(LevelController::EnemyDeathDelegate::Handler::boundTo(
        watcher, [&](GameObject* enemy, GameObject* attacker, const std::string&, bool) {
            if (enemy == dummy) ++kills;
            lastAttacker = attacker;
        }));
    gd->setControlsType(ControlsType::CONTROLS_TAP);
    ScriptedInput::tap(screenOf(dummy->transform()->position()));
    frame();
    auto* attack = hero->getComponent<ShootingHandler>();
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->getTarget(), dummy) << "the tap picked the dummy";
    EXPECT_EQ(attack->getClosestTarget(), dummy) << "the gun's auto-aim would pick it too";
    EXPECT_LT(groundDistance(hero->transform()->position(), point), 0.5f) << "a tap on an enemy does not move the hero";

    const float dummyHealthAtStart = dummyHealth->getHealth();
    ASSERT_GT(dummyHealthAtStart, 0.0f);
    int shots = 0;
    attack->attackCallback.add([&] { ++shots; });
    ASSERT_TRUE(runUntil([&] { return !dummy->activeInHierarchy(); }, 10)) << "the dummy still has "
                                                                          << dummyHealth->getHealth();
    const WeaponSpecs* rifle = attack->GetSpecs();
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(shots, static_cast<int>(std::ceil(dummyHealthAtStart / rifle->damage)))
        << "every shot hit, and the last one killed";
    EXPECT_EQ(dummyHealth->getFatalHitWeaponId(), WeaponIds::ASSAULT_RIFLE) << "credited to the gun";
    EXPECT_FALSE(dummy->activeInHierarchy()) << "the generic death put it away";
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(lastAttacker, hero);
    EXPECT_FALSE(circle->IsObjectiveCompleted()) << "the dummy is target practice, no objective";

    // ---- standing in the first circle captures it; the next objective takes over ----
    hero->transform()->setPosition(circle->transform()->position());
    ASSERT_TRUE(runUntil([&] { return circle->IsObjectiveCompleted(); }, 10));
    ASSERT_TRUE(runUntil([&] { return mission->ObjectivesData[1].Objective->IsObjectiveActive(); }, 3))
        << "the next objective activates once the ring has shrunk";
    EXPECT_FALSE(missions->AreAllMandatoryObjectivesCompleted());
    EXPECT_TRUE(level->gameRunning) << "two objectives are still to do";
    EXPECT_FALSE(level->resultsScreen->isShown());

    // ---- the developer end of the mission ----
    ConsoleCommandManager::CallConsoleCommand("debugendgame true");
    EXPECT_FALSE(level->gameRunning);
    ASSERT_TRUE(runUntil([&] { return level->resultsScreen->isShown(); }, 1));
    EXPECT_TRUE(level->resultsScreen->lastSuccess());
    EXPECT_TRUE(missions->AreAllMandatoryObjectivesCompleted());
    EXPECT_FALSE(hero->activeSelf()) << "the hero is hidden behind the results";
    EXPECT_EQ(level->endGameEventsCount(), 1);

    // The booking.
    EXPECT_TRUE(gd->isLevelCompleted(0));
    EXPECT_EQ(gd->getHighestCompletedLevel(), 0);
    EXPECT_FALSE(gd->isOptionalObjectiveOnMissionCompleted(0, 0)) << "the first mission has no optional objective";
    EXPECT_TRUE(gd->tutorialFirstGameplayCompleted());
    EXPECT_FALSE(gd->tutorialAbilityUpgradeCompleted());
    EXPECT_FLOAT_EQ(gd->GetPlayerHealthPercentage(), 1.0f);

    const auto ends = sentEvents("mission.end");
    ASSERT_EQ(ends.size(), 1u);
    const JsonValue& end = ends[0].payload;
    EXPECT_EQ(field(end, "result"), "success");
    EXPECT_EQ(field(end, "city"), "1");
    EXPECT_EQ(field(end, "typeMission"), "normal");
    EXPECT_EQ(field(end, "numberOfRevives"), "0");
    EXPECT_EQ(field(end, "failReason"), "<absent>");
    EXPECT_EQ(field(end, "skillNr1Name"), "GRENADE");
    EXPECT_EQ(field(end, "skillNr2Name"), "TURRET");
    EXPECT_EQ(field(end, "fps"), "0");

    // ---- the victory panel, a tap, continue, the mission's chest: the menu now (a level is completed) ----
    runFor(0.5f);
    ASSERT_TRUE(level->resultsScreen->victoryPanel->activeSelf());
    level->resultsScreen->victoryPanel->getComponent<Button>()->click();
    frame();
    ASSERT_TRUE(level->resultsScreen->successScreen->activeInHierarchy()) << "the tap shows the details";
    level->resultsScreen->continueButton->click();
    ChestOpeningPanelHandler* chest = level->resultsScreen->chestOpeningPanel.get();
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(chest->gameObject()->activeInHierarchy()) << "continue opens the mission's chest";
    chest->TapToOpen->getComponent<Button>()->click();
    ASSERT_TRUE(runUntil([&] { return chest->resultShown(); }, 10));
    chest->ContinueButton->click();
    ASSERT_TRUE(runUntil([] { return activeScene() == content::kMainMenuScene && !transitioning(); }, 5));
    EXPECT_FALSE(ConsoleCommandManager::IsConsoleCommandRegistered("debugendgame")) << "left with the mission";
}

TEST_F(FirstMission, WalkingThroughTheCirclesAndKillingTheEliteWinsTheMission) {
    skipLessons();
    ASSERT_NO_FATAL_FAILURE(enterFirstMission());
    LevelController* level = LevelController::Instance();
    GameObject* hero = level->player.get();
    MissionController* missions = MissionController::Instance();
    ASSERT_NE(missions, nullptr);
    Mission* mission = GameData::Instance()->GetCurrentMission();
    ASSERT_NE(mission, nullptr);
    ASSERT_EQ(mission->ObjectivesData.size(), 3u);
    runFor(3.0f);

    // Each objective in turn: walk into its ring and stay until it is done; the elite is shot down
    // where it stands.
    for (std::size_t i = 0; i < mission->ObjectivesData.size(); ++i) {
        SCOPED_TRACE("objective " + std::to_string(i));
        Objective* objective = mission->ObjectivesData[i].Objective.get();
        ASSERT_NE(objective, nullptr);
        ASSERT_TRUE(runUntil([&] { return objective->IsObjectiveActive(); }, 3)) << "its turn comes";
        if (auto* elite = dynamic_cast<KillEliteEnemy*>(objective)) {
            ASSERT_TRUE(runUntil([&] { return elite->elite() != nullptr; }, 3)) << "the elite appears on activation";
            EXPECT_NE(elite->trackerStates().size(), 0u);
            auto* health = elite->elite()->getComponent<HealthHandler>();
            ASSERT_NE(health, nullptr);
            health->getHit(Vector3(), 1.0e6f, DamageType::TYPE_DEFAULT, hero);
            ASSERT_TRUE(runUntil([&] { return objective->IsObjectiveCompleted(); }, 3)) << "its death completes it";
            continue;
        }
        const Vector3 centre = objective->transform()->position();
        ASSERT_TRUE(walkWithStick(hero, centre, 30.0f, [&] { return objective->IsObjectiveCompleted(); }))
            << "hero stopped at " << hero->transform()->position().x << ", " << hero->transform()->position().z;
        ASSERT_TRUE(runUntil([&] { return objective->IsObjectiveCompleted(); }, 15)) << "standing in the ring captures it";
    }
    ASSERT_TRUE(runUntil([&] { return level->resultsScreen->isShown(); }, 15)) << "the mission ends once it is won";
    EXPECT_TRUE(missions->AreAllMandatoryObjectivesCompleted());
    EXPECT_TRUE(level->resultsScreen->lastSuccess());
    EXPECT_TRUE(GameData::Instance()->isLevelCompleted(0));
    EXPECT_GT(GameData::Instance()->getSessionMandatoryObjectivesXp(), 0) << "the objectives' experience is booked";
}

// A replay of the mission in a later game scene makes its objectives afresh: the first scene's
// went with it.
TEST_F(FirstMission, ReplayingTheMissionMakesFreshObjectives) {
    Ref<GameObject> firstObjects[3];
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        LevelController* level = startMissionScene();
        ASSERT_NE(level, nullptr);
        Mission* mission = GameData::Instance()->GetCurrentMission();
        ASSERT_NE(mission, nullptr);
        ASSERT_EQ(mission->ObjectivesData.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            GameObject* object = mission->ObjectivesData[static_cast<std::size_t>(i)].ObjectiveObject.get();
            ASSERT_NE(object, nullptr);
            if (run == 0) firstObjects[i] = object;
            else EXPECT_FALSE(firstObjects[i]) << "the earlier scene's objective is gone";
        }
        EXPECT_TRUE(mission->ObjectivesData[0].Objective->IsObjectiveActive());
        EXPECT_FALSE(mission->ObjectivesData[0].Objective->IsObjectiveCompleted());
    }
}

// The developer's shortcut buttons: a development build shows them and a tap on the left part of
// "Finish mission", inside the movement stick's zone, presses the button rather than the stick; the
// player build never shows them.
TEST_F(FirstMission, TheDeveloperShortcutsShowOnlyInADevelopmentBuildAndTakeTheirTaps) {
    for (const bool development : {false, true}) {
        SCOPED_TRACE(development ? "development build" : "player build");
        Application::setDevelopmentBuild(development);
        LevelController* level = startMissionScene();
        ASSERT_NE(level, nullptr);
        GameObject* finish = GameObject::find("FinishButton");
        EXPECT_EQ(finish != nullptr, development);
        EXPECT_EQ(GameObject::find("MenuButton") != nullptr, development);
        if (!finish) continue;

        Vector3 corners[4];
        dynamic_cast<RectTransform*>(finish->transform())->getWorldCorners(corners);
        const Vector2 leftPart(corners[0].x + (corners[2].x - corners[0].x) * 0.1f, (corners[0].y + corners[2].y) * 0.5f);
        ASSERT_LT(leftPart.x, static_cast<float>(Screen::width()) * 0.45f) << "inside the stick's zone";
        ScriptedInput::tap(leftPart, 6);
        frame();
        auto* placer = findObjectOfType<JoystickPlacer>();
        ASSERT_NE(placer, nullptr);
        EXPECT_EQ(placer->trackedFingerId(), -1) << "the stick did not take the press";
        ASSERT_TRUE(runUntil([&] { return level->resultsScreen->isShown(); }, 2)) << "the button finished the mission";
        EXPECT_TRUE(level->resultsScreen->lastSuccess());
    }
}

// The active buttons that read "Main menu".
int mainMenuButtonsShown() {
    const std::string caption = Localizer::text("MAIN_MENU_BUTTON");
    int n = 0;
    for (Button* b : findObjectsOfType<Button>(false))
        for (Text* t : b->gameObject()->getComponentsInChildren<Text>())
            if (t->text() == caption) ++n;
    return n;
}

TEST_F(FirstMission, ThePauseAndResultsScreensEachOfferOneWayToTheMenu) {
    Application::setDevelopmentBuild(true);
    SceneManager::loadScene(content::kGameScene);
    LevelController* level = nullptr;
    ASSERT_TRUE(runUntil([&] {
        level = LevelController::Instance();
        return level && level->gameRunning;
    }, 3));
    EXPECT_EQ(mainMenuButtonsShown(), 1) << "the developer's shortcut while playing";
    level->pauseScreen->pauseButton->click();
    frame();
    ASSERT_TRUE(level->pauseScreen->isPaused());
    EXPECT_EQ(mainMenuButtonsShown(), 1) << "paused: the pause screen's own";
    level->pauseScreen->resumeButton->click();
    frame();
    ASSERT_FALSE(level->pauseScreen->isPaused());
    ASSERT_TRUE(runUntil([&] { return !level->pauseScreen->gameObject()->activeSelf() && level->gameRunning; }, 1))
        << "the overlay goes once the resume is over";
    ConsoleCommandManager::CallConsoleCommand("debugendgame true");
    ASSERT_TRUE(runUntil([&] { return level->resultsScreen->isShown(); }, 2));
    frame();
    EXPECT_EQ(mainMenuButtonsShown(), 0) << "the victory panel covers the shortcuts";
    ASSERT_TRUE(runUntil([&] { return level->resultsScreen->successScreen->activeInHierarchy(); }, 6))
        << "the details follow on their own";
    frame();
    EXPECT_EQ(mainMenuButtonsShown(), 0);
    EXPECT_TRUE(level->resultsScreen->continueButton->gameObject()->activeInHierarchy()) << "its continue leads there";
}

// The canvas draws in hierarchy order: the bars that follow actors (the hero's and a target's) come
// above the HUD's panels, so a target near the top edge keeps its bar in view, and below every
// screen, which covers them.
TEST_F(FirstMission, BarsThatFollowActorsDrawOverTheHudAndUnderTheScreens) {
    SceneManager::loadScene(content::kGameScene);
    frame();
    GameObject* canvas = GameObject::find("GameCanvas");
    ASSERT_NE(canvas, nullptr);
    auto index = [&](const char* name) {
        Transform* t = canvas->transform()->find(name);
        return t ? t->getSiblingIndex() : -1;
    };
    const int bars = index("WorldBars");
    ASSERT_GE(bars, 0);
    EXPECT_NE(canvas->transform()->find("WorldBars/PlayerHealthBar"), nullptr);
    EXPECT_NE(canvas->transform()->find("WorldBars/DummyHealthBar"), nullptr);
    for (const char* below : {"Hud", "ObjectivePanels", "JoystickPlacer"}) EXPECT_LT(index(below), bars) << below;
    for (const char* above : {"PauseScreen", "ResultsScreen", "MissionPopup"}) EXPECT_GT(index(above), bars) << above;
    EXPECT_NE(canvas->transform()->find("ResultsScreen/FailureScreen"), nullptr) << "the failure half of the end screen";
}

// Every campaign mission's day-time asset, played on the mission scene: the scene has every object
// the coordinator switches, some light shines on the hero, the weather asked for is there, and
// the menu afterwards looks as it does on a fresh start.
TEST_F(FirstMission, EveryMissionsLightingLightsTheHeroAndStaysInTheMission) {
    SceneManager::loadScene(content::kMainMenuScene);
    frame();
    const Color freshSky = RenderSettings::ambientSkyColor();
    const Color freshEquator = RenderSettings::ambientEquatorColor();
    const float freshIntensity = RenderSettings::ambientIntensity();

    SceneManager::loadScene(content::kGameScene);
    frame();
    GameData* gd = GameData::Instance();
    ASSERT_NE(gd, nullptr);
    const GalaxyCampaign* campaign = gd->getCampaign();
    ASSERT_NE(campaign, nullptr);
    ASSERT_FALSE(campaign->planetList().empty());
    int spotMissions = 0;
    log->clear();
    for (Mission* mission : campaign->planetList()) {
        ASSERT_NE(mission, nullptr);
        const DayTimeConfig* look = mission->DayTimeConfig.get();
        ASSERT_NE(look, nullptr) << mission->name();
        SCOPED_TRACE(mission->name());
        // Played in order: every mission before this one is won, so it starts as a player meets it.
        const int index = campaign->GetMissionIndex(mission);
        if (PlayerData* profile = gd->getPlayerData()) profile->highestCompletedLevelIndex = index - 1;
        gd->setSessionDataForLevel(index, mission);
        LevelController* level = startMissionScene();
        ASSERT_NE(level, nullptr);
        frame();
        EXPECT_TRUE(level->spotLightObject && level->rainObject && level->heavyRainObject && level->healthBarElement &&
                    level->durationElement && level->uiCamera && level->skillSlotsBase && level->actionShotCamera &&
                    level->directionalLightObject && level->mainCamera)
            << "every object the coordinator switches is in the scene";
        const Vector3 chest = level->player->transform()->position() + Vector3(0, 1, 0);
        bool lit = false;
        for (Light* light : findObjectsOfType<Light>(false)) lit = lit || light->reaches(chest);
        EXPECT_TRUE(lit) << "a light shines on the hero";
        EXPECT_EQ(GameObject::find("TrainingDummy") != nullptr, index == 0) << "only a new player's first mission has the dummy";
        EXPECT_EQ(GameObject::find("DummyHealthBar") != nullptr, index == 0);
        if (look->LightType == LightType::SpotLight) {
            ++spotMissions;
            EXPECT_TRUE(level->spotLightObject->activeSelf());
            EXPECT_TRUE(level->spotLightObject->getComponent<Light>()->reaches(chest));
        }
        EXPECT_EQ(level->rainObject->activeSelf(), look->RainType == RainType::Normal);
        EXPECT_EQ(level->heavyRainObject->activeSelf(), look->RainType == RainType::Heavy);
        EXPECT_EQ(RenderSettings::ambientSkyColor(), look->SkyColor);
        // Expected at a start: the first clearing finds no pools yet, and each enemy that brings a
        // pooled effect adds its share to that pool (a tuning note, not a fault).
        for (const auto& line : log->lines())
            EXPECT_TRUE(line.type != LogType::Warning || line.text == "Clearing pool that was already null, intentional?" ||
                        line.text.starts_with("IMPORTANT! Increased "))
                << "a normal mission start warns of nothing else: " << line.text;
        log->clear();
    }
    EXPECT_GT(spotMissions, 0) << "the night and storm missions";

    SceneManager::loadScene(content::kMainMenuScene);
    frame();
    EXPECT_EQ(RenderSettings::ambientSkyColor(), freshSky) << "the menu looks as on a fresh start";
    EXPECT_EQ(RenderSettings::ambientEquatorColor(), freshEquator);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), freshIntensity);
}


// A fresh install plays its first mission through every lesson with scripted touches: the stick
// with its arrow, the first enemies and the attack button, the circle, the turret, the grenade,
// the elite and the evacuation, to the results screen. Each forced lesson slows the game to a
// tenth, locks everything but the one control and points the hand at it.
TEST_F(FirstMission, ANewPlayersLessonsTeachTheControlsStepByStepToTheResults) {
    ASSERT_NO_FATAL_FAILURE(enterFirstMission());
    GameData* gd = GameData::Instance();
    LevelController* level = LevelController::Instance();
    GameObject* hero = level->player.get();
    Mission* mission = gd->GetCurrentMission();
    ASSERT_NE(mission, nullptr);
    auto* lessons = findObjectOfType<GameplayTutorialManager>();
    ASSERT_NE(lessons, nullptr) << "a new player gets the lessons";
    ASSERT_TRUE(lessons->TutorialBasicGameplay && lessons->TutorialBasicGameplay->enabled());
    EXPECT_FALSE(lessons->TutorialMedKitGameplay->enabled());
    auto* heroHealth = hero->getComponent<HealthHandler>();
    EXPECT_FLOAT_EQ(heroHealth->getMinHealth(), 0.25f * static_cast<float>(heroHealth->getMaxHealth()));
    TargetAimJoystickHandler* stick = TargetAimJoystickHandler::Instance();
    ASSERT_NE(stick, nullptr);
    GameObject* attackButton = lessons->AttackButton.get();
    ASSERT_NE(attackButton, nullptr);
    ASSERT_EQ(lessons->TargetAimJoystickHandler.get(), stick);
    auto objective = [&](int i) { return mission->ObjectivesData[static_cast<std::size_t>(i)].Objective.get(); };
    auto lessonOnScreen = [] { return GameplayTutorial::currentlyDisplayedTutorial() != nullptr; };
    auto stripesShown = [&] {
        auto* stripes = lessons->TalkingPortraits.get();
        return stripes && stripes->BottomStripe && stripes->BottomStripe->gameObject()->activeInHierarchy() &&
               stripes->BottomStripe->alpha() > 0.99f;
    };
    auto caption = [&] { return lessons->TalkingPortraits->BottomFadeText->text(); };
    auto overhead = [&] { return lessons->currentOverheatText; };
    auto killAll = [&](const std::vector<Ref<GameObject>>& enemies) {
        for (const Ref<GameObject>& e : enemies)
            if (GameObject* go = e.get(); go && go->activeInHierarchy())
                if (auto* h = go->getComponent<HealthHandler>()) h->getHit(Vector3(), 1.0e6f, DamageType::TYPE_DEFAULT, hero);
    };

    // ---- set-up: no gear, no attack button, no tracker; the hold-the-phone picture ----
    frame();
    for (int i = 0; i < 3; ++i) {
        SkillSlot* slot = level->getSlot(i);
        if (slot) {
            EXPECT_FALSE(slot->gameObject()->activeSelf()) << "slot " << i << " waits for its lesson";
        }
    }
    EXPECT_FALSE(attackButton->activeSelf());
    EXPECT_TRUE(lessons->HoldDeviceIcon->gameObject()->activeSelf());
    EXPECT_LT(lessons->ObjectivesTracker->anchoredPosition().x, 0.0f) << "slid out past the left edge";

    // ---- two seconds later the stick lesson: stripes, caption, the arrow toward the circle ----
    ASSERT_TRUE(runUntil(stripesShown, 3));
    EXPECT_EQ(caption(), Localizer::text("TUTORIAL_MOVE_STICK"));
    EXPECT_TRUE(lessons->JoystickTutorialArrow->activeInHierarchy() || lessons->JoystickTutorialArrow->activeSelf());
    runFor(1.0f);
    EXPECT_TRUE(stripesShown()) << "a hero who stands still keeps the lesson";
    const float arrowTurn = lessons->JoystickTutorialArrow->transform()->localEulerAngles().z;
    const float expectedTurn = lessons->TutorialBasicGameplay->arrowAngleToObjective(0) + 45.0f;
    EXPECT_NEAR(std::remainder(arrowTurn - expectedTurn, 360.0f), 0.0f, 0.5f) << "the arrow points the way";

    // ---- walking toward the circle ends it; three enemies appear ahead and the attack lesson
    //      freezes the game ----
    const Vector3 circleCentre = objective(0)->transform()->position();
    ASSERT_TRUE(walkWithStick(hero, circleCentre, 60.0f, lessonOnScreen)) << "the first forced lesson comes on the way";
    EXPECT_FALSE(lessons->HoldDeviceIcon->gameObject()->activeSelf()) << "the picture went once he walked";
    EXPECT_FALSE(lessons->JoystickTutorialArrow->activeSelf());
    int standing = 0;
    for (const Ref<GameObject>& e : lessons->positionsCheckZombies) standing += e && e->activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(standing, 3) << "the whole group stands";
    const std::vector<Ref<GameObject>> firstGroup = lessons->positionsCheckZombies;
    EXPECT_TRUE(attackButton->activeSelf()) << "the attack button comes back for its lesson";
    EXPECT_EQ(caption(), Localizer::text("TUTORIAL_TAP_ATTACK_BUTTON"));
    runFor(2.1f);
    EXPECT_NEAR(Time::timeScale(), 0.1f, 1e-3f) << "slowed down over two real seconds";
    EXPECT_FALSE(level->pauseScreen->pauseButton->interactable()) << "no pause over a slowed game";
    ASSERT_TRUE(lessons->HandIndicator->activeInHierarchy());
    const Vector3 handAt = lessons->tutorialHand->handRoot->transform()->position();
    const Vector3 attackAt = attackButton->transform()->position();
    EXPECT_NEAR(handAt.x, attackAt.x, 1.0f) << "the hand points at the attack button";
    EXPECT_NEAR(handAt.y, attackAt.y, 1.0f);
    tapControl(stick->gameObject());
    ASSERT_TRUE(runUntil([&] { return !lessonOnScreen(); }, 3)) << "the tap released the lesson";
    ASSERT_TRUE(runUntil([] { return Time::timeScale() == 1.0f; }, 1)) << "back to speed in a quarter second";
    EXPECT_TRUE(level->pauseScreen->pauseButton->interactable());
    EXPECT_EQ(overhead(), Localizer::text("TUTORIAL_FOLLOW_ARROW"));
    killAll(firstGroup);

    // ---- near the circle's guidance point the turret lesson: only the turret slot answers ----
    ASSERT_TRUE(walkWithStick(hero, circleCentre, 40.0f, lessonOnScreen)) << "the turret lesson comes near the circle";
    SkillSlot* turret = level->getSlot(1);
    ASSERT_NE(turret, nullptr);
    EXPECT_TRUE(turret->gameObject()->activeSelf());
    EXPECT_EQ(caption(), Localizer::text("TUTORIAL_TAP_TO_DEPLOY_TURRET"));
    EXPECT_TRUE(turret->isButtonInteractable());
    EXPECT_FALSE(stick->GetInteractable()) << "the aim stick is locked meanwhile";
    if (SkillSlot* grenade = level->getSlot(0)) {
        EXPECT_FALSE(grenade->gameObject()->activeSelf()) << "the grenade still waits for its own lesson";
        EXPECT_FALSE(grenade->isButtonInteractable());
    }
    runFor(2.1f);
    EXPECT_NEAR(Time::timeScale(), 0.1f, 1e-3f);
    tapControl(turret->gameObject());
    ASSERT_TRUE(runUntil([&] { return !lessonOnScreen(); }, 3)) << "deploying the turret released the lesson";
    EXPECT_GE(turret->getInstanceCount(), 1);
    EXPECT_TRUE(stick->GetInteractable());

    // ---- standing in the circle captures it ----
    ASSERT_TRUE(walkWithStick(hero, circleCentre, 20.0f));
    ASSERT_TRUE(runUntil([&] { return objective(0)->IsObjectiveCompleted(); }, 20));
    EXPECT_TRUE(runUntil([&] { return overhead() == Localizer::text("TUTORIAL_FOLLOW_ARROW"); }, 1))
        << "sent on to the next objective";

    // ---- on toward the elite: the grenade lesson, with a pack ahead ----
    // The elite's spot may lie within the lesson's 35 units already.
    if (!runUntil(lessonOnScreen, 1)) {
        ASSERT_TRUE(walkWithStick(hero, objective(1)->transform()->position(), 60.0f, lessonOnScreen))
            << "the grenade lesson comes on the way to the elite";
    }
    SkillSlot* grenade = level->getSlot(0);
    ASSERT_NE(grenade, nullptr);
    EXPECT_EQ(caption(), Localizer::text("TUTORIAL_USE_GRENADE"));
    EXPECT_TRUE(grenade->gameObject()->activeSelf());
    EXPECT_FALSE(turret->isButtonInteractable()) << "only the grenade answers now";
    runFor(2.1f);
    tapControl(grenade->gameObject());
    ASSERT_TRUE(runUntil([&] { return !lessonOnScreen(); }, 3)) << "the throw released the lesson";
    EXPECT_FALSE(level->getSlot(2) && level->getSlot(2)->gameObject()->activeSelf()) << "the third slot stays hidden";

    // ---- the elite: shown in the hint, shot down ----
    auto* elite = dynamic_cast<KillEliteEnemy*>(objective(1));
    ASSERT_NE(elite, nullptr);
    ASSERT_TRUE(walkWithStick(hero, objective(1)->transform()->position(), 30.0f, [&] {
        return overhead() == Localizer::text("TUTORIAL_KILL_THE_ELITE");
    }));
    ASSERT_TRUE(runUntil([&] { return elite->elite() != nullptr; }, 3));
    elite->elite()->getComponent<HealthHandler>()->getHit(Vector3(), 1.0e6f, DamageType::TYPE_DEFAULT, hero);
    ASSERT_TRUE(runUntil([&] { return objective(1)->IsObjectiveCompleted(); }, 3));

    // ---- the evacuation circle: enter, wait for the rescue ----
    ASSERT_TRUE(runUntil([&] { return objective(2)->IsObjectiveActive(); }, 5));
    ASSERT_TRUE(walkWithStick(hero, objective(2)->transform()->position(), 60.0f, [&] {
        return overhead() == Localizer::text("TUTORIAL_WAIT_FOR_RESCUE") || objective(2)->IsObjectiveCompleted();
    }));
    ASSERT_TRUE(runUntil([&] { return level->resultsScreen->isShown(); }, 30)) << "the rescue ends the mission";
    EXPECT_TRUE(level->resultsScreen->lastSuccess());
    EXPECT_TRUE(runUntil([&] { return overhead().empty(); }, 2)) << "the last hint is cleared";

    // ---- the lesson's reports, in order; the circle's entry once ----
    std::vector<std::string> events = lessonEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "tutorial.objectiveCircle"), 1);
    std::erase(events, "tutorial.objectiveCircle");
    EXPECT_EQ(events, (std::vector<std::string>{"tutorial.startTutorial", "tutorial.walkingInfo", "tutorial.walkingStick",
                                                "tutorial.shot", "tutorial.turretInfo", "tutorial.turretTap",
                                                "tutorial.objective1Done", "tutorial.granadeInfo", "tutorial.granadeTap",
                                                "tutorial.elite_info", "tutorial.objective2Done", "tutorial.evacuate_start",
                                                "tutorial.evacuate"}));

    // ---- the flags: the first lesson is booked with the win; the medkit lesson is still ahead ----
    EXPECT_TRUE(gd->tutorialFirstGameplayCompleted());
    EXPECT_FALSE(gd->tutorialMedkitGameplayCompleted());
    EXPECT_FALSE(gd->isTutorialCompleted());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// The lesson flags are set only when a lesson is finished, so a mission left half-way teaches
// again from the start the next time; the first win books its flag and the second mission then
// teaches the medkit and the supply circle.
TEST_F(FirstMission, ALessonLeftHalfWayStartsAgainAndAWonMissionLeadsToTheNextLessons) {
    ASSERT_NO_FATAL_FAILURE(enterFirstMission());
    GameData* gd = GameData::Instance();
    ASSERT_TRUE(runUntil([&] { return lessonEvents().size() >= 2; }, 4)) << "the stick lesson started";
    EXPECT_FALSE(gd->tutorialFirstGameplayCompleted());

    // Leaving through a new load of the mission: the lesson starts from its first step.
    SceneManager::loadScene(content::kGameScene);
    ASSERT_TRUE(runUntil([&] {
        LevelController* level = LevelController::Instance();
        return level && level->gameRunning;
    }, 3));
    ASSERT_TRUE(runUntil([&] {
        const auto events = lessonEvents();
        return std::count(events.begin(), events.end(), "tutorial.walkingInfo") == 2;
    }, 4)) << "the stick lesson again";
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // The first mission won: its flag is stored.
    ConsoleCommandManager::CallConsoleCommand("debugendgame true");
    ASSERT_TRUE(runUntil([] { return LevelController::Instance()->resultsScreen->isShown(); }, 2));
    EXPECT_TRUE(gd->tutorialFirstGameplayCompleted());

    // The second mission: the medkit and the supply-circle lessons, the medkit button hidden.
    const GalaxyCampaign* campaign = gd->getCampaign();
    ASSERT_NE(campaign, nullptr);
    gd->setSessionDataForLevel(1, campaign->planetList().at(1));
    LevelController* level = startMissionScene();
    ASSERT_NE(level, nullptr);
    auto* lessons = findObjectOfType<GameplayTutorialManager>();
    ASSERT_NE(lessons, nullptr);
    EXPECT_FALSE(lessons->TutorialBasicGameplay->enabled());
    EXPECT_TRUE(lessons->TutorialMedKitGameplay->enabled());
    EXPECT_TRUE(lessons->TutorialSecondMission->enabled());
    frame();
    frame();
    if (SkillSlot* medkit = level->getSlot(2)) {
        EXPECT_FALSE(medkit->gameObject()->activeSelf());
    }
}

// The second mission: the supply circle is taught, a wound taken while the circle is nearly
// full waits for the next objective before the medkit lesson freezes the game, and the whole run
// reports its lesson steps in order.
TEST_F(FirstMission, TheSecondMissionHoldsTheMedkitLessonWhileAnObjectiveIsNearlyDone) {
    ASSERT_NO_FATAL_FAILURE(enterFirstMission());
    GameData* gd = GameData::Instance();
    gd->tutorialFirstGameplayCompleted(true);
    // Between the two missions the menu's first upgrade lesson puts the medkit into the third slot.
    gd->setActiveSkill(2, EquipmentIds::HEALTH_PACK);
    const GalaxyCampaign* campaign = gd->getCampaign();
    ASSERT_NE(campaign, nullptr);
    gd->setSessionDataForLevel(1, campaign->planetList().at(1));
    const std::size_t eventsBefore = lessonEvents().size();
    LevelController* level = startMissionScene();
    ASSERT_NE(level, nullptr);
    GameObject* hero = level->player.get();
    auto* health = hero->getComponent<HealthHandler>();
    auto* lessons = findObjectOfType<GameplayTutorialManager>();
    ASSERT_NE(lessons, nullptr);
    Mission* mission = gd->GetCurrentMission();
    ASSERT_NE(mission, nullptr);
    ASSERT_EQ(mission->ObjectivesData.size(), 2u);
    auto objective = [&](int i) { return mission->ObjectivesData[static_cast<std::size_t>(i)].Objective.get(); };
    auto lessonOnScreen = [] { return GameplayTutorial::currentlyDisplayedTutorial() != nullptr; };
    auto overhead = [&] { return lessons->currentOverheatText; };
    // The city's enemies must not wound him before the test does.
    health->SetGodMode(true, "test");

    ASSERT_TRUE(runUntil([&] { return overhead() == Localizer::text("TUTORIAL_FOLLOW_ARROW"); }, 2))
        << "sent toward the supply circle";
    ASSERT_TRUE(walkWithStick(hero, objective(0)->transform()->position(), 60.0f,
                              [&] { return objective(0)->ObjectiveProgress() > 0.0f; }))
        << "he reaches the supply circle";
    EXPECT_EQ(overhead(), Localizer::text("TUTORIAL_STAY_IN_THE_CIRCLE_AMMO"));
    ASSERT_TRUE(runUntil([&] { return objective(0)->ObjectiveProgress() >= 0.9f; }, 10));
    ASSERT_FALSE(objective(0)->IsObjectiveCompleted());

    // Wounded with the circle nearly full: no lesson until it is done.
    health->setHealth(0.5f * static_cast<float>(health->getMaxHealth()));
    while (!objective(0)->IsObjectiveCompleted()) {
        ASSERT_FALSE(lessonOnScreen()) << "held while the circle is at " << objective(0)->ObjectiveProgress();
        ASSERT_GE(MissionController::Instance()->getCurrentObjectiveProgress(), 0.9f);
        frame();
    }
    ASSERT_TRUE(runUntil(lessonOnScreen, 3)) << "the next objective starts empty: the medkit lesson comes";
    EXPECT_EQ(GameplayTutorial::currentlyDisplayedTutorial(), lessons->TutorialMedKitGameplay.get());
    SkillSlot* medkit = level->getSlot(2);
    ASSERT_NE(medkit, nullptr);
    EXPECT_TRUE(medkit->gameObject()->activeSelf()) << "shown for its lesson";
    runFor(2.1f);
    EXPECT_NEAR(Time::timeScale(), 0.1f, 1e-3f);
    tapControl(medkit->gameObject());
    ASSERT_TRUE(runUntil([&] { return !lessonOnScreen(); }, 3))
        << "the medkit released the lesson";
    ASSERT_TRUE(runUntil([] { return Time::timeScale() == 1.0f; }, 1));
    EXPECT_TRUE(gd->tutorialMedkitGameplayCompleted());

    // On to the rescue.
    ASSERT_TRUE(runUntil([&] { return objective(1)->IsObjectiveActive(); }, 5));
    ASSERT_TRUE(walkWithStick(hero, objective(1)->transform()->position(), 60.0f, [&] {
        return overhead() == Localizer::text("TUTORIAL_WAIT_FOR_RESCUE") || objective(1)->IsObjectiveCompleted();
    }));
    ASSERT_TRUE(runUntil([&] { return level->resultsScreen->isShown(); }, 30)) << "the rescue ends the mission";
    EXPECT_TRUE(level->resultsScreen->lastSuccess());

    std::vector<std::string> events = lessonEvents();
    events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(eventsBefore));
    EXPECT_EQ(std::count(events.begin(), events.end(), "tutorial2.objectiveCircle"), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"tutorial2.objectiveCircle", "tutorial2.objective1Done",
                                                "tutorial.healthpackInfo", "tutorial.healthpackTap",
                                                "tutorial2.evacuate_start", "tutorial2.evacuate"}));
}

} // namespace
} // namespace hm::game
