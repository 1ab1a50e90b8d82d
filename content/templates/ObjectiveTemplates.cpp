#include <algorithm>
#include <string>

#include "content/templates/FaceMainCamera.h"
#include "content/templates/ObjectiveTemplateParts.h"
#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/enemies/ObjectiveEnemySpawner.h"
#include "game/enemies/ObjectivePlayerEnemySpawner.h"
#include "game/mission/CameraMain.h"
#include "game/presentation/IngameTextHandler.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/combat/Airstrike.h"
#include "engine/render/SpriteAtlas.h"
#include "game/objectives/CaptureArea.h"
#include "game/objectives/DestroySwarm.h"
#include "game/objectives/GatherHorde.h"
#include "game/objectives/KillEliteEnemy.h"
#include "game/objectives/KillXEnemies.h"
#include "game/objectives/KillXEnemiesInGivenTime.h"
#include "game/objectives/CarriedItemIndicator.h"
#include "game/objectives/DefendArea.h"
#include "game/objectives/HatchCloser.h"
#include "game/objectives/SurviveGivenTime.h"
#include "game/objectives/HelicopterMoveAwayHandler.h"
#include "game/objectives/MultipleAreaObjective.h"
#include "game/objectives/MultipleObjective.h"
#include "game/objectives/StarConditionKind.h"
#include "game/objectives/UninterruptedKills.h"

namespace hm::content {

namespace {

using game::ObjectiveGeneralData;

enum class AreaKind { Capture, Evacuate, PackStuff, Defend };

struct AreaTemplate {
    const char* path;
    const char* name;
    const char* completedText;
    int experience;
    float radius;
    float captureTime;
    game::ActivationMode mode;
    bool drain;
    AreaKind kind;
    const char* beaconColor;
};

// The area kinds built from one table; the escort, the deliveries and the pick-ups have builders
// of their own (DeliveryObjectiveTemplates.cpp).
constexpr AreaTemplate kAreas[] = {
    {"Objectives/CaptureArea", "OBJECTIVE_CAPTURE_AREA", "OBJECTIVE_CAPTURE_AREA_DONE", 25, 6.0f, 6.0f,
     game::ActivationMode::Multiple, false, AreaKind::Capture, "#4FC3F7"},
    {"Objectives/HoldArea", "OBJECTIVE_HOLD_AREA", "OBJECTIVE_HOLD_AREA_DONE", 35, 7.0f, 10.0f,
     game::ActivationMode::Multiple, true, AreaKind::Capture, "#81C784"},
    {"Objectives/SupplyDrop", "OBJECTIVE_SUPPLY_DROP", "OBJECTIVE_SUPPLY_DROP_DONE", 25, 4.5f, 5.0f,
     game::ActivationMode::Single, false, AreaKind::PackStuff, "#FFB74D"},
    {"Objectives/EvacuationArea", "OBJECTIVE_EVACUATE", "OBJECTIVE_EVACUATE_DONE", 50, 5.0f, 5.0f,
     game::ActivationMode::Multiple, false, AreaKind::Evacuate, "#E57373"},
    {"Objectives/StepCapture", "OBJECTIVE_STEP_CAPTURE", "OBJECTIVE_STEP_CAPTURE_DONE", 0, 4.0f, 4.0f,
     game::ActivationMode::Multiple, false, AreaKind::Capture, "#4FC3F7"},
    {"Objectives/StepHold", "OBJECTIVE_STEP_HOLD", "OBJECTIVE_STEP_HOLD_DONE", 0, 5.0f, 6.0f,
     game::ActivationMode::Multiple, true, AreaKind::Capture, "#81C784"},
    // The capture time of a defended area is its defend time.
    {"Objectives/DefendArea", "OBJECTIVE_DEFEND_AREA", "OBJECTIVE_DEFEND_AREA_DONE", 45, 7.0f, 25.0f,
     game::ActivationMode::Single, false, AreaKind::Defend, "#FF8A65"},
};

// Shown with its objective, the beacon takes the colour the mission gave the objective, so pillar
// and ring read as one place.
class BeaconTint : public Behaviour {
    HM_COMPONENT(BeaconTint)

protected:
    void onEnable() override {
        Transform* parent = transform()->parent();
        const game::Objective* objective = parent ? parent->gameObject()->getComponent<game::Objective>() : nullptr;
        if (!objective) return;
        const Color c = objective->ObjectiveColor();
        for (MeshRenderer* r : gameObject()->getComponentsInChildren<MeshRenderer>(true)) {
            const std::shared_ptr<Material> m = r->material();
            if (!m) continue;
            m->setColor(Color(c.r, c.g, c.b, m->color().a));
        }
    }
    bool usesFrameUpdates() const override { return false; }
};

RectTransform* rect(const std::string& name, RectTransform* parent, Vector2 size, Vector2 position = {}) {
    RectTransform* r = RectTransform::create(name, parent);
    r->setSizeDelta(size);
    r->setAnchoredPosition(position);
    return r;
}

// Over the area: its message line and its progress bar, in a small world-space canvas.
void addAreaPanel(game::AreaObjective& area, GameObject* root) {
    RectTransform* panel = RectTransform::create("AreaPanel", root->transform());
    // Wide enough for a name of two dozen letters on one line.
    panel->setSizeDelta(Vector2(560, 120));
    panel->setLocalPosition(Vector3(0, 2.6f, 0));
    // 100 canvas units per metre.
    panel->setLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    panel->gameObject()->addComponent<Canvas>()->setRenderMode(RenderMode::WorldSpace);
    panel->gameObject()->addComponent<FaceMainCamera>();

    RectTransform* messageRect = rect("Message", panel, Vector2(560, 56), Vector2(0, 30));
    auto* message = messageRect->gameObject()->addComponent<Text>();
    message->setFontSize(34);
    message->setFontStyle(FontStyle::Bold);
    message->setAlignment(TextAnchor::MiddleCenter);
    message->setColor(Color(1, 1, 1, 1));
    message->raycastTarget = false;
    messageRect->gameObject()->setActive(false);
    auto* handler = panel->gameObject()->addComponent<game::IngameTextHandler>();
    handler->targetText = message;

    RectTransform* bar = rect("ProgressBar", panel, Vector2(260, 26), Vector2(0, -24));
    auto* background = bar->gameObject()->addComponent<Image>();
    background->setColor(Color(0, 0, 0, 0.55f));
    background->raycastTarget = false;
    RectTransform* fillRect = rect("Fill", bar, Vector2(252, 18));
    auto* fill = fillRect->gameObject()->addComponent<Image>();
    fill->setColor(Color(1, 1, 1, 0.95f));
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Horizontal);
    fill->setFillAmount(0.0f);
    fill->raycastTarget = false;

