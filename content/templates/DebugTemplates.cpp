// The developer tools' templates: the test enemy "zombie" drops and the runtime inspector.
#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/devtools/ConsoleManager.h"
#include "game/devtools/DebugNavMeshFollowPlayer.h"
#include "game/devtools/DebugZombieSpawner.h"
#include "game/devtools/RuntimeInspectorPanel.h"

namespace hm::content {

namespace {

// A plain walker in the enemies' proportions, in a debug magenta so it is never taken for a real
// enemy; the enemy animator's clips move its parts by these names.
GameObject* buildDebugZombie() {
    GameObject* root = GameObject::create(game::DebugZombieSpawner::kTemplatePath);
    // The agent sits on the root and steers the whole figure, while the animator sits on the Body
    // child, so animation and navigation move different transforms.
    auto* agent = root->addComponent<NavMeshAgent>();
    agent->setAcceleration(14.0f);
    agent->setAngularSpeed(400.0f);
    agent->setRadius(0.4f);
    agent->setHeight(1.9f);
    agent->setStoppingDistance(1.5f);

    GameObject* body = GameObject::create("Body", root->transform());
    auto* animator = body->addComponent<Animator>();
    animator->controllerPath = "Animators/Enemy";
    GameObject* model = GameObject::create("Model", body->transform());
    const Color skin(0.55f, 0.62f, 0.5f, 1);
    const Color clothes(0.8f, 0.2f, 0.75f, 1);
    addShape(model, PrimitiveType::Capsule, clothes, Vector3(0.7f, 0.55f, 0.45f), {0, 1.2f, 0}, Quaternion::identity(),
             "Body");
    // Head is an empty pivot with the skull at its origin; a clip that turns Head carries the
    // skull along.
    GameObject* head = GameObject::create("Head", model->transform());
    head->transform()->setLocalPosition({0, 1.85f, 0.05f});
    addShape(head, PrimitiveType::Sphere, skin, Vector3(0.38f, 0.38f, 0.38f), {}, Quaternion::identity(), "Skull");
    for (const char* name : {"ArmL", "ArmR"}) {
        GameObject* arm = GameObject::create(name, model->transform());
        // The fourth letter picks the side: "ArmL"[3] is 'L', giving x = -0.42, and "ArmR" gives
        // 0.42. A renamed limb must keep its side letter at that index.
        arm->transform()->setLocalPosition({name[3] == 'L' ? -0.42f : 0.42f, 1.55f, 0.05f});
        // The limb hangs down its pivot's negative y axis, so turning -80 degrees about x swings
        // it up to point almost straight ahead.
        arm->transform()->setLocalRotation(Quaternion::euler(-80, 0, 0));
        addShape(arm, PrimitiveType::Capsule, skin, Vector3(0.16f, 0.32f, 0.16f), {0, -0.32f, 0}, Quaternion::identity(),
                 "Limb");
    }
    for (const char* name : {"LegL", "LegR"}) {
        GameObject* leg = GameObject::create(name, model->transform());
        leg->transform()->setLocalPosition({name[3] == 'L' ? -0.18f : 0.18f, 0.8f, 0});
        // The shape is lowered by 0.4 so that the pivot stays at the hip: 0.8 - 0.4 puts the leg's
        // centre 0.4 above the ground.
        addShape(leg, PrimitiveType::Capsule, Color(0.25f, 0.22f, 0.3f, 1), Vector3(0.2f, 0.4f, 0.2f), {0, -0.4f, 0},
                 Quaternion::identity(), "Limb");
    }
    root->addComponent<game::DebugNavMeshFollowPlayer>();
    return root;
}

// The panel component is on the root and is handed two empty children, one for the hierarchy and
// one for the inspector view, so it need not look them up by name.
GameObject* buildRuntimeInspector() {
    GameObject* root = GameObject::create("RuntimeInspector");
    GameObject* hierarchy = GameObject::create("RuntimeHierarchy", root->transform());
    GameObject* inspector = GameObject::create("RuntimeInspectorView", root->transform());
    auto* panel = root->addComponent<game::RuntimeInspectorPanel>();
    panel->RuntimeHierarchy = hierarchy;
    panel->RuntimeInspector = inspector;
    return root;
}

} // namespace

void registerDebugTemplates() {
    // The paths come from constants of the classes in game/devtools, so both sides share one
    // spelling of each key.
    Resources::registerTemplate(game::DebugZombieSpawner::kTemplatePath, [] { return buildDebugZombie(); });
    Resources::registerTemplate(game::ConsoleManager::kRuntimeInspectorTemplate, [] { return buildRuntimeInspector(); });
}

} // namespace hm::content
