/*
 * Builds the effects and components behind the special enemy moves: charge, toxic attacks and
 * whirlwind. The add functions extend an enemy root that exists already: they attach the action
 * component, build child effects under the same root and store pointers to them in the action,
 * which is how the action can switch them. The helpers in the unnamed namespace build single
 * effects from primitive shapes. Registration ties three of them to resource paths, and the
 * freezing bullet finds its ice block through such a path, so path strings here are shared names
 * and not free text.
 */
#include "content/templates/HostileProjectile.h"
#include "content/templates/SpecialActionTemplates.h"

#include <cmath>
#include <string>

#include "content/templates/ChargeWarningArrows.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/LayerMask.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/FreezingBulletHandler.h"
#include "game/combat/LinearMovementHandler.h"
#include "game/core/PoolIds.h"
#include "game/enemies/ChargeAIAction.h"
#include "game/enemies/ChargeIndicatorArrows.h"
#include "game/enemies/ToxicAuraHandler.h"
#include "game/enemies/ToxicAuraSpawner.h"
#include "game/enemies/ToxicZombieSpitAIAction.h"
#include "game/enemies/WhirlwindAIAction.h"
#include "game/enemies/WhirlwindAndShootToTargetAIAction.h"
#include "game/enemies/WhirlwindToTargetAIAction.h"