    area.objectiveProgressParent = bar->gameObject();
    area.objectiveProgressFill = fill;
    area.ingameTextHandler = handler;
}

void setGeneral(game::Objective& o, const char* name, const char* completedText, int experience) {
    ObjectiveGeneralData& g = o.objectiveGeneralData;
    g.ObjectiveName = name;
    g.ObjectiveCompletedText = completedText;
    g.BaseObjectiveExp = experience;
}

// The ring: drawn around the object's origin in its own space, flat on the ground.
LineRenderer* addRing(GameObject* root) {
    auto* line = root->addComponent<LineRenderer>();
    line->useWorldSpace = false;
    return line;
}

// A slim light pillar over the area, shown while the objective is active, so the place reads
// from afar.
GameObject* addBeacon(GameObject* root, Color color) {
    GameObject* beacon = GameObject::create("Beacon", root->transform());
    addShape(beacon, PrimitiveType::Cylinder, Color(color.r, color.g, color.b, 0.55f), {0.35f, 3.0f, 0.35f}, {0, 3.0f, 0});
    addShape(beacon, PrimitiveType::Cylinder, Color(color.r, color.g, color.b, 0.35f), {1.2f, 0.02f, 1.2f}, {0, 0.02f, 0});
    beacon->addComponent<BeaconTint>();
    beacon->setActive(false);
    return beacon;
}

// The helicopter's engine, heard while it comes for the hero; the ride fades it in and out.
AudioSource* addHelicopterSound(GameObject* root) {
    auto* sound = GameObject::create("HelicopterSound", root->transform())->addComponent<AudioSource>();
    sound->playOnAwake = false;
    sound->loop = true;
    sound->setVolume(0.0f);
    sound->setSpatialBlend(0.0f);
    sound->setClip(Resources::load<AudioClip>("Audio/Sounds/SOUND_HORDE_CAPSULE_TAKEOFF"));
    return sound;
}

// The silent air strike that clears the pick-up place, waiting switched off under the objective.
game::Airstrike* addEvacuationStrike(GameObject* root) {
    GameObject* tpl = Resources::load<GameObject>("Gear/Airstrike");
    if (!tpl) return nullptr;
    GameObject* strike = instantiate(tpl, root->transform());
    strike->setName("EvacuationAirstrike");
    strike->setActive(false);
    return strike->getComponent<game::Airstrike>();
}

// The supply crate in the middle of a supply drop: an open wooden box whose items appear while the
// area is held (three, then two), a lid and a hatch that swing shut, straps and a cargo balloon
// that lift it away.
void addSupplyCrate(game::CaptureAreaPackStuff& area, GameObject* root) {
    const Color wood = colorFromHex("#8D6E4A");
    const Color darkWood = colorFromHex("#5D4631");
    GameObject* box = GameObject::create("Box", root->transform());
    addShape(box, PrimitiveType::Cube, darkWood, {1.6f, 0.1f, 1.2f}, {0, 0.05f, 0}, Quaternion::identity(), "Floor");
    addShape(box, PrimitiveType::Cube, wood, {1.6f, 0.8f, 0.1f}, {0, 0.45f, 0.55f}, Quaternion::identity(), "Front");
    addShape(box, PrimitiveType::Cube, wood, {0.1f, 0.8f, 1.2f}, {-0.75f, 0.45f, 0}, Quaternion::identity(), "Left");
    addShape(box, PrimitiveType::Cube, wood, {0.1f, 0.8f, 1.2f}, {0.75f, 0.45f, 0}, Quaternion::identity(), "Right");
    // The back hatch (the side the mission camera looks in from) hinges at the bottom and lies open
    // on the ground until the drop is secured, so the items can be seen going in.
    GameObject* hatch = GameObject::create("Hatch", box->transform());
    hatch->transform()->setLocalPosition({0, 0.05f, -0.55f});
    addShape(hatch, PrimitiveType::Cube, wood, {1.6f, 0.8f, 0.1f}, {0, 0.4f, 0}, Quaternion::identity(), "Panel");
    hatch->transform()->setLocalRotation(Quaternion::euler(-80, 0, 0));
    hatch->addComponent<game::HatchCloser>()->objective = &area;
    // The lid hinges at the back edge, open past upright; closing turns it by 110 degrees.
    GameObject* lid = GameObject::create("Lid", box->transform());
    lid->transform()->setLocalPosition({0, 0.88f, -0.6f});
    addShape(lid, PrimitiveType::Cube, wood, {1.7f, 0.08f, 1.3f}, {0, 0, 0.65f}, Quaternion::identity(), "Panel");
    lid->transform()->setLocalRotation(Quaternion::euler(-110, 0, 0));
    GameObject* harness = GameObject::create("Harness", box->transform());
    for (const float x : {-0.45f, 0.45f})
        addShape(harness, PrimitiveType::Cube, colorFromHex("#D84315"), {0.12f, 1.0f, 1.35f}, {x, 0.5f, 0},
                 Quaternion::identity(), "Strap");
    addShape(harness, PrimitiveType::Cylinder, colorFromHex("#BDBDBD"), {0.04f, 1.2f, 0.04f}, {0, 2.1f, 0},
             Quaternion::identity(), "Line");
    harness->transform()->setLocalScale(Vector3::zero());
    GameObject* parachute = GameObject::create("Parachute", box->transform());
    parachute->transform()->setLocalPosition({0, 3.3f, 0});
    addShape(parachute, PrimitiveType::Sphere, colorFromHex("#F4F1E6"), {6.0f, 2.4f, 6.0f}, {0, 1.2f, 0},
             Quaternion::identity(), "Canopy");
    parachute->transform()->setLocalScale(Vector3::zero());

    // The items: olive ammunition boxes, then two white medical kits.
    struct Item {
        Vector3 position;
        Color color;
        Vector3 size;
    };
    const Item stages[2][3] = {{{{-0.4f, 0.25f, -0.2f}, colorFromHex("#5E6B2E"), {0.5f, 0.3f, 0.35f}},
                                {{0.35f, 0.25f, -0.2f}, colorFromHex("#5E6B2E"), {0.5f, 0.3f, 0.35f}},
                                {{0, 0.25f, 0.25f}, colorFromHex("#D9A93A"), {0.6f, 0.3f, 0.3f}}},
                               {{{-0.35f, 0.55f, 0.05f}, colorFromHex("#ECEFF1"), {0.45f, 0.28f, 0.32f}},
                                {{0.35f, 0.55f, 0.05f}, colorFromHex("#ECEFF1"), {0.45f, 0.28f, 0.32f}},
                                {{}, {}, {}}}};
    for (int stage = 0; stage < 2; ++stage) {
        GameObject* container = GameObject::create("Stage" + std::to_string(stage + 1), box->transform());
        for (const Item& item : stages[stage]) {
            if (item.size.x <= 0.0f) continue;
            GameObject* go = addShape(container, PrimitiveType::Cube, item.color, item.size, item.position,
                                      Quaternion::identity(), "Item");
            go->setActive(false);
        }
        area.StageContainers.emplace_back(container);
    }
    area.Box = box;
    area.Lid = lid;
    area.Harness = harness;
    area.Parachute = parachute;
}

GameObject* buildArea(const AreaTemplate& t) {
    GameObject* root = GameObject::create(t.name);
    game::AreaObjective* area = nullptr;
    switch (t.kind) {
    case AreaKind::Evacuate: {
        auto* evacuate = root->addComponent<game::CaptureAreaEvacuate>();
        evacuate->objectiveCompletedCallback.addPersistentListener(evacuate, "EvacuateEndCallback");
        evacuate->helicopterAudioSource = addHelicopterSound(root);
        evacuate->Airstike = addEvacuationStrike(root);
        area = evacuate;
        break;
    }
    case AreaKind::PackStuff: {
        auto* pack = root->addComponent<game::CaptureAreaPackStuff>();
        pack->objectiveCompletedCallback.addPersistentListener(pack, "StandardEndObjectiveCallback");
        pack->objectiveCompletedCallback.addPersistentListener(pack, "PackStuffEndCallback");
        addSupplyCrate(*pack, root);
        area = pack;
        break;
    }
    case AreaKind::Defend: {
        auto* defend = root->addComponent<game::DefendArea>();
        defend->defendAreaSpecificData.DefendTime = t.captureTime;
        defend->objectiveCompletedCallback.addPersistentListener(defend, "StandardEndObjectiveCallback");
        area = defend;
        break;
    }
    case AreaKind::Capture: {
        auto* capture = root->addComponent<game::CaptureArea>();
        capture->objectiveCompletedCallback.addPersistentListener(capture, "StandardEndObjectiveCallback");
        area = capture;
        break;
    }
    }
    if (auto* capture = dynamic_cast<game::CaptureArea*>(area)) {
        capture->captureAreaSpecificData.CaptureTime = t.captureTime;
        capture->captureAreaSpecificData.DecreaseCaptureTimeWhenCircleIsInactive = t.drain;
    }
    setGeneral(*area, t.name, t.completedText, t.experience);
    area->areaSpecificData.AreaRadius = t.radius;
    area->areaSpecificData.ActivationMode = t.mode;
    area->lineRenderer = addRing(root);
    area->linkedStateObjects.emplace_back(addBeacon(root, colorFromHex(t.beaconColor)));
    addAreaPanel(*area, root);
    return root;
}

struct SurviveTemplate {
    const char* path;
    const char* name;
    const char* completedText;
    int experience;
    float seconds;
    bool poisoned;
    bool evacuation;
};

constexpr SurviveTemplate kSurvivals[] = {
    {"Objectives/Survive", "OBJECTIVE_SURVIVE", "OBJECTIVE_SURVIVE_DONE", 40, 45.0f, false, false},
    {"Objectives/SurvivePoisoned", "OBJECTIVE_SURVIVE_POISONED", "OBJECTIVE_SURVIVE_DONE", 50, 40.0f, true, false},
    {"Objectives/SurviveEvacuation", "OBJECTIVE_SURVIVE_EVACUATION", "OBJECTIVE_EVACUATE_DONE", 60, 45.0f, false, true},
};

// Survival has no place of its own: the top counter shows the seconds left.
GameObject* buildSurvive(const SurviveTemplate& t) {
    GameObject* root = GameObject::create(t.name);
    game::SurviveGivenTime* survive = nullptr;
    if (t.poisoned) {
        auto* poisoned = root->addComponent<game::SurviveGivenTimePoisoned>();
        poisoned->surviveGivenTimePoisonedSpecificData.PoisonDamagePerSecond = 1.5f;
        poisoned->surviveGivenTimePoisonedSpecificData.HealPerKill = 6.0f;
        survive = poisoned;
    } else {
        survive = root->addComponent<game::SurviveGivenTime>();
    }
    setGeneral(*survive, t.name, t.completedText, t.experience);
    survive->surviveGivenTimeSpecificData.SurviveTime = t.seconds;
    if (t.evacuation) {
        survive->objectiveCompletedCallback.addPersistentListener(survive, "EvacuateEndCallback");
        survive->helicopterAudioSource = addHelicopterSound(root);
        survive->Airstike = addEvacuationStrike(root);
    } else {
        survive->objectiveCompletedCallback.addPersistentListener(survive, "StandardEndObjectiveCallback");
    }
    return root;
}

// A composite of capture steps: reach a place, hold it, and hold another.
GameObject* buildAreaSequence() {
    GameObject* root = GameObject::create("OBJECTIVE_AREA_SEQUENCE");
    auto* composite = root->addComponent<game::MultipleAreaObjective>();
    setGeneral(*composite, "OBJECTIVE_AREA_SEQUENCE", "OBJECTIVE_AREA_SEQUENCE_DONE", 60);
    composite->areaSpecificData.AreaRadius = 3.0f;
    composite->areaSpecificData.ActivationMode = game::ActivationMode::Single;
    composite->objectiveCompletedCallback.addPersistentListener(composite, "StandardEndObjectiveCallback");
    composite->lineRenderer = addRing(root);
    addAreaPanel(*composite, root);
    composite->objectivesDataAssets = {game::AssetRef<game::ObjectiveDataAsset>("Config/Objectives/SequenceStepCapture"),
                                       game::AssetRef<game::ObjectiveDataAsset>("Config/Objectives/SequenceStepHold")};
    return root;
}

GameObject* buildPatrol() {
    GameObject* root = GameObject::create("OBJECTIVE_PATROL");
    auto* composite = root->addComponent<game::MultipleObjective>();
    setGeneral(*composite, "OBJECTIVE_PATROL", "OBJECTIVE_PATROL_DONE", 60);
    composite->objectiveCompletedCallback.addPersistentListener(composite, "StandardEndObjectiveCallback");
    composite->objectivesDataAssets = {game::AssetRef<game::ObjectiveDataAsset>("Config/Objectives/SequenceStepCapture"),
                                       game::AssetRef<game::ObjectiveDataAsset>("Config/Objectives/SequenceStepCapture"),
                                       game::AssetRef<game::ObjectiveDataAsset>("Config/Objectives/SequenceStepHold")};
    return root;
}

// The pooled evacuation helicopter. Its origin is the pick-up spot on the ground: the body hovers
// high above it with a rope down to the passenger, which its animation winds in before it raises
// "MOVEHELIAWAY" and flies off.
GameObject* buildEvacuationHelicopter() {
    GameObject* root = GameObject::create("HelicopterEvacuate");
    GameObject* model = GameObject::create("Model", root->transform());
    const Color hull = colorFromHex("#4B5A3C");
    const Color dark = colorFromHex("#2C3324");
    addShape(model, PrimitiveType::Capsule, hull, {1.7f, 2.4f, 1.7f}, {0, 6.5f, 0}, Quaternion::euler(90, 0, 0), "Body");
    addShape(model, PrimitiveType::Sphere, colorFromHex("#9FC6D8"), {1.3f, 1.0f, 1.2f}, {0, 6.75f, 1.7f},
             Quaternion::identity(), "Cockpit");
    addShape(model, PrimitiveType::Cube, hull, {0.35f, 0.35f, 3.4f}, {0, 6.8f, -3.3f}, Quaternion::identity(), "TailBoom");
    addShape(model, PrimitiveType::Cube, hull, {0.12f, 1.1f, 0.7f}, {0, 7.3f, -4.9f}, Quaternion::identity(), "TailFin");
    for (const float side : {-0.95f, 0.95f})
        addShape(model, PrimitiveType::Cube, dark, {0.12f, 0.12f, 3.4f}, {side, 5.3f, 0.1f}, Quaternion::identity(), "Skid");
    GameObject* rotor = GameObject::create("Rotor", model->transform());
    rotor->transform()->setLocalPosition({0, 7.75f, 0});
    addShape(rotor, PrimitiveType::Cube, dark, {9.5f, 0.06f, 0.35f}, {}, Quaternion::identity(), "BladeA");
    addShape(rotor, PrimitiveType::Cube, dark, {0.35f, 0.06f, 9.5f}, {}, Quaternion::identity(), "BladeB");
    GameObject* tailRotor = GameObject::create("TailRotor", model->transform());
    tailRotor->transform()->setLocalPosition({0.22f, 7.3f, -4.9f});
    addShape(tailRotor, PrimitiveType::Cube, dark, {0.05f, 1.5f, 0.2f}, {}, Quaternion::identity(), "Blade");
    addShape(model, PrimitiveType::Cylinder, colorFromHex("#C9B98A"), {0.07f, 2.3f, 0.07f}, {0, 3.5f, 0},
             Quaternion::identity(), "Rope");
    root->addComponent<Animator>()->controllerPath = "Animators/Helicopter";
    root->addComponent<game::HelicopterMoveAwayHandler>();
    return root;
}

// The icon over an enemy that carries an item: a small world-space picture, hidden until shown.
GameObject* buildCarriedItemIndicator() {
    RectTransform* root = RectTransform::create("CarriedItemIndicator", nullptr);
    root->setSizeDelta(Vector2(80, 80));
    root->setLocalPosition(Vector3(0, 2.8f, 0));
    root->setLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    root->gameObject()->addComponent<Canvas>()->setRenderMode(RenderMode::WorldSpace);
    root->gameObject()->addComponent<FaceMainCamera>();
    RectTransform* iconRect = RectTransform::create("Icon", root);
    iconRect->setSizeDelta(Vector2(64, 64));
    auto* icon = iconRect->gameObject()->addComponent<Image>();
    icon->setSprite(SpriteAtlas::get("CarriedItem"));
    icon->raycastTarget = false;
    icon->setEnabled(false);
    root->gameObject()->addComponent<game::CarriedItemIndicator>()->CarriedItemImageRef = icon;
    return root->gameObject();
}

// The enemies an objective brings. Holding a place draws waves onto it: the place's own guards
// wander there from the moment it shows, and once the hero steps in, waves come for him. A
// survival objective sends its waves from around the hero, wherever he goes.
struct ObjectiveWaves {
    const char* path;
    bool followsHero;
    int waves;
    float radius;
    game::EnemySpawnerSettings settings;
};

constexpr ObjectiveWaves kObjectiveWaves[] = {
    {"Objectives/HoldArea", false, 2, 0.0f, {8, 3, 9.0f}},
    {"Objectives/Survive", true, 3, 18.0f, {10, 4, 10.0f}},
    {"Objectives/SurvivePoisoned", true, 3, 18.0f, {10, 4, 10.0f}},
    {"Objectives/SurviveEvacuation", true, 3, 18.0f, {10, 4, 10.0f}},
    {"Objectives/DefendArea", false, 3, 0.0f, {10, 4, 8.0f}},
};

void addObjectiveWaves(GameObject* root, const ObjectiveWaves& w) {
    auto* objective = root->getComponent<game::Objective>();
    if (w.followsHero) {
        auto* spawner = root->addComponent<game::ObjectivePlayerEnemySpawner>();
        spawner->waves = w.waves;
        spawner->respawnRadius = w.radius;
        spawner->spawnerSettings = w.settings;
        spawner->objective = objective;
    } else {
        auto* spawner = root->addComponent<game::ObjectiveEnemySpawner>();
        spawner->waves = w.waves;
        spawner->spawnerSettings = w.settings;
        spawner->objective = objective;
    }
}

// The objective built by `build`, with the waves its path brings.
template <class Build>
GameObject* withWaves(const char* path, Build build) {
    GameObject* root = build();
    for (const ObjectiveWaves& w : kObjectiveWaves)
        if (std::string(w.path) == path) addObjectiveWaves(root, w);
    return root;
}

// The kill-count kinds. Their place only anchors the guidance arrow and a small wave of enemies
// that comes from there when the objective activates (and again whenever one of them falls), so
// there is always something to count even where the street is quiet.
template <class Kind>
Kind* buildKillCount(const char* name, const char* completedText, int experience, int toKill, GameObject*& root) {
    root = GameObject::create(name);
    Kind* kind = root->addComponent<Kind>();
    setGeneral(*kind, name, completedText, experience);
    kind->enemiesToKill = toKill;
    kind->objectiveCompletedCallback.addPersistentListener(kind, "StandardEndObjectiveCallback");
    auto* spawner = root->addComponent<game::ObjectiveEnemySpawner>();
    // Twice as many enemies as the count asks, so the objective can be finished by the place's
    // own waves even when the turret or a grenade takes some, or a streak is broken.
    constexpr int kPerWave = 3;
    spawner->waves = std::max(3, 2 * ((toKill + kPerWave - 1) / kPerWave));
    spawner->respawnRadius = 7.0f;
    spawner->spawnerSettings = {6, kPerWave, 8.0f};
    spawner->objective = kind;
    return kind;
}

GameObject* buildKillEnemies() {
    GameObject* root = nullptr;
    buildKillCount<game::KillXEnemies>("OBJECTIVE_KILL_ENEMIES", "OBJECTIVE_KILL_ENEMIES_DONE", 30, 15, root);
    return root;
}

GameObject* buildKillEnemiesInTime() {
    GameObject* root = nullptr;
    auto* timed = buildKillCount<game::KillXEnemiesInGivenTime>("OBJECTIVE_KILL_ENEMIES_IN_TIME",
                                                                "OBJECTIVE_KILL_ENEMIES_DONE", 40, 12, root);
    timed->givenTime = 60.0f;
    return root;
}

GameObject* buildUninterruptedKills() {
    GameObject* root = nullptr;
    buildKillCount<game::UninterruptedKills>("OBJECTIVE_KILL_STREAK", "OBJECTIVE_KILL_STREAK_DONE", 40, 8, root);
    return root;
}

// One marked elite and its pack, placed at the objective when it activates.
GameObject* buildKillElite() {
    GameObject* root = GameObject::create("OBJECTIVE_KILL_ELITE_ENEMY");
    auto* elite = root->addComponent<game::KillEliteEnemy>();
    setGeneral(*elite, "OBJECTIVE_KILL_ELITE_ENEMY", "OBJECTIVE_KILL_ELITE_DONE", 40);
    elite->killEliteEnemySpecificData.EliteId = game::EnemyIds::ENEMY_ZOMBIE_FIREFIGHTER;
    elite->killEliteEnemySpecificData.packEnemies = {{game::EnemyIds::ENEMY_ZOMBIE_PLAIN, 3},
                                                     {game::EnemyIds::ENEMY_ZOMBIE_ANARCHIST, 2}};
    elite->objectiveCompletedCallback.addPersistentListener(elite, "StandardEndObjectiveCallback");
    return root;
}

// A swarm in a ring: its spawner places the first swarm on activation and the rest once the
// first swarm enemy falls.
GameObject* buildDestroySwarm() {
    GameObject* root = GameObject::create("OBJECTIVE_DESTROY_SWARM");
    auto* swarm = root->addComponent<game::DestroySwarm>();
    setGeneral(*swarm, "OBJECTIVE_DESTROY_SWARM", "OBJECTIVE_DESTROY_SWARM_DONE", 40);
    swarm->areaSpecificData.AreaRadius = 7.0f;
    swarm->areaSpecificData.ActivationMode = game::ActivationMode::Single;
    swarm->objectiveCompletedCallback.addPersistentListener(swarm, "StandardEndObjectiveCallback");
    swarm->lineRenderer = addRing(root);
    swarm->linkedStateObjects.emplace_back(addBeacon(root, colorFromHex("#FF8A65")));
    addAreaPanel(*swarm, root);
    auto* spawner = root->addComponent<game::ObjectiveEnemySpawner>();
    spawner->waves = 3;
    spawner->respawnRadius = 7.0f;
    spawner->spawnerSettings = {6, 3, 8.0f};
    spawner->shouldAttachSkull = true;
    spawner->objective = swarm;
    swarm->spawner = spawner;
    return root;
}

// A ring with a bomb in its middle: once the horde stands inside, the bomb goes off.
GameObject* buildGatherHorde() {
    GameObject* root = GameObject::create("OBJECTIVE_GATHER_HORDE");
    auto* horde = root->addComponent<game::GatherHorde>();
    setGeneral(*horde, "OBJECTIVE_GATHER_HORDE", "OBJECTIVE_GATHER_HORDE_DONE", 45);
    horde->areaSpecificData.AreaRadius = 6.0f;
    horde->areaSpecificData.ActivationMode = game::ActivationMode::Single;
    horde->gatherHordeSpecificData.EnemiesToGather = 10;
    horde->objectiveCompletedCallback.addPersistentListener(horde, "StandardEndObjectiveCallback");
    horde->objectiveCompletedCallback.addPersistentListener(horde, "ExplosionFinish");
    horde->lineRenderer = addRing(root);
    addAreaPanel(*horde, root);
    GameObject* bomb = GameObject::create("Bomb", root->transform());
    addShape(bomb, PrimitiveType::Cylinder, Color(0.25f, 0.27f, 0.3f, 1.0f), {0.9f, 0.6f, 0.9f}, {0, 0.6f, 0});
    addShape(bomb, PrimitiveType::Sphere, Color(0.95f, 0.25f, 0.2f, 1.0f), {0.3f, 0.3f, 0.3f}, {0, 1.35f, 0});
    auto* body = bomb->addComponent<Rigidbody>();
    body->setIsKinematic(true);
    horde->gatherHordeSpecificData.Bomb = bomb;
    return root;
}

} // namespace

