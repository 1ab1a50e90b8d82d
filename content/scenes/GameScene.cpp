#include <cmath>
#include <string>

#include "content/scenes/GameSceneParts.h"
#include "content/scenes/SceneUi.h"
#include "content/scenes/Scenes.h"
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
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/AttackTarget.h"
#include "game/citymap/MapGenerator.h"
#include "game/devtools/ConsoleManager.h"
#include "game/combat/HealthHandler.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/core/GameLayers.h"
#include "game/core/PoolConfig.h"
#include "game/core/TransitionManager.h"
#include "game/mission/CameraFollow.h"
#include "game/mission/JoystickPlacer.h"
#include "game/mission/LevelController.h"
#include "game/mission/MissionControlsUi.h"
#include "game/mission/TapToMove.h"
#include "game/objectives/MissionController.h"
#include "game/objectives/Mission.h"
#include "game/objectives/Objective.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/presentation/HealthBar.h"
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
// Key points for the mission's objective objects from the hero's start, in the order they are
// handed out, spread around him.
constexpr Vector3 kObjectivePoints[] = {{-20, 0, 20}, {22, 0, 22}, {22, 0, -4}, {-22, 0, -22},
                                        {8, 0, -24}, {-24, 0, 8}, {24, 0, 12}, {-8, 0, 26}};
constexpr std::size_t kObjectivePointCount = sizeof(kObjectivePoints) / sizeof(kObjectivePoints[0]);

// Stands in for the city's placement of the objectives until it has its own: when the scene's
// objects wake (the generator has built the city and put the hero on his start cell) it makes the
// mission's objectives (those the run does not have yet) and puts their objects on walkable ground
// at key points around the hero; the training dummy goes beside him. Without the profile service
// the generator places nobody, and the hero starts at the middle of the map.
class TestMapBuilder : public Behaviour {
    HM_COMPONENT(TestMapBuilder)

public:
    Ref<GameObject> hero;
    Ref<GameObject> dummy;
    Ref<game::MapGenerator> generator;

protected:
    void awake() override {
        game::GameData* gd = game::GameData::Instance();
        game::Mission* mission = gd ? gd->GetCurrentMission() : nullptr;
        if (!mission) return;
        for (game::ObjectiveData& entry : mission->ObjectivesData)
            if (!entry.ObjectiveObject) entry.CreateObjective();
        const Vector3 from = heroStart();
        std::size_t next = 0;
        for (const game::ObjectiveData& entry : mission->ObjectivesData) {
            const game::Objective* objective = entry.Objective.get();
            if (!objective) continue;
            for (GameObject* object : objective->GetObjectiveObjects()) {
                const Vector3 at = objective->CanSpawnAnywhere() ? Vector3::zero() : walkable(from + kObjectivePoints[next % kObjectivePointCount]);
                if (!objective->CanSpawnAnywhere()) ++next;
                object->transform()->setPosition(at);
            }
        }
    }
    void start() override {
        if (!hero) return;
        if (!hero->activeSelf()) {
            hero->transform()->setPosition(heroStart());
            hero->setActive(true);
        }
        if (dummy) dummy->transform()->setPosition(walkable(hero->transform()->position() + kDummyOffset) + Vector3(0, 1, 0));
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

// Started directly, no run has been prepared: the campaign's first mission is played. It wakes
// after the profile hub (made before it) and before the coordinator starts the run.
class DirectStartRun : public Behaviour {
    HM_COMPONENT(DirectStartRun)

protected:
    void awake() override {
        game::GameData* gd = game::GameData::Instance();
        if (!gd || gd->getSessionData().mission) return;
        if (const game::GalaxyCampaign* campaign = gd->getCampaign())
            gd->setSessionDataForLevel(0, campaign->GetFirstMission());
    }
    bool usesFrameUpdates() const override { return false; }
};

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

// The developer's shortcuts at the bottom: finish the mission, go to the menu. Under the HUD's
// screens, like the controls.
void developerShortcuts(Transform* canvas) {
    Button* finish = ui::button(ui::place("FinishButton", canvas, Vector2(0.5f, 0), Vector2(-190, 50), Vector2(300, 64)),
                                "MISSION_COMPLETE_BUTTON", true, ui::kAccent);
    finish->onClick.addListener([] { finishMission(); });
    Button* menu = ui::button(ui::place("MenuButton", canvas, Vector2(0.5f, 0), Vector2(190, 50), Vector2(300, 64)),
                              "MAIN_MENU_BUTTON", true, ui::kButton);
    menu->onClick.addListener([] { goToMenu(); });
    menu->transform()->setAsFirstSibling();
    finish->transform()->setAsFirstSibling();
}

} // namespace

namespace game_scene {

GameObject* buildTestDummy(Transform* hudRoot) {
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

    // Its world health bar: a HUD element that follows it.
    RectTransform* barRoot = ui::place("DummyHealthBar", hudRoot, Vector2(0, 0), Vector2(0, 0), Vector2(120, 14));
    ui::panel(barRoot, Color(0, 0, 0, 0.5f));
    auto* element = barRoot->gameObject()->addComponent<game::HealthBarElement>();
    element->setOwner(dummy);
    auto* bar = barRoot->gameObject()->addComponent<game::HealthBar>();
    Image* fill = ui::panel(ui::stretch("Fill", barRoot, 2), Color(0.9f, 0.25f, 0.2f, 1));
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Horizontal);
    bar->fillImage = fill;
    bar->maxHealth = health->healthBase;
    element->healthBar = bar;
    health->healthBar = bar;
    health->healthBarRoot = barRoot->gameObject();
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
    game::ConsoleManager::registerCommands();
    if (!game::PoolConfig::hasInstance()) {
        registerTemplates();
        createConfigTables();
    }
    GameObject::create("DirectStartRun")->addComponent<DirectStartRun>();
    GameObject* cameraGo = GameObject::create("GameCamera");
    cameraGo->setTag("MainCamera");
    auto* camera = cameraGo->addComponent<Camera>();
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

