/*
 * Builds the weapon models the hero can hold out of coloured primitives and registers a builder
 * for each under Weapons/Models. A builder starts from an empty root at the hand, lays its shapes
 * out along z and then adds helper nodes: a muzzle point for guns, a shell emitter for guns other
 * than the flamethrower, and a swing trail for the sword and the bat. The builders share no state.
 * The caller receives only the root, so child names and positions are part of what a model
 * promises.
 */
#include <cmath>
#include <string>

#include "content/templates/EffectTemplates.h"
#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"

namespace hm::content {

namespace {

// Every gun points its barrel along +z from the hand at its origin; "BulletSpawnPoint" sits at the
// muzzle and "ShellEmmiter" over the ejection port.
GameObject* gunRoot(const std::string& name) { return GameObject::create(name); }

// Adds an empty node that marks where shots leave the gun. Nothing is returned, so the node's name
// is the handle by which it can be found, and renaming it would break such a lookup.
void muzzle(GameObject* gun, float z, float y = 0.0f) {
    GameObject* spawn = GameObject::create("BulletSpawnPoint", gun->transform());
    spawn->transform()->setLocalPosition({0, y, z});
}

// Adds the particle system for spent shells and turns it away from the gun's own axes. The callers
// place it at positive x, just outside the body: the rifle's receiver is 0.06 wide on each side
// and its port is at 0.08.
void shellPort(GameObject* gun, Vector3 at) {
    ParticleSystem* shells =
        addBurstParticles(gun, "ShellEmmiter", colorFromHex("#D9A93A"), 0, 0.0f, false, 0.06f, 2.5f, 1.5f, true);
    shells->transform()->setLocalPosition(at);
    shells->transform()->setLocalRotation(Quaternion::euler(-60, 90, 0));
}

GameObject* assaultRifle() {
    GameObject* g = gunRoot("AssaultRifle");
    const Color body = colorFromHex("#3A3F44");
    const Color dark = colorFromHex("#1F2226");
    addShape(g, PrimitiveType::Cube, body, {0.12f, 0.16f, 0.55f}, {0, 0, 0.2f}, Quaternion::identity(), "Receiver");
    // A cylinder stands along y, so the turn of 90 degrees about x lays it along the barrel axis.
    // Its y scale is half its length: centred at 0.62 with 0.22, the barrel runs from 0.40 to
    // 0.84. The muzzle at 0.85 lies just beyond it, at the same height of 0.02. Move the muzzle
    // whenever the barrel changes.
    addShape(g, PrimitiveType::Cylinder, dark, {0.05f, 0.22f, 0.05f}, {0, 0.02f, 0.62f}, Quaternion::euler(90, 0, 0),
             "Barrel");
    addShape(g, PrimitiveType::Cube, dark, {0.07f, 0.22f, 0.1f}, {0, -0.17f, 0.22f}, Quaternion::euler(15, 0, 0),
             "Magazine");
    addShape(g, PrimitiveType::Cube, body, {0.08f, 0.12f, 0.25f}, {0, -0.03f, -0.18f}, Quaternion::identity(), "Stock");
    addShape(g, PrimitiveType::Cube, colorFromHex("#6FCF97"), {0.04f, 0.04f, 0.1f}, {0, 0.11f, 0.2f},
             Quaternion::identity(), "Sight");
    muzzle(g, 0.85f, 0.02f);
    shellPort(g, {0.08f, 0.05f, 0.2f});
    return g;
}

// The only gun here without a shell port, so code that uses the models has to accept a gun with no
// "ShellEmmiter" child. The nozzle ends at 0.58 + 0.18 = 0.76 and the muzzle is just past it at
// 0.78.
GameObject* flamethrower() {
    GameObject* g = gunRoot("Flamethrower");
    const Color red = colorFromHex("#A33A1C");
    addShape(g, PrimitiveType::Cube, colorFromHex("#4A4A4A"), {0.14f, 0.16f, 0.5f}, {0, 0, 0.2f},
             Quaternion::identity(), "Body");
    addShape(g, PrimitiveType::Cylinder, red, {0.16f, 0.16f, 0.16f}, {0, -0.16f, 0.12f}, Quaternion::euler(90, 0, 0),
             "FuelTank");
    addShape(g, PrimitiveType::Cylinder, colorFromHex("#777777"), {0.07f, 0.18f, 0.07f}, {0, 0.02f, 0.58f},
             Quaternion::euler(90, 0, 0), "Nozzle");
    addShape(g, PrimitiveType::Sphere, colorFromHex("#FF9A3C"), {0.06f, 0.06f, 0.06f}, {0, -0.04f, 0.74f},
             Quaternion::identity(), "PilotFlame");
    muzzle(g, 0.78f, 0.02f);
    return g;
}

GameObject* shotgun() {
    GameObject* g = gunRoot("Shotgun");
    const Color wood = colorFromHex("#6B4A2A");
    const Color steel = colorFromHex("#2E3236");
    // The barrels sit 0.035 to each side of the centre and are 0.06 thick, which leaves a gap of
    // 0.01 between them. They share a single muzzle point on the centre line, past their ends at
    // 0.85.
    addShape(g, PrimitiveType::Cylinder, steel, {0.06f, 0.4f, 0.06f}, {-0.035f, 0.03f, 0.45f},
             Quaternion::euler(90, 0, 0), "BarrelL");
    addShape(g, PrimitiveType::Cylinder, steel, {0.06f, 0.4f, 0.06f}, {0.035f, 0.03f, 0.45f},
             Quaternion::euler(90, 0, 0), "BarrelR");
    addShape(g, PrimitiveType::Cube, wood, {0.12f, 0.1f, 0.35f}, {0, -0.04f, 0.25f}, Quaternion::identity(), "Pump");
    addShape(g, PrimitiveType::Cube, wood, {0.1f, 0.16f, 0.3f}, {0, -0.05f, -0.12f}, Quaternion::euler(-8, 0, 0),
             "Stock");
    muzzle(g, 0.88f, 0.03f);
    shellPort(g, {0.08f, 0.04f, 0.08f});
    return g;
}

GameObject* grenadeLauncher() {
    GameObject* g = gunRoot("GrenadeLauncher");
    const Color olive = colorFromHex("#4B5A3C");
    addShape(g, PrimitiveType::Cylinder, olive, {0.2f, 0.32f, 0.2f}, {0, 0.02f, 0.36f}, Quaternion::euler(90, 0, 0),
             "Tube");
    // The drum is wider than the tube, 0.26 against 0.2, and shares its axis, so it shows as a
    // thick band around the tube from 0.12 to 0.28.
    addShape(g, PrimitiveType::Cylinder, colorFromHex("#2B3324"), {0.26f, 0.08f, 0.26f}, {0, 0.02f, 0.2f},
             Quaternion::euler(90, 0, 0), "Drum");
    addShape(g, PrimitiveType::Cube, colorFromHex("#2B2B2B"), {0.08f, 0.18f, 0.1f}, {0, -0.14f, 0.1f},
             Quaternion::euler(15, 0, 0), "Grip");
    muzzle(g, 0.7f, 0.02f);
    shellPort(g, {0.12f, 0.05f, 0.2f});
    return g;
}

GameObject* machineGun() {
    GameObject* g = gunRoot("MachineGun");
    const Color dark = colorFromHex("#2B2B2B");
    addShape(g, PrimitiveType::Cube, colorFromHex("#4C5258"), {0.2f, 0.2f, 0.42f}, {0, 0, 0.1f}, Quaternion::identity(),
             "Housing");
    // The ammo box hangs on the negative x side, opposite the shell port, so ejected shells do not
    // start inside it.
    addShape(g, PrimitiveType::Cube, colorFromHex("#B08A3A"), {0.16f, 0.12f, 0.2f}, {-0.16f, -0.02f, 0.08f},
             Quaternion::identity(), "AmmoBox");
    // The barrel cluster spins about the barrel axis (its local x after the turn below).
    GameObject* rotatorPivot = GameObject::create("BarrelPivot", g->transform());
    rotatorPivot->transform()->setLocalPosition({0, 0, 0.32f});
    rotatorPivot->transform()->setLocalRotation(Quaternion::euler(0, -90, 0));
    // The rotator is a separate node under the turned pivot, so it can spin about its own axis
    // without disturbing the pivot's placement. The barrels are its children and turn together.
    GameObject* rotator = GameObject::create("Rotator", rotatorPivot->transform());
    for (int i = 0; i < 3; ++i) {
        // 2.0944 radians is a third of a full turn, so the three barrels are evenly spaced on a
        // circle of radius 0.05. In y and z, barrel 0 is at (0, 0.05), barrel 1 at about (0.043,
        // -0.025) and barrel 2 at about (-0.043, -0.025).
        const float a = static_cast<float>(i) * 2.0944f;
        addShape(rotator, PrimitiveType::Cylinder, dark, {0.05f, 0.3f, 0.05f},
                 {-0.3f, 0.05f * std::sin(a), 0.05f * std::cos(a)}, Quaternion::euler(0, 0, 90),
                 "Barrel" + std::to_string(i));
    }
    muzzle(g, 0.95f, 0.0f);
    shellPort(g, {0.12f, 0.05f, 0.1f});
    return g;
}

// Puts a trail near the tip of a melee weapon. Callers pass the weapon's unscaled root, not the
// stretched blade shape, so length is a plain distance from the hand.
void addSwingTrail(GameObject* blade, Color color, float length) {
    GameObject* tip = GameObject::create("Trail", blade->transform());
    tip->transform()->setLocalPosition({0, 0, length});
    auto* trail = tip->addComponent<TrailRenderer>();
    trail->time = 0.18f;
    trail->startWidth = 0.25f;
    trail->endWidth = 0.0f;
    // Only the red, green and blue of the given colour are used. The alpha is fixed, from 0.7 down
    // to 0, so the trail fades out as it narrows.
    trail->startColor = Color(color.r, color.g, color.b, 0.7f);
    trail->endColor = Color(color.r, color.g, color.b, 0.0f);
    // The trail starts switched off, so merely carrying the weapon draws no streak; it has to be
    // turned on for a swing and off again afterwards.
    trail->emitting = false;
}

// The parts overlap slightly so that no gaps show: the guard ends at 0.195 and the blade starts at
// 0.185. The blade reaches 1.135, and the trail at 1.1 sits just inside its tip.
GameObject* scrapSword() {
    GameObject* g = gunRoot("ScrapSword");
    addShape(g, PrimitiveType::Cube, colorFromHex("#5A3A22"), {0.05f, 0.05f, 0.22f}, {0, 0, 0.05f},
             Quaternion::identity(), "Hilt");
    addShape(g, PrimitiveType::Cube, colorFromHex("#6E6E6E"), {0.26f, 0.05f, 0.05f}, {0, 0, 0.17f},
             Quaternion::identity(), "Guard");
    addShape(g, PrimitiveType::Cube, colorFromHex("#B9C2C7"), {0.1f, 0.025f, 0.95f}, {0, 0, 0.66f},
             Quaternion::identity(), "Blade");
    addSwingTrail(g, colorFromHex("#DDEBF2"), 1.1f);
    return g;
}

// The nails are 0.16 long in a head 0.11 thick, so the middle one sticks out 0.025 at both ends.
// They are turned by 0, 60 and 120 degrees and spaced 0.06 apart along the bat, at 0.75, 0.81 and
// 0.87, so the points face different ways. The head ends at 0.97, with the trail at 0.9.
GameObject* baseballBat() {
    GameObject* g = gunRoot("BaseballBat");
    addShape(g, PrimitiveType::Cylinder, colorFromHex("#2B2B2B"), {0.06f, 0.12f, 0.06f}, {0, 0, 0.05f},
             Quaternion::euler(90, 0, 0), "Grip");
    addShape(g, PrimitiveType::Cylinder, colorFromHex("#C8A064"), {0.11f, 0.42f, 0.11f}, {0, 0, 0.55f},
             Quaternion::euler(90, 0, 0), "Barrel");
    // Nails driven through the head: a scavenger's bat.
    for (int i = 0; i < 3; ++i)
        addShape(g, PrimitiveType::Cube, colorFromHex("#8A8F93"), {0.16f, 0.015f, 0.015f},
                 {0, 0.02f * static_cast<float>(i - 1), 0.75f + 0.06f * static_cast<float>(i)},
                 Quaternion::euler(0, 0, 60.0f * static_cast<float>(i)), "Nail" + std::to_string(i));
    addSwingTrail(g, colorFromHex("#F2E2C4"), 0.9f);
    return g;
}

} // namespace

// The last part of each path equals the name of the root object its builder creates. These are the
// same seven weapons that have a back pose in buildHero, so a new weapon needs an entry in both
// places.
void registerHeroWeaponModels() {
    Resources::registerTemplate("Weapons/Models/AssaultRifle", [] { return assaultRifle(); });
    Resources::registerTemplate("Weapons/Models/Flamethrower", [] { return flamethrower(); });
    Resources::registerTemplate("Weapons/Models/Shotgun", [] { return shotgun(); });
    Resources::registerTemplate("Weapons/Models/GrenadeLauncher", [] { return grenadeLauncher(); });
    Resources::registerTemplate("Weapons/Models/MachineGun", [] { return machineGun(); });
    Resources::registerTemplate("Weapons/Models/ScrapSword", [] { return scrapSword(); });
    Resources::registerTemplate("Weapons/Models/BaseballBat", [] { return baseballBat(); });
}

} // namespace hm::content