namespace objective_parts {
void areaPanel(game::AreaObjective& area, GameObject* root) { addAreaPanel(area, root); }
void general(game::Objective& o, const char* name, const char* completedText, int experience) {
    setGeneral(o, name, completedText, experience);
}
LineRenderer* ring(GameObject* holder) { return addRing(holder); }
GameObject* beacon(GameObject* root, Color color) { return addBeacon(root, color); }
AudioSource* helicopterSound(GameObject* root) { return addHelicopterSound(root); }
} // namespace objective_parts

void registerObjectiveTemplates() {
    // Each star-condition file names its kind; the cache must make that class, not the plain base.
    for (const char* kind : {"AvoidGettingHit", "FinishMission", "FinishMissionWithGear", "FinishMissionWithWeapon",
                             "KillXEnemies", "KillsWithWeapon", "LifeMaintain"})
        game::StarConditionKind::registerAsset(std::string("Config/StarConditions/") + kind);
    Resources::registerTemplate("Objectives/CarriedItemIndicator", [] { return buildCarriedItemIndicator(); });
    Resources::registerTemplate("Pooled/HelicopterEvacuate", [] { return buildEvacuationHelicopter(); });
    for (const AreaTemplate& t : kAreas)
        Resources::registerTemplate(t.path, [&t] { return withWaves(t.path, [&t] { return buildArea(t); }); });
    for (const SurviveTemplate& t : kSurvivals)
        Resources::registerTemplate(t.path, [&t] { return withWaves(t.path, [&t] { return buildSurvive(t); }); });
    Resources::registerTemplate("Objectives/AreaSequence", [] { return buildAreaSequence(); });
    Resources::registerTemplate("Objectives/Patrol", [] { return buildPatrol(); });
    Resources::registerTemplate("Objectives/KillEnemies", [] { return buildKillEnemies(); });
    Resources::registerTemplate("Objectives/KillElite", [] { return buildKillElite(); });
    Resources::registerTemplate("Objectives/DestroySwarm", [] { return buildDestroySwarm(); });
    Resources::registerTemplate("Objectives/GatherHorde", [] { return buildGatherHorde(); });
    Resources::registerTemplate("Objectives/KillEnemiesInTime", [] { return buildKillEnemiesInTime(); });
    Resources::registerTemplate("Objectives/UninterruptedKills", [] { return buildUninterruptedKills(); });
    registerDeliveryObjectiveTemplates();
}

} // namespace hm::content
