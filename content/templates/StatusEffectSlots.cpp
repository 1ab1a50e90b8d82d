/*
 * Gives an actor its status effect slots and supplies the small models they show, built in code
 * from spheres and cubes. Slots and models meet only through path strings: addStatusEffectSlots
 * writes a path into each slot, and registerStatusEffectVisuals ties the same path to the function
 * that builds the model. The models are made at a fixed size, and the slot's scale and offset fit
 * them to the actor's height.
 */
#include "content/templates/StatusEffectSlots.h"

#include <cmath>

#include "content/templates/ProceduralShapes.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/StatusEffectHandler.h"

namespace hm::content {

namespace {

using game::StatusEffectIds;

// Each path is used twice, in a slot and in a registration, so both must go through the constant
// to stay in step.
constexpr const char* kBurning = "Effects/Status/Burning";
constexpr const char* kPoisoned = "Effects/Status/Poisoned";
constexpr const char* kStunned = "Effects/Status/Stunned";
constexpr const char* kStaggered = "Effects/Status/Staggered";
constexpr const char* kFrozen = "Effects/Status/Frozen";

// Makes a new material on each call, so tinting one shape's material leaves the others alone.
std::shared_ptr<Material> translucent(Color c) {
    auto m = Material::create("Transparent/Diffuse");
    m->setColor(c);
    return m;
}

// Reaches only the renderers already under root, so the builders call it after their last shape is
// added.
void noShadows(GameObject* root) {
    for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>(true)) r->shadowCastingMode = ShadowCastingMode::Off;
}

// The visuals are turned to face up when placed (their local z becomes the actor's up), so each is
// built round its z axis.
GameObject* flames() {
    GameObject* root = GameObject::create("Burning");
    const struct {
        Vector3 at;
        float size;
        const char* color;
    } tongues[] = {{{0, 0, 0.3f}, 0.55f, "#FF5A1A"}, {{0.22f, 0.1f, 0.55f}, 0.35f, "#FFB21A"},
                   {{-0.2f, -0.12f, 0.7f}, 0.3f, "#FFD23B"}, {{0.05f, 0.2f, 0.95f}, 0.22f, "#FFE98A"}};
    // The tongues shrink as they climb z, which gives the flame its taper. Each is stretched 1.6
    // times along z: the lowest is 0.55 wide and 0.88 long.
    for (const auto& t : tongues)
        addShape(root, PrimitiveType::Sphere, colorFromHex(t.color), Vector3(t.size, t.size, t.size * 1.6f), t.at,
                 Quaternion::identity(), "Flame");
    noShadows(root);
    return root;
}

GameObject* poisonCloud() {
    GameObject* root = GameObject::create("Poisoned");
    for (int i = 0; i < 5; ++i) {
        // 1.2566 is a fifth of a full turn in radians, so five puffs close the ring evenly.
        // Changing the count means changing this step too.
        const float a = static_cast<float>(i) * 1.2566f;
        GameObject* puff = addShape(root, PrimitiveType::Sphere, Color(0.45f, 0.9f, 0.2f, 0.45f), {0.45f, 0.45f, 0.45f},
                                    {0.35f * std::sin(a), 0.35f * std::cos(a), 0.25f + 0.12f * (i % 2)},
                                    Quaternion::identity(), "Puff");
        if (auto* r = puff->getComponent<MeshRenderer>()) r->setSharedMaterial(translucent(Color(0.45f, 0.9f, 0.2f, 0.45f)));
    }
    noShadows(root);
    return root;
}

// The ring lies flat at z = 0; its height above the head comes from the slot's offset.
GameObject* stars() {
    GameObject* root = GameObject::create("Stunned");
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 1.2566f;
        addShape(root, PrimitiveType::Sphere, colorFromHex("#FFE14A"), {0.14f, 0.14f, 0.14f},
                 {0.4f * std::sin(a), 0.4f * std::cos(a), 0}, Quaternion::identity(), "Star");
    }
    noShadows(root);
    return root;
}

GameObject* jolt() {
    GameObject* root = GameObject::create("Staggered");
    // The side's sign sets both position and tilt, so the two sparks mirror each other: x = -0.45
    // with -25 degrees, x = 0.45 with 25.
    for (float side : {-1.0f, 1.0f})
        addShape(root, PrimitiveType::Cube, colorFromHex("#FFFFFF"), {0.05f, 0.05f, 0.35f}, {side * 0.45f, 0, 0},
                 Quaternion::euler(0, side * 25.0f, 0), "Spark");
    noShadows(root);
    return root;
}

GameObject* iceBlock() {
    GameObject* root = GameObject::create("Frozen");
    // Built along y, unlike the others. Raising the centre by half the cube's height puts its base
    // at y = 0, so scaling it leaves the base on the ground.
    GameObject* block = addShape(root, PrimitiveType::Cube, Color(0.7f, 0.9f, 1.0f, 0.5f), {1, 1, 1}, {0, 0.5f, 0},
                                 Quaternion::identity(), "Ice");
    if (auto* r = block->getComponent<MeshRenderer>()) r->setSharedMaterial(translucent(Color(0.7f, 0.9f, 1.0f, 0.5f)));
    noShadows(root);
    return root;
}

game::StatusEffect slot(StatusEffectIds id, const char* visual, game::DamageType type, float resistance, Vector3 offset,
                        Vector3 scale) {
    game::StatusEffect s;
    s.id = id;
    s.effectPrefab.setPath(visual);
    s.damageType = type;
    s.resistance = resistance;
    s.offset = offset;
    s.scale = scale;
    return s;
}

} // namespace

void addStatusEffectSlots(GameObject* root, float h, const StatusResistances& r) {
    auto* effects = root->addComponent<game::StatusEffectHandler>();
    // A height of 1.9 gives scale 1, and 3.8 gives 2. A zero height would flatten the visuals to
    // nothing.
    const float w = h / 1.9f;
    // Offsets are shares of the height, measured up from the actor's origin, except that the stars
    // keep a fixed 0.25 gap above h: at h = 1.9 they sit at 2.15.
    effects->effects = {
        slot(StatusEffectIds::STATUS_BURNING, kBurning, game::DamageType::TYPE_FIRE, r.burning, {0, h * 0.35f, 0},
             {w, w, w}),
        slot(StatusEffectIds::STATUS_STUNNED, kStunned, game::DamageType::TYPE_DEFAULT, r.stunned, {0, h + 0.25f, 0},
             {w, w, w}),
        slot(StatusEffectIds::STATUS_POISONED, kPoisoned, game::DamageType::TYPE_POISON, r.poisoned, {0, h * 0.5f, 0},
             {w, w, w}),
        slot(StatusEffectIds::STATUS_STAGGERED, kStaggered, game::DamageType::TYPE_DEFAULT, r.staggered,
             {0, h * 0.8f, 0}, {w, w, w}),
        // The ice block is not turned: it stands on the ground around the body.
        slot(StatusEffectIds::STATUS_FROZEN, kFrozen, game::DamageType::TYPE_DEFAULT, r.frozen, {0, 0, 0},
             {w * 1.1f, h * 1.05f, w * 1.1f}),
    };
}

void registerStatusEffectVisuals() {
    Resources::registerTemplate(kBurning, [] { return flames(); });
    Resources::registerTemplate(kPoisoned, [] { return poisonCloud(); });
    Resources::registerTemplate(kStunned, [] { return stars(); });
    Resources::registerTemplate(kStaggered, [] { return jolt(); });
    Resources::registerTemplate(kFrozen, [] { return iceBlock(); });
}

} // namespace hm::content