namespace hm::content {

namespace {

// Creates a new material on each call, so recolouring one shape leaves the others alone. The
// transparent shader is what lets an alpha below 1 show.
std::shared_ptr<Material> seeThrough(Color c) {
    auto m = Material::create("Transparent/Diffuse");
    m->setColor(c);
    return m;
}

// Lets addShape build the object, then swaps in a see-through material and turns shadow casting
// off, since a thin haze or ground marking would otherwise throw a solid shadow. A shape without a
// renderer is returned as it is.
GameObject* flatShape(GameObject* parent, PrimitiveType type, Color c, Vector3 scale, Vector3 at, Quaternion rot,
                      const std::string& name) {
    GameObject* go = addShape(parent, type, c, scale, at, rot, name);
    if (auto* r = go->getComponent<MeshRenderer>()) {
        r->setSharedMaterial(seeThrough(c));
        r->shadowCastingMode = ShadowCastingMode::Off;
    }
    return go;
}

// The poison cloud: a green haze on the ground, a few heavy puffs and drifting motes. Its scale is
// what the cloud's damage radius follows (2.5 units at scale 1).
GameObject* toxicAura() {
    GameObject* root = GameObject::create("ToxicAura");
    const Color haze(0.55f, 0.92f, 0.22f, 0.32f);
    // A width of 5 gives a radius of 2.5, the damage reach at scale 1, so the visible edge and the
    // harmful edge agree. The small lift keeps the disc from flickering against the ground.
    flatShape(root, PrimitiveType::Cylinder, haze, {5.0f, 0.02f, 5.0f}, {0, 0.04f, 0}, Quaternion::identity(), "Haze");
    const struct {
        Vector3 at;
        float size;
    } puffs[] = {{{0.8f, 0.45f, 0.3f}, 1.2f}, {{-0.9f, 0.4f, -0.4f}, 1.1f}, {{0.1f, 0.55f, -1.1f}, 1.0f},
                 {{-0.3f, 0.5f, 1.0f}, 0.9f}, {{0, 0.7f, 0}, 1.4f}};
    // Puffs are flattened to 60% of their width: the 1.4 puff in the middle is 0.84 tall.
    for (const auto& p : puffs)
        flatShape(root, PrimitiveType::Sphere, Color(0.5f, 0.85f, 0.2f, 0.28f), {p.size, p.size * 0.6f, p.size}, p.at,
                  Quaternion::identity(), "Puff");
    addBurstParticles(root, "Motes", Color(0.65f, 1.0f, 0.3f, 0.7f), 0, 14.0f, true, 0.35f, 0.4f, -0.05f, true);
    auto* aura = root->addComponent<game::ToxicAuraHandler>();
    (void)aura;
    return root;
}

// The charger's warning row: five arrows lying on the ground, pointing at the hero.
GameObject* chargeArrows(GameObject* parent) {
    // The row is hidden twice, by its inactive root and by the inactive holder of each arrow. Both
    // have to be switched on before an arrow can show.
    GameObject* root = GameObject::create("ChargeWarning", parent->transform());
    root->transform()->setLocalPosition({0, 0.06f, 0});
    auto* arrows = root->addComponent<game::ChargeIndicatorArrows>();
    const auto sprite = SpriteAtlas::get("ObjectiveArrow");
    for (int i = 0; i < 5; ++i) {
        GameObject* holder = GameObject::create("Arrow" + std::to_string(i), root->transform());
        RectTransform* rect = RectTransform::create("Arrow", holder->transform());
        // 70 canvas units at a scale of 0.01 make an arrow 0.7 world units across.
        rect->setSizeDelta(Vector2(70, 70));
        rect->setLocalScale(Vector3(0.01f, 0.01f, 0.01f));
        rect->gameObject()->addComponent<Canvas>()->setRenderMode(RenderMode::WorldSpace);
        auto* image = rect->gameObject()->addComponent<Image>();
        image->setSprite(sprite);
        // The alpha starts at 0, so activating a holder still shows nothing until the alpha is
        // raised.
        image->setColor(Color(1.0f, 0.35f, 0.15f, 0.0f));
        image->raycastTarget = false;
        auto* arrow = holder->addComponent<game::ChargeIndicatorArrow>();
        arrow->Arrow = rect;
        holder->setActive(false);
        arrows->Arrows.emplace_back(arrow);
    }
    auto* shower = root->addComponent<ChargeWarningArrows>();
    shower->arrows = arrows;
    root->setActive(false);
    return root;
}

// The block of ice round a frozen hero.
GameObject* iceBlock() {
    GameObject* root = GameObject::create("FreezeIce");
    // Two units tall and centred at 1, the block stands with its base at the root's origin, which
    // belongs at the hero's feet.
    flatShape(root, PrimitiveType::Cube, Color(0.65f, 0.9f, 1.0f, 0.45f), {1.1f, 2.0f, 1.1f}, {0, 1.0f, 0},
              Quaternion::euler(0, 20, 0), "Block");
    flatShape(root, PrimitiveType::Cube, Color(0.85f, 0.97f, 1.0f, 0.5f), {0.5f, 0.7f, 0.5f}, {0.45f, 0.35f, 0.3f},
              Quaternion::euler(10, 45, 15), "Shard");
    return root;
}

// A frozen knife: pale blue, trailing frost; a hit on the hero freezes his controls.
GameObject* freezingBullet() {
    GameObject* root = GameObject::create("FreezingBullet");
    root->setTag("Bullet");
    addShape(root, PrimitiveType::Cube, colorFromHex("#BFEFFF"), {0.08f, 0.05f, 0.5f}, {}, Quaternion::identity(), "Blade");
    addShape(root, PrimitiveType::Sphere, colorFromHex("#7FD8FF"), {0.18f, 0.18f, 0.18f}, {0, 0, -0.2f},
             Quaternion::identity(), "Frost");
    addTrail(root, 0.3f, 0.25f, Color(0.7f, 0.95f, 1.0f));
    auto* bullet = makeHostileProjectile<game::FreezingBulletHandler>(root, 0.22f);
    // This path must stay the same as the one iceBlock() is registered under at the end of the
    // file.
    bullet->FreezeEffect = Resources::load<GameObject>("Effects/FreezeIce");
    return root;
}

} // namespace

// Here `scale` sizes the dust and sets the height of the stars; the lane, its head and the warning
// arrows are built to fixed numbers.
void addChargeMove(GameObject* root, float scale) {
    // The dash is the body's: kinematic until a dash, when it takes over from the agent.
    auto* body = root->addComponent<Rigidbody>();
    body->setUseGravity(false);
    body->setIsKinematic(true);
    // The frozen height keeps a dash level, and the frozen rotation stops a collision from tipping
    // the enemy over.
    body->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    body->setMass(80.0f);
    auto* charge = root->addComponent<game::ChargeAIAction>();
    // A red arrow on the ground along the coming dash.
    GameObject* marker = GameObject::create("ChargeDirection", root->transform());
    // Six long and centred at 3.4, the lane runs from 0.4 to 6.4 ahead of the enemy. The head
    // below is a square turned by 45 degrees at 6.6, so its corner forms the arrow's point.
    flatShape(marker, PrimitiveType::Cube, Color(1.0f, 0.2f, 0.1f, 0.45f), {0.7f, 0.02f, 6.0f}, {0, 0, 3.4f},
              Quaternion::identity(), "Lane");
    flatShape(marker, PrimitiveType::Cube, Color(1.0f, 0.3f, 0.1f, 0.6f), {1.1f, 0.02f, 1.1f}, {0, 0, 6.6f},
              Quaternion::euler(0, 45, 0), "Head");
    marker->setActive(false);
    charge->PreChargePartileToEnable = marker;
    // Dust kicked up behind the dash.
    charge->ChargePartileToEnable =
        addBurstParticles(root, "ChargeDust", Color(0.75f, 0.68f, 0.55f, 0.8f), 0, 40.0f, true, 0.5f * scale, 1.2f,
                          -0.1f, false)
            ->gameObject();
    // Stars circling over the head of a stunned charger.
    GameObject* stars = GameObject::create("StunStars", root->transform());
    stars->transform()->setLocalPosition({0, 2.2f * scale, 0});
    for (int i = 0; i < 3; ++i) {
        // 2.094 radians is 120 degrees, so the three stars stand evenly on a circle of radius
        // 0.35. Star 1 lands near x 0.30, z -0.17.
        const float a = static_cast<float>(i) * 2.094f;
        addShape(stars, PrimitiveType::Sphere, Color(1.0f, 0.9f, 0.2f, 1), {0.16f, 0.16f, 0.16f},
                 {0.35f * std::sin(a), 0, 0.35f * std::cos(a)}, Quaternion::identity(), "Star");
    }
    stars->setActive(false);
    charge->StunPartileToEnable = stars;
    charge->WarnPartileToEnable = chargeArrows(root);
}

void addToxicMoves(GameObject* root, Transform* mouth, float /*scale*/) {
    root->addComponent<game::ToxicAuraSpawner>();
    auto* spit = root->addComponent<game::ToxicZombieSpitAIAction>();
    spit->bulletId = game::PoolIds::POOLED_TOXIC_BULLET;
    // The spit leaves from this transform, held by pointer, so `mouth` should be part of the same
    // enemy and live as long as it does.
    spit->splitTransform = mouth;
}

// A `kind` other than 0 or 1 ends up as the shooting tornado, and `projectile` is read in that
// case alone.
void addWhirlwindMove(GameObject* root, int kind, int projectile, float scale) {
    auto* body = root->addComponent<Rigidbody>();
    body->setUseGravity(false);
    body->setIsKinematic(true);
    body->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // The funnel of dust and debris round a spinning enemy.
    GameObject* tornado = GameObject::create("Tornado", root->transform());
    flatShape(tornado, PrimitiveType::Cylinder, Color(0.85f, 0.85f, 0.8f, 0.22f), {1.8f * scale, 0.9f * scale, 1.8f * scale},
              {0, 0.9f * scale, 0}, Quaternion::identity(), "Funnel");
    addBurstParticles(tornado, "Debris", Color(0.8f, 0.78f, 0.7f, 0.8f), 0, 50.0f, true, 0.3f, 2.5f, -0.4f, true);
    tornado->setActive(false);
    if (kind == 0) {
        auto* spin = root->addComponent<game::WhirlwindAIAction>();
        spin->RotationVFX = tornado;
        spin->WhirlwindMinimumAttackRange = 1.5f;
        spin->WhirlwindAttackRange = 7.0f;
        spin->WhirlwindTime = 3.0f;
        spin->WhirlwindSpeed = 6.0f;
        spin->WhirlwindSpeedAccelleration = 6.0f;
        spin->WhirlwindFreq = 8.0f;
        spin->WhirlwindAmplitude = 0.6f;
        spin->WhirlwindDamage = 14.0f;
        spin->WhirlwindCooldownTime = 5.0f;
        spin->WhirlRetargetTime = 0.6f;
        // The spinning reach: the trigger the contact damage comes through.
        auto* reach = root->addComponent<SphereCollider>();
        // A trigger reports contact without pushing. With the radius equal to the centre height,
        // it reaches from the ground to 1.8 * scale and has the funnel's width.
        reach->setIsTrigger(true);
        reach->setRadius(0.9f * scale);
        reach->setCenter({0, 0.9f * scale, 0});
        return;
    }
    // The shooting action derives from the steered one, so one base pointer lets both share the
    // tuning below.
    game::WhirlwindToTargetAIAction* spin = nullptr;
    if (kind == 1) {
        spin = root->addComponent<game::WhirlwindToTargetAIAction>();
    } else {
        auto* shooter = root->addComponent<game::WhirlwindAndShootToTargetAIAction>();
        // The cast isn't checked, so the caller must pass a real PoolIds value.
        shooter->projectileId = static_cast<game::PoolIds>(projectile);
        shooter->shootFrequency = 0.8f;
        spin = shooter;
    }
    spin->tornadoParticles = tornado;
    spin->cooldownDuration = 4.0f;
    spin->whirlwindDuration = 3.0f;
    spin->whirlwindSpeed = 4.5f;
    spin->angularVelocity = 40.0f;
}

// Call this before loading any of these three paths.
void registerSpecialActionTemplates() {
    Resources::registerTemplate("Pooled/ToxicAura", [] { return toxicAura(); });
    Resources::registerTemplate("Effects/FreezeIce", [] { return iceBlock(); });
    Resources::registerTemplate("Pooled/FreezingBullet", [] { return freezingBullet(); });
}

} // namespace hm::content
