#include <string>

#include "content/templates/FxPulse.h"
#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/BulletHandler.h"
#include "game/combat/DamegeShotgun.h"
#include "game/combat/LinearMovementHandler.h"
#include "game/combat/MuzzleFlash.h"
#include "game/combat/TargetStatusEffect.h"
#include "game/mission/AimIndicatorTemplates.h"

namespace hm::content {

namespace {

using game::BulletHandler;

enum class Impact { Tracer, Flame, Pellet, Grenade };

struct BulletLook {
    const char* path;
    const char* hitFxPath;
    Look look;
    const char* color;
    Vector3 scale;
    // Contact radius; also what the sweep of a fast shot is as thick as.
    float radius;
    // Seconds of trail and its width at the projectile; 0: no trail.
    float trailTime;
    float trailWidth;
    Impact impact;
};

// The projectiles the weapon table pools (each ranged row's resourcePath). Each kind reads apart
// at a glance: rifle and machine-gun tracers with long and thin trails, shotgun pellets short and
// orange, a dark grenade with a smoke trail, flame blobs that fade, the turret's cyan bolts.
const BulletLook kBullets[] = {
    {"Weapons/Bullets/AssaultRifleBullet", "Weapons/HitFx/AssaultRifle", Look::Capsule, "#FFD23B",
     {0.09f, 0.22f, 0.09f}, 0.12f, 0.08f, 0.09f, Impact::Tracer},
    {"Weapons/Bullets/FlamethrowerBullet", "Weapons/HitFx/Flamethrower", Look::Sphere, "#FF6A1A",
     {0.45f, 0.45f, 0.45f}, 0.3f, 0.0f, 0.0f, Impact::Flame},
    {"Weapons/Bullets/ShotgunBullet", "Weapons/HitFx/Shotgun", Look::Sphere, "#FFB23B", {0.13f, 0.13f, 0.13f},
     0.1f, 0.05f, 0.07f, Impact::Pellet},
    {"Weapons/Bullets/GrenadeLauncherBullet", "Weapons/HitFx/GrenadeLauncher", Look::Sphere, "#3E4A30",
     {0.32f, 0.32f, 0.32f}, 0.2f, 0.25f, 0.22f, Impact::Grenade},
    {"Weapons/Bullets/MachineGunBullet", "Weapons/HitFx/MachineGun", Look::Capsule, "#FFF2A8",
     {0.07f, 0.2f, 0.07f}, 0.1f, 0.1f, 0.06f, Impact::Tracer},
    {"Weapons/Bullets/TurretBullet", "Weapons/HitFx/Turret", Look::Capsule, "#7FD8FF", {0.1f, 0.22f, 0.1f}, 0.12f,
     0.08f, 0.1f, Impact::Tracer},
};

struct HitFxLook {
    const char* path;
    const char* color;
    float size;
    float duration;
};

const HitFxLook kHitFx[] = {
    {"Weapons/HitFx/AssaultRifle", "#FFE27A", 0.45f, 0.12f}, {"Weapons/HitFx/Flamethrower", "#FF8A2A", 0.7f, 0.2f},
    {"Weapons/HitFx/Shotgun", "#FFC46A", 0.35f, 0.1f},       {"Weapons/HitFx/GrenadeLauncher", "#FF7A1A", 3.2f, 0.35f},
    {"Weapons/HitFx/MachineGun", "#FFF2A8", 0.4f, 0.1f},     {"Weapons/HitFx/Turret", "#A8ECFF", 0.45f, 0.12f},
};

struct FlashLook {
    const char* path;
    const char* color;
    float size;
};

// One per gun row with a muzzle flash: a bright core with a star of spikes that reads from above.
const FlashLook kFlashes[] = {
    {"Weapons/MuzzleFlashes/AssaultRifle", "#FFE9A0", 0.35f}, {"Weapons/MuzzleFlashes/Shotgun", "#FFB050", 0.6f},
    {"Weapons/MuzzleFlashes/GrenadeLauncher", "#D8D2B8", 0.5f}, {"Weapons/MuzzleFlashes/MachineGun", "#FFF6C8", 0.4f},
    {"Weapons/MuzzleFlashes/Turret", "#A8ECFF", 0.35f},
};

struct ModelLook {
    const char* path;
    const char* color;
    Vector3 size;
};

// What the turret holds: its barrel points along +z (the hero's guns and melee weapons have
// models of their own, registerHeroWeaponModels).
const ModelLook kModels[] = {
    {"Weapons/Models/TurretGun", "#4A5560", {0.16f, 0.16f, 0.8f}},
};

GameObject* named(const std::string& path) { return GameObject::create(path.substr(path.rfind('/') + 1)); }

GameObject* buildHitFx(const HitFxLook& look) {
    GameObject* root = named(look.path);
    // The contract of a hit effect is a particle system that is rewound and played; the visible
    // part is the pulse of a bright ball.
    auto* particles = root->addComponent<ParticleSystem>();
    particles->main.playOnAwake = false;
    particles->main.loop = false;
    particles->main.duration = look.duration;
    particles->emission.enabled = false;
    addShape(root, PrimitiveType::Sphere, colorFromHex(look.color), Vector3::one(), {}, Quaternion::identity(), "Spark");
    auto* pulse = root->addComponent<FxPulse>();
    pulse->startScale = Vector3::one() * (look.size * 0.3f);
    pulse->endScale = Vector3::one() * look.size;
    pulse->duration = look.duration;
    return root;
}

GameObject* buildBullet(const BulletLook& b) {
    GameObject* root = named(b.path);
    root->setTag("Bullet");
    const Color color = colorFromHex(b.color);
    // Projectiles fly along +z: lay the capsules down.
    GameObject* body = b.look == Look::Capsule
                           ? addShape(root, PrimitiveType::Capsule, color, b.scale, {}, Quaternion::euler(90, 0, 0), "Body")
                           : addShape(root, PrimitiveType::Sphere, color, b.scale, {}, Quaternion::identity(), "Body");
    if (b.impact == Impact::Grenade)
        addShape(root, PrimitiveType::Cylinder, colorFromHex("#FF8A1A"), {b.scale.x * 1.05f, 0.04f, b.scale.z * 1.05f},
                 {}, Quaternion::euler(90, 0, 0), "Band");

    auto* collider = root->addComponent<SphereCollider>();
    collider->setRadius(b.radius);
    collider->setIsTrigger(true);
    auto* rigid = root->addComponent<Rigidbody>();
    rigid->setIsKinematic(true);
    rigid->setUseGravity(false);
    // Up to 45 units/s against targets under a unit wide: contacts are swept along each step.
    rigid->setCollisionDetectionMode(CollisionDetectionMode::Continuous);

    if (b.trailTime > 0.0f) {
        auto* trail = root->addComponent<TrailRenderer>();
        trail->time = b.trailTime;
        trail->startWidth = b.trailWidth;
        trail->endWidth = 0.0f;
        trail->startColor = b.impact == Impact::Grenade ? Color(0.85f, 0.85f, 0.8f, 0.7f) : Color(color.r, color.g, color.b, 0.9f);
        trail->endColor = Color(color.r, color.g, color.b, 0.0f);
    }

    auto* bullet = root->addComponent<BulletHandler>();
    bullet->type = game::HealthType::TYPE_FRIENDLY;
    bullet->removeOnHit = true;
    bullet->maxLife = 3.0f;
    bullet->hitSound = game::SoundIds::SOUND_PLAYER_BULLET_HIT;
    bullet->BulletHitPlayedOnMode = game::AudioPlayOnMode::ALL_OBJECTS;
    bullet->effectAfterBulletOnGround = game::PoolIds::POOLED_UNNASSIGNED;
    bullet->hitFxPrefab = Resources::load<GameObject>(b.hitFxPath)->getComponent<ParticleSystem>();
    root->addComponent<game::LinearMovementHandler>();

    switch (b.impact) {
    case Impact::Tracer:
    case Impact::Pellet: break;
    case Impact::Flame: {
        // A flame passes through the crowd it burns and fades out near the end of its reach.
        bullet->removeOnHit = false;
        bullet->hitSound = game::SoundIds::SOUND_NONE;
        bullet->FadeOutOnRangeEnd = true;
        bullet->FadeOutStartPoint = 0.6f;
        bullet->FadeOutSpeed = 4.0f;
        bullet->ComponentsToFadeOut.push_back({body, game::EFadeOutObjectType::MESH_RENDERER});
        auto* burn = root->addComponent<game::TargetStatusEffect>();
        burn->status = game::StatusEffectIds::STATUS_BURNING;
        burn->duration = 2.0f;
        burn->dps = 4.0f;
        break;
    }
    case Impact::Grenade: {
        // The blast does the damage: shared among what stands around the point of impact.
        bullet->noDirectDamage = true;
        bullet->hitSound = game::SoundIds::SOUND_EXPLOSION;
        bullet->showHitFxOnDestroy = true;
        auto* blast = root->addComponent<game::DamegeShotgun>();
        blast->radius = 2.5f;
        blast->maxTargets = 4.0f;
        break;
    }
    }
    // Out of the way of line-of-sight rays and taps, which must see the enemies behind a volley.
    root->setLayerRecursively(LayerMask::nameToLayer("Ignore Raycast"));
    return root;
}

GameObject* buildFlash(const FlashLook& f) {
    GameObject* root = named(f.path);
    const Color color = colorFromHex(f.color);
    addShape(root, PrimitiveType::Sphere, color, Vector3::one() * (f.size * 0.6f), {}, Quaternion::identity(), "Core");
    for (int i = 0; i < 4; ++i) {
        const float yaw = 45.0f + 90.0f * static_cast<float>(i);
        const Quaternion turn = Quaternion::euler(0, yaw, 0);
        addShape(root, PrimitiveType::Cone, color, {f.size * 0.3f, f.size * 0.9f, f.size * 0.3f},
                 turn * Vector3(0, 0, f.size * 0.45f), turn * Quaternion::euler(90, 0, 0), "Spike");
    }
    // The forward tongue of fire.
    addShape(root, PrimitiveType::Cone, color, {f.size * 0.45f, f.size * 1.4f, f.size * 0.45f},
             {0, 0, f.size * 0.7f}, Quaternion::euler(90, 0, 0), "Tongue");
    root->addComponent<game::MuzzleFlash>();
    return root;
}

} // namespace

// The ring shown under a shooter's current target.
GameObject* buildTargetMarker() {
    GameObject* root = GameObject::create("TargetMarker");
    addShape(root, PrimitiveType::Cylinder, colorFromHex("#FF5A3C"), {7.5f, 0.02f, 7.5f}, {0, 0.03f, 0},
             Quaternion::identity(), "Ring");
    addShape(root, PrimitiveType::Cylinder, colorFromHex("#2A1410"), {6.0f, 0.025f, 6.0f}, {0, 0.035f, 0},
             Quaternion::identity(), "Hole");
    return root;
}

void registerWeaponTemplates() {
    for (const HitFxLook& h : kHitFx) Resources::registerTemplate(h.path, [&h] { return buildHitFx(h); });
    for (const BulletLook& b : kBullets) Resources::registerTemplate(b.path, [&b] { return buildBullet(b); });
    for (const FlashLook& f : kFlashes) Resources::registerTemplate(f.path, [&f] { return buildFlash(f); });
    for (const ModelLook& m : kModels)
        Resources::registerTemplate(m.path, [&m] {
            GameObject* root = named(m.path);
            addShape(root, PrimitiveType::Cube, colorFromHex(m.color), m.size, {0, 0, m.size.z * 0.5f});
            return root;
        });
    registerHeroWeaponModels();
    Resources::registerTemplate("Weapons/MuzzleFlash", [] { return buildFlash(kFlashes[0]); });
    Resources::registerTemplate("Weapons/TargetMarker", [] { return buildTargetMarker(); });
    // Aim indicators lie flat on the ground in front of the hero: a strip as wide as the
    // weapon's swath, stretched to its range by the indicator component.
    struct IndicatorLook {
        const char* name;
        float width;
    };
    for (const IndicatorLook& look : {IndicatorLook{"Line", 0.6f}, IndicatorLook{"Cone", 2.5f},
                                      IndicatorLook{"Circle", 3.0f}, IndicatorLook{"Arc", 3.0f}}) {
        const std::string name = look.name;
        const float width = look.width;
        Resources::registerTemplate("Weapons/AimIndicators/" + name, [name, width] {
            return game::aim_indicator_templates::buildRanged(name, colorFromHex("#FFFFFFB0"), width);
        });
    }
    // Where a thrown skill lands, with its dotted arc.
    Resources::registerTemplate(kSkillAimIndicatorPath,
                                [] { return game::aim_indicator_templates::buildSkill("SkillAimIndicator"); });
}

} // namespace hm::content