    Transform* canvas = ui::canvas("GameCanvas", 0);
    GameObject* dummy = game_scene::buildTestDummy(canvas);

    auto* missions = GameObject::create("MissionController")->addComponent<game::MissionController>();
    missions->MandatoryObjectivesColors = {Color(1.0f, 0.55f, 0.2f, 1), Color(0.3f, 0.85f, 0.45f, 1),
                                           Color(0.35f, 0.65f, 1.0f, 1), Color(0.95f, 0.35f, 0.55f, 1)};
    missions->OptionalObjectivesColor = Color(0.75f, 0.55f, 1.0f, 1);

    auto* level = GameObject::create("LevelController")->addComponent<LevelController>();
    level->player = hero;
    level->mainCamera = camera;
    level->directionalLightObject = sun;
    level->heavyRainObject = game_scene::buildStormEffects();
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
    game_scene::buildMissionHud(level, canvas, hero);
    level->popupScreen = ui::popup(canvas, "MissionPopup");

    game_scene::buildObjectivePanels(missions, canvas);
    auto* placer = GameObject::create("TestMapBuilder")->addComponent<TestMapBuilder>();
    placer->hero = hero;
    placer->dummy = dummy;
    placer->generator = city;

    // Developer shortcuts kept on screen until the debug panel has them; a player never sees them
    // (their "Main menu" would lead a new player straight back into this mission).
    if (Application::isDevelopmentBuild()) developerShortcuts(canvas);

    // The monitor of the loading scene survives; this copy re-chooses its check period (the
    // in-mission one once the mission coordinator's object is in the scene).
    GameObject::create("InternetConnectionManager")->addComponent<game::InternetConnectionManager>();
}

} // namespace hm::content
