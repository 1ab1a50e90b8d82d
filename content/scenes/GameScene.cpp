#include <cmath>
#include <string>

#include "content/scenes/GameSceneParts.h"
#include "game/combat/AmmoDropOnDeathHandler.h"
#include "content/scenes/SceneUi.h"
#include "content/scenes/Scenes.h"
#include "engine/audio/AudioListener.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/Templates.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/CollectibleSourcesPoolHandler.h"
#include "game/citymap/MapGenerator.h"
#include "game/devtools/ConsoleManager.h"
#include "game/combat/HealthHandler.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/core/GameLayers.h"
#include "game/core/PoolConfig.h"
#include "game/core/TransitionManager.h"
#include "game/mission/CameraFollow.h"
#include "game/mission/FollowObjectPosition.h"
#include "game/mission/JoystickPlacer.h"
#include "game/mission/LevelController.h"
#include "game/presentation/LevelMusic.h"
#include "game/mission/MissionControlsUi.h"
#include "game/mission/TapToMove.h"
#include "game/objectives/MissionController.h"
#include "game/objectives/Mission.h"
#include "game/objectives/Objective.h"
#include "game/progression/campaign/Chapter.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/mission/BackButtonHandler.h"
#include "game/presentation/FailureScreenHandler.h"
#include "game/presentation/HealthBar.h"
#include "game/presentation/PauseScreenHandler.h"
#include "game/presentation/ResultsScreenHandler.h"
#include "game/presentation/HealthBarElement.h"
#include "game/services/InternetConnectionManager.h"

