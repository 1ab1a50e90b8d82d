#include <string>

#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/HealthHandler.h"
#include "game/core/PoolIds.h"

namespace hm::content {

using game::PoolIds;

namespace {

struct EnemyLook {
    const char* path;
    const char* color;
    float scale;
    PoolIds explosion;
    // The tougher second kind of each enemy carries a marking band.
    bool marked;
};

// One entry per enemy row of Config/Tables/EnemyConfig.json.
constexpr EnemyLook kEnemies[] = {
    {"Enemies/ZombiePlain", "#6F8F5A", 1.0f, PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION, false},
    {"Enemies/ZombieAnarchist", "#3B3B3B", 1.0f, PoolIds::POOLED_ANARCHIST_ZOMBIE_EXPLOSION, false},
    {"Enemies/ZombieHousewife", "#C77DA8", 0.95f, PoolIds::POOLED_HOUSEWIFE_ZOMBIE_EXPLOSION, false},
    {"Enemies/ZombieToxic", "#8FE03B", 1.05f, PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION, false},
    {"Enemies/ZombieFirefighter", "#C0392B", 1.1f, PoolIds::POOLED_FIREFIGHTER_ZOMBIE_EXPLOSION, false},
    {"Enemies/ZombieBomber", "#D9A441", 1.0f, PoolIds::POOLED_BOMBER_ZOMBIE_EXPLOSION, false},
    {"Enemies/ZombiePunk", "#E04AC8", 1.0f, PoolIds::POOLED_PUNK_ZOMBIE_EXPLOSION, false},
    {"Enemies/ZombieFootballer", "#2A6FD1", 1.2f, PoolIds::POOLED_FOOTBALLER_ZOMBIE_EXPLOSION, false},
    {"Enemies/ZombieRunner", "#9A9A5A", 0.9f, PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION, false},
    {"Enemies/ZombiePlain2", "#6F8F5A", 1.1f, PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION, true},
    {"Enemies/ZombieAnarchist2", "#3B3B3B", 1.1f, PoolIds::POOLED_ANARCHIST_ZOMBIE_EXPLOSION, true},
    {"Enemies/ZombieHousewife2", "#C77DA8", 1.045f, PoolIds::POOLED_HOUSEWIFE_ZOMBIE_EXPLOSION, true},
    {"Enemies/ZombieToxic2", "#8FE03B", 1.155f, PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION, true},
    {"Enemies/ZombieFirefighter2", "#C0392B", 1.21f, PoolIds::POOLED_FIREFIGHTER_ZOMBIE_EXPLOSION, true},
    {"Enemies/ZombieBomber2", "#D9A441", 1.1f, PoolIds::POOLED_BOMBER_ZOMBIE_EXPLOSION, true},
    {"Enemies/ZombiePunk2", "#E04AC8", 1.1f, PoolIds::POOLED_PUNK_ZOMBIE_EXPLOSION, true},
    {"Enemies/ZombieFootballer2", "#2A6FD1", 1.32f, PoolIds::POOLED_FOOTBALLER_ZOMBIE_EXPLOSION, true},
    {"Enemies/ZombieRunner2", "#9A9A5A", 0.99f, PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION, true},
};

GameObject* buildEnemy(const EnemyLook& look) {
    const std::string path = look.path;
    GameObject* root = GameObject::create(path.substr(path.find('/') + 1));
    const float s = look.scale;
    // The collider the enemy table records and restores between uses.
    auto* box = root->addComponent<BoxCollider>();
    box->setSize({0.8f * s, 1.9f * s, 0.8f * s});
    box->setCenter({0, 0.95f * s, 0});
    root->addComponent<game::HealthHandler>()->PooledZombieExplosion = look.explosion;
    const Color body = colorFromHex(look.color);
    addShape(root, PrimitiveType::Capsule, body, {0.7f * s, 0.7f * s, 0.7f * s}, {0, 0.7f * s, 0}, Quaternion::identity(),
             "Body");
    addShape(root, PrimitiveType::Sphere, Color::lerp(body, Color::white(), 0.25f), {0.45f * s, 0.45f * s, 0.45f * s},
             {0, 1.6f * s, 0}, Quaternion::identity(), "Head");
    if (look.marked)
        addShape(root, PrimitiveType::Cylinder, Color{0.85f, 0.1f, 0.1f, 1}, {0.75f * s, 0.05f * s, 0.75f * s},
                 {0, 1.1f * s, 0}, Quaternion::identity(), "Band");
    return root;
}

} // namespace

void registerEnemyTemplates() {
    for (const EnemyLook& look : kEnemies) Resources::registerTemplate(look.path, [&look] { return buildEnemy(look); });
}

} // namespace hm::content
