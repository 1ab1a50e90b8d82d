#include <string>

#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "game/mission/AimIndicatorTemplates.h"

namespace hm::content {

namespace {

struct BulletLook {
    const char* path;
    Look look;
    const char* color;
    Vector3 scale;
};

// The projectiles the weapon table pools (each ranged row's resourcePath).
const BulletLook kBullets[] = {
    {"Weapons/Bullets/AssaultRifleBullet", Look::Capsule, "#FFD23B", {0.08f, 0.18f, 0.08f}},
    {"Weapons/Bullets/FlamethrowerBullet", Look::Sphere, "#FF6A1A", {0.45f, 0.45f, 0.45f}},
    {"Weapons/Bullets/ShotgunBullet", Look::Sphere, "#FFB23B", {0.12f, 0.12f, 0.12f}},
    {"Weapons/Bullets/GrenadeLauncherBullet", Look::Sphere, "#4B5A3C", {0.3f, 0.3f, 0.3f}},
    {"Weapons/Bullets/MachineGunBullet", Look::Capsule, "#FFE680", {0.07f, 0.15f, 0.07f}},
    {"Weapons/Bullets/TurretBullet", Look::Capsule, "#7FD8FF", {0.08f, 0.18f, 0.08f}},
};

struct ModelLook {
    const char* path;
    const char* color;
    Vector3 size;
};

// What the hero holds: a gun's barrel points along +z from the hand.
const ModelLook kModels[] = {
    {"Weapons/Models/AssaultRifle", "#3A3F44", {0.12f, 0.16f, 0.9f}},
    {"Weapons/Models/Flamethrower", "#A33A1C", {0.2f, 0.22f, 0.8f}},
    {"Weapons/Models/Shotgun", "#5A3A22", {0.12f, 0.14f, 1.0f}},
    {"Weapons/Models/GrenadeLauncher", "#4B5A3C", {0.22f, 0.22f, 0.7f}},
    {"Weapons/Models/MachineGun", "#2B2B2B", {0.18f, 0.2f, 1.1f}},
    {"Weapons/Models/ScrapSword", "#9AA3A8", {0.08f, 0.04f, 1.2f}},
    {"Weapons/Models/BaseballBat", "#C8A064", {0.1f, 0.1f, 1.0f}},
};

GameObject* named(const std::string& path) { return GameObject::create(path.substr(path.rfind('/') + 1)); }

} // namespace

void registerWeaponTemplates() {
    for (const BulletLook& b : kBullets)
        Resources::registerTemplate(b.path, [&b] {
            GameObject* root = named(b.path);
            // Projectiles fly along +z: lay the capsules down.
            if (b.look == Look::Capsule)
                addShape(root, PrimitiveType::Capsule, colorFromHex(b.color), b.scale, {}, Quaternion::euler(90, 0, 0));
            else
                addLook(root, b.look, colorFromHex(b.color), b.scale);
            return root;
        });
    for (const ModelLook& m : kModels)
        Resources::registerTemplate(m.path, [&m] {
            GameObject* root = named(m.path);
            addShape(root, PrimitiveType::Cube, colorFromHex(m.color), m.size, {0, 0, m.size.z * 0.5f});
            return root;
        });
    Resources::registerTemplate("Weapons/MuzzleFlash", [] {
        GameObject* root = GameObject::create("MuzzleFlash");
        addShape(root, PrimitiveType::Cone, colorFromHex("#FFE9A0"), {0.25f, 0.35f, 0.25f}, {}, Quaternion::euler(90, 0, 0));
        return root;
    });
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