namespace hm::content {

namespace {

using game::LevelController;

// The resource path of the hero's template.
constexpr const char* kHeroTemplate = "Characters/Hero";
// Where the stand-in hero is made (the city then places him) and where the dummy stands from his
// start.
const Vector3 kHeroStart{0, 0, 0};
const Vector3 kDummyOffset{6, 0, 4};
// A supply crate to break on the other side of the start.
const Vector3 kCrateOffset{-5, 0, 3};
// Puts the training dummy beside the hero once the city has placed him (the city also makes the
// mission's objectives and puts them on their cells). Without the profile service the city
// places nobody, and the hero starts at the middle of the map.
class TestMapBuilder : public Behaviour {
    HM_COMPONENT(TestMapBuilder)

public:
    Ref<GameObject> hero;
    Ref<GameObject> dummy;
    Ref<GameObject> dummyBar;
    Ref<GameObject> crate;
    Ref<game::MapGenerator> generator;

protected:
    void start() override {
        if (!hero) return;
        if (!hero->activeSelf()) {
            hero->transform()->setPosition(heroStart());
            hero->setActive(true);
        }
        // The dummy is a new player's first target; once a mission is won the city's own
        // enemies take its place.
        const game::GameData* gd = game::GameData::Instance();
        if (dummy && gd && gd->getHighestCompletedLevel() >= 0) {
            if (dummyBar) destroy(dummyBar.get());
            destroy(dummy.get());
        } else if (dummy) {
            dummy->transform()->setPosition(walkable(hero->transform()->position() + kDummyOffset) + Vector3(0, 1, 0));
        }
        if (crate) crate->transform()->setPosition(walkable(hero->transform()->position() + kCrateOffset));
    }
    bool usesFrameUpdates() const override { return false; }

private:
    // Where the generator put the hero, or the middle of the map when it placed nobody.
    Vector3 heroStart() const {
        if (hero && hero->activeSelf()) return hero->transform()->position();
        if (!generator) return Vector3::zero();
        const Rect rect = generator->GetMapRect();
        return walkable(Vector3(rect.center().x, 0, rect.center().y));
    }
    static Vector3 walkable(Vector3 point) {
        NavMeshHit hit;
        if (NavMesh::samplePosition(point, hit, 10.0f, NavMesh::kAllAreas)) return Vector3(hit.position.x, 0, hit.position.z);
        return point;
    }
};

std::string& directStartMission() {
    static std::string id;
    return id;
}

// Started directly, no run has been prepared: the campaign's first mission is played, or the one
// asked for by id. It wakes after the profile hub (made before it) and before the coordinator
// starts the run.
class DirectStartRun : public Behaviour {
    HM_COMPONENT(DirectStartRun)

protected:
    void awake() override {
        game::GameData* gd = game::GameData::Instance();
        if (!gd || gd->getSessionData().mission) return;
        const game::GalaxyCampaign* campaign = gd->getCampaign();
        if (!campaign) return;
        if (!directStartMission().empty()) {
            // A planet is played as its place in the campaign; a city tile as a city-map run.
            const std::vector<game::Mission*>& planets = campaign->planetList();
            for (std::size_t i = 0; i < planets.size(); ++i)
                if (planets[i] && planets[i]->id == directStartMission()) {
                    gd->setSessionDataForLevel(static_cast<int>(i), planets[i]);
                    return;
                }
            if (game::Mission* asked = find(*campaign, directStartMission())) {
                gd->setSessionDataForLevel(asked);
                return;
            }
            Debug::logError("No campaign mission \"" + directStartMission() + "\"; the first mission is played");
        }
        gd->setSessionDataForLevel(0, campaign->GetFirstMission());
    }
    static game::Mission* find(const game::GalaxyCampaign& campaign, const std::string& id) {
        for (const game::AssetRef<game::Chapter>& ref : campaign.Chapters)
            if (game::Chapter* chapter = ref.get())
                for (game::Mission* m : chapter->GetAllMissions())
                    if (m && m->id == id) return m;
        return nullptr;
    }
    bool usesFrameUpdates() const override { return false; }
};

} // namespace

void setDirectStartMission(std::string id) { directStartMission() = std::move(id); }

namespace {

// A procedural stand-in used while the hero's template is not registered: a capsule with a health
// component, so the mission can still be started and ended.
GameObject* standInHero() {
    GameObject* hero = GameObject::createPrimitive(PrimitiveType::Capsule);
    hero->setName("Hero");
    hero->transform()->setPosition(kHeroStart + Vector3(0, 1, 0));
    if (!hero->getComponent<Collider>()) hero->addComponent<CapsuleCollider>();
    if (auto* r = hero->getComponent<MeshRenderer>()) r->material()->setColor(Color(0.85f, 0.2f, 0.15f, 1));
    hero->addComponent<game::HealthHandler>()->type = game::HealthType::TYPE_FRIENDLY;
    if (const int layer = LayerMask::nameToLayer("Player"); layer >= 0) hero->setLayer(layer);
    hero->addComponent<game::AttackTarget>();
    return hero;
}

GameObject* placeHero() {
    if (GameObject* tpl = Resources::load<GameObject>(kHeroTemplate)) {
        GameObject* hero = instantiate(tpl);
        hero->setName("Hero");
        return hero;
    }
    return standInHero();
}

void goToMenu() {
    if (game::TransitionManager* transitions = game::TransitionManager::Instance()) transitions->transitionTo("MainMenu");
}

// The developer finish: every objective done, then on to the menu once the outcome is booked (the
// results show, and book, in the frame after the end).
void finishMission() {
    LevelController* level = LevelController::Instance();
    if (!level) {
        goToMenu();
        return;
    }
    level->completeMission();
    level->invoke(0.1f, [] { goToMenu(); });
}

// Hides its children (the developer's shortcuts) while an end, failure or pause screen shows, so
// each of those screens offers one way to the menu.
class ShortcutsUnderScreens : public Behaviour {
    HM_COMPONENT(ShortcutsUnderScreens)

public:
    Ref<LevelController> level;

protected:
    void lateUpdate() override {
        LevelController* lc = level.get();
        const bool covered = lc && ((lc->pauseScreen && lc->pauseScreen->isPaused()) ||
                                    (lc->resultsScreen && lc->resultsScreen->isShown()) ||
                                    (lc->resultsScreen && lc->resultsScreen->failureScreen &&
                                     lc->resultsScreen->failureScreen->isShown()));
        Transform* t = transform();
        for (int i = 0; i < t->childCount(); ++i) t->getChild(i)->gameObject()->setActive(!covered);
    }
    bool usesFrameUpdates() const override { return true; }
};

// The developer's shortcuts at the bottom: finish the mission, go to the menu. Under the HUD's
// screens, like the controls.
void developerShortcuts(Transform* canvas, LevelController* level) {
    RectTransform* root = ui::stretch("DeveloperShortcuts", canvas);
    root->gameObject()->addComponent<ShortcutsUnderScreens>()->level = level;
    Button* finish = ui::button(ui::place("FinishButton", root, Vector2(0.5f, 0), Vector2(-190, 50), Vector2(300, 64)),
                                "MISSION_COMPLETE_BUTTON", true, ui::kAccent);
    finish->onClick.addListener([] { finishMission(); });
    Button* menu = ui::button(ui::place("MenuButton", root, Vector2(0.5f, 0), Vector2(190, 50), Vector2(300, 64)),
                              "MAIN_MENU_BUTTON", true, ui::kButton);
    menu->onClick.addListener([] { goToMenu(); });
    root->setAsFirstSibling();
}

// The canvas draws in hierarchy order. Bottom to top: the shortcuts and the controls, the HUD's
// panels (counters, the objective line), the bars that follow actors (a target's bar is never
// hidden under a panel), then the pause, failure and end screens and the popup, which cover all.
void orderMissionCanvas(Transform* canvas) {
    Transform* firstScreen = canvas->find("PauseScreen");
    if (!firstScreen) return;
    for (const char* name : {"ObjectivePanels", "WorldBars", "HoldDeviceIcon", "TalkingPortraits"})
        if (Transform* t = canvas->find(name)) {
            const int screen = firstScreen->getSiblingIndex();
            // Just below the first screen (moving down the list shifts the screen up by one).
            t->setSiblingIndex(t->getSiblingIndex() < screen ? screen - 1 : screen);
        }
}

struct Weather {
    GameObject* spotLight = nullptr;
    GameObject* rain = nullptr;
};

// Falling drops around a point above the hero, `rate` of them a second.
GameObject* rainFall(const std::string& name, Transform* parent, float rate) {
    GameObject* go = GameObject::create(name, parent);
    go->transform()->setLocalPosition({0, 12, 0});
    auto* drops = go->addComponent<ParticleSystem>();
    drops->main.startLifetime = 0.7f;
    drops->main.startSpeed = 18.0f;
    drops->main.startSize = 0.05f;
    drops->main.startColor = MinMaxGradient(Color(0.75f, 0.8f, 0.9f, 0.6f));
    drops->main.maxParticles = static_cast<int>(rate);
    drops->main.simulationSpace = ParticleSystemSimulationSpace::World;
    drops->emission.rateOverTime = rate;
    drops->shape.shapeType = ParticleSystemShapeType::Box;
    drops->shape.scale = Vector3(30, 30, 0.1f);
    drops->shape.rotation = Vector3(90, 0, 0);  // the box lies flat and the drops set off downward
    auto* look = go->addComponent<ParticleSystemRenderer>();
    look->renderMode = ParticleSystemRenderMode::Stretch;
    look->lengthScale = 6.0f;
    go->setActive(false);
    return go;
}

// The lighting and weather objects a mission's day-time asset switches: the night's spot light and
// the rain keep above the hero; all of them start switched off.
Weather buildWeather(GameObject* hero) {
    Weather w;
    GameObject* rig = GameObject::create("WeatherRig");
    if (hero) rig->addComponent<game::FollowObjectPosition>()->TargetTransform = hero->transform();
    w.spotLight = GameObject::create("GameSpotLight", rig->transform());
    w.spotLight->transform()->setLocalPosition({0, 14, 0});
    w.spotLight->transform()->setRotation(Quaternion::euler(90, 0, 0));
    w.spotLight->addComponent<Light>()->type = LightType::Spot;
    w.spotLight->setActive(false);
    w.rain = rainFall("Rain", rig->transform(), 300);
    return w;
}

// The camera of the HUD: the canvas draws as an overlay, so it renders nothing itself and only
// answers the controls' screen conversions.
Camera* uiCamera() {
    GameObject* go = GameObject::create("UICamera");
    auto* camera = go->addComponent<Camera>();
    camera->clearFlags = CameraClearFlags::Nothing;
    camera->cullingMask = 0;
    camera->depth = 10;
    return camera;
}

// The close shot of the parachute landing, switched on by the hero's arrival.
GameObject* actionShotCamera(GameObject* hero) {
    GameObject* go = GameObject::create("ActionShotCamera");
    // The evacuation places the shot beside the pick-up at this height (the landing follows instead).
    go->transform()->setPosition({0, 9, 0});
    auto* shot = go->addComponent<VirtualCamera>();
    shot->priority = 20;
    if (hero) {
        shot->follow = hero->transform();
        shot->lookAt = hero->transform();
    }
    shot->followOffset = Vector3(-4, 5, -4);
    go->setActive(false);
    return go;
}

} // namespace

namespace game_scene {

GameObject* buildTestDummy(Transform* worldBars) {
    GameObject* dummy = GameObject::createPrimitive(PrimitiveType::Capsule);
    dummy->setName("TrainingDummy");
    dummy->transform()->setPosition(kDummyOffset + Vector3(0, 1, 0));
    if (!dummy->getComponent<Collider>()) dummy->addComponent<CapsuleCollider>();
    if (const int layer = LayerMask::nameToLayer("Enemy"); layer >= 0) dummy->setLayer(layer);
    if (auto* r = dummy->getComponent<MeshRenderer>()) r->material()->setColor(Color(0.8f, 0.7f, 0.25f, 1));
    auto* health = dummy->addComponent<game::HealthHandler>();
    health->type = game::HealthType::TYPE_HOSTILE;
    health->healthBase = 30.0f;
    health->displayDamage = true;
    health->useGenericDeath = true;
    dummy->addComponent<game::AttackTarget>()->defaultPriority = 1;

    // Its world health bar, with its number, following it on screen.
    game::HealthBarElement* element =
        game_scene::worldHealthBar(worldBars, "DummyHealthBar", Vector2(120, 16), Color(0.9f, 0.25f, 0.2f, 1), dummy);
    element->healthBar->maxHealth = health->healthBase;
    health->healthBar = element->healthBar;
    health->healthBarRoot = element->healthBase;
    return dummy;
}

} // namespace game_scene

// The mission scene: the generated city with the hero on his start cell, a training dummy, the
// coordinator, the mission controller with two objectives and the mission's screens.
void buildGameScene() {
    // Started directly (the developer's --scene Game), the process-wide services and the tables
    // the loading scene makes do not exist yet.
    game::createCoreServices();
    game::GameLayers::applyCollisionRules();
    game::ConsoleManager::create();
    if (!game::PoolConfig::hasInstance()) {
        registerTemplates();
        createConfigTables();
    }
    createSoundService();
    GameObject::create("DirectStartRun")->addComponent<DirectStartRun>();
    GameObject* cameraGo = GameObject::create("GameCamera");
    cameraGo->setTag("MainCamera");
    auto* camera = cameraGo->addComponent<Camera>();
    // Sounds are heard from the camera over the hero.
    cameraGo->addComponent<AudioListener>();
    cameraGo->addComponent<game::CameraFollow>();
    addCameraVignette(cameraGo);
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.2f, 0.12f, 0.1f, 1);
    cameraGo->transform()->setPosition({-10, 14, -10});
    cameraGo->transform()->lookAt({0, 0, 0});
    GameObject* sun = GameObject::create("GameLight");
    sun->addComponent<Light>();
    sun->transform()->setRotation(Quaternion::euler(50, -30, 0));
    ui::eventSystem();

