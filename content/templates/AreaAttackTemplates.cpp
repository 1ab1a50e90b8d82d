/*
 * Builds the objects of ground attacks: warning markers, an explosion, a burning patch and a
 * mortar shell. Both markers share one helper that lays a timer ring on the ground and returns the
 * image to be filled; the builder hands that image to the indicator component along with the time
 * to the explosion. The builders only assemble shapes and set starting values, while the attached
 * game components run the attack. Registration ties each builder to the resource path it is
 * requested by.
 */
#include <string>

#include "content/templates/EffectTemplates.h"
#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/AreaAttackIndicator.h"
#include "game/combat/AreaDamage.h"
#include "game/combat/FrogAreaAttackIndicator.h"
#include "game/combat/MortarShot.h"
#include "game/combat/ScaleableEffect.h"

namespace hm::content {

namespace {

// A ring lying flat on the ground in a small world-space canvas: a faint full ring with a bright
// one over it that fills round as the attack comes closer. `metres` is the ring's diameter.
Image* addGroundTimer(GameObject* parent, float metres, Color color) {
    // The canvas is 100 units wide and scaled by metres / 100, so a 10 metre ring gets a scale of
    // 0.1 and measures 100 * 0.1 = 10 across. The quarter turn about x lays it flat, and the lift
    // of 0.05 keeps it from flickering against the ground.
    RectTransform* canvas = RectTransform::create("TimerCanvas", parent->transform());
    canvas->setSizeDelta(Vector2(100, 100));
    canvas->setLocalPosition({0, 0.05f, 0});
    canvas->setLocalRotation(Quaternion::euler(90, 0, 0));
    canvas->setLocalScale(Vector3::one() * (metres / 100.0f));
    canvas->gameObject()->addComponent<Canvas>()->setRenderMode(RenderMode::WorldSpace);

    RectTransform* backRect = RectTransform::create("RingBack", canvas);
    // Anchors at opposite corners with a zero size delta make the image fill the canvas exactly.
    // The disc and the fill do the same, so the three layers stay the same size whatever the
    // diameter.
    backRect->setAnchors({0, 0}, {1, 1});
    backRect->setSizeDelta({0, 0});
    auto* back = backRect->gameObject()->addComponent<Image>();
    back->setSprite(SpriteAtlas::get("Ring"));
    back->setColor(Color(color.r, color.g, color.b, 0.35f));
    back->raycastTarget = false;

    RectTransform* discRect = RectTransform::create("Disc", canvas);
    discRect->setAnchors({0, 0}, {1, 1});
    discRect->setSizeDelta({0, 0});
    auto* disc = discRect->gameObject()->addComponent<Image>();
    disc->setSprite(SpriteAtlas::get("Circle"));
    disc->setColor(Color(color.r, color.g, color.b, 0.12f));
    disc->raycastTarget = false;

    RectTransform* fillRect = RectTransform::create("RingFill", canvas);
    fillRect->setAnchors({0, 0}, {1, 1});
    fillRect->setSizeDelta({0, 0});
    auto* fill = fillRect->gameObject()->addComponent<Image>();
    fill->setSprite(SpriteAtlas::get("Ring"));
    fill->setColor(Color(color.r, color.g, color.b, 0.95f));
    // The fill starts at zero and is the one layer returned, as the caller's indicator needs it to
    // show the time. It is created last so that it lies over the faint ring and the disc.
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Radial360);
    fill->setFillAmount(0.0f);
    fill->raycastTarget = false;
    return fill;
}

// A flash, a fireball and sparks, authored at one unit across; the spawner scales it.
GameObject* buildScaleableExplosion() {
    GameObject* root = GameObject::create("ScaleableExplosion");
    // The fireball and the shockwave are children of the root, so scaling the root scales both and
    // keeps their proportions.
    addShape(root, PrimitiveType::Sphere, Color(1.0f, 0.62f, 0.15f, 0.85f), {2.2f, 1.4f, 2.2f}, {0, 0.5f, 0},
             Quaternion::identity(), "Fireball");
    addShape(root, PrimitiveType::Cylinder, Color(1.0f, 0.85f, 0.4f, 0.5f), {4.0f, 0.02f, 4.0f}, {0, 0.03f, 0},
             Quaternion::identity(), "Shockwave");
    addBurstParticles(root, "Sparks", colorFromHex("#FFB347"), 40, 0.0f, false, 0.35f, 6.0f, 1.5f, true);
    addBurstParticles(root, "Smoke", colorFromHex("#5A5048"), 16, 0.0f, false, 0.9f, 1.5f, -0.3f, true);
    root->addComponent<game::ScaleableEffect>();
    return root;
}

// A red warning marker of 5 units' radius: the ring fills while a shell drops into its middle.
GameObject* buildAreaAttackIndicator() {
    GameObject* root = GameObject::create("AreaAttackIndicator");
    const Color warning = colorFromHex("#FF3B2F");
    // The helper takes a diameter, so 10 here gives the marker its radius of 5.
    Image* timer = addGroundTimer(root, 10.0f, warning);
    ParticleSystem* circles = addBurstParticles(root, "Circles", warning, 0, 6.0f, true, 0.5f, 0.2f, 0.0f, true);
    ParticleSystem* smoke = addBurstParticles(root, "Smoke", colorFromHex("#6B5E55"), 0, 3.0f, true, 0.8f, 0.4f, -0.2f, true);
    // The shell is an empty carrier with the capsule at its origin. The indicator gets the carrier
    // as its projectile, so moving that one object moves the visible shape; it starts 12 units
    // above the marker's centre.
    GameObject* shell = GameObject::create("Shell", root->transform());
    shell->transform()->setLocalPosition({0, 12, 0});
    addShape(shell, PrimitiveType::Capsule, colorFromHex("#2F3B2F"), {0.35f, 0.5f, 0.35f});
    auto* indicator = root->addComponent<game::AreaAttackIndicator>();
    indicator->TimerImage = timer;
    indicator->CirclesParticleSystem = circles;
    indicator->SmokeParticleSystem = smoke;
    indicator->Projectile = shell;
    indicator->ExplosionTime = 4.0f;
    indicator->Damage = 50.0f;
    return root;
}

// The frog's landing mark: a green ring that fills, on a faint spot that fades at the end.
GameObject* buildFrogAreaAttackIndicator() {
    GameObject* root = GameObject::create("FrogAreaAttackIndicator");
    const Color toxic = colorFromHex("#7FE04A");
    Image* timer = addGroundTimer(root, 4.0f, toxic);
    GameObject* spot = GameObject::create("Spot", root->transform());
    // The spot lies at 0.03 and the timer canvas at 0.05, which keeps the ring above the spot and
    // both clear of the ground.
    spot->transform()->setLocalPosition({0, 0.03f, 0});
    spot->transform()->setLocalRotation(Quaternion::euler(90, 0, 0));
    spot->transform()->setLocalScale({4, 4, 4});
    auto* sprite = spot->addComponent<SpriteRenderer>();
    sprite->setSprite(SpriteAtlas::get("Circle"));
    sprite->setColor(Color(toxic.r, toxic.g, toxic.b, 0.3f));
    // Gets only the timer image and the time; the spot is not assigned to a field here, though it
    // is a child of the same root.
    auto* indicator = root->addComponent<game::FrogAreaAttackIndicator>();
    indicator->TimerImage = timer;
    indicator->ExplosionTime = 1.5f;
    return root;
}

// A burning patch of 2 units' radius, hurting the hero's side standing in it for 3 s.
GameObject* buildAreaDamage() {
    GameObject* root = GameObject::create("AreaDamage");
    // A cylinder squashed to a thin disc and raised by 0.04, so it does not share a plane with the
    // ground.
    addShape(root, PrimitiveType::Cylinder, Color(1.0f, 0.42f, 0.1f, 0.55f), {8.0f, 0.02f, 8.0f}, {0, 0.04f, 0},
             Quaternion::identity(), "Patch");
    addBurstParticles(root, "Flames", colorFromHex("#FF7A1A"), 0, 18.0f, true, 0.45f, 1.2f, -0.8f, true);
    auto* hazard = root->addComponent<game::AreaDamage>();
    hazard->Radius = 2.0f;
    hazard->Duration = 3.0f;
    hazard->Damage = 10.0f;
    return root;
}

// A shell in flight with a smoke trail. It has the same colour as the shell of the area marker but
// is slightly smaller, and its component keeps its default values, as nothing is set on it here.
GameObject* buildMortarShot() {
    GameObject* root = GameObject::create("MortarShot");
    addShape(root, PrimitiveType::Capsule, colorFromHex("#2F3B2F"), {0.3f, 0.45f, 0.3f});
    addBurstParticles(root, "Trail", colorFromHex("#8C8C8C"), 0, 20.0f, true, 0.3f, 0.2f, -0.1f, true);
    root->addComponent<game::MortarShot>();
    return root;
}

} // namespace

// Hands over builders, not finished objects. The explosion's path comes from the indicator class,
// so that class and this registration cannot drift apart; the other paths are plain strings that
// must match the ones used to load them.
void registerAreaAttackTemplates() {
    Resources::registerTemplate(game::AreaAttackIndicator::kExplosionPath, [] { return buildScaleableExplosion(); });
    Resources::registerTemplate("Prefabs/AreaAttackIndicator", [] { return buildAreaAttackIndicator(); });
    Resources::registerTemplate("Prefabs/FrogAreaAttackIndicator", [] { return buildFrogAreaAttackIndicator(); });
    Resources::registerTemplate("Prefabs/AreaDamage", [] { return buildAreaDamage(); });
    Resources::registerTemplate("Prefabs/MortarShot", [] { return buildMortarShot(); });
}

} // namespace hm::content
