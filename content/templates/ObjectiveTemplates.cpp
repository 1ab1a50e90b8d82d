#include <string>

#include "content/templates/FaceMainCamera.h"
#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/enemies/ObjectiveEnemySpawner.h"
#include "game/enemies/ObjectivePlayerEnemySpawner.h"
#include "game/mission/CameraMain.h"
#include "game/presentation/IngameTextHandler.h"
#include "game/objectives/CaptureArea.h"
#include "game/objectives/MultipleAreaObjective.h"
#include "game/objectives/MultipleObjective.h"

namespace hm::content {

namespace {

using game::ObjectiveGeneralData;

struct AreaTemplate {
    const char* path;
    const char* name;
    const char* completedText;
    int experience;
    float radius;
    float captureTime;
    game::ActivationMode mode;
    bool drain;
    bool evacuate;
    const char* beaconColor;
};

// The capture kinds. The kinds that need enemies, escorts or carried items stand as capture areas
// under their own paths until those kinds exist: every mission can be played to its end.
constexpr AreaTemplate kAreas[] = {
    {"Objectives/CaptureArea", "OBJECTIVE_CAPTURE_AREA", "OBJECTIVE_CAPTURE_AREA_DONE", 25, 6.0f, 6.0f,
     game::ActivationMode::Multiple, false, false, "#4FC3F7"},
    {"Objectives/HoldArea", "OBJECTIVE_HOLD_AREA", "OBJECTIVE_HOLD_AREA_DONE", 35, 7.0f, 10.0f,
     game::ActivationMode::Multiple, true, false, "#81C784"},
    {"Objectives/SupplyDrop", "OBJECTIVE_SUPPLY_DROP", "OBJECTIVE_SUPPLY_DROP_DONE", 25, 4.5f, 5.0f,
     game::ActivationMode::Single, false, false, "#FFB74D"},
    {"Objectives/EvacuationArea", "OBJECTIVE_EVACUATE", "OBJECTIVE_EVACUATE_DONE", 50, 5.0f, 5.0f,
     game::ActivationMode::Multiple, false, true, "#E57373"},
    {"Objectives/StepCapture", "OBJECTIVE_STEP_CAPTURE", "OBJECTIVE_STEP_CAPTURE_DONE", 0, 4.0f, 4.0f,
     game::ActivationMode::Multiple, false, false, "#4FC3F7"},
    {"Objectives/StepHold", "OBJECTIVE_STEP_HOLD", "OBJECTIVE_STEP_HOLD_DONE", 0, 5.0f, 6.0f,
     game::ActivationMode::Multiple, true, false, "#81C784"},
    {"Objectives/KillElite", "OBJECTIVE_HOLD_AREA", "OBJECTIVE_HOLD_AREA_DONE", 40, 6.0f, 8.0f,
     game::ActivationMode::Multiple, true, false, "#BA68C8"},
    {"Objectives/KillEnemies", "OBJECTIVE_HOLD_AREA", "OBJECTIVE_HOLD_AREA_DONE", 30, 6.5f, 8.0f,
     game::ActivationMode::Multiple, true, false, "#BA68C8"},
    {"Objectives/Survive", "OBJECTIVE_HOLD_AREA", "OBJECTIVE_HOLD_AREA_DONE", 40, 8.0f, 12.0f,
     game::ActivationMode::Multiple, false, false, "#BA68C8"},
    {"Objectives/Escort", "OBJECTIVE_CAPTURE_AREA", "OBJECTIVE_CAPTURE_AREA_DONE", 40, 6.0f, 6.0f,
     game::ActivationMode::Multiple, false, false, "#BA68C8"},
    {"Objectives/BringItems", "OBJECTIVE_SUPPLY_DROP", "OBJECTIVE_SUPPLY_DROP_DONE", 40, 4.5f, 5.0f,
     game::ActivationMode::Single, false, false, "#BA68C8"},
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
    panel->setSizeDelta(Vector2(360, 120));
    panel->setLocalPosition(Vector3(0, 2.6f, 0));
    // 100 canvas units per metre.
    panel->setLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    panel->gameObject()->addComponent<Canvas>()->setRenderMode(RenderMode::WorldSpace);
    panel->gameObject()->addComponent<FaceMainCamera>();

    RectTransform* messageRect = rect("Message", panel, Vector2(360, 56), Vector2(0, 30));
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

GameObject* buildArea(const AreaTemplate& t) {
    GameObject* root = GameObject::create(t.name);
    game::CaptureArea* area = t.evacuate ? root->addComponent<game::CaptureAreaEvacuate>()
                                         : root->addComponent<game::CaptureArea>();
    setGeneral(*area, t.name, t.completedText, t.experience);
    area->areaSpecificData.AreaRadius = t.radius;
    area->areaSpecificData.ActivationMode = t.mode;
    area->captureAreaSpecificData.CaptureTime = t.captureTime;
    area->captureAreaSpecificData.DecreaseCaptureTimeWhenCircleIsInactive = t.drain;
    area->objectiveCompletedCallback.addPersistentListener(area, t.evacuate ? "EvacuateEndCallback"
                                                                            : "StandardEndObjectiveCallback");
    area->lineRenderer = addRing(root);
    area->linkedStateObjects.emplace_back(addBeacon(root, colorFromHex(t.beaconColor)));
    addAreaPanel(*area, root);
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
    {"Objectives/KillEnemies", false, 3, 0.0f, {10, 4, 8.0f}},
    {"Objectives/Survive", true, 3, 18.0f, {10, 4, 10.0f}},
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

GameObject* buildAreaWithWaves(const AreaTemplate& t) {
    GameObject* root = buildArea(t);
    for (const ObjectiveWaves& w : kObjectiveWaves)
        if (std::string(w.path) == t.path) addObjectiveWaves(root, w);
    return root;
}

} // namespace

void registerObjectiveTemplates() {
    for (const AreaTemplate& t : kAreas) Resources::registerTemplate(t.path, [&t] { return buildAreaWithWaves(t); });
    Resources::registerTemplate("Objectives/AreaSequence", [] { return buildAreaSequence(); });
    Resources::registerTemplate("Objectives/Patrol", [] { return buildPatrol(); });
}

} // namespace hm::content