    GameObject* hero = placeHero();
    const Weather weather = buildWeather(hero);

    Transform* canvas = ui::canvas("GameCanvas", 0);
    // Bars that follow actors on screen, under every control and screen of the HUD.
    Transform* worldBars = ui::stretch("WorldBars", canvas);
    GameObject* dummy = game_scene::buildTestDummy(worldBars);

    auto* missions = GameObject::create("MissionController")->addComponent<game::MissionController>();
    missions->MandatoryObjectivesColors = {Color(1.0f, 0.55f, 0.2f, 1), Color(0.3f, 0.85f, 0.45f, 1),
                                           Color(0.35f, 0.65f, 1.0f, 1), Color(0.95f, 0.35f, 0.55f, 1)};
    missions->OptionalObjectivesColor = Color(0.75f, 0.55f, 1.0f, 1);

    // Killed enemies leave ammunition now and then.
    GameObject::create("AmmoDrops")->addComponent<game::AmmoDropOnDeathHandler>();

    auto* level = GameObject::create("LevelController")->addComponent<LevelController>();
    level->player = hero;
    level->mainCamera = camera;
    level->directionalLightObject = sun;
    // The coin and gem pick-up pools, made after the coordinator's own mission start.
    level->gameObject()->addComponent<game::CollectibleSourcesPoolHandler>();
    // The mission's music follows the coordinator's running state and the fighting around the hero.
    auto* music = level->gameObject()->addComponent<game::LevelMusic>();
    if (AudioMixer* mixer = game::GameData::LoadAudioMixer()) {
        auto groups = mixer->findMatchingGroups("Music");
        if (!groups.empty()) music->explorationGroup = music->combatGroup = groups.front();
    }
    level->spotLightObject = weather.spotLight;
    level->rainObject = weather.rain;
    level->heavyRainObject = game_scene::buildStormEffects();
    level->uiCamera = uiCamera();
    level->actionShotCamera = actionShotCamera(hero);
    game::LiveEventModeController* liveEvent = game_scene::buildLiveEventController(canvas);
    game::MapGenerator* city = game_scene::buildCity();
    // The in-mission controls for the profile's scheme; the hero's mover follows the movement stick.
    // Built before the HUD so that its screens draw over them (a canvas draws in hierarchy order).
    const game::mission_controls::Controls controls = game::mission_controls::buildMissionControls(canvas);
    if (auto* mover = hero->getComponent<game::TapToMove>(); mover && controls.movementStick) {
        GameObject* stick = controls.movementStick->_joystick.get();
        if (!stick)
            if (Transform* t = controls.movementStick->transform()->find("Joystick")) stick = t->gameObject();
        mover->joystick = stick;
    }
    level->skillSlotsBase = game_scene::buildSkillSlots(
        canvas, hero, controls.movementStick ? controls.movementStick->gameObject() : nullptr);
    game_scene::buildMissionHud(level, canvas, hero, worldBars);
    level->popupScreen = ui::popup(canvas, "MissionPopup");
    // The reward strip of the end screens; hidden while a mission runs.
    if (GameObject* rewards = Resources::load<GameObject>("Prefabs/UI/RewardProgressBar"))
        level->rewardProgressbar = instantiate(rewards, canvas);

