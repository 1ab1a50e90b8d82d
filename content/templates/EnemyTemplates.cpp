/*
 * Builds the zombies and the markings of special enemies, and registers them as templates. A row
 * of kEnemies drives one builder, which assembles the posed body, the collider and navigation
 * agent, health and drops, attacks, AI actions, and finally special moves and voice. The row's
 * path does more than name the template: drops, special moves and voice clips are looked up from
 * it as well. The root object stays unscaled, so whatever hangs directly on it is multiplied by
 * the kind's scale by hand. Elites and swarm members get a separate material, aura and skulls,
 * registered under the paths their handlers declare.
 */
#include <cmath>
#include <string>
#include <vector>

#include "content/templates/FaceMainCamera.h"
#include "content/templates/ProceduralShapes.h"
#include "content/templates/SpecialActionTemplates.h"
#include "content/templates/StatusEffectSlots.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/render/RendererGroup.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/render/Shader.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/StatusEffectHandler.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/AIController.h"
#include "game/enemies/AIStatusDisplayer.h"
#include "game/enemies/AlertAIAction.h"
#include "game/enemies/AttackAIAction.h"
#include "game/enemies/ChaseAIAction.h"
#include "game/enemies/EliteEnemyHandler.h"
#include "game/enemies/ListenAIAction.h"
#include "game/enemies/RetreatAIAction.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/enemies/SwarmEnemyHandler.h"
#include "game/enemies/WanderingAIAction.h"
#include "game/presentation/HealthBar.h"
#include "game/combat/CollectibleSource.h"
#include "game/combat/HealthHandler.h"
#include "game/presentation/HealthBarAssigner.h"
#include "engine/audio/AudioSource.h"
#include "game/core/GameData.h"
#include "game/core/PoolIds.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/ZombieAudioHandler.h"

