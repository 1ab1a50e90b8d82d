/*
 * Registers builders for the objects under "Pooled/". Most come from one table: buildPooled turns
 * a row into an empty root with a coloured primitive beneath it, and the paths named in
 * isEnemyProjectile are also made into hostile projectiles. The ammunition crate and the floating
 * text need components a row can't describe, so they have builders of their own. Everything
 * reaches Resources through registerPooledTemplates, which stores builders by path; no object is
 * built until one of them is called.
 */
#include <string>

#include "content/templates/HostileProjectile.h"
#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/BulletHandler.h"
#include "game/combat/LinearMovementHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/physics/SphereCollider.h"
#include "engine/audio/AudioSource.h"
#include "game/combat/AmmoPickupHandler.h"
#include "game/objectives/CollectHandler.h"
#include "game/presentation/FloatingTextDisplayer.h"

namespace hm::content {

namespace {

// A row holds data only, and its strings are literals that live as long as the program, so the raw
// pointers need no owner.
struct PooledLook {
    // Serves twice: it is the key the template is registered under, and the part after the first
    // slash becomes the object's name.
    const char* path;
    Look look;
    // Parsed on every build; text that is no colour gives magenta instead of failing.
    const char* color;
    // Goes on the child shape, not the root. For cylinders, capsules and cubes y also sets how far
    // the shape is raised: the 0.05 of ShockWave lifts its disc by 0.05, while spheres and cones
    // stay centred on the root.
    Vector3 scale;
};

// One entry per row of Config/Tables/PoolConfig.json: effects, projectiles and pick-ups.
const PooledLook kPooled[] = {
    {"Pooled/GroundExplosion", Look::Sphere, "#FF8C1A", {1.8f, 1.8f, 1.8f}},
    {"Pooled/ArcticSpawn", Look::Cylinder, "#BFE8FF", {1.6f, 0.04f, 1.6f}},
    {"Pooled/BigMechBomb", Look::Sphere, "#2F3B2F", {0.35f, 0.35f, 0.35f}},
    {"Pooled/CanvasFloaterText", Look::Quad, "#FFFFFF", {0.6f, 0.3f, 1.0f}},
    {"Pooled/SpiderXplo", Look::Sphere, "#B04AE0", {1.8f, 1.8f, 1.8f}},
    {"Pooled/FragMine", Look::Cylinder, "#3A3A3A", {0.5f, 0.1f, 0.5f}},
    {"Pooled/Ticket", Look::Cube, "#F5E6B0", {0.5f, 0.02f, 0.3f}},
    {"Pooled/WarpIn", Look::Cylinder, "#9B5CFF", {1.6f, 0.04f, 1.6f}},
    {"Pooled/TimedGrenade", Look::Sphere, "#2F3B2F", {0.35f, 0.35f, 0.35f}},
    {"Pooled/PoisonCloud", Look::Sphere, "#7FD13B", {2.5f, 1.0f, 2.5f}},
    {"Pooled/MechPilot", Look::Capsule, "#A05A2C", {0.8f, 1.0f, 0.8f}},
    {"Pooled/JungleSpawn", Look::Cylinder, "#3C9A3C", {1.6f, 0.04f, 1.6f}},
    {"Pooled/DesertSpawn", Look::Cylinder, "#D9B26A", {1.6f, 0.04f, 1.6f}},
    {"Pooled/BossDesertBullet", Look::Sphere, "#FF3B3B", {0.4f, 0.4f, 0.4f}},
    {"Pooled/BossIceBullet", Look::Sphere, "#FF3B3B", {0.4f, 0.4f, 0.4f}},
    {"Pooled/BossJungleBullet", Look::Sphere, "#FF3B3B", {0.4f, 0.4f, 0.4f}},
    {"Pooled/SmokeCloud", Look::Sphere, "#8C8C8C", {2.5f, 1.0f, 2.5f}},
    {"Pooled/HealthParticles", Look::Sphere, "#4CFF6A", {0.8f, 0.8f, 0.8f}},
    {"Pooled/ScaleableExplosion", Look::Sphere, "#FF8C1A", {1.8f, 1.8f, 1.8f}},
    {"Pooled/RobotExplosion", Look::Sphere, "#FFB347", {1.8f, 1.8f, 1.8f}},
    {"Pooled/GlacialisEnemyXplo", Look::Sphere, "#CFEFFF", {1.8f, 1.8f, 1.8f}},
    {"Pooled/JungleBigEnemy", Look::Capsule, "#A05A2C", {0.8f, 1.0f, 0.8f}},
    {"Pooled/GlacialisSmallEnemyXplo", Look::Sphere, "#CFEFFF", {1.8f, 1.8f, 1.8f}},
    {"Pooled/GroundFlame", Look::Cone, "#FF6A1A", {0.8f, 1.2f, 0.8f}},
    {"Pooled/HomingBullet", Look::Sphere, "#FFD23B", {0.25f, 0.25f, 0.25f}},
    {"Pooled/AuraBullet", Look::Sphere, "#FFD23B", {0.25f, 0.25f, 0.25f}},
    {"Pooled/SineBullet", Look::Sphere, "#FFD23B", {0.25f, 0.25f, 0.25f}},
    {"Pooled/TeslaBeam", Look::Cylinder, "#8FD8FF", {0.15f, 2.0f, 0.15f}},
    {"Pooled/ElectricityEffect", Look::Cylinder, "#8FD8FF", {1.0f, 0.3f, 1.0f}},
    {"Pooled/Hook", Look::Capsule, "#9A9A9A", {0.15f, 0.4f, 0.15f}},
    {"Pooled/SplitBullet", Look::Sphere, "#FFD23B", {0.25f, 0.25f, 0.25f}},
    {"Pooled/SmallBullet", Look::Sphere, "#FFD23B", {0.25f, 0.25f, 0.25f}},
    {"Pooled/EyeBullet", Look::Sphere, "#FFD23B", {0.25f, 0.25f, 0.25f}},
    {"Pooled/BossPistol", Look::Sphere, "#FF3B3B", {0.4f, 0.4f, 0.4f}},
    {"Pooled/BossFragBullet", Look::Sphere, "#FF3B3B", {0.4f, 0.4f, 0.4f}},
    {"Pooled/BossSmallFragBullet", Look::Sphere, "#FF7A1A", {0.22f, 0.22f, 0.22f}},
    {"Pooled/BossLaserHeatBullet", Look::Sphere, "#FF3B3B", {0.4f, 0.4f, 0.4f}},
    {"Pooled/FreezingExplosion", Look::Sphere, "#9FE3FF", {1.8f, 1.8f, 1.8f}},
    {"Pooled/ElectricBullet", Look::Sphere, "#8FD8FF", {0.25f, 0.25f, 0.25f}},
    {"Pooled/ShockWave", Look::Cylinder, "#D0F0FF", {4.0f, 0.05f, 4.0f}},
    {"Pooled/BossBomb", Look::Sphere, "#2F3B2F", {0.35f, 0.35f, 0.35f}},
    {"Pooled/LavaSpawn", Look::Cylinder, "#E0481C", {1.6f, 0.04f, 1.6f}},
    {"Pooled/BrickBullet", Look::Cube, "#A0522D", {0.3f, 0.16f, 0.18f}},
    {"Pooled/HousewifeKnifeBullet", Look::Cube, "#E0E4E8", {0.07f, 0.04f, 0.42f}},
    {"Pooled/BrickBulletFractured", Look::Cube, "#8B4513", {0.22f, 0.14f, 0.16f}},
    {"Pooled/BomberBomb", Look::Sphere, "#2F3B2F", {0.35f, 0.35f, 0.35f}},
    {"Pooled/MolotovBottle", Look::Capsule, "#C8742A", {0.15f, 0.2f, 0.15f}},
    {"Pooled/BurningArea", Look::Cone, "#FF6A1A", {2.5f, 0.6f, 2.5f}},
    {"Pooled/BurningTarget", Look::Cone, "#FF6A1A", {0.8f, 1.2f, 0.8f}},
    {"Pooled/BloodFxGreen", Look::Sphere, "#3FA02A", {0.4f, 0.4f, 0.4f}},
    // The poison cloud and the freezing knife (SpecialActionTemplates.cpp), the zombie death blasts (BodyPartTemplates.cpp),
    // the orbital strike and the lightning (EffectTemplates.cpp) have templates of their own.
    {"Pooled/HousewifeKnifeBullet2", Look::Cube, "#F2F4F6", {0.08f, 0.04f, 0.5f}},
    {"Pooled/FirefighterAxebullet", Look::Cube, "#C0392B", {0.36f, 0.08f, 0.3f}},
    {"Pooled/ToxicBullet", Look::Sphere, "#8FE03B", {0.34f, 0.34f, 0.34f}},
};

// What enemies throw and spit: slow enough to dodge, spinning bricks, knives and axes, a green blob,
// the droplets of a splashing lava ball.
bool isEnemyProjectile(const std::string& path) {
    // Compares whole paths, contents and case included, so an entry has to match its row in
    // kPooled letter for letter. A new projectile row stays a mere shape until its path is listed
    // here too.
    for (const char* p : {"Pooled/BrickBullet", "Pooled/BrickBulletFractured", "Pooled/HousewifeKnifeBullet",
                          "Pooled/HousewifeKnifeBullet2", "Pooled/FirefighterAxebullet", "Pooled/ToxicBullet",
                          "Pooled/BossSmallFragBullet"})
        if (path == p) return true;
    return false;
}

void makeEnemyProjectile(GameObject* root, const std::string& path) {
    // All listed projectiles get the same 0.22, whatever the size of their look: the thin knife
    // and the wide axe are treated alike.
    makeHostileProjectile(root, 0.22f);
    // Only the toxic bullet leaves a trail, in a green close to that of its sphere.
    if (path == "Pooled/ToxicBullet") addTrail(root, 0.25f, 0.3f, Color(0.6f, 1.0f, 0.2f));
}

// The root keeps its own scale because the row's scale is applied to the child. Components added
// to the root are therefore not stretched by flat or elongated looks such as the knives.
GameObject* buildPooled(const PooledLook& look) {
    // Copied into a std::string because the search, the cut and the comparisons with the
    // projectile list below work on one.
    const std::string path = look.path;
    // For "Pooled/FragMine" the slash is at index 6, so the name starts at 7 and reads "FragMine".
    // A path without a slash keeps its full text, since npos + 1 wraps round to 0.
    GameObject* root = GameObject::create(path.substr(path.find('/') + 1));
    addLook(root, look.look, colorFromHex(look.color), look.scale);
    // For a path outside the list the build ends with the look alone: no collider or behaviour is
    // added here.
    if (isEnemyProjectile(path)) makeEnemyProjectile(root, path);
    return root;
}

} // namespace

// An ammunition crate: olive with a brass band; the hero takes it by walking up to it, with the
// selected gun's clip-in sound.
GameObject* buildAmmoPickup() {
    GameObject* root = GameObject::create("AmmoPickup");
    // The box is 0.38 high and its centre sits at half of that, 0.19, so its underside rests
    // exactly on the root's origin.
    addShape(root, PrimitiveType::Cube, colorFromHex("#5E6B2E"), {0.6f, 0.38f, 0.4f}, {0, 0.19f, 0},
             Quaternion::identity(), "Crate");
    // The band is 0.02 wider and deeper than the crate, so it stands 0.01 proud on each side. With
    // equal sizes the two surfaces would coincide and flicker. It covers the heights from 0.26 to
    // 0.34.
    addShape(root, PrimitiveType::Cube, colorFromHex("#D9A93A"), {0.62f, 0.08f, 0.42f}, {0, 0.3f, 0},
             Quaternion::identity(), "Band");
    auto* collect = root->addComponent<game::CollectHandler>();
    collect->IsAmmoClip = true;
    // The source sits on a child of its own, so it moves, and is pooled, together with the crate.
    auto* clipIn = GameObject::create("ClipInSound", root->transform())->addComponent<AudioSource>();
    // Without this the clip-in sound could play as soon as a crate appears instead of when it is
    // taken.
    clipIn->playOnAwake = false;
    // A blend of 0 makes the sound flat: distance to the listener does not weaken it.
    clipIn->setSpatialBlend(0.0f);
    collect->AmmoClipAudioSource = clipIn;
    // Pooled: it goes back to its pool when taken.
    collect->ShouldDestroyOnCollect = false;
    root->addComponent<game::AmmoPickupHandler>()->AmmoCount = 2;
    return root;
}

// A damage number: a small world-space canvas with one label, turned to the camera when shown.
GameObject* buildFloatingText() {
    // The canvas object is the template's root, hence the null parent; the label hangs below it.
    RectTransform* root = RectTransform::create("FloatingTextDisplayer", nullptr);
    // In canvas units; with the scale set below, 80 units of height come to 0.8 m.
    root->setSizeDelta(Vector2(240, 80));
    // 100 canvas units per metre: the label reads at about 2.4 m wide over an actor.
    root->setLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    root->gameObject()->addComponent<Canvas>()->setRenderMode(RenderMode::WorldSpace);
    RectTransform* labelRect = RectTransform::create("Label", root);
    // Anchors at opposite corners together with a zero size delta make the label fill the canvas
    // exactly, so a change to the root's size carries over to the text area.
    labelRect->setAnchors(Vector2(0, 0), Vector2(1, 1));
    labelRect->setSizeDelta(Vector2(0, 0));
    auto* text = labelRect->gameObject()->addComponent<Text>();
    text->setFontSize(48);
    text->setFontStyle(FontStyle::Bold);
    text->setAlignment(TextAnchor::MiddleCenter);
    // The number floats over actors, so it must not catch pointer input meant for what lies behind
    // it.
    text->raycastTarget = false;
    auto* displayer = root->gameObject()->addComponent<game::FloatingTextDisplayer>();
    // The displayer gets its label by this pointer; the text component itself belongs to the child
    // object.
    displayer->label = text;
    return root->gameObject();
}

// The lambda keeps a reference to its row, not a copy. That holds because kPooled has static
// storage; rows from a local table would be gone by the time a builder runs.
void registerPooledTemplates() {
    for (const PooledLook& look : kPooled) Resources::registerTemplate(look.path, [&look] { return buildPooled(look); });
    Resources::registerTemplate("Pooled/AmmoPickup", [] { return buildAmmoPickup(); });
    Resources::registerTemplate("Pooled/FloatingTextDisplayer", [] { return buildFloatingText(); });
}

} // namespace hm::content
