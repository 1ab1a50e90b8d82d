/*
 * Builds the special enemies, the deployable turret, and their projectiles and short effects out
 * of primitive shapes and components, then registers the builders under resource paths. An enemy
 * builder fills a FrameSpec, and frame() turns it into the common body with collider, health,
 * optional weapon and optional legs. The builder then hangs shapes on the body, places a muzzle if
 * it shoots, and adds its AI, in nearly all cases through brain(), which hands over the clips that
 * frame() made. The clips find their target by the child name "Model", so parts meant to bob and
 * lunge go under that child, while the collider stays on the root.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/templates/HostileProjectile.h"
#include "content/templates/EffectFlash.h"
#include "content/templates/FxPulse.h"
#include "content/templates/TongueSegments.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/ParticleSystemRenderer.h"
#include "content/templates/ProceduralShapes.h"
#include "content/templates/StatusEffectSlots.h"
#include "content/templates/Templates.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "content/templates/FaceMainCamera.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/BomberBombExploder.h"
#include "game/combat/BulletHandler.h"
#include "game/combat/FragBulletHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/LinearMovementHandler.h"
#include "game/combat/PhysicsLauncher.h"
#include "game/combat/SelfExploder.h"
#include "game/combat/ShockWave.h"
#include "game/combat/ShootingHandler.h"
#include "game/core/GameLayers.h"
#include "game/core/TimedDestroy.h"
#include "game/enemies/BigMechAI.h"
#include "game/enemies/ExploderSpiderAI.h"
#include "game/enemies/GorillaAI.h"
#include "game/enemies/HealingDroneAI.h"
#include "game/enemies/HealingDroneEscort.h"
#include "game/enemies/FrogAI.h"
#include "game/enemies/FrogTongueHandler.h"
#include "game/enemies/LavaGolemAI.h"
#include "game/enemies/PilotedMechAI.h"
#include "game/enemies/PlantAI.h"
#include "game/enemies/ScientistAI.h"
#include "game/enemies/ScoutAI.h"
#include "game/enemies/SpiderAI.h"
#include "game/enemies/SpiderShooterAI.h"
#include "game/enemies/TurretAI.h"
#include "game/enemies/YetiAI.h"
#include "game/mission/TargetChaseHandler.h"
#include "game/presentation/HealthBarAssigner.h"

namespace hm::content {

using game::HealthType;
using game::PoolIds;
using game::SoundIds;
using game::WeaponIds;

namespace {

// ---- clips ----

// The legacy clips every special body plays. They move the "Model" child, so the collider and the
// rigid body stay put while the body rises, bobs, breathes and lunges.
struct BodyClips {
    // The same clip objects are shared by the Animation component, the AI and the attack handler
    // of one body, so changing a clip after frame() changes it for all three.
    std::shared_ptr<AnimationClip> spawn, run, idle, attack;
};

// The length is set apart from the curves, so the last key of each curve has to match it: the
// spawn curves end at 0.7, the run curves at 0.5. Change them together.
std::shared_ptr<AnimationClip> makeClip(const std::string& name, float length, WrapMode mode) {
    auto c = std::make_shared<AnimationClip>(name);
    c->setLength(length);
    c->wrapMode = mode;
    return c;
}

// `height` sets how deep the body starts underground and `stride` how high it bobs. frame() passes
// 4% of the height as stride, so the 2.2 tall gorilla bobs by 0.088.
BodyClips bodyClips(float height, float stride) {
    BodyClips c;
    // Rising out of the ground: the body climbs from below the street and swells to full size.
    c.spawn = makeClip("Spawn", 0.7f, WrapMode::Once);
    // The body starts 80% of its height below ground, overshoots by 0.08 and settles at 0. For a
    // height of 2.2 it starts at -1.76. This curve writes the model's own Y, so an offset put on
    // "Model" is lost while the clip plays.
    c.spawn->setCurve("Model", AnimatedProperty::LocalPositionY, AnimationCurve({{0, -height * 0.8f}, {0.5f, 0.08f}, {0.7f, 0}}));
    // The three axes share one curve, so the body swells evenly from 30% to 108% and back to full
    // size, in step with the climb.
    for (AnimatedProperty p : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY, AnimatedProperty::LocalScaleZ})
        c.spawn->setCurve("Model", p, AnimationCurve({{0, 0.3f}, {0.5f, 1.08f}, {0.7f, 1}}));
    c.run = makeClip("Run", 0.5f, WrapMode::Loop);
    // Two bounces to a loop, with equal first and last keys so that the loop has no jump. The roll
    // below reaches its 4 degree ends when the body is down, which reads as stepping from one foot
    // to the other.
    c.run->setCurve("Model", AnimatedProperty::LocalPositionY, AnimationCurve({{0, 0}, {0.125f, stride}, {0.25f, 0}, {0.375f, stride}, {0.5f, 0}}));
    c.run->setCurve("Model", AnimatedProperty::LocalEulerAnglesZ, AnimationCurve({{0, -4}, {0.25f, 4}, {0.5f, -4}}));
    // Equal keys hold a steady forward lean of 8 degrees for the whole run.
    c.run->setCurve("Model", AnimatedProperty::LocalEulerAnglesX, AnimationCurve({{0, 8}, {0.5f, 8}}));
    c.idle = makeClip("Idle", 1.4f, WrapMode::Loop);
    c.idle->setCurve("Model", AnimatedProperty::LocalScaleY, AnimationCurve({{0, 1}, {0.7f, 1.04f}, {1.4f, 1}}));
    // These flat curves look idle but are needed: they bring pitch and roll back to 0. Without
    // them a body that stops running would keep the lean and tilt the run clip left on it.
    c.idle->setCurve("Model", AnimatedProperty::LocalEulerAnglesX, AnimationCurve({{0, 0}, {1.4f, 0}}));
    c.idle->setCurve("Model", AnimatedProperty::LocalEulerAnglesZ, AnimationCurve({{0, 0}, {1.4f, 0}}));
    c.attack = makeClip("Attack", 0.55f, WrapMode::Once);
    // The body rears back 12 degrees, pitches 28 degrees forward by 0.2 s while sliding 0.3 ahead,
    // and is upright again at 0.55 s. Both curves end at 0, so a single play leaves no offset
    // behind.
    c.attack->setCurve("Model", AnimatedProperty::LocalEulerAnglesX, AnimationCurve({{0, -12}, {0.2f, 28}, {0.55f, 0}}));
    c.attack->setCurve("Model", AnimatedProperty::LocalPositionZ, AnimationCurve({{0, -0.1f}, {0.2f, 0.3f}, {0.55f, 0}}));
    return c;
}

// ---- pieces ----

std::shared_ptr<Material> glowing(Color c) {
    // A plain transparent tint that emits no light. A new material for each call keeps a colour
    // change on one object off the rest.
    auto m = Material::create("Transparent/Diffuse");
    m->setColor(c);
    return m;
}

// The shadow hangs on the root and not on "Model", so it stays on the ground while the body bobs.
// It lies 0.03 up to keep clear of the street surface.
void flatShadow(GameObject* root, float width) {
    GameObject* blob = addShape(root, PrimitiveType::Cylinder, Color(0, 0, 0, 0.35f), {width, 0.01f, width},
                                {0, 0.03f, 0}, Quaternion::identity(), "BlobShadow");
    if (auto* r = blob->getComponent<MeshRenderer>()) {
        r->setSharedMaterial(glowing(Color(0, 0, 0, 0.35f)));
        // The disc stands in for a shadow, so it must not cast one itself.
        r->shadowCastingMode = ShadowCastingMode::Off;
    }
}

// `at` and `size` are in the head's local space and shrink with its scale. An eye of 0.14 on the
// gorilla's 0.62 wide head comes out about 0.09 wide, and a spread of 0.18 puts it about 0.11 to
// the side. `spread` is half the distance between the eyes.
GameObject* eyes(Transform* head, float spread, float size, Vector3 at, const char* color) {
    GameObject* group = GameObject::create("Eyes", head);
    for (float side : {-1.0f, 1.0f})
        addShape(group, PrimitiveType::Sphere, colorFromHex(color), Vector3::one() * size,
                 {at.x + side * spread, at.y, at.z}, Quaternion::identity(), "Eye");
    return group;
}

// A line renderer of one colour for beams and rings, drawn in world space.
LineRenderer* line(GameObject* parent, const std::string& name, Color color, float width) {
    GameObject* go = GameObject::create(name, parent->transform());
    auto* l = go->addComponent<LineRenderer>();
    l->startWidth = width;
    l->endWidth = width;
    l->startColor = color;
    l->endColor = color;
    l->setMaterial(glowing(color));
    // The line starts switched off, so nothing is drawn before its user has set the points and
    // enabled it.
    l->setEnabled(false);
    return l;
}

// ---- the common body ----

// What every handler-AI enemy carries besides its brain: collider, body, health and bar, target
// marker, status effects, the weapon, the chasing legs and the clips.
struct Frame {
    // These are plain pointers into the object tree under `root`, which owns them; a Frame is a
    // short-lived handle for the builder and frees nothing.
    GameObject* root = nullptr;
    GameObject* model = nullptr;
    game::HealthHandler* health = nullptr;
    // Null when the spec has no weapon, as for the scientist and the healing drone. Code that uses
    // it directly relies on the spec having set one.
    game::AttackHandler* attack = nullptr;
    // Null when the speed is 0. It also stays null for the healing drone, which adds its chase
    // handler itself after frame().
    game::TargetChaseHandler* legs = nullptr;
    BodyClips clips;
};

// Builders fill the first four or five fields by position, so their order matters: {"Gorilla",
// 1.3f, 2.2f, 260} is name, width, height, health. Swapping two of the numbers would still
// compile.
struct FrameSpec {
    const char* name;
    float width;
    float height;
    float health;
    HealthType side = HealthType::TYPE_HOSTILE;
    // Speed 0: rooted, no legs.
    float speed = 0.0f;
    WeaponIds weapon = WeaponIds::NOT_SET;
    // Chooses a ShootingHandler over the plain AttackHandler. It has no effect while the weapon is
    // NOT_SET.
    bool ranged = false;
    // The chase band: keep this far from the target.
    float keepMin = -1.0f;
    // The default lower bound of -1 lies below any real distance, so a melee body that sets
    // keepMax alone can't be too close to its target.
    float keepMax = 1.0f;
    PoolIds deathBlast = PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION;
    StatusResistances resist = {};
};

// Turns a spec into a finished body with an empty "Model" child. Shapes and AI are left to the
// builder, which may also override what is set here, such as the death sound, the tag or the
// turning part, before the template is returned.
Frame frame(const FrameSpec& f) {
    Frame out;
    GameObject* root = GameObject::create(f.name);
    root->setTag("Enemy");
    out.root = root;
    out.model = GameObject::create("Model", root->transform());

    auto* box = root->addComponent<BoxCollider>();
    box->setSize({f.width, f.height, f.width});
    // Centred at half its height, the box stands on the root's origin: the gorilla's 2.2 gives a
    // centre at 1.1. The origin is therefore at the feet.
    box->setCenter({0, f.height * 0.5f, 0});
    auto* body = root->addComponent<Rigidbody>();
    // Physics may push the body but not tip it over; turning is left to the handlers.
    body->setConstraints(RigidbodyConstraints::FreezeRotation);

    auto* health = root->addComponent<game::HealthHandler>();
    health->type = f.side;
    health->healthBase = f.health;
    // Hostile bodies alone get tougher with the difficulty. The neutral scientist and scout and
    // the friendly turret keep their base health, and the same test guards the damage scaling
    // below.
    health->healthScalesWithDifficulty = f.side == HealthType::TYPE_HOSTILE;
    health->displayDamage = true;
    // The handler AI finishes the death (sound, removal) in its next frame.
    health->useGenericDeath = false;
    // A default that builders may replace once frame() has returned, as the healing drone does.
    health->PooledZombieExplosion = f.deathBlast;
    health->BasicDeathSound = SoundIds::SOUND_ORGANIC_BLOWUP;
    out.health = health;
    root->addComponent<game::AttackTarget>();
    addStatusEffectSlots(root, f.height, f.resist);

    auto* clips = root->addComponent<Animation>();
    // Clips must not start by themselves: which one plays is a decision for the AI and the attack
    // handler.
    clips->playAutomatically = false;
    out.clips = bodyClips(f.height, f.height * 0.04f);
    for (const auto& c : {out.clips.spawn, out.clips.run, out.clips.idle, out.clips.attack}) clips->addClip(c);

    if (f.weapon != WeaponIds::NOT_SET) {
        // Both branches are held through the base pointer so that one block sets up either kind.
        // muzzle() later casts back to find out whether the body shoots.
        game::AttackHandler* attack = f.ranged ? root->addComponent<game::ShootingHandler>()
                                               : root->addComponent<game::AttackHandler>();
        attack->weaponId = f.weapon;
        attack->damageBase = 1.0f;
        attack->damageScalesWithDifficulty = f.side == HealthType::TYPE_HOSTILE;
        attack->attackAnimation = out.clips.attack;
        attack->attackContactDelay = 0.35f;
        // By default the whole body turns towards its target. The turret swaps in its head here.
        attack->rotatedTransform = root->transform();
        attack->maxAngleDelta = 360.0f;
        // Faces its target also between attacks, so a gun's narrow firing angle is met.
        attack->keepRotated = true;
        attack->attackSound = SoundIds::SOUND_NONE;
        out.attack = attack;
    }
    // No chase handler is added at speed 0, which is what keeps the plant, scientist and turret in
    // place.
    if (f.speed > 0.0f) {
        auto* legs = root->addComponent<game::TargetChaseHandler>();
        legs->speed = f.speed;
        legs->maxAngleDelta = 300.0f;
        legs->minDistance = f.keepMin;
        legs->maxDistance = f.keepMax;
        out.legs = legs;
    }
    root->addComponent<game::HealthBarAssigner>();
    flatShadow(root, f.width * 1.2f);
    // nameToLayer gives -1 for an unknown name, and the root then keeps its layer. Friendly bodies
    // stay out of the enemy layer, but neutral ones such as the scientist and scout do join it.
    if (const int layer = LayerMask::nameToLayer("Enemy"); layer >= 0 && f.side != HealthType::TYPE_FRIENDLY)
        root->setLayer(layer);
    return out;
}

// Adds the AI and fills the fields shared by the enemy AIs. It needs a Frame that has been through
// frame(), or the clips are null. The returned pointer lets the caller set what is special to its
// AI. A type without these fields fails to compile.
template <class AI>
AI* brain(Frame& f, PoolIds spawnEffect, SoundIds spawnSound, SoundIds deathSound, game::EnemyIds id) {
    auto* ai = f.root->addComponent<AI>();
    ai->run = f.clips.run;
    ai->idle = f.clips.idle;
    ai->spawn = f.clips.spawn;
    ai->spawnEffect = spawnEffect;
    ai->SpawnSoundEffect = spawnSound;
    // The spawn sound is given an even chance, so a group arriving together is less of a din.
    ai->SpawnSoundEffectProbability = 0.5f;
    ai->deathSound = deathSound;
    ai->enemyId = id;
    return ai;
}

// A gun's muzzle: where the shooting component's projectiles leave.
void muzzle(Frame& f, Vector3 at) {
    // The cast gives null both for a body without a weapon and for one with a melee weapon, so
    // calling this on either does nothing.
    auto* gun = dynamic_cast<game::ShootingHandler*>(f.attack);
    if (!gun) return;
    GameObject* m = GameObject::create("Muzzle", f.root->transform());
    // The point hangs on the root, outside the animated model, so shots start from a steady place
    // even as the body bobs.
    m->transform()->setLocalPosition(at);
    gun->bulletSpawn = m->transform();
}

// ---- the enemies ----

GameObject* gorilla() {
    // The band's lower end stays at its default and the upper end is 1.2 below, so the gorilla
    // closes right in, as its claws require.
    FrameSpec s{"Gorilla", 1.3f, 2.2f, 260};
    s.speed = 3.6f;
    s.weapon = WeaponIds::ENEMY_HEAVY_CLAWS;
    s.keepMax = 1.2f;
    s.resist.staggered = 0.4f;
    Frame f = frame(s);
    const Color fur = colorFromHex("#4A3B34");
    addShape(f.model, PrimitiveType::Sphere, fur, {1.3f, 1.2f, 1.0f}, {0, 1.35f, 0}, Quaternion::euler(20, 0, 0), "Chest");
    GameObject* head = addShape(f.model, PrimitiveType::Sphere, colorFromHex("#2E2622"), {0.62f, 0.58f, 0.6f},
                                {0, 2.0f, 0.35f}, Quaternion::identity(), "Head");
    eyes(head->transform(), 0.18f, 0.14f, {0, 0.1f, 0.42f}, "#FFB000");
    // `side` mirrors both the position and the roll, so one line of numbers makes a matching pair
    // of limbs splayed outwards.
    for (float side : {-1.0f, 1.0f}) {
        addShape(f.model, PrimitiveType::Capsule, fur, {0.42f, 0.65f, 0.42f}, {side * 0.78f, 0.85f, 0.3f},
                 Quaternion::euler(15, 0, side * 12), "Arm");
        addShape(f.model, PrimitiveType::Capsule, fur, {0.34f, 0.4f, 0.34f}, {side * 0.3f, 0.4f, -0.1f},
                 Quaternion::identity(), "Leg");
    }
    brain<game::GorillaAI>(f, PoolIds::POOLED_JUNGLE_SPAWN, SoundIds::SOUND_ORGANIC_BLOWUP, SoundIds::SOUND_ORGANIC_BLOWUP,
                           game::EnemyIds::ENEMY_GORILLA);
    return f.root;
}

GameObject* yeti() {
    FrameSpec s{"Yeti", 1.5f, 2.6f, 320};
    s.speed = 3.0f;
    s.weapon = WeaponIds::ENEMY_HEAVY_CLAWS;
    s.keepMax = 1.3f;
    s.resist.frozen = 0.8f;
    s.resist.burning = -0.5f;
    Frame f = frame(s);
    const Color fur = colorFromHex("#E8EEF2");
    addShape(f.model, PrimitiveType::Capsule, fur, {1.4f, 0.9f, 1.1f}, {0, 1.3f, 0}, Quaternion::euler(10, 0, 0), "Body");
    GameObject* head = addShape(f.model, PrimitiveType::Sphere, fur, {0.7f, 0.66f, 0.7f}, {0, 2.35f, 0.2f},
                                Quaternion::identity(), "Head");
    // Placed in the head's local space: the plate is 0.1 thick and centred at 0.45, so its front
    // lies at 0.50. The eyes below are centred at 0.52 to stand out from it rather than sink in.
    addShape(head, PrimitiveType::Cube, colorFromHex("#5A6E7A"), {0.6f, 0.3f, 0.1f}, {0, -0.05f, 0.45f},
             Quaternion::identity(), "Face");
    eyes(head->transform(), 0.17f, 0.12f, {0, 0.05f, 0.52f}, "#38D7FF");
    for (float side : {-1.0f, 1.0f})
        addShape(f.model, PrimitiveType::Capsule, fur, {0.48f, 0.75f, 0.48f}, {side * 0.9f, 1.0f, 0.2f},
                 Quaternion::euler(10, 0, side * 10), "Arm");
    brain<game::YetiAI>(f, PoolIds::POOLED_ARCTIC_SPAWN, SoundIds::SOUND_ORGANIC_BLOWUP, SoundIds::SOUND_ORGANIC_BLOWUP,
                        game::EnemyIds::ENEMY_YETI);
    return f.root;
}

GameObject* plant() {
    // No speed is set, so the plant gets no legs and is rooted where it is placed. It does have a
    // weapon, so the attack handler can still turn it to face its target.
    FrameSpec s{"Plant", 1.2f, 2.0f, 150};
    s.weapon = WeaponIds::ENEMY_PLANT_JAWS;
    s.resist.burning = -0.5f;
    s.resist.stunned = 0.5f;
    Frame f = frame(s);
    addShape(f.model, PrimitiveType::Cylinder, colorFromHex("#3E7A2A"), {0.25f, 0.8f, 0.25f}, {0, 0.8f, 0},
             Quaternion::identity(), "Stem");
    GameObject* bulb = addShape(f.model, PrimitiveType::Sphere, colorFromHex("#9B2F7A"), {0.9f, 0.75f, 0.9f},
                                {0, 1.7f, 0.15f}, Quaternion::identity(), "Bulb");
    addShape(bulb, PrimitiveType::Cube, colorFromHex("#F2F2E0"), {0.7f, 0.08f, 0.2f}, {0, -0.05f, 0.42f},
             Quaternion::identity(), "Teeth");
    for (int i = 0; i < 5; ++i) {
        // Five leaves at 72 degrees make a full circle. The same rotation moves the leaf's offset
        // and turns the leaf itself, so each one points away from the stem.
        const Quaternion turn = Quaternion::euler(0, 72.0f * static_cast<float>(i), 0);
        addShape(f.model, PrimitiveType::Sphere, colorFromHex("#4F9A32"), {0.3f, 0.06f, 0.7f},
                 turn * Vector3(0, 0.08f, 0.45f), turn, "Leaf");
    }
    brain<game::PlantAI>(f, PoolIds::POOLED_JUNGLE_SPAWN, SoundIds::SOUND_NONE, SoundIds::SOUND_ORGANIC_BLOWUP,
                         game::EnemyIds::ENEMY_PLANT);
    return f.root;
}

GameObject* scientist() {
    // With neither speed nor weapon, both f.attack and f.legs are null here.
    FrameSpec s{"Scientist", 0.7f, 1.8f, 60, HealthType::TYPE_NEUTRAL};
    Frame f = frame(s);
    // Its death is its health's own: the generic one, with its effects.
    f.health->useGenericDeath = true;
    addShape(f.model, PrimitiveType::Capsule, colorFromHex("#F4F4F4"), {0.55f, 0.5f, 0.4f}, {0, 1.0f, 0},
             Quaternion::identity(), "Coat");
    GameObject* head = addShape(f.model, PrimitiveType::Sphere, colorFromHex("#E0B894"), {0.36f, 0.36f, 0.36f},
                                {0, 1.65f, 0}, Quaternion::identity(), "Head");
    addShape(head, PrimitiveType::Cube, colorFromHex("#203040"), {0.3f, 0.07f, 0.05f}, {0, 0.03f, 0.18f},
             Quaternion::identity(), "Glasses");
    brain<game::ScientistAI>(f, PoolIds::POOLED_WARP_IN, SoundIds::SOUND_NONE, SoundIds::SOUND_NONE,
                             game::EnemyIds::ENEMY_SCIENTIST)
        ->recordKillFlag = false;
    return f.root;
}

GameObject* scout() {
    FrameSpec s{"Scout", 0.8f, 1.8f, 80, HealthType::TYPE_NEUTRAL};
    s.speed = 3.4f;
    s.weapon = WeaponIds::ENEMY_MECH_GUN;
    s.ranged = true;
    s.keepMin = 11.0f;
    s.keepMax = 13.0f;
    Frame f = frame(s);
    addShape(f.model, PrimitiveType::Capsule, colorFromHex("#556B2F"), {0.6f, 0.5f, 0.45f}, {0, 1.0f, 0},
             Quaternion::identity(), "Body");
    GameObject* head = addShape(f.model, PrimitiveType::Sphere, colorFromHex("#3B4A22"), {0.4f, 0.4f, 0.4f},
                                {0, 1.62f, 0}, Quaternion::identity(), "Helmet");
    addShape(head, PrimitiveType::Cylinder, colorFromHex("#FF3B1A"), {0.1f, 0.12f, 0.1f}, {0.12f, 0.05f, 0.2f},
             Quaternion::euler(90, 0, 0), "Lens");
    addShape(f.model, PrimitiveType::Cube, colorFromHex("#222222"), {0.1f, 0.12f, 0.6f}, {0.3f, 1.1f, 0.35f},
             Quaternion::identity(), "Rifle");
    // The rifle is 0.6 long and centred at z 0.35, so it ends at 0.65. The muzzle sits just beyond
    // at 0.7, on the same x and y, and has to move along with the rifle.
    muzzle(f, {0.3f, 1.1f, 0.7f});
    auto* ai = brain<game::ScoutAI>(f, PoolIds::POOLED_WARP_IN, SoundIds::SOUND_NONE, SoundIds::SOUND_ORGANIC_BLOWUP,
                                    game::EnemyIds::ENEMY_SCOUT);
    ai->scoutingAngle = 80.0f;
    // The chase band of 11 to 13 lies inside this distance of 14, so a scout holding its place
    // still has its target within scouting reach.
    ai->scoutingDistance = 14.0f;
    ai->scoutTimeSeconds = 4.0f;
    ai->healthIncreaseModifier = 1.5f;
    ai->detectSound = SoundIds::SOUND_HORDE_COUNT_1;
    ai->alarmSound = SoundIds::SOUND_ALARM;
    // The alarm countdown over its head: a world-space ring that fills.
    RectTransform* panel = RectTransform::create("ScoutIndicator", f.root->transform());
    // 80 canvas units at a scale of 0.01 give a panel 0.8 world units wide. Centred at 2.4, its
    // lower edge is at 2.0, a little above the 1.8 tall body.
    panel->setSizeDelta(Vector2(80, 80));
    panel->setLocalPosition(Vector3(0, 2.4f, 0));
    panel->setLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    panel->gameObject()->addComponent<Canvas>()->setRenderMode(RenderMode::WorldSpace);
    panel->gameObject()->addComponent<FaceMainCamera>();
    // The backing is created before the fill, because later siblings on a canvas are drawn on top.
    RectTransform* back = RectTransform::create("Back", panel);
    back->setSizeDelta(Vector2(80, 80));
    auto* backImage = back->gameObject()->addComponent<Image>();
    backImage->setColor(Color(0, 0, 0, 0.5f));
    backImage->raycastTarget = false;
    RectTransform* fillRect = RectTransform::create("Fill", panel);
    // Smaller than the 80 wide backing, so a dark rim of 5 units shows on each side.
    fillRect->setSizeDelta(Vector2(70, 70));
    auto* fill = fillRect->gameObject()->addComponent<Image>();
    fill->setColor(Color(1.0f, 0.2f, 0.1f, 0.9f));
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Radial360);
    // Starts empty. The AI holds this image and drives the amount between 0 and 1 as its countdown
    // runs.
    fill->setFillAmount(0.0f);
    fill->raycastTarget = false;
    // Hidden until the AI switches it on. The AI gets the panel for showing and the fill for
    // progress, as two separate fields.
    panel->gameObject()->setActive(false);
    ai->scoutIndicator = panel->gameObject();
    ai->scoutIndicatorFill = fill;
    return f.root;
}

// Works for the three spider kinds: sizes and positions are both multiplied by `size`, so the
// proportions hold when it changes.
void spiderLook(GameObject* root, float size, const char* color, const char* eyeColor) {
    // The child is looked up by name and the result is used unchecked, so `root` must come from
    // frame().
    GameObject* model = root->transform()->find("Model")->gameObject();
    const Color shell = colorFromHex(color);
    addShape(model, PrimitiveType::Sphere, shell, Vector3(0.8f, 0.5f, 1.0f) * size, Vector3(0, 0.45f, -0.15f) * size,
             Quaternion::identity(), "Abdomen");
    GameObject* head = addShape(model, PrimitiveType::Sphere, shell, Vector3(0.45f, 0.35f, 0.45f) * size,
                                Vector3(0, 0.4f, 0.4f) * size, Quaternion::identity(), "Head");
    eyes(head->transform(), 0.12f, 0.1f, {0, 0.1f, 0.45f}, eyeColor);
    for (int i = 0; i < 4; ++i)
        for (float side : {-1.0f, 1.0f}) {
            // The four rows of legs fall at 0.3, 0.1, -0.1 and -0.3 times the size, evenly spaced
            // from front to back.
            const float z = (0.3f - 0.2f * static_cast<float>(i)) * size;
            addShape(model, PrimitiveType::Capsule, shell * 0.6f, Vector3(0.06f, 0.32f, 0.06f) * size,
                     {side * 0.45f * size, 0.25f * size, z}, Quaternion::euler(0, 0, side * 60.0f), "Leg");
        }
}

GameObject* spider(const char* name, int kind) {
    // 0 biter, 1 exploder, 2 shooter
    const float size = kind == 1 ? 0.9f : 1.0f;
    // The exploder is a tenth smaller and has 30 health against 45 for the others, in return for
    // the highest speed below.
    FrameSpec s{name, 0.9f * size, 0.7f * size, kind == 1 ? 30.0f : 45.0f};
    // Exploder 5.2, biter 4.6, shooter 3.2: the two that must reach their target run faster than
    // the one that spits from a distance.
    s.speed = kind == 2 ? 3.2f : (kind == 1 ? 5.2f : 4.6f);
    s.weapon = kind == 2 ? WeaponIds::ENEMY_SPIT : WeaponIds::ENEMY_BITE;
    s.ranged = kind == 2;
    s.keepMin = kind == 2 ? 4.0f : -1.0f;
    // The shooter stays between 4 and 7 away. The other two close in to 1.0 and 0.7, with the
    // default lower bound.
    s.keepMax = kind == 2 ? 7.0f : (kind == 1 ? 1.0f : 0.7f);
    s.deathBlast = PoolIds::POOLED_SPIDER_XPLO;
    s.resist.poisoned = 1.0f;
    Frame f = frame(s);
    // Half of the 0.7 * size height given in the spec, so the box rests on the ground. The two
    // numbers belong together.
    f.root->getComponent<BoxCollider>()->setCenter({0, 0.35f * size, 0});
    spiderLook(f.root, size, kind == 1 ? "#7A2E9A" : (kind == 2 ? "#2E6E3A" : "#3A2A2A"),
               kind == 1 ? "#FF4AF0" : "#FF2A2A");
    if (kind == 1) {
        // The swollen sac that bursts.
        GameObject* model = f.root->transform()->find("Model")->gameObject();
        addShape(model, PrimitiveType::Sphere, colorFromHex("#C65CFF"), Vector3(0.6f, 0.5f, 0.6f) * size,
                 Vector3(0, 0.75f, -0.25f) * size, Quaternion::identity(), "Sac");
        auto* ai = brain<game::ExploderSpiderAI>(f, PoolIds::POOLED_WARP_IN, SoundIds::SOUND_NONE,
                                                 SoundIds::SOUND_ORGANIC_BLOWUP, game::EnemyIds::ENEMY_SPIDER_EXPLODER);
        ai->explosionDmg = 25;
        // Both effects are given as paths, not ids, and have to match the "Effects/Special" names
        // registered at the end of the file.
        ai->DoTAreaTemplate.setPath("Effects/Special/PoisonPatch");
        ai->ExplosionTemplate.setPath("Effects/Special/SpiderBurst");
        // It never bites: it only runs at its target and bursts.
        f.attack->allowAttack = false;
    } else if (kind == 2) {
        // The muzzle sits just in front of the head, and takes effect because this kind is marked
        // as ranged above.
        muzzle(f, {0, 0.45f * size, 0.6f * size});
        brain<game::SpiderShooterAI>(f, PoolIds::POOLED_WARP_IN, SoundIds::SOUND_NONE, SoundIds::SOUND_ORGANIC_BLOWUP,
                                     game::EnemyIds::ENEMY_SPIDER_SHOOTER);
    } else {
        brain<game::SpiderAI>(f, PoolIds::POOLED_WARP_IN, SoundIds::SOUND_NONE, SoundIds::SOUND_ORGANIC_BLOWUP,
                              game::EnemyIds::ENEMY_SPIDER);
    }
    return f.root;
}

void mechBody(Frame& f, float size, const char* color) {
    const Color plate = colorFromHex(color);
    addShape(f.model, PrimitiveType::Cube, plate, Vector3(1.2f, 0.8f, 1.0f) * size, Vector3(0, 1.6f, 0) * size,
             Quaternion::identity(), "Hull");
    addShape(f.model, PrimitiveType::Cube, colorFromHex("#1E2A30"), Vector3(0.7f, 0.25f, 0.1f) * size,
             Vector3(0, 1.75f, 0.5f) * size, Quaternion::identity(), "Visor");
    for (float side : {-1.0f, 1.0f}) {
        addShape(f.model, PrimitiveType::Cube, plate * 0.8f, Vector3(0.3f, 1.1f, 0.4f) * size,
                 Vector3(side * 0.4f, 0.6f, 0) * size, Quaternion::identity(), "Leg");
        addShape(f.model, PrimitiveType::Cylinder, colorFromHex("#2B2B2B"), Vector3(0.18f, 0.4f, 0.18f) * size,
                 Vector3(side * 0.75f, 1.55f, 0.5f) * size, Quaternion::euler(90, 0, 0), "Cannon");
    }
}

GameObject* pilotedMech() {
    FrameSpec s{"PilotedMech", 1.4f, 2.4f, 300};
    s.speed = 2.4f;
    s.weapon = WeaponIds::ENEMY_MECH_GUN;
    s.ranged = true;
    s.keepMin = 5.0f;
    s.keepMax = 8.0f;
    s.deathBlast = PoolIds::POOLED_ROBOT_EXPLOSION;
    s.resist.poisoned = 1.0f;
    s.resist.staggered = 0.6f;
    Frame f = frame(s);
    // Replaces the organic death sound that frame() gives to each body.
    f.health->BasicDeathSound = SoundIds::SOUND_MECHANICAL_BLOWUP;
    mechBody(f, 1.0f, "#6E7B55");
    // Shots leave from the cannon on the positive x side; the other cannon is for looks, as a gun
    // has a single spawn point.
    muzzle(f, {0.75f, 1.55f, 0.8f});
    brain<game::PilotedMechAI>(f, PoolIds::POOLED_WARP_IN, SoundIds::SOUND_TURRET_ACTIVATE,
                               SoundIds::SOUND_MECHANICAL_BLOWUP, game::EnemyIds::ENEMY_PILOTED_MECH);
    return f.root;
}

GameObject* bigMech() {
    FrameSpec s{"BigMech", 2.0f, 3.3f, 600};
    s.speed = 1.8f;
    s.weapon = WeaponIds::ENEMY_MECH_GUN;
    s.ranged = true;
    s.keepMin = 6.0f;
    s.keepMax = 9.0f;
    s.deathBlast = PoolIds::POOLED_ROBOT_EXPLOSION;
    s.resist.poisoned = 1.0f;
    s.resist.staggered = 0.8f;
    s.resist.stunned = 0.4f;
    Frame f = frame(s);
    f.health->BasicDeathSound = SoundIds::SOUND_MECHANICAL_BLOWUP;
    mechBody(f, 1.4f, "#7A4A3A");
    // The same muzzle as the smaller mech's, times the 1.4 body size and rounded: 0.75 becomes
    // 1.05, 1.55 about 2.2 and 0.8 about 1.1.
    muzzle(f, {1.05f, 2.2f, 1.1f});
    auto* ai = brain<game::BigMechAI>(f, PoolIds::POOLED_WARP_IN, SoundIds::SOUND_TURRET_ACTIVATE,
                                      SoundIds::SOUND_MECHANICAL_BLOWUP, game::EnemyIds::ENEMY_BIG_MECH);
    ai->laserAttackCooldown = 5.0f;
    ai->laserAttackDelay = 1.4f;
    // The beam itself is just a drawn line. The damage comes from this pooled blast, which
    // laserBlast() builds.
    ai->laserExplosion = PoolIds::POOLED_BIG_MECH_BOMB;
    // The width is 0, so enabling this line alone shows nothing: it must also be given a width.
    // The ring below has a visible width from the start.
    ai->primaryLineRenderer = line(f.root, "LaserBeam", Color(1.0f, 0.15f, 0.1f, 0.9f), 0.0f);
    ai->secondaryLineRenderer = line(f.root, "LaserRing", Color(1.0f, 0.35f, 0.2f, 0.8f), 0.08f);
    ai->secondaryLinePoints = 32;
    // A healing drone keeps it company.
    f.root->addComponent<game::HealingDroneEscort>();
    return f.root;
}

GameObject* mechPilot() {
    FrameSpec s{"MechPilot", 0.7f, 1.6f, 50};
    s.speed = 3.8f;
    s.weapon = WeaponIds::ENEMY_MECH_GUN;
    s.ranged = true;
    s.keepMin = 3.0f;
    s.keepMax = 6.0f;
    Frame f = frame(s);
    addShape(f.model, PrimitiveType::Capsule, colorFromHex("#A05A2C"), {0.5f, 0.45f, 0.4f}, {0, 0.9f, 0},
             Quaternion::identity(), "Suit");
    addShape(f.model, PrimitiveType::Sphere, colorFromHex("#D0D0D0"), {0.36f, 0.36f, 0.36f}, {0, 1.45f, 0},
             Quaternion::identity(), "Helmet");
    muzzle(f, {0.25f, 1.0f, 0.5f});
    // Uses the common AIHandler directly, without a class of its own: chasing within the band and
    // shooting is all this enemy has been given.
    brain<game::AIHandler>(f, PoolIds::POOLED_UNNASSIGNED, SoundIds::SOUND_NONE, SoundIds::SOUND_ORGANIC_BLOWUP,
                           game::EnemyIds::ENEMY_MECH_PILOT);
    return f.root;
}

// The frog: squat and wide, a big mouth with a long pink tongue, hopping after the hero.
GameObject* frog() {
    FrameSpec s{"Frog", 1.6f, 1.5f, 340};
    s.speed = 2.8f;
    s.weapon = WeaponIds::ENEMY_BITE;
    // The band keeps the frog 2.5 to 4 away, which leaves room for the tongue and the breath in
    // front of it.
    s.keepMin = 2.5f;
    s.keepMax = 4.0f;
    s.resist.poisoned = 0.7f;
    s.resist.frozen = -0.3f;
    Frame f = frame(s);
    const Color skin = colorFromHex("#5FA33A");
    const Color belly = colorFromHex("#D9E27A");
    addShape(f.model, PrimitiveType::Sphere, skin, {1.7f, 1.0f, 1.6f}, {0, 0.65f, 0}, Quaternion::identity(), "Body");
    addShape(f.model, PrimitiveType::Sphere, belly, {1.3f, 0.55f, 1.1f}, {0, 0.45f, 0.3f}, Quaternion::identity(), "Belly");
    // An empty object with a scale of 1, unlike the heads that are shapes themselves. Parts
    // attached to it keep the sizes written here and aren't squashed by a skull's scale.
    GameObject* head = GameObject::create("Head", f.model->transform());
    head->transform()->setLocalPosition({0, 1.05f, 0.55f});
    addShape(head, PrimitiveType::Sphere, skin, {1.2f, 0.55f, 0.9f}, {}, Quaternion::identity(), "Skull");
    for (float side : {-1.0f, 1.0f}) {
        GameObject* bulge = addShape(head, PrimitiveType::Sphere, skin, {0.38f, 0.38f, 0.38f}, {side * 0.38f, 0.3f, 0.1f},
                                     Quaternion::identity(), "EyeBulge");
        addShape(bulge, PrimitiveType::Sphere, colorFromHex("#FFE23B"), {0.6f, 0.6f, 0.6f}, {0, 0.1f, 0.3f},
                 Quaternion::identity(), "Eye");
        addShape(f.model, PrimitiveType::Capsule, skin, {0.45f, 0.35f, 0.7f}, {side * 0.8f, 0.25f, -0.2f},
                 Quaternion::euler(70, 0, 0), "Leg");
    }
    addShape(head, PrimitiveType::Cube, colorFromHex("#8A2E3A"), {0.8f, 0.06f, 0.1f}, {0, -0.12f, 0.44f},
             Quaternion::identity(), "Mouth");
    // The tongue: a tip the handler shoots out, and the pieces strung from the mouth to it.
    GameObject* mouth = GameObject::create("MouthPoint", head->transform());
    mouth->transform()->setLocalPosition({0, -0.12f, 0.45f});
    GameObject* tip = GameObject::create("TongueTip", head->transform());
    // At rest the tip sits 0.05 in front of the mouth point. Both hang on the head, so the
    // tongue's root follows the body's animation.
    tip->transform()->setLocalPosition({0, -0.12f, 0.5f});
    const Color pink = colorFromHex("#FF6F9A");
    addShape(tip, PrimitiveType::Sphere, pink, {0.4f, 0.3f, 0.4f}, {}, Quaternion::identity(), "Tip");
    auto* strung = f.root->addComponent<TongueSegments>();
    strung->mouth = mouth->transform();
    // The tongue handler further down is given the same tip. It moves the tip, and this component
    // strings the pieces between the mouth and wherever the tip has gone.
    strung->tip = tip->transform();
    // The 14 pieces are made once and kept hidden, so an attack creates no objects. They hang on
    // the root and not the head, which keeps the head's motion from being added to their own
    // placing.
    for (int i = 0; i < 14; ++i) {
        GameObject* piece = addShape(f.root, PrimitiveType::Sphere, pink, {0.22f, 0.16f, 0.22f}, {}, Quaternion::identity(),
                                     "TongueSegment");
        piece->setActive(false);
        strung->segments.emplace_back(piece->transform());
    }
    auto* tongue = f.root->addComponent<game::FrogTongueHandler>();
    tongue->TongueBone = tip->transform();
    // The breath: a cone of green flames from the mouth.
    GameObject* flamesAt = GameObject::create("Breath", head->transform());
    flamesAt->transform()->setLocalPosition({0, -0.1f, 0.5f});
    auto* flames = flamesAt->addComponent<ParticleSystem>();
    flames->main.loop = true;
    // Looping but not started: once the AI plays the flames they go on until it stops them.
    flames->main.playOnAwake = false;
    flames->main.startLifetime = 0.55f;
    // At 12 units a second for 0.55 s a flame gets about 6.6 units from the mouth. That is the
    // visible length of the breath, so changing either number changes how far it seems to reach.
    flames->main.startSpeed = 12.0f;
    flames->main.startSize = 0.7f;
    flames->main.startColor = MinMaxGradient(Color(0.6f, 1.0f, 0.25f, 0.9f));
    // 90 a second living 0.55 s means about 50 at once, so the cap of 120 doesn't cut the stream
    // short.
    flames->main.maxParticles = 120;
    // In world space, flames that have left the mouth keep their course when the frog turns,
    // instead of swinging round with its head.
    flames->main.simulationSpace = ParticleSystemSimulationSpace::World;
    flames->emission.rateOverTime = 90;
    flames->shape.shapeType = ParticleSystemShapeType::Cone;
    flames->shape.angle = 18.0f;
    flames->shape.radius = 0.2f;
    flames->sizeOverLifetime.enabled = true;
    // Grows from 0.5 to 1.6 times the start size, so a flame goes from 0.35 to 1.12 and the cone
    // thickens with distance.
    flames->sizeOverLifetime.size = AnimationCurve::linear(0, 0.5f, 1, 1.6f);
    auto* look = flamesAt->addComponent<ParticleSystemRenderer>();
    auto m = Material::create("Particles/Additive");
    // The additive particle shader takes its colour from _TintColor, so the property is set by
    // name.
    m->setColor("_TintColor", Color(0.35f, 0.5f, 0.12f, 0.5f));
    look->setSharedMaterial(m);
    auto* ai = brain<game::FrogAI>(f, PoolIds::POOLED_JUNGLE_SPAWN, SoundIds::SOUND_ORGANIC_BLOWUP,
                                   SoundIds::SOUND_ORGANIC_BLOWUP, game::EnemyIds::ENEMY_FROG);
    // The AI is added last because it needs the tongue handler and the flames, which must exist by
    // then.
    ai->tongue = tongue;
    ai->breathFlames = flames;
    return f.root;
}

GameObject* lavaGolem() {
    FrameSpec s{"LavaGolem", 1.6f, 2.8f, 420};
    s.speed = 2.4f;
    s.weapon = WeaponIds::ENEMY_HEAVY_CLAWS;
    s.keepMax = 1.3f;
    s.resist.burning = 1.0f;
    s.resist.frozen = -0.5f;
    Frame f = frame(s);
    const Color rock = colorFromHex("#3A2A24");
    const Color lava = colorFromHex("#FF5A10");
    addShape(f.model, PrimitiveType::Sphere, rock, {1.6f, 1.4f, 1.2f}, {0, 1.5f, 0}, Quaternion::identity(), "Body");
    addShape(f.model, PrimitiveType::Sphere, lava, {0.7f, 0.5f, 0.2f}, {0, 1.6f, 0.55f}, Quaternion::identity(), "Core");
    GameObject* head = addShape(f.model, PrimitiveType::Sphere, rock, {0.6f, 0.5f, 0.6f}, {0, 2.45f, 0.2f},
                                Quaternion::identity(), "Head");
    eyes(head->transform(), 0.15f, 0.13f, {0, 0.05f, 0.42f}, "#FFD23B");
    for (float side : {-1.0f, 1.0f})
        addShape(f.model, PrimitiveType::Sphere, rock, {0.6f, 1.0f, 0.6f}, {side * 1.0f, 1.1f, 0.2f},
                 Quaternion::euler(0, 0, side * 15), "Fist");
    auto* ai = brain<game::LavaGolemAI>(f, PoolIds::POOLED_LAVA_SPAWN, SoundIds::SOUND_ORGANIC_BLOWUP,
                                        SoundIds::SOUND_ORGANIC_BLOWUP, game::EnemyIds::ENEMY_LAVA_GOLEM);
    ai->lavaAttackWeaponId = WeaponIds::ENEMY_LAVA_BALL;
    // The throw reuses the clip of the claw attack, so a change to the attack curves shows in
    // both.
    ai->lavaAttackAnimation = f.clips.attack;
    GameObject* hand = GameObject::create("LavaSpawn", f.root->transform());
    // Up beside the head and a little forward, so a ball starts clear of the golem's own body.
    hand->transform()->setLocalPosition({0.9f, 2.2f, 0.5f});
    ai->lavaAttackSpawn = hand->transform();
    ai->RangeAttackSoundId = SoundIds::SOUND_PLAYER_FLAMETHROWER_START;
    ai->RangeAttackSoundProbability = 0.7f;
    // The burning patch left by each blow, authored 1.6 in front of the golem.
    GameObject* patch = GameObject::create("MeleeAttackFx", f.root->transform());
    // The offset is local to the root, so the patch lies in front of the golem whichever way it
    // faces.
    patch->transform()->setLocalPosition({0, 0.05f, 1.6f});
    GameObject* disc = addShape(patch, PrimitiveType::Cylinder, lava, {1.6f, 0.02f, 1.6f}, {}, Quaternion::identity(), "Glow");
    if (auto* r = disc->getComponent<MeshRenderer>()) r->setSharedMaterial(glowing(Color(1.0f, 0.35f, 0.05f, 0.7f)));
    auto* pulse = patch->addComponent<FxPulse>();
    // The pulse scales the patch, not the disc. The 1.6 wide disc therefore grows from 0.64 to
    // 1.92 across in 0.6 s.
    pulse->startScale = Vector3::one() * 0.4f;
    pulse->endScale = Vector3::one() * 1.2f;
    pulse->duration = 0.6f;
    // Kept inactive so that no patch burns before the first blow; the AI holds it and switches it
    // on.
    patch->setActive(false);
    ai->meleeAttackFx = patch;
    return f.root;
}

GameObject* healingDrone() {
    // The spec names neither weapon nor speed, so frame() adds no attack and no legs. The chase
    // handler is added by hand below.
    FrameSpec s{"HealingDrone", 0.6f, 0.6f, 40};
    Frame f = frame(s);
    // frame() leaves finishing a death to the handler AI. Here the health component does it by
    // itself instead.
    f.health->useGenericDeath = true;
    f.health->PooledZombieExplosion = PoolIds::POOLED_ROBOT_EXPLOSION;
    auto* legs = f.root->addComponent<game::TargetChaseHandler>();
    legs->speed = 4.0f;
    legs->maxAngleDelta = 360.0f;
    legs->minDistance = 1.5f;
    legs->maxDistance = 2.5f;
    if (auto* body = f.root->getComponent<Rigidbody>()) {
        // Without gravity and kinematic, the drone doesn't drop and isn't shoved about by
        // collisions; its movement comes from code.
        body->setUseGravity(false);
        body->setIsKinematic(true);
    }
    // Lifts the visible drone to flying height while root, collider and shadow stay low. The spawn
    // and run clips write this same Y and would pull it to 0, and the AI below isn't handed them.
    f.model->transform()->setLocalPosition({0, 1.6f, 0});
    addShape(f.model, PrimitiveType::Sphere, colorFromHex("#D8E4EA"), {0.5f, 0.3f, 0.5f}, {}, Quaternion::identity(), "Shell");
    addShape(f.model, PrimitiveType::Sphere, colorFromHex("#4CFF6A"), {0.2f, 0.2f, 0.2f}, {0, -0.12f, 0.18f},
             Quaternion::identity(), "Lamp");
    GameObject* beam = GameObject::create("HealBeam", f.model->transform());
    // A cylinder is two units long at scale 1, so 0.8 makes it 1.6 long. Turned to lie along z and
    // moved 0.8 forward, it starts at the drone instead of being centred on it, and turning the
    // beam object aims it.
    GameObject* ray = addShape(beam, PrimitiveType::Cylinder, Color(0.3f, 1.0f, 0.45f, 0.5f), {0.08f, 0.8f, 0.08f},
                               {0, 0, 0.8f}, Quaternion::euler(90, 0, 0), "Ray");
    if (auto* r = ray->getComponent<MeshRenderer>()) r->setSharedMaterial(glowing(Color(0.3f, 1.0f, 0.45f, 0.5f)));
    // Added directly and not through brain(), so no clips, spawn effect, sounds or enemy id are
    // set here.
    auto* ai = f.root->addComponent<game::HealingDroneAI>();
    ai->particlesTransform = beam->transform();
    return f.root;
}

GameObject* turret() {
    FrameSpec s{"DeployableTurret", 0.9f, 1.1f, 200, HealthType::TYPE_FRIENDLY};
    s.weapon = WeaponIds::WEAPON_TURRET_BASIC;
    s.ranged = true;
    Frame f = frame(s);
    // Undoes the "Enemy" tag from frame(), so a search by that tag doesn't pick up the player's
    // own turret.
    f.root->setTag("Untagged");
    // Kinematic, so neither gravity nor a crowd of enemies can move it.
    if (auto* body = f.root->getComponent<Rigidbody>()) body->setIsKinematic(true);
    addShape(f.model, PrimitiveType::Cylinder, colorFromHex("#5C6B73"), {0.8f, 0.35f, 0.8f}, {0, 0.35f, 0},
             Quaternion::identity(), "Base");
    // The head hangs on the root, apart from the base under "Model", so that it can turn while the
    // base stands still.
    GameObject* head = GameObject::create("Head", f.root->transform());
    head->transform()->setLocalPosition({0, 0.85f, 0});
    addShape(head, PrimitiveType::Cube, colorFromHex("#3A444A"), {0.5f, 0.35f, 0.55f}, {}, Quaternion::identity(), "Housing");
    addShape(head, PrimitiveType::Cube, colorFromHex("#2B2B2B"), {0.12f, 0.12f, 0.7f}, {0, 0, 0.5f},
             Quaternion::identity(), "Barrel");
    // Replaces the root that frame() set, so aiming turns the head alone.
    f.attack->rotatedTransform = head->transform();
    // The unchecked cast holds because the spec sets both a weapon and `ranged`. If either were
    // dropped this would be undefined behaviour, where muzzle() tests the cast first.
    auto* gun = static_cast<game::ShootingHandler*>(f.attack);
    GameObject* m = GameObject::create("Muzzle", head->transform());
    // The barrel is 0.7 long and centred at 0.5, so it ends at 0.85, just short of this point. The
    // muzzle is made by hand because it must turn with the head, while muzzle() would fix it to
    // the root.
    m->transform()->setLocalPosition({0, 0, 0.9f});
    gun->bulletSpawn = m->transform();
    gun->attackSound = SoundIds::SOUND_TURRET_WEAPON;
    auto* ai = brain<game::TurretAI>(f, PoolIds::POOLED_UNNASSIGNED, SoundIds::SOUND_TURRET_ACTIVATE, SoundIds::SOUND_MECHANICAL_BLOWUP,
                                     game::EnemyIds::ENEMY_NONE);
    ai->recordKillFlag = false;
    // Turns the usual aim round: this body is on the friendly side and looks for hostile targets.
    ai->targetType = HealthType::TYPE_HOSTILE;
    ai->idleRotationSpeed = 60.0f;
    return f.root;
}

// ---- explosions ----

// The big mech's laser strike: a blast that hurts the hero's side where the beam landed.
GameObject* laserBlast() {
    GameObject* root = GameObject::create("BigMechBomb");
    auto* ex = root->addComponent<game::SelfExploder>();
    // No waiting time: the beam has already given the warning, so the blast goes off as soon as it
    // appears.
    ex->lifeTime = 0.0f;
    ex->damageBase = 22.0f;
    ex->damageScalesWithDifficulty = true;
    ex->dmgRadius = 2.6f;
    // Hostile bodies are left out, so the mech's strike doesn't hurt the enemies around it.
    ex->targetTypes = {HealthType::TYPE_FRIENDLY, HealthType::TYPE_NEUTRAL};
    ex->explodeEffect = PoolIds::POOLED_GROUND_EXPLOSION;
    ex->scaleExplodeEffect = true;
    ex->cameraShakeStrength = 0.6f;
    ex->soundEffect = SoundIds::SOUND_EXPLOSION;
    ex->effect = game::StatusEffectIds::STATUS_BURNING;
    ex->effectDuration = 2.0f;
    // Burning for 2 s at 4 a second adds 8 to the 22 of the blast, before difficulty scaling.
    ex->dpsBase = 4.0f;
    ex->dpsScalesWithDifficulty = true;
    addLook(root, Look::Sphere, colorFromHex("#FF4A1A"), {0.3f, 0.3f, 0.3f});
    return root;
}

// The bomb a bomber drops: it falls with a trail onto the street, then pulses red and bursts.
GameObject* bomberBomb() {
    GameObject* root = GameObject::create("BomberBomb");
    auto* collider = root->addComponent<SphereCollider>();
    // Slightly more than half the 0.55 wide body, and a solid collider, not a trigger, so the bomb
    // comes to rest on the street.
    collider->setRadius(0.3f);
    root->addComponent<Rigidbody>()->setConstraints(RigidbodyConstraints::FreezeRotation);
    GameObject* body = addShape(root, PrimitiveType::Sphere, colorFromHex("#2F3B2F"), {0.55f, 0.55f, 0.55f}, {},
                                Quaternion::identity(), "Body");
    auto* bomb = root->addComponent<game::BomberBombExploder>();
    bomb->MeshRendererRef = body->getComponent<MeshRenderer>();
    bomb->MaterialAssetRef = colouredMaterial(colorFromHex("#2F3B2F"));
    // The same colour as the material above, so the pulse towards red begins without a jump.
    // Change all three uses of it together.
    bomb->StartColor = colorFromHex("#2F3B2F");
    bomb->EndColor = colorFromHex("#FF2A10");
    bomb->LifeTime = 2.0f;
    // The layer is given by name, so renaming it in the project has to be followed here.
    bomb->ColliderLayerName = "TerrainPlane";
    bomb->damageBase = 30.0f;
    bomb->damageScalesWithDifficulty = true;
    bomb->dmgRadius = 3.0f;
    bomb->targetTypes = {HealthType::TYPE_FRIENDLY, HealthType::TYPE_NEUTRAL};
    bomb->friendlyFireReduction = 0.0f;
    bomb->explodeEffect = PoolIds::POOLED_GROUND_EXPLOSION;
    bomb->scaleExplodeEffect = true;
    bomb->cameraShakeStrength = 0.8f;
    bomb->soundEffect = SoundIds::SOUND_EXPLOSION;
    bomb->TrailRendererRef = addTrail(root, 0.3f, 0.25f, Color(0.9f, 0.9f, 0.85f), 0.7f);
    GameObject* shadow = addShape(root, PrimitiveType::Cylinder, Color(0, 0, 0, 0.4f), {0.8f, 0.01f, 0.8f}, {},
                                  Quaternion::identity(), "Shadow");
    if (auto* r = shadow->getComponent<MeshRenderer>()) {
        r->setSharedMaterial(glowing(Color(0, 0, 0, 0.4f)));
        r->shadowCastingMode = ShadowCastingMode::Off;
    }
    shadow->transform()->setParent(nullptr, true);
    shadow->transform()->setParent(root->transform(), true);
    bomb->ShadowBlobRef = shadow;
    return root;
}

// A ring of air that grows over the ground once armed.
GameObject* shockWave() {
    GameObject* root = GameObject::create("ShockWave");
    addLook(root, Look::Cylinder, colorFromHex("#D0F0FF"), {1.0f, 0.05f, 1.0f});
    auto* c = root->addComponent<SphereCollider>();
    // Half the width of the disc, so the contact edge and the visible edge agree. Scaling the root
    // enlarges both, which keeps them matched as the ring grows.
    c->setRadius(0.5f);
    c->setIsTrigger(true);
    auto* body = root->addComponent<Rigidbody>();
    // A trigger needs a rigid body to report contacts dependably. A kinematic one does that
    // without falling or being pushed.
    body->setIsKinematic(true);
    body->setUseGravity(false);
    root->addComponent<game::ShockWave>();
    return root;
}

// Effects that show once and switch off again.
GameObject* pulse(const char* name, Look look, const char* color, Vector3 size, float seconds) {
    GameObject* root = GameObject::create(name);
    addLook(root, look, colorFromHex(color), size);
    // Passing true takes in inactive children too. A flash of light that threw a shadow would look
    // solid.
    for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>(true)) r->shadowCastingMode = ShadowCastingMode::Off;
    root->addComponent<EffectFlash>()->duration = seconds;
    return root;
}

GameObject* poisonPatch() {
    // Holds the look and a 4 s timer but no damage of its own, so the harm has to come from
    // whoever places it.
    GameObject* root = GameObject::create("PoisonPatch");
    GameObject* disc = addShape(root, PrimitiveType::Cylinder, Color(0.5f, 0.9f, 0.2f, 0.55f), {3.0f, 0.02f, 3.0f},
                                {0, 0.04f, 0}, Quaternion::identity(), "Puddle");
    if (auto* r = disc->getComponent<MeshRenderer>()) r->setSharedMaterial(glowing(Color(0.5f, 0.9f, 0.2f, 0.55f)));
    root->addComponent<game::TimedDestroy>()->DestroyDelay = 4.0f;
    return root;
}

GameObject* spiderBurst() {
    // Made afresh for each burst, not pooled: it goes once it has flashed.
    GameObject* root = pulse("SpiderBurst", Look::Sphere, "#C65CFF", {3.0f, 3.0f, 3.0f}, 0.35f);
    // Replaces the 0.35 given to pulse() with a time longer than the 0.45 s destroy delay below.
    // The removal must come first: a flash that ended earlier would switch the object off, and its
    // timer would then stop running, leaving it behind.
    root->getComponent<EffectFlash>()->duration = 0.5f;
    root->addComponent<game::TimedDestroy>()->DestroyDelay = 0.45f;
    return root;
}

// The enemies' own projectiles: slow enough to dodge.
// A lobbed one falls under gravity onto its aim point instead of flying straight at it. `first`
// adds components that must hear a contact before the projectile removes itself on it.
GameObject* enemyProjectile(const char* name, const char* color, float radius, bool lobbed = false,
                            const std::function<void(GameObject*)>& first = {}) {
    GameObject* root = GameObject::create(name);
    // The width is twice the radius, so what the player sees matches what can hit him: a radius of
    // 0.2 makes a ball 0.4 wide.
    addLook(root, Look::Sphere, colorFromHex(color), Vector3::one() * (radius * 2.0f));
    addTrail(root, 0.2f, radius * 1.5f, colorFromHex(color));
    if (!lobbed) {
        makeHostileProjectile(root, radius, first);
        return root;
    }
    makeHostileProjectile<game::BulletHandler, game::PhysicsLauncher>(root, radius, first);
    // Not checked for null, as the template argument above is what adds the launcher.
    auto* arc = root->getComponent<game::PhysicsLauncher>();
    arc->maxDistance = 14.0f;
    // The arc's height is kept between 1.5 and 4, so a short lob still rises visibly and a long
    // one doesn't go too high to follow.
    arc->minArcHeight = 1.5f;
    arc->maxArcHeight = 4.0f;
    return root;
}

// The golem's lobbed ball of lava: it arcs onto where the hero stood and splashes into a ring of
// burning droplets when it lands, so a dodged ball still has to be stepped around.
GameObject* lavaBall() {
    // The splash hears the landing before the ball's projectile puts the ball away on it.
    return enemyProjectile("LavaBall", "#FF4A10", 0.35f, true, [](GameObject* root) {
        auto* splash = root->addComponent<game::FragBulletHandler>();
        // Six droplets of 5 damage each; spread evenly round a circle they would be 60 degrees
        // apart, which leaves gaps to slip through.
        splash->NumberOfFrags = 6;
        splash->FragsSpeed = 6;
        splash->FragId = PoolIds::POOLED_BOSS_SMALL_FRAG_BULLET;
        splash->FragDamage = 5.0f;
        // Beyond the ball's own radius of 0.35, so the droplets start outside the spot where it
        // landed.
        splash->SpawnDistance = 0.5f;
    });
}

} // namespace

// These paths are the names the rest of the program loads by, so a changed string here has to be
// changed wherever it is used. "Effects/Special/PoisonPatch" and "Effects/Special/SpiderBurst" are
// used in this file too, by the exploder spider.
void registerSpecialEnemyTemplates() {
    Resources::registerTemplate("Enemies/Special/Gorilla", [] { return gorilla(); });
    Resources::registerTemplate("Enemies/Special/Plant", [] { return plant(); });
    Resources::registerTemplate("Enemies/Special/Scientist", [] { return scientist(); });
    Resources::registerTemplate("Enemies/Special/Scout", [] { return scout(); });
    Resources::registerTemplate("Enemies/Special/Yeti", [] { return yeti(); });
    // The three spiders share one builder, and the number must agree with the kinds listed there.
    // A number other than 1 or 2 gives the biter.
    Resources::registerTemplate("Enemies/Special/Spider", [] { return spider("Spider", 0); });
    Resources::registerTemplate("Enemies/Special/SpiderExploder", [] { return spider("SpiderExploder", 1); });
    Resources::registerTemplate("Enemies/Special/SpiderShooter", [] { return spider("SpiderShooter", 2); });
    Resources::registerTemplate("Enemies/Special/PilotedMech", [] { return pilotedMech(); });
    Resources::registerTemplate("Enemies/Special/BigMech", [] { return bigMech(); });
    Resources::registerTemplate("Enemies/Special/HealingDrone", [] { return healingDrone(); });
    Resources::registerTemplate("Enemies/Special/LavaGolem", [] { return lavaGolem(); });
    Resources::registerTemplate("Enemies/Special/Frog", [] { return frog(); });
    Resources::registerTemplate("Enemies/Special/MechPilot", [] { return mechPilot(); });
    // The pilot a dying mech lets out comes from the generic pool of its own.
    Resources::registerTemplate("Pooled/MechPilot", [] { return mechPilot(); });
    Resources::registerTemplate("Gear/DeployableTurret", [] { return turret(); });

    Resources::registerTemplate("Pooled/BigMechBomb", [] { return laserBlast(); });
    Resources::registerTemplate("Pooled/BomberBomb", [] { return bomberBomb(); });
    Resources::registerTemplate("Pooled/ShockWave", [] { return shockWave(); });
    // Spawn and burst effects flash and go out, rather than standing in the street.
    Resources::registerTemplate("Pooled/GroundExplosion", [] {
        return pulse("GroundExplosion", Look::Sphere, "#FF8C1A", {1.8f, 1.8f, 1.8f}, 0.4f);
    });
    Resources::registerTemplate("Pooled/SpiderXplo", [] {
        return pulse("SpiderXplo", Look::Sphere, "#B04AE0", {1.8f, 1.8f, 1.8f}, 0.35f);
    });
    Resources::registerTemplate("Pooled/WarpIn", [] {
        // The spawn effects are cylinders just 0.05 high, flat rings of colour on the ground where
        // an enemy appears, while the bursts around them are spheres.
        return pulse("WarpIn", Look::Cylinder, "#9B5CFF", {1.8f, 0.05f, 1.8f}, 0.6f);
    });
    Resources::registerTemplate("Pooled/JungleSpawn", [] {
        return pulse("JungleSpawn", Look::Cylinder, "#3C9A3C", {2.0f, 0.05f, 2.0f}, 0.6f);
    });
    Resources::registerTemplate("Pooled/ArcticSpawn", [] {
        return pulse("ArcticSpawn", Look::Cylinder, "#BFE8FF", {2.0f, 0.05f, 2.0f}, 0.6f);
    });
    Resources::registerTemplate("Pooled/LavaSpawn", [] {
        return pulse("LavaSpawn", Look::Cylinder, "#E0481C", {2.2f, 0.05f, 2.2f}, 0.6f);
    });
    Resources::registerTemplate("Pooled/RobotExplosion", [] {
        return pulse("RobotExplosion", Look::Sphere, "#FFB347", {2.4f, 2.4f, 2.4f}, 0.45f);
    });
    Resources::registerTemplate("Effects/Special/PoisonPatch", [] { return poisonPatch(); });
    Resources::registerTemplate("Effects/Special/SpiderBurst", [] { return spiderBurst(); });
    Resources::registerTemplate("Weapons/Bullets/EnemySpit", [] {
        // Without the lobbed flag both the spit and the bullet below fly straight. The spit is the
        // larger, 0.4 across against 0.24, and so easier to see and to be hit by.
        return enemyProjectile("EnemySpit", "#8FE03B", 0.2f);
    });
    Resources::registerTemplate("Weapons/Bullets/EnemyBullet", [] {
        return enemyProjectile("EnemyBullet", "#FF6A3B", 0.12f);
    });
    Resources::registerTemplate("Weapons/Bullets/LavaBall", [] { return lavaBall(); });
}

} // namespace hm::content