namespace hm::content {

using game::PoolIds;

namespace {

// The build sets the proportions and also steers behaviour in buildEnemy: collider width, melee
// and ranged delays, status resistances, randomized chase targets and the spitter's toxic moves.
enum class Build { Walker, Runner, Brute, Thrower, Spitter };

using AttackType = game::AIAttackHandler::AttackType;

// One enemy kind: its look, its body build and how it fights.
struct EnemyKind {
    // The template's key, and also the key into kEnemyDrops and addSpecialMoves and the source of
    // the voice folder. Renaming a kind means changing it in those places too.
    const char* path;
    const char* color;
    // Multiplies the body, collider, agent, spawn point and marker height; speeds, ranges and
    // damage are given as they are.
    float scale;
    PoolIds explosion;
    // The tougher second kind of each enemy carries a marking band.
    bool marked;
    Build build;
    float health;
    float speed;
    // Must agree with `bullet`: the melee rows use kNoBullet and the ranged ones name a bullet,
    // because buildEnemy fills in the ranged settings by looking at the bullet, not at this field.
    AttackType attack;
    float meleeDamage;
    float meleeRange;
    bool doubleAttack;
    bool runAttack;
    // Pool the projectile comes from. In the rows without one, the four ranged fields are
    // placeholders that buildEnemy does not read.
    PoolIds bullet;
    float rangedDamage;
    float rangedRange;
    int bullets;
    float bulletSpeed;
    // Keeps its distance from the hero (the throwers and spitters).
    bool retreat;
    bool chaseOverWandering;
};

// Marks a kind without a ranged attack.
constexpr PoolIds kNoBullet = PoolIds::POOLED_UNNASSIGNED;

// One entry per enemy row of Config/Tables/EnemyConfig.json. Walkers shamble and claw; runners
// are thin, fast and strike on the run; brutes are wide, slow and hit twice; throwers keep their
// distance and throw bricks, knives (frozen ones, from the tougher housewife) or axes; the spitter
// lobs toxic spit.
constexpr EnemyKind kEnemies[] = {
    {"Enemies/ZombiePlain", "#6F8F5A", 1.0f, PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION, false, Build::Walker, 40, 2.4f,
     AttackType::MELEE, 8, 1.0f, false, false, kNoBullet, 0, 0, 1, 0, false, false},
    {"Enemies/ZombieAnarchist", "#3B3B3B", 1.0f, PoolIds::POOLED_ANARCHIST_ZOMBIE_EXPLOSION, false, Build::Thrower, 40,
     2.6f, AttackType::MELEE_AND_RANGED, 6, 1.0f, false, false, PoolIds::POOLED_BRICK_BULLET, 8, 7.0f, 1, 9.0f, true,
     false},
    {"Enemies/ZombieHousewife", "#C77DA8", 0.95f, PoolIds::POOLED_HOUSEWIFE_ZOMBIE_EXPLOSION, false, Build::Thrower, 35,
     2.5f, AttackType::RANGED, 0, 1.0f, false, false, PoolIds::POOLED_HOUSEWIFE_KNIFE_BULLET, 7, 7.5f, 1, 11.0f, true,
     false},
    {"Enemies/ZombieToxic", "#8FE03B", 1.05f, PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION, false, Build::Spitter, 50, 2.0f,
     AttackType::RANGED, 0, 1.0f, false, false, PoolIds::POOLED_TOXIC_BULLET, 9, 6.5f, 1, 7.0f, true, false},
    {"Enemies/ZombieFirefighter", "#C0392B", 1.1f, PoolIds::POOLED_FIREFIGHTER_ZOMBIE_EXPLOSION, false, Build::Brute, 90,
     2.2f, AttackType::MELEE_AND_RANGED, 12, 1.2f, true, false, PoolIds::POOLED_FIREFIGHTER_AXEBULLET, 10, 6.0f, 1,
     8.0f, false, true},
    {"Enemies/ZombieBomber", "#D9A441", 1.0f, PoolIds::POOLED_BOMBER_ZOMBIE_EXPLOSION, false, Build::Walker, 45, 2.6f,
     AttackType::MELEE, 10, 1.0f, false, false, kNoBullet, 0, 0, 1, 0, false, true},
    {"Enemies/ZombiePunk", "#E04AC8", 1.0f, PoolIds::POOLED_PUNK_ZOMBIE_EXPLOSION, false, Build::Runner, 35, 3.6f,
     AttackType::MELEE, 7, 1.0f, false, true, kNoBullet, 0, 0, 1, 0, false, true},
    {"Enemies/ZombieFootballer", "#2A6FD1", 1.2f, PoolIds::POOLED_FOOTBALLER_ZOMBIE_EXPLOSION, false, Build::Brute, 120,
     2.3f, AttackType::MELEE, 14, 1.2f, true, false, kNoBullet, 0, 0, 1, 0, false, false},
    {"Enemies/ZombieRunner", "#9A9A5A", 0.9f, PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION, false, Build::Runner, 28, 4.2f,
     AttackType::MELEE, 6, 1.0f, false, true, kNoBullet, 0, 0, 1, 0, false, true},
    {"Enemies/ZombiePlain2", "#6F8F5A", 1.1f, PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION, true, Build::Walker, 70, 2.6f,
     AttackType::MELEE, 12, 1.0f, true, false, kNoBullet, 0, 0, 1, 0, false, false},
    {"Enemies/ZombieAnarchist2", "#3B3B3B", 1.1f, PoolIds::POOLED_ANARCHIST_ZOMBIE_EXPLOSION, true, Build::Thrower, 65,
     2.8f, AttackType::MELEE_AND_RANGED, 9, 1.0f, false, false, PoolIds::POOLED_BRICK_BULLET_FRACTURED, 10, 7.5f, 2,
     9.5f, true, false},
    {"Enemies/ZombieHousewife2", "#C77DA8", 1.045f, PoolIds::POOLED_HOUSEWIFE_ZOMBIE_EXPLOSION, true, Build::Thrower, 60,
     2.7f, AttackType::RANGED, 0, 1.0f, false, false, PoolIds::POOLED_FREEZING_BULLET, 8, 8.0f, 3, 11.0f, true,
     false},
    {"Enemies/ZombieToxic2", "#8FE03B", 1.155f, PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION, true, Build::Spitter, 80, 2.2f,
     AttackType::RANGED, 0, 1.0f, false, false, PoolIds::POOLED_TOXIC_BULLET, 11, 7.0f, 3, 7.5f, true, false},
    {"Enemies/ZombieFirefighter2", "#C0392B", 1.21f, PoolIds::POOLED_FIREFIGHTER_ZOMBIE_EXPLOSION, true, Build::Brute,
     150, 2.4f, AttackType::MELEE_AND_RANGED, 16, 1.2f, true, false, PoolIds::POOLED_FIREFIGHTER_AXEBULLET, 13, 6.5f, 2,
     8.5f, false, true},
    {"Enemies/ZombieBomber2", "#D9A441", 1.1f, PoolIds::POOLED_BOMBER_ZOMBIE_EXPLOSION, true, Build::Walker, 75, 2.8f,
     AttackType::MELEE, 14, 1.0f, false, false, kNoBullet, 0, 0, 1, 0, false, true},
    {"Enemies/ZombiePunk2", "#E04AC8", 1.1f, PoolIds::POOLED_PUNK_ZOMBIE_EXPLOSION, true, Build::Runner, 60, 3.9f,
     AttackType::MELEE, 10, 1.0f, true, true, kNoBullet, 0, 0, 1, 0, false, true},
    {"Enemies/ZombieFootballer2", "#2A6FD1", 1.32f, PoolIds::POOLED_FOOTBALLER_ZOMBIE_EXPLOSION, true, Build::Brute, 200,
     2.5f, AttackType::MELEE, 20, 1.3f, true, false, kNoBullet, 0, 0, 1, 0, false, false},
    {"Enemies/ZombieRunner2", "#9A9A5A", 0.99f, PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION, true, Build::Runner, 45, 4.5f,
     AttackType::MELEE, 9, 1.0f, false, true, kNoBullet, 0, 0, 1, 0, false, true},
};

// The body's proportions per build; the kind's scale multiplies all of it.
struct Proportions {
    // Measured before the kind's scale. The y of a capsule's scale is half its height, so a torso
    // of 0.44 reaches 0.44 above and below its centre.
    Vector3 torso;      // capsule scale
    float torsoHeight;  // centre
    float lean;         // degrees forward
    float head;
    Vector3 arm;        // capsule scale
    float shoulderWidth;
    Vector3 leg;
    // Distance of a leg from the middle line; the left leg takes it negated.
    float hipWidth;
    // About twice the leg's y scale, which brings the feet to the ground: a walker's hip at 0.74
    // carries a leg of 2 * 0.37 = 0.74.
    float hipHeight;
};

// Values are listed in the order of the struct's fields. Throwers share the walker's body, and so
// would a build without a case of its own.
Proportions proportionsOf(Build b) {
    switch (b) {
    case Build::Runner: return {{0.42f, 0.42f, 0.34f}, 1.12f, 24, 0.34f, {0.12f, 0.32f, 0.12f}, 0.26f, {0.15f, 0.42f, 0.15f}, 0.12f, 0.82f};
    case Build::Brute: return {{0.95f, 0.5f, 0.7f}, 1.1f, 10, 0.36f, {0.26f, 0.36f, 0.26f}, 0.58f, {0.26f, 0.38f, 0.26f}, 0.22f, 0.72f};
    // The spitter's body is a sphere with a size of its own in buildBody, so this torso scale only
    // sets the width of the marking band.
    case Build::Spitter: return {{0.8f, 0.48f, 0.8f}, 1.0f, 6, 0.4f, {0.14f, 0.3f, 0.14f}, 0.42f, {0.2f, 0.34f, 0.2f}, 0.18f, 0.66f};
    case Build::Thrower:
    case Build::Walker:
    default: return {{0.6f, 0.44f, 0.48f}, 1.08f, 16, 0.38f, {0.15f, 0.34f, 0.15f}, 0.36f, {0.19f, 0.37f, 0.19f}, 0.15f, 0.74f};
    }
}

const Color kSkin = Color(0.56f, 0.66f, 0.45f, 1);

// A limb hanging from a joint: the joint is what the animator turns, the capsule hangs below it.
GameObject* limb(Transform* parent, const std::string& name, Vector3 joint, Vector3 scale, Color color, float restX) {
    // The pivot sits at the joint and carries the resting angle. Turning it swings the limb round
    // the shoulder or hip, where turning the capsule itself would spin it about its middle.
    GameObject* pivot = GameObject::create(name, parent);
    pivot->transform()->setLocalPosition(joint);
    pivot->transform()->setLocalRotation(Quaternion::euler(restX, 0, 0));
    // Lowered by half the capsule's height, so its top meets the joint: an arm with y scale 0.34
    // is centred 0.34 below the pivot and ends 0.68 below it.
    addShape(pivot, PrimitiveType::Capsule, color, scale, {0, -scale.y, 0}, Quaternion::identity(), "Shape");
    return pivot;
}

// A new transparent material per call; the alpha of `c` sets how much shows through.
std::shared_ptr<Material> seeThrough(Color c) {
    auto m = Material::create("Transparent/Diffuse");
    m->setColor(c);
    return m;
}

// The view cone on the ground: a flat fan of unit width and length, its tip at the local origin's
// -z edge, so the wandering action's sizing (scale and a half-length offset) puts the tip on the
// enemy.
std::shared_ptr<Mesh> viewConeMesh() {
    // Built on first use and then shared by the cones of all enemies, so an enemy must size its
    // cone through the transform, not by editing the mesh.
    static std::shared_ptr<Mesh> mesh = [] {
        auto m = Mesh::create("ViewCone");
        // Vertex 0 is the tip, and the triangles below fan out from it.
        std::vector<Vector3> v{{0, 0, -0.5f}};
        constexpr int kSteps = 10;
        // Ten steps need eleven points, hence <=. They become vertices 1 to 11.
        for (int i = 0; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            // A rounded front edge.
            const float x = -0.5f + t;
            // The front edge bows outwards: z is 0.5 in the middle (x = 0) and 0.5 - 0.12 = 0.38
            // at the corners (x = -0.5 and 0.5).
            v.push_back({x, 0, 0.5f - 0.12f * (4.0f * x * x)});
        }
        std::vector<int> tris;
        // One triangle per step, from the tip to two neighbouring points. The last one uses
        // vertices 10 and 11, so i + 1 stays inside the list.
        for (int i = 1; i <= kSteps; ++i) {
            tris.push_back(0);
            tris.push_back(i + 1);
            tris.push_back(i);
        }
        // The fan is flat, so a single upward normal serves every vertex.
        std::vector<Vector3> normals(v.size(), Vector3::up());
        m->setVertices(v);
        m->setNormals(normals);
        m->setTriangles(tris);
        return m;
    }();
    return mesh;
}

GameObject* viewCone(GameObject* root) {
    GameObject* cone = GameObject::create("FieldOfView", root->transform());
    // Lifted a little so that it does not lie in the same plane as the ground and flicker against
    // it.
    cone->transform()->setLocalPosition({0, 0.04f, 0});
    cone->addComponent<MeshFilter>()->setSharedMesh(viewConeMesh());
    auto* r = cone->addComponent<MeshRenderer>();
    r->setSharedMaterial(seeThrough(Color(1.0f, 0.85f, 0.3f, 0.22f)));
    r->shadowCastingMode = ShadowCastingMode::Off;
    // Hidden at first; the wandering action receives this object and decides when it shows.
    cone->setActive(false);
    return cone;
}

// The marker over the head: an icon per status, each hidden until the marker shows it.
game::AIStatusDisplayer* statusMarker(GameObject* root, float height) {
    RectTransform* panel = RectTransform::create("StatusMarker", root->transform());
    panel->setSizeDelta(Vector2(60, 60));
    panel->setLocalPosition(Vector3(0, height, 0));
    // A panel 60 units wide at a scale of 0.01 is 0.6 world units across. It hangs on the unscaled
    // root, so the icons are equally large over big and small enemies; only their height follows
    // the kind.
    panel->setLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    panel->gameObject()->addComponent<Canvas>()->setRenderMode(RenderMode::WorldSpace);
    panel->gameObject()->addComponent<FaceMainCamera>();
    auto* marker = panel->gameObject()->addComponent<game::AIStatusDisplayer>();
    // The sprite name also becomes the icon object's name. The priorities rank alert above chase
    // above attention.
    const struct {
        game::AIStatus status;
        const char* sprite;
        int priority;
    } icons[] = {{game::AIStatus::ATTENTION, "StatusAttention", 1},
                 {game::AIStatus::CHASE, "StatusChase", 2},
                 {game::AIStatus::ALERT, "StatusAlert", 3}};
    for (const auto& i : icons) {
        RectTransform* r = RectTransform::create(i.sprite, panel);
        r->setSizeDelta(Vector2(60, 60));
        auto* image = r->gameObject()->addComponent<Image>();
        image->setSprite(SpriteAtlas::get(i.sprite));
        // The icon is only a picture and must not catch pointer input meant for something else.
        image->raycastTarget = false;
        r->gameObject()->setActive(false);
        // The marker gets the icon's object to switch on and off; the image reference in the entry
        // is left empty.
        marker->statusConfig.push_back({i.status, r->gameObject(), Ref<Image>(), i.priority});
    }
    return marker;
}

// The body under "Model" (what the animator poses), the torso first: it is the renderer the elite
// material goes on.
void buildBody(GameObject* root, const EnemyKind& kind) {
    // Positions below are in the model's own space, before the scale. Apart from the torso having
    // to come first, the order is free.
    const Proportions p = proportionsOf(kind.build);
    const float s = kind.scale;
    const Color clothes = colorFromHex(kind.color);
    GameObject* model = GameObject::create("Model", root->transform());
    model->transform()->setLocalScale(Vector3(s, s, s));
    // The body's parts are culled as one, by a box round every pose they take (an arm raised
    // overhead reaches 2.3 units up, swung out 1.4 to the side): an enemy off screen leaves its
    // joints' world matrices unasked.
    model->addComponent<RendererGroup>()->localBounds = Bounds({0, 1.2f, 0}, {3.2f, 3.2f, 3.2f});
    Transform* m = model->transform();
    // Spitters get a bulging sphere where the other builds get a capsule.
    GameObject* torso = addShape(model, kind.build == Build::Spitter ? PrimitiveType::Sphere : PrimitiveType::Capsule,
                                 clothes, kind.build == Build::Spitter ? Vector3(0.85f, 0.9f, 0.8f) : p.torso,
                                 {0, p.torsoHeight, 0}, Quaternion::euler(p.lean, 0, 0), "Body");
    (void)torso;
    // Top of the torso plus a gap. A walker has 1.08 + 0.44 + 0.12 = 1.64, and the head's centre
    // then lies 0.38 * 0.4 higher, at about 1.79.
    const float neck = p.torsoHeight + (kind.build == Build::Spitter ? 0.45f : p.torso.y + 0.12f);
    // The torso is tilted but the head is not its child, so the lean has to be carried over by
    // hand: 16 degrees moves a walker's head about 0.14 forward.
    const float headForward = std::sin(p.lean * Mathf::Deg2Rad) * 0.5f;
    GameObject* head = GameObject::create("Head", m);
    head->transform()->setLocalPosition({0, neck + p.head * 0.4f, headForward});
    addShape(head, PrimitiveType::Sphere, kSkin, Vector3(p.head, p.head, p.head), {}, Quaternion::identity(), "Skull");
    // Glowing eyes: what reads first from above in the dusk.
    for (float side : {-1.0f, 1.0f})
        addShape(head, PrimitiveType::Sphere, Color(1.0f, 0.25f, 0.1f, 1), Vector3(0.07f, 0.07f, 0.07f),
                 {side * p.head * 0.2f, p.head * 0.05f, p.head * 0.44f}, Quaternion::identity(), "Eye");
    // A swollen sac below the face, hung on the head so that it moves with it.
    if (kind.build == Build::Spitter)
        addShape(head, PrimitiveType::Sphere, Color(0.6f, 0.95f, 0.2f, 1), Vector3(0.26f, 0.22f, 0.26f),
                 {0, -p.head * 0.35f, p.head * 0.35f}, Quaternion::identity(), "Sac");
    // Shoulders sit a little below the top of the torso: 1.08 + 0.44 * 0.7 = 1.388 for a walker.
    const float shoulder = p.torsoHeight + (kind.build == Build::Spitter ? 0.25f : p.torso.y * 0.7f);
    // At -80 degrees the hanging arm swings forward until it is nearly level, the reaching pose of
    // a zombie at rest.
    limb(m, "ArmL", {-p.shoulderWidth, shoulder, 0.05f}, p.arm, kSkin, -80);
    GameObject* armR = limb(m, "ArmR", {p.shoulderWidth, shoulder, 0.05f}, p.arm, kSkin, -80);
    // The held object lies at the far end of the right arm, two half-lengths below the joint. As a
    // child of the pivot it follows the arm through the animations. Brick throwers get a brick
    // colour, the others a pale grey.
    if (kind.build == Build::Thrower)
        addShape(armR, PrimitiveType::Cube, colorFromHex(kind.bullet == PoolIds::POOLED_BRICK_BULLET ||
                                                                 kind.bullet == PoolIds::POOLED_BRICK_BULLET_FRACTURED
                                                             ? "#A0522D"
                                                             : "#D8D8D8"),
                 Vector3(0.14f, 0.14f, 0.22f), {0, -p.arm.y * 2.0f, 0}, Quaternion::identity(), "Held");
    // Six tenths of the way from the clothes' colour to a dark grey, so the legs stand apart from
    // the torso but still match it.
    const Color trousers = Color::lerp(clothes, Color(0.15f, 0.15f, 0.18f, 1), 0.6f);
    limb(m, "LegL", {-p.hipWidth, p.hipHeight, 0}, p.leg, trousers, 0);
    limb(m, "LegR", {p.hipWidth, p.hipHeight, 0}, p.leg, trousers, 0);
    // An 8 percent margin over the torso keeps the band outside it, and the same lean keeps it
    // level with the body.
    if (kind.marked)
        addShape(model, PrimitiveType::Cylinder, Color{0.85f, 0.1f, 0.1f, 1},
                 {p.torso.x * 1.08f, 0.05f, p.torso.z * 1.08f}, {0, p.torsoHeight, 0}, Quaternion::euler(p.lean, 0, 0),
                 "Band");
    // A slab wider than the torso and paler than the clothes, placed at three quarters of the
    // torso's upper half.
    if (kind.build == Build::Brute)
        addShape(model, PrimitiveType::Cube, Color::lerp(clothes, Color::white(), 0.3f),
                 {p.torso.x * 1.15f, 0.18f, p.torso.z * 0.9f}, {0, p.torsoHeight + p.torso.y * 0.75f, 0},
                 Quaternion::euler(p.lean, 0, 0), "Shoulders");
}

// Declared ahead because buildEnemy calls it and the definition follows later.
void addVoice(GameObject* root, const std::string& path);

// Footballers tackle: they charge the hero from mid range. The tougher punks, firefighters and
// anarchists spin: the punk as a whirling dervish that hurts on contact, the firefighter swinging
// its axe round in a tornado, the anarchist hurling bricks out of its spin.
void addSpecialMoves(GameObject* root, const std::string& path, float s) {
    // Paths are compared in full, so a tougher kind does not inherit the move of its plain one:
    // the footballer needs both of its names here, while the first punk gets nothing.
    if (path == "Enemies/ZombieFootballer" || path == "Enemies/ZombieFootballer2") addChargeMove(root, s);
    // The last but one argument is -1 for the kinds that spin without throwing; the anarchist
    // passes the pool id of its bullet there.
    if (path == "Enemies/ZombiePunk2") addWhirlwindMove(root, 0, -1, s);
    if (path == "Enemies/ZombieFirefighter2") addWhirlwindMove(root, 1, -1, s);
    if (path == "Enemies/ZombieAnarchist2")
        addWhirlwindMove(root, 2, static_cast<int>(PoolIds::POOLED_BRICK_BULLET_FRACTURED), s);
}

// What each enemy drops when it dies: a few coins (their sizes follow the player's level), and
// now and then a gem from the tougher kinds. Paths not listed drop one coin at even odds.
struct EnemyDrops {
    // Must match the path in kEnemies to the letter. A misspelt entry raises no error; the enemy
    // simply falls back to the defaults in addDrops.
    const char* path;
    int minCoins;
    int maxCoins;
    // Chances run from 0 to 1. The tougher footballer has 1.0 for its 3 to 5 coins and 0.05 for a
    // gem.
    float coinChance;
    float gemChance;
};

// Covers the kinds in kEnemies one for one; a new enemy should get an entry here too unless the
// defaults suit it.
constexpr EnemyDrops kEnemyDrops[] = {
    {"Enemies/ZombiePlain", 1, 2, 0.6f, 0.0f},       {"Enemies/ZombieAnarchist", 1, 2, 0.7f, 0.0f},
    {"Enemies/ZombieHousewife", 1, 2, 0.7f, 0.0f},   {"Enemies/ZombieToxic", 1, 3, 0.7f, 0.0f},
    {"Enemies/ZombieFirefighter", 2, 3, 0.8f, 0.02f}, {"Enemies/ZombieBomber", 1, 2, 0.7f, 0.0f},
    {"Enemies/ZombiePunk", 1, 2, 0.6f, 0.0f},        {"Enemies/ZombieFootballer", 2, 4, 0.9f, 0.03f},
    {"Enemies/ZombieRunner", 1, 1, 0.6f, 0.0f},      {"Enemies/ZombiePlain2", 1, 3, 0.8f, 0.01f},
    {"Enemies/ZombieAnarchist2", 2, 3, 0.8f, 0.02f}, {"Enemies/ZombieHousewife2", 2, 3, 0.8f, 0.02f},
    {"Enemies/ZombieToxic2", 2, 3, 0.8f, 0.02f},     {"Enemies/ZombieFirefighter2", 2, 4, 0.9f, 0.04f},
    {"Enemies/ZombieBomber2", 2, 3, 0.8f, 0.02f},    {"Enemies/ZombiePunk2", 2, 3, 0.8f, 0.02f},
    {"Enemies/ZombieFootballer2", 3, 5, 1.0f, 0.05f}, {"Enemies/ZombieRunner2", 1, 2, 0.8f, 0.01f},
};

void addDrops(GameObject* root, const std::string& path) {
    // The fallback, overwritten when a path matches. The search does not stop at a match, so with
    // two entries for one path the later would win.
    EnemyDrops drops{"", 1, 1, 0.5f, 0.0f};
    for (const EnemyDrops& d : kEnemyDrops)
        if (path == d.path) drops = d;
    auto* coins = root->addComponent<game::CollectibleSource>();
    coins->coinSource = game::CoinsSources::SOURCE_ENEMY;
    coins->currencyType = game::GameCurrency::COINS;
    coins->minSpawnCount = drops.minCoins;
    coins->maxSpawnCount = drops.maxCoins;
    coins->dropChance = drops.coinChance;
    // Kinds without a gem chance carry a single source. The others carry two components of the
    // same type, coins first, so code that asks for just one CollectibleSource must not take it
    // for the whole drop.
    if (drops.gemChance <= 0.0f) return;
    auto* gems = root->addComponent<game::CollectibleSource>();
    gems->coinSource = game::CoinsSources::SOURCE_ENEMY;
    gems->currencyType = game::GameCurrency::GEMS;
    gems->minSpawnCount = gems->maxSpawnCount = 1;
    gems->dropChance = drops.gemChance;
}

// Assembles one enemy from its row. Components that refer to others are added after them: the
// attack needs the spawn point, and the AI actions need the marker and the cone.
GameObject* buildEnemy(const EnemyKind& kind) {
    const std::string path = kind.path;
    // Names the object after the part behind the slash: "Enemies/ZombiePlain" becomes
    // "ZombiePlain". Without a slash, npos + 1 wraps to 0 and the whole path is used.
    GameObject* root = GameObject::create(path.substr(path.find('/') + 1));
    root->setTag("Enemy");
    const float s = kind.scale;
    // Width before scaling, shared by the collider and the agent so that the two stay in
    // proportion.
    const float width = kind.build == Build::Brute ? 1.1f : (kind.build == Build::Runner ? 0.7f : 0.8f);
    buildBody(root, kind);

    // The collider the enemy table records and restores between uses.
    auto* box = root->addComponent<BoxCollider>();
    // The box is centred at half its height, so it stands on the ground. A footballer at scale 1.2
    // gets 1.1 * 1.2 = 1.32 wide and 1.9 * 1.2 = 2.28 high.
    box->setSize({width * s, 1.9f * s, width * s});
    box->setCenter({0, 0.95f * s, 0});

    auto* agent = root->addComponent<NavMeshAgent>();
    agent->setSpeed(kind.speed);
    agent->setAcceleration(14.0f);
    agent->setAngularSpeed(400.0f);
    // Comes out as half the collider's width: for that footballer, 0.4 * 1.2 * (1.1 / 0.8) = 0.66.
    // Keep the 0.4 and 0.8 in this ratio if either changes.
    agent->setRadius(0.4f * s * (width / 0.8f));
    agent->setHeight(1.9f * s);
    // Close enough to count as arrived: patrol points, heard noises and retreats end here.
    agent->setStoppingDistance(0.4f);
    // A pack in the streets steers well enough with the middle avoidance, at a fraction of the cost.
    agent->setObstacleAvoidanceType(ObstacleAvoidanceType::MedQualityObstacleAvoidance);

    auto* health = root->addComponent<game::HealthHandler>();
    health->type = game::HealthType::TYPE_HOSTILE;
    health->healthBase = kind.health;
    health->healthScalesWithDifficulty = true;
    health->displayDamage = true;
    health->useGenericDeath = true;
    health->PooledZombieExplosion = kind.explosion;
    root->addComponent<game::AttackTarget>();
    // Brutes shrug off stuns and staggers a little; spitters, full of poison, resist it.
    StatusResistances resist;
    // Resistances not named here keep their defaults, and the other builds keep them all.
    if (kind.build == Build::Brute) resist.stunned = resist.staggered = 0.3f;
    if (kind.build == Build::Spitter) resist.poisoned = 0.6f;
    // Placed at the collider's height, so the effects scale with the enemy.
    addStatusEffectSlots(root, 1.9f * s, resist);
    addDrops(root, kind.path);

    auto* animator = root->addComponent<Animator>();
    animator->controllerPath = "Animators/Enemy";

    // Made and taken from its pool away from the streets: the agent joins where the enemy is placed.
    agent->setEnabled(false);
    root->addComponent<game::AIController>()->deferAgentUntilPlaced = true;
    auto* attack = root->addComponent<game::AIAttackHandler>();
    attack->attackType = kind.attack;
    attack->meleeDamage = kind.meleeDamage;
    attack->meleeAttackRange = kind.meleeRange;
    // Brutes hit harder and in return wait longer between blows.
    attack->meleeDelayBetweenAttacks = kind.build == Build::Brute ? 1.6f : 1.1f;
    attack->allowDoubleAttack = kind.doubleAttack;
    attack->allowAttackWhileRunning = kind.runAttack;
    attack->meleeAllowedAttackAngle = 60.0f;
    // The ranged settings, the spawn point and the toxic moves exist only for kinds with a bullet;
    // for the rest bulletSpawnPoint is left untouched.
    if (kind.bullet != kNoBullet) {
        attack->bulletPoolId = kind.bullet;
        attack->rangedDamage = kind.rangedDamage;
        attack->rangedAttackRange = kind.rangedRange;
        attack->numberOfBullets = kind.bullets;
        attack->bulletsSpreadAngle = 24.0f;
        attack->bulletMovementSpeed = kind.bulletSpeed;
        attack->rangedDelayBetweenAttacks = kind.build == Build::Spitter ? 2.2f : 1.8f;
        attack->applyPredictionToTargetPoint = true;
        attack->playSpawnSoundOnlyOnSingleBullet = true;
        GameObject* hand = GameObject::create("BulletSpawnPoint", root->transform());
        // Hangs on the root, not on the animated arm, so shots leave from a steady point in front
        // of the right shoulder. The root has no scale of its own, hence the factor s on each
        // axis.
        hand->transform()->setLocalPosition({0.3f * s, 1.35f * s, 0.45f * s});
        attack->bulletSpawnPoint = hand->transform();
        // Needs the spawn point's transform, which is why it sits inside this branch.
        if (kind.build == Build::Spitter) addToxicMoves(root, hand->transform(), s);
    }
    // The longest attack animation lasts 1.2 s: an attack cut short ends by this bound at the latest.
    attack->maxAttackDuration = 2.0f;

    // One marker serves the wandering, chase and alert actions, so it is made before them. It
    // floats above the 1.9 * s collider.
    game::AIStatusDisplayer* marker = statusMarker(root, 2.65f * s);
    auto* wander = root->addComponent<game::WanderingAIAction>();
    wander->fieldOfViewImage = viewCone(root);
    // Sight reaches 9 units through the cone; within 4 units the cone is not needed.
    wander->fovDistance = 9.0f;
    wander->detectWithoutFovDistance = 4.0f;
    wander->aiStatus = marker;
    root->addComponent<game::ListenAIAction>();
    auto* chase = root->addComponent<game::ChaseAIAction>();
    chase->ChaseOverWanderingPriority = kind.chaseOverWandering;
    chase->distanceFromTargetToReach = 0.9f;
    chase->MovementMinSpeedDeviation = 0.9f;
    chase->MovementMaxSpeedDeviation = 1.1f;
    // Only runners vary the point they run to, which keeps a fast pack from converging on one
    // spot.
    chase->TargetPositionRadomizingEnabled = kind.build == Build::Runner;
    chase->EliteMovementMinSpeedDeviation = 0.95f;
    chase->EliteMovementMaxSpeedDeviation = 1.05f;
    chase->aiStatus = marker;
    root->addComponent<game::AttackAIAction>();
    // Backing off to 6.0 units leaves the hero within reach: the shortest ranged attack among the
    // retreating kinds is 6.5. Keep that order when tuning either number, or an enemy could
    // retreat out of its own range.
    if (kind.retreat) {
        auto* retreat = root->addComponent<game::RetreatAIAction>();
        retreat->retreatCheckDistance = 3.5f;
        retreat->retreatDistance = 6.0f;
    }
    auto* alert = root->addComponent<game::AlertAIAction>();
    alert->aiStatus = marker;

    // Its health bar follows it on screen, taken from the mission's template when it first wakes.
    root->addComponent<game::HealthBarAssigner>();
    // Blob shadow under the feet, so the enemy reads against the street at dusk.
    GameObject* blob = addShape(root, PrimitiveType::Cylinder, Color(0, 0, 0, 0.35f), {0.9f * s, 0.01f, 0.9f * s},
                                {0, 0.03f, 0}, Quaternion::identity(), "BlobShadow");
    // The colour passed to addShape already has an alpha, but the shadow also needs a transparent
    // material to let the ground show through. A shadow must not cast one itself.
    if (auto* r = blob->getComponent<MeshRenderer>()) {
        r->setSharedMaterial(seeThrough(Color(0, 0, 0, 0.35f)));
        r->shadowCastingMode = ShadowCastingMode::Off;
    }
    // Comes late because the moves build on a root that already has its body and components.
    addSpecialMoves(root, path, s);
    addVoice(root, path);
    // nameToLayer gives a negative number for an unknown name; the enemy then stays on the layer
    // it has.
    if (const int layer = LayerMask::nameToLayer("Enemy"); layer >= 0) root->setLayer(layer);
    return root;
}

// An enemy source heard like the sound service's placed sounds: full near, silent from 40 units.
AudioSource* voiceSource(GameObject* holder, AudioMixerGroup* group) {
    // Adds another source to the holder on each call. addVoice relies on this to give every kind
    // of sound its own source, so that a growl does not cut off a hit.
    auto* source = holder->addComponent<AudioSource>();
    source->playOnAwake = false;
    // The group may be null when no mixer or no matching group was found.
    source->setOutputAudioMixerGroup(group);
    source->setSpatialBlend(1.0f);
    source->rolloffMode = AudioRolloffMode::Custom;
    // The two curves below are built from distances in world units, so this flag and the curves
    // belong together. They use the same constants as minDistance and maxDistance; change them in
    // step.
    source->curvesInWorldUnits = true;
    source->minDistance = game::AudioManager::kDefaultMaxVolumeDistance;
    source->maxDistance = game::AudioManager::kDefaultMinVolumeDistance;
    source->setCustomCurve(AudioSourceCurveType::SpatialBlend,
                           game::AudioManager::buildSpatialCurve(game::AudioManager::kDefaultMinVolumeDistance));
    source->setCustomCurve(AudioSourceCurveType::CustomRolloff,
                           game::AudioManager::buildVolumeRollOffCurve(game::AudioManager::kDefaultMaxVolumeDistance,
                                                                       game::AudioManager::kDefaultMinVolumeDistance));
    return source;
}

// Joins prefix and name as they are, so the prefix has to end in a slash. Clips that do not load
// are skipped, and the result may be shorter than the list of names or empty.
std::vector<Ref<AudioClip>> clips(const std::string& prefix, std::initializer_list<const char*> names) {
    std::vector<Ref<AudioClip>> out;
    for (const char* n : names)
        if (AudioClip* clip = AudioClip::load(prefix + n)) out.emplace_back(clip);
    return out;
}

// The kind's voice: "Enemies/ZombieHousewife2" speaks with the "Housewife" set.
void addVoice(GameObject* root, const std::string& path) {
    // Cuts off everything up to and including "Zombie", so the path must contain that word.
    // "Enemies/ZombieHousewife2" leaves "Housewife2".
    std::string kind = path.substr(path.find("Zombie") + 6);
    // The tougher kind drops its 2 and shares the plain kind's voice. The check for an empty
    // string guards back(), which needs at least one character.
    if (!kind.empty() && kind.back() == '2') kind.pop_back();
    const std::string own = std::string(kEnemyVoicesPath) + kind + "/";
    const std::string shared = kEnemyVoicesPath;
    AudioMixer* mixer = game::GameData::LoadAudioMixer();
    // No mixer means no groups, and no groups means a null sfx; the sources are still made, just
    // without a mixer group.
    auto groups = mixer ? mixer->findMatchingGroups("SFX") : std::vector<AudioMixerGroup*>{};
    AudioMixerGroup* sfx = groups.empty() ? nullptr : groups.front();

    GameObject* voice = GameObject::create("Voice", root->transform());
    // Cries and growls come from the kind's own folder, hits and swings from the one shared by all
    // enemies. The seven sources sit together on this child object.
    auto* handler = voice->addComponent<game::ZombieAudioHandler>();
    handler->spawnCryOnEnable = true;
    handler->impactsFromHealth = true;
    handler->IdleAudioSource = voiceSource(voice, sfx);
    handler->IdleAudioClips = clips(own, {"Idle1", "Idle2", "Idle3"});
    // Idle sounds are spaced 4 to 9 seconds apart and vary in volume and pitch, so a crowd does
    // not moan in unison.
    handler->MinNextIdleSoundTimeGap = 4.0f;
    handler->MaxNextIdleSoundTimeGap = 9.0f;
    handler->MinVolumeRange = 0.55f;
    handler->MaxVolumeRange = 0.8f;
    handler->MinPitchRange = 0.9f;
    handler->MaxPitchRange = 1.1f;
    handler->AttackAudioSource = voiceSource(voice, sfx);
    handler->AttackAudioClips = clips(own, {"Growl1", "Growl2"});
    handler->MinimumAttackSoundGap = 0.6f;
    handler->MinAttackPitchRange = 0.9f;
    handler->MaxAttackPitchRange = 1.1f;
    handler->SpawnAudioSource = voiceSource(voice, sfx);
    handler->SpawnAudioClips = clips(own, {"Spawn1", "Spawn2"});
    handler->MinimumSpawnSoundGap = 0.05f;
    handler->MinSpawnVolumeRange = 0.6f;
    handler->MaxSpawnVolumeRange = 0.8f;
    handler->MinSpawnPitchRange = 0.92f;
    handler->MaxSpawnPitchRange = 1.08f;
    handler->BulletHitAudioSource = voiceSource(voice, sfx);
    handler->BulletHitAudioClips = clips(shared, {"BulletHit1", "BulletHit2", "BulletHit3"});
    handler->MinBulletHitVolumeRange = 0.5f;
    handler->MaxBulletHitVolumeRange = 0.7f;
    handler->MinBulletHitPitchRange = 0.9f;
    handler->MaxBulletHitPitchRange = 1.15f;
    handler->BulletHitAddonAudioSource = voiceSource(voice, sfx);
    handler->BulletHitAddonAudioClips = clips(shared, {"BulletHitAddon1", "BulletHitAddon2"});
    handler->MeleeHitAudioSource = voiceSource(voice, sfx);
    handler->MeleeHitAudioClips = clips(shared, {"MeleeHit1", "MeleeHit2"});
    handler->MeleeSwingAudioSourceAndClips.AudioSourceRef = voiceSource(voice, sfx);
    handler->MeleeSwingAudioSourceAndClips.AudioClipsRef = clips(shared, {"Swing1", "Swing2"});
    handler->MeleeSwingAudioSourceAndClips.MinPitchRange = 0.9f;
    handler->MeleeSwingAudioSourceAndClips.MaxPitchRange = 1.1f;
}

} // namespace

namespace {

// The elite's body: a glowing violet that reads from far off.
std::unique_ptr<Object> eliteMaterial() {
    // Handed over as a unique_ptr, so the caller owns it. It carries the same path as its name
    // that it is registered under.
    auto m = std::make_unique<Material>(Shader::find("Unlit/Color"));
    m->setName(game::EliteEnemyHandler::kEliteMaterialPath);
    m->setColor(Color(0.78f, 0.35f, 1.0f, 1));
    return m;
}

// Around an elite's feet: a violet glow on the ground and motes rising from it.
GameObject* eliteAura() {
    GameObject* root = GameObject::create("VFX_Elite_MagicAura_A");
    GameObject* glow = addShape(root, PrimitiveType::Cylinder, Color(0.7f, 0.3f, 1.0f, 0.45f), {1.5f, 0.01f, 1.5f},
                                {0, 0.02f, 0}, Quaternion::identity(), "Glow");
    if (auto* r = glow->getComponent<MeshRenderer>()) {
        r->setSharedMaterial(seeThrough(Color(0.72f, 0.3f, 1.0f, 0.4f)));
        r->shadowCastingMode = ShadowCastingMode::Off;
    }
    GameObject* motes = GameObject::create("Motes", root->transform());
    auto* ps = motes->addComponent<ParticleSystem>();
    // Loops and starts by itself, so the aura needs nothing more than to be switched on.
    ps->main.loop = true;
    ps->main.playOnAwake = true;
    ps->main.startLifetime = 1.2f;
    ps->main.startSpeed = 1.4f;
    ps->main.startSize = 0.08f;
    ps->main.startColor = MinMaxGradient(Color(0.85f, 0.5f, 1.0f, 0.9f));
    // Leaves headroom: 24 motes a second living 1.2 s make about 29 at a time.
    ps->main.maxParticles = 40;
    // Motes already in the air stay behind when the elite walks on, which leaves a short trail.
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->emission.rateOverTime = 24;
    ps->shape.shapeType = ParticleSystemShapeType::Circle;
    ps->shape.radius = 0.6f;
    ps->shape.rotation = Vector3(-90, 0, 0);  // the circle lies flat and the motes rise
    auto* look = motes->addComponent<ParticleSystemRenderer>();
    auto m = Material::create("Particles/Additive");
    m->setColor("_TintColor", Color(0.45f, 0.25f, 0.5f, 0.5f));
    look->setSharedMaterial(m);
    return root;
}

// Over a marked enemy's head: a small skull with coloured eyes, turned to the camera. A swarm
// member's has dark eyes; the skull of an enemy a spawner marks for the player glows red.
GameObject* skullMarker(const char* name, Color eyes, float size) {
    GameObject* root = GameObject::create(name);
    // A fixed height above the parent's origin; `size` scales the skull's parts and their offsets,
    // not this.
    root->transform()->setLocalPosition({0, 2.7f, 0});
    root->addComponent<FaceMainCamera>();
    const Color bone(0.93f, 0.93f, 0.88f, 1);
    addShape(root, PrimitiveType::Sphere, bone, Vector3(0.42f, 0.38f, 0.36f) * size, Vector3(0, 0.05f, 0) * size,
             Quaternion::identity(), "Cranium");
    addShape(root, PrimitiveType::Cube, bone, Vector3(0.24f, 0.12f, 0.2f) * size, Vector3(0, -0.16f, 0) * size,
             Quaternion::identity(), "Jaw");
    // The panel faces along the camera, so the face points back at it (-z).
    for (float side : {-1.0f, 1.0f})
        addShape(root, PrimitiveType::Sphere, eyes, Vector3(0.11f, 0.12f, 0.05f) * size,
                 Vector3(side * 0.09f, 0.04f, -0.17f) * size, Quaternion::identity(), "Eye");
    // Passing true includes inactive children, so no part of the skull is left casting a shadow.
    for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>(true)) r->shadowCastingMode = ShadowCastingMode::Off;
    return root;
}

GameObject* swarmSkull() { return skullMarker("SwarmSkullSprite", Color(0.1f, 0.05f, 0.08f, 1), 1.0f); }

// A quarter larger than the swarm's skull, besides the red eyes.
GameObject* eliteSkull() { return skullMarker("EliteSkullSprite", Color(0.95f, 0.12f, 0.08f, 1), 1.25f); }

} // namespace

// The paths for the elite and swarm pieces come from the classes that use them, so both sides stay
// in agreement. The material is registered as an asset, the rest as object templates.
void registerEnemyTemplates() {
    Resources::registerAsset(game::EliteEnemyHandler::kEliteMaterialPath, [] { return eliteMaterial(); });
    Resources::registerTemplate(game::EliteEnemyHandler::kEliteEffectPath, [] { return eliteAura(); });
    Resources::registerTemplate(game::SwarmEnemyHandler::kSkullPath, [] { return swarmSkull(); });
    Resources::registerTemplate(game::SpawnerUtils::kSkullPath, [] { return eliteSkull(); });
    // The lambda refers to the row in kEnemies, which has static storage, so it stays valid
    // whenever the enemy is built.
    for (const EnemyKind& kind : kEnemies) Resources::registerTemplate(kind.path, [&kind] { return buildEnemy(kind); });
}

} // namespace hm::content
