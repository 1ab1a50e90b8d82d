#include <string>

#include "content/scenes/GameSceneParts.h"
#include "content/scenes/SceneUi.h"
#include "content/templates/BuildingTemplates.h"
#include "content/templates/ProceduralShapes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/PoolIds.h"
#include "game/presentation/CombineChildrenPrime.h"
#include "game/presentation/RandomThunderbolts.h"

namespace hm::content::game_scene {

namespace {

// The ground's navigation surface is baked once every collider of the scene is live.
class GroundNavigationBaker : public Behaviour {
    HM_COMPONENT(GroundNavigationBaker)

public:
    Ref<NavMeshSurface> surface;

protected:
    void start() override {
        if (surface) surface->buildNavMesh();
    }
    bool usesFrameUpdates() const override { return false; }
};

constexpr float kGroundSize = 60.0f;

struct Block {
    const char* name;
    Vector3 position;
    Vector3 size;
};

// Crates and walls the hero walks around; none stands on the first key point (0, 0) or near the
// dummy.
constexpr Block kBlocks[] = {
    {"Crate1", {6, 1, 10}, {3, 2, 3}},      {"Crate2", {-9, 1, 5}, {2, 2, 4}},
    {"Wall1", {0, 1.5f, 18}, {14, 3, 1}},   {"Wall2", {-16, 1.5f, -6}, {1, 3, 12}},
    {"Crate3", {14, 1, -12}, {4, 2, 2}},    {"Crate4", {-6, 1, -16}, {3, 2, 3}},
};

struct ApartmentSpot {
    Vector3 position;
    Vector3 size;
    const char* wall;
};

// Apartment blocks that fade while the hero walks behind them; the first stands between the play
// camera and the start point.
constexpr ApartmentSpot kApartments[] = {
    {{-8, 0, -8}, {8, 10, 8}, "#C9A68A"},
    {{15, 0, 2}, {10, 8, 12}, "#A9B7C6"},
};

GameObject* box(const std::string& name, Vector3 position, Vector3 size, Color color, int layer) {
    GameObject* go = GameObject::createPrimitive(PrimitiveType::Cube);
    go->setName(name);
    go->transform()->setPosition(position);
    go->transform()->setLocalScale(size);
    go->setLayer(layer);
    // Primitives get a collider only where the physics service installed its builder first.
    if (!go->getComponent<Collider>()) go->addComponent<BoxCollider>();
    if (auto* r = go->getComponent<MeshRenderer>()) r->material()->setColor(color);
    return go;
}

// Planters along the ground's edges: many small pieces sharing two materials, merged into one mesh
// per material a few frames after the mission starts.
void buildPlanters() {
    GameObject* planters = GameObject::create("Planters");
    const auto stone = colouredMaterial(Color(0.62f, 0.6f, 0.56f, 1));
    const auto green = colouredMaterial(Color(0.3f, 0.55f, 0.25f, 1));
    auto piece = [&](GameObject* parent, Vector3 scale, Vector3 position, const std::shared_ptr<Material>& m) {
        GameObject* go = addShape(parent, PrimitiveType::Cube, Color::white(), scale, position);
        go->getComponent<MeshRenderer>()->setSharedMaterial(m);
    };
    for (int i = -4; i <= 4; ++i) {
        for (float z : {-27.0f, 27.0f}) {
            GameObject* planter = GameObject::create("Planter", planters->transform());
            planter->transform()->setPosition(Vector3(static_cast<float>(i) * 6.0f, 0, z));
            piece(planter, {2.2f, 0.6f, 1.2f}, {0, 0.3f, 0}, stone);
            piece(planter, {1.9f, 0.35f, 0.9f}, {0, 0.75f, 0}, green);
            piece(planter, {0.6f, 0.6f, 0.6f}, {-0.5f, 1.1f, 0}, green);
            piece(planter, {0.5f, 0.5f, 0.5f}, {0.45f, 1.05f, 0.1f}, green);
        }
    }
    planters->addComponent<game::CombineChildrenPrime>()->combineOnStart = true;
}

} // namespace

void buildTestGround() {
    int terrain = LayerMask::nameToLayer("TerrainPlane");
    if (terrain < 0) terrain = 0;
    GameObject* root = GameObject::create("TestGround");
    GameObject* ground = box("Ground", {0, -0.5f, 0}, {kGroundSize, 1, kGroundSize}, Color(0.35f, 0.4f, 0.33f, 1),
                             terrain);
    ground->transform()->setParent(root->transform(), true);
    for (const Block& b : kBlocks) {
        GameObject* go = box(b.name, b.position, b.size, Color(0.45f, 0.38f, 0.3f, 1), 0);
        go->transform()->setParent(root->transform(), true);
    }
    for (const ApartmentSpot& a : kApartments)
        buildApartmentBlock(root->transform(), a.position, a.size, colorFromHex(a.wall), Color(0.36f, 0.33f, 0.33f, 1),
                            0);
    // A lava pool and a spawn portal at the ground's far corner.
    if (GameObject* lava = Resources::loadTemplate("Effects/LavaPool")) {
        GameObject* pool = instantiate(lava, Vector3(20, 0, 20), Quaternion::identity());
        pool->transform()->setParent(root->transform(), true);
    }
    if (GameObject* portal = Resources::loadTemplate("Effects/Portal")) {
        GameObject* open = instantiate(portal, Vector3(-20, 0, 18), Quaternion::identity());
        open->transform()->setParent(root->transform(), true);
    }
    buildPlanters();
    auto* surface = root->addComponent<NavMeshSurface>();
    surface->collectObjects = CollectObjects::Children;
    GameObject::create("NavigationBaker")->addComponent<GroundNavigationBaker>()->surface = surface;
}

GameObject* buildStormEffects() {
    GameObject* storm = GameObject::create("HeavyRain");
    storm->setActive(false);
    storm->addComponent<game::RandomThunderbolts>()->thunderboltId = game::PoolIds::POOLED_THUNDERBOLT;
    return storm;
}

} // namespace hm::content::game_scene
