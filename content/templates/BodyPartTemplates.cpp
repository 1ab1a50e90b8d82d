/*
 * Builds the flying body parts left by a dying zombie, from two tables: one row per zombie kind
 * for the colours, one row per limb for size and place. Each kind gets the same six boxes with
 * their own rigidbodies, and the blast component on the root receives them so it can throw them. A
 * new kind therefore needs only a new row.
 */
#include <string>

#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameLayers.h"
#include "game/presentation/AddExplosionForce.h"

namespace hm::content {

namespace {

struct BodyLook {
    const char* path;
    const char* skin;
    const char* clothes;
};

// The pooled death blast of each zombie kind, in its body's colours.
const BodyLook kBodies[] = {
    {"Pooled/PlainZombieExplosion", "#7FA05E", "#5A6B4A"},
    {"Pooled/AnarchistZombieExplosion", "#7FA05E", "#3B3B3B"},
    {"Pooled/BomberZombieExplosion", "#7FA05E", "#D9A441"},
    {"Pooled/FirefighterZombieExplosion", "#7FA05E", "#C0392B"},
    {"Pooled/FootballerZombieExplosion", "#7FA05E", "#2A6FD1"},
    {"Pooled/HousewifeZombieExplosion", "#8FB07A", "#C77DA8"},
    {"Pooled/PunkZombieExplosion", "#7FA05E", "#E04AC8"},
};

// The size serves both the visible cube and the collider, and the position is relative to the root
// at the zombie's feet. The flag chooses between the skin and the clothes colour.
struct Part {
    const char* name;
    bool skin;
    Vector3 size;
    Vector3 position;
};

// Head, torso, arms and legs where a standing zombie has them, so the blast starts from its pose.
const Part kParts[] = {
    {"Head", true, {0.42f, 0.42f, 0.42f}, {0.0f, 1.62f, 0.05f}},
    {"Torso", false, {0.62f, 0.7f, 0.38f}, {0.0f, 1.08f, 0.0f}},
    {"ArmL", true, {0.2f, 0.62f, 0.2f}, {-0.43f, 1.1f, 0.1f}},
    {"ArmR", true, {0.2f, 0.62f, 0.2f}, {0.43f, 1.1f, 0.1f}},
    {"LegL", false, {0.24f, 0.66f, 0.24f}, {-0.16f, 0.38f, 0.0f}},
    {"LegR", false, {0.24f, 0.66f, 0.24f}, {0.16f, 0.38f, 0.0f}},
};

GameObject* buildBody(const BodyLook& look) {
    const std::string path = look.path;
    // The root is named by what follows the first slash: "Pooled/PlainZombieExplosion" gives
    // "PlainZombieExplosion". A path with no slash is used whole, since npos + 1 wraps to 0.
    GameObject* root = GameObject::create(path.substr(path.find('/') + 1));
    auto* blast = root->addComponent<game::AddExplosionForce>();
    const Color skin = colorFromHex(look.skin);
    const Color clothes = colorFromHex(look.clothes);
    for (const Part& p : kParts) {
        GameObject* part = GameObject::create(p.name, root->transform());
        part->transform()->setLocalPosition(p.position);
        // Parts tumble on the ground and through each other, never into the living.
        part->setLayer(game::GameLayers::ColliderTerrainOnly);
        addShape(part, PrimitiveType::Cube, p.skin ? skin : clothes, p.size, {}, Quaternion::identity(), "Mesh");
        auto* box = part->addComponent<BoxCollider>();
        box->setSize(p.size);
        auto* body = part->addComponent<Rigidbody>();
        body->setMass(8.0f);
        body->setDrag(1.0f);
        body->setAngularDrag(0.6f);
        // Both lists grow in the same pass, so an index means the same part in each; adding to one
        // alone would break that pairing.
        blast->BodyParts.emplace_back(part->transform());
        blast->bodyPartElements.emplace_back(body);
    }
    return root;
}

} // namespace

void registerBodyPartTemplates() {
    // Capturing by reference is sound because the row lives in a table with static storage; a copy
    // local to the loop would be gone when the builder runs.
    for (const BodyLook& look : kBodies) Resources::registerTemplate(look.path, [&look] { return buildBody(look); });
}

} // namespace hm::content