    game_scene::buildObjectivePanels(missions, canvas, hero);
    game_scene::buildGameplayTutorial(level, canvas, hero);
    auto* placer = GameObject::create("TestMapBuilder")->addComponent<TestMapBuilder>();
    placer->hero = hero;
    placer->dummy = dummy;
    if (Transform* bar = worldBars->find("DummyHealthBar")) placer->dummyBar = bar->gameObject();
    if (GameObject* crateTemplate = Resources::load<GameObject>("Prefabs/SupplyCrate"))
        placer->crate = instantiate(crateTemplate, kCrateOffset, Quaternion::identity());
    placer->generator = city;
    game_scene::buildCityEnemies(level, city);
    game_scene::buildGhostAllies();

    // Developer shortcuts kept on screen until the debug panel has them; a player never sees them
    // (their "Main menu" would lead a new player straight back into this mission).
    if (Application::isDevelopmentBuild()) developerShortcuts(canvas, level);
    orderMissionCanvas(canvas);
    game_scene::hideUnderEndScreens(level->resultsScreen.get(), canvas);
    game_scene::buildLiveEventRunParts(liveEvent, canvas, city);
    canvas->gameObject()->addComponent<game::BackButtonHandler>();

    // The monitor of the loading scene survives; this copy re-chooses its check period (the
    // in-mission one once the mission coordinator's object is in the scene).
    GameObject::create("InternetConnectionManager")->addComponent<game::InternetConnectionManager>();
}

} // namespace hm::content
