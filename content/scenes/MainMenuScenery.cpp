/*
 * Builds the street scene shown behind the main menu out of primitive shapes, lights and looping
 * clips, and the home panel's offer tile. Small helpers each make one prop under a parent;
 * buildBlock places them and gives the hero his waypoints, and buildMainMenuScenery sets the light
 * and camera before calling it. The camera comes first because the signs need it, and its picture
 * goes to a RawImage on the canvas. The offer tile films a separate model in the staging area and
 * wires the drag rotation once that model has loaded. Positions are written by hand against shared
 * ground heights, so moving a surface means moving what stands on it.
 */
#include "content/scenes/MainMenuScenery.h"

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/SceneUi.h"
#include "content/templates/BuildingTemplates.h"
#include "content/templates/ProceduralShapes.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/previews/ObjectInputRotator.h"
#include "game/menus/previews/RenderedToTextureObjectHandler.h"
#include "game/menus/previews/RuntimeRenderTexture.h"
#include "game/menus/scenery/AdjustingMenuEffectsToPerformance.h"
#include "game/menus/scenery/BackgroundScaleToScreen.h"
#include "game/menus/scenery/Billboarder.h"
#include "game/menus/scenery/Map3DEffectsHandler.h"
#include "game/menus/scenery/UI3DAnimationHelper.h"
#include "game/progression/campaign/CityMapTileEffect.h"
#include "engine/ui/Button.h"
#include "game/devtools/ConsoleCommandManager.h"

namespace hm::content {

namespace {

// Where the offer models are staged: far below the block, out of the scenery camera's sight.
const Vector3 kStagingArea{0, -500, 0};

// The dusk palette of the block (the city's own colours, in the evening light).
const Color kAsphalt = colorFromHex("#2E3036");
const Color kSidewalk = colorFromHex("#8A8478");
const Color kCurb = colorFromHex("#A9A397");
const Color kPaint = colorFromHex("#D9D4C4");
const Color kSuit = colorFromHex("#2F5D8A");
const Color kAccent = colorFromHex("#F08A24");
const Color kSkin = colorFromHex("#E0B08A");
const Color kBoots = colorFromHex("#2B2B2B");
const Color kVisor = colorFromHex("#F2C94C");
const Color kGunMetal = colorFromHex("#3A3A3F");
const Color kStone = colorFromHex("#6A655F");
// Used twice per street lamp, for the additive bulb and for the point light beneath it, so that
// the two keep the same hue.
const Color kLampGlow = colorFromHex("#FFD38A");

// Asks for a material on each call, so every effect shape can have its own tint. Alpha is halved
// along with the colour: the outer flame's 0.9 goes in as 0.45.
std::shared_ptr<Material> additive(Color c) {
    auto m = Material::create("Particles/Additive");
    // The additive shader doubles its tint: half the colour gives the colour.
    m->setColor("_TintColor", Color(c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a * 0.5f));
    return m;
}

// For things that darken or veil what is behind them, where an additive material could only
// brighten it. The tint is halved here too, so the hero's ground spot with alpha 0.45 is stored as
// 0.225.
std::shared_ptr<Material> translucent(Color c) {
    auto m = Material::create("Particles/Alpha Blended");
    m->setColor("_TintColor", Color(c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a * 0.5f));
    return m;
}

// Makes a plain white shape, then replaces its material with the given one. Shadows are turned off
// because glows, smoke and painted shadow spots would otherwise throw solid shadows of their own.
GameObject* effectShape(GameObject* parent, PrimitiveType type, std::shared_ptr<Material> material, Vector3 scale,
                        Vector3 position, const std::string& name) {
    GameObject* go = addShape(parent, type, Color::white(), scale, position, Quaternion::identity(), name);
    if (auto* r = go->getComponent<MeshRenderer>()) {
        r->setSharedMaterial(std::move(material));
        r->shadowCastingMode = ShadowCastingMode::Off;
    }
    return go;
}

// A looping clip from (path, property, keys) rows.
struct Channel {
    // Path from the object that holds the Animation down to the animated child, such as
    // "Model/LegL". An empty path means that object itself.
    std::string path;
    AnimatedProperty property;
    // Pairs of time in seconds and value. The first and last values are the same in each clip of
    // this file, so the loop has no visible jump.
    std::vector<Keyframe> keys;
};
// Turns each row into one curve of the clip. The callers pass a length equal to the time of their
// last keys; a longer one would hold the pose at the end of each round, a shorter one would cut
// the motion off.
std::shared_ptr<AnimationClip> loopClip(const std::string& name, float length, const std::vector<Channel>& channels) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->setLength(length);
    clip->wrapMode = WrapMode::Loop;
    for (const Channel& c : channels) clip->setCurve(c.path, c.property, AnimationCurve(c.keys));
    return clip;
}

// ---- the hero ----

GameObject* limb(GameObject* parent, const std::string& name, Vector3 joint, Vector3 scale, Color color) {
    // The pivot sits at the joint and carries the plain name the clips refer to, while the capsule
    // hangs below it, so turning the pivot swings the limb from the hip or shoulder. A leg has its
    // joint at 0.8 and a y scale of 0.4, which puts the centre of its capsule at 0.4, halfway to
    // the ground.
    GameObject* pivot = GameObject::create(name, parent->transform());
    pivot->transform()->setLocalPosition(joint);
    addShape(pivot, PrimitiveType::Capsule, color, scale, {0, -scale.y, 0}, Quaternion::identity(), name + "Shape");
    return pivot;
}

// The hero as the missions show him (blue suit, orange accents, visor, rifle), with a walk and an
// idle of his own so he strolls the block between missions. The root is what walks; its model
// bobs and swings below it.
GameObject* buildHero(Transform* parent) {
    // The object names given here are the paths used by the clips below. Renaming or reparenting a
    // limb without changing the clips leaves its channel with nothing to move.
    GameObject* hero = GameObject::create("MenuHero", parent);
    // The clips move Model and its children while the root is left to the walker, so the bob and
    // the walk don't write to the same transform. The ground spot hangs from the root and
    // therefore stays flat while the body bobs.
    GameObject* model = GameObject::create("Model", hero->transform());
    addShape(model, PrimitiveType::Capsule, kSuit, {0.55f, 0.4f, 0.4f}, {0, 1.15f, 0}, Quaternion::identity(), "Body");
    addShape(model, PrimitiveType::Cube, kAccent, {0.5f, 0.08f, 0.42f}, {0, 0.95f, 0}, Quaternion::identity(), "Belt");
    addShape(model, PrimitiveType::Cube, kAccent, {0.36f, 0.3f, 0.14f}, {0, 1.22f, -0.22f}, Quaternion::identity(),
             "Pack");
    GameObject* head = addShape(model, PrimitiveType::Sphere, kSkin, {0.4f, 0.4f, 0.4f}, {0, 1.65f, 0},
                                Quaternion::identity(), "Head");
    // As a child of the head the visor turns with it and inherits its 0.4 scale: a width of 0.8
    // here becomes 0.32 in the scene.
    addShape(head, PrimitiveType::Cube, kVisor, {0.8f, 0.25f, 0.3f}, {0, 0.1f, 0.4f}, Quaternion::identity(), "Visor");
    limb(model, "LegL", {-0.14f, 0.8f, 0}, {0.2f, 0.4f, 0.2f}, kBoots);
    limb(model, "LegR", {0.14f, 0.8f, 0}, {0.2f, 0.4f, 0.2f}, kBoots);
    limb(model, "ArmL", {-0.36f, 1.4f, 0}, {0.15f, 0.3f, 0.15f}, kSuit);
    // Kept in a variable because the rifle hangs from this arm. The pivot is unscaled, so the
    // rifle's size below is its real size, and it follows the arm's swing.
    GameObject* armR = limb(model, "ArmR", {0.36f, 1.4f, 0}, {0.15f, 0.3f, 0.15f}, kSuit);
    // The rifle held low across the body.
    GameObject* gun = addShape(armR, PrimitiveType::Cube, kGunMetal, {0.1f, 0.14f, 0.75f}, {-0.05f, -0.5f, 0.3f},
                               Quaternion::identity(), "Rifle");
    // Sizes are fractions of the rifle's own scale: 1.1 of its 0.1 width gives 0.11, and the y
    // offset of 0.5 puts the centre on its upper face, 0.07 above the middle.
    addShape(gun, PrimitiveType::Cube, kAccent, {1.1f, 0.5f, 0.12f}, {0, 0.5f, -0.1f}, Quaternion::identity(), "Sight");
    // A soft dark spot under his feet keeps him on the ground.
    effectShape(hero, PrimitiveType::Cylinder, translucent(Color(0, 0, 0, 0.45f)), {0.9f, 0.005f, 0.9f},
                {0, 0.02f, 0}, "BlobShadow");

    auto* animation = hero->addComponent<Animation>();
    // Length of one full stride in seconds. The legs swing against each other and meet twice per
    // stride, so the body rises twice, at 0.175 and 0.525 seconds.
    const float step = 0.7f;
    // The right arm and the head have constant keys on purpose. The idle clip turns the head up to
    // 25 degrees, and without a head channel here nothing in the walk would bring it back to the
    // front.
    animation->addClip(loopClip("walk", step,
                                {
                                    {"Model/LegL", AnimatedProperty::LocalEulerAnglesX, {{0, 28}, {step / 2, -28}, {step, 28}}},
                                    {"Model/LegR", AnimatedProperty::LocalEulerAnglesX, {{0, -28}, {step / 2, 28}, {step, -28}}},
                                    {"Model/ArmL", AnimatedProperty::LocalEulerAnglesX, {{0, -20}, {step / 2, 20}, {step, -20}}},
                                    {"Model/ArmR", AnimatedProperty::LocalEulerAnglesX, {{0, -35}, {step, -35}}},
                                    {"Model/Head", AnimatedProperty::LocalEulerAnglesY, {{0, 0}, {step, 0}}},
                                    {"Model", AnimatedProperty::LocalPositionY,
                                     {{0, 0}, {step / 4, 0.05f}, {step / 2, 0}, {step * 3 / 4, 0.05f}, {step, 0}}},
                                }));
    // The legs are keyed at zero for the same reason as the head in the walk: a stop in mid-stride
    // could otherwise leave them spread.
    animation->addClip(loopClip("idle", 2.4f,
                                {
                                    {"Model/LegL", AnimatedProperty::LocalEulerAnglesX, {{0, 0}, {2.4f, 0}}},
                                    {"Model/LegR", AnimatedProperty::LocalEulerAnglesX, {{0, 0}, {2.4f, 0}}},
                                    {"Model/ArmL", AnimatedProperty::LocalEulerAnglesX, {{0, -4}, {1.2f, 4}, {2.4f, -4}}},
                                    {"Model/ArmR", AnimatedProperty::LocalEulerAnglesX, {{0, -40}, {1.2f, -34}, {2.4f, -40}}},
                                    {"Model/Head", AnimatedProperty::LocalEulerAnglesY,
                                     {{0, 0}, {0.8f, 25}, {1.8f, -20}, {2.4f, 0}}},
                                    {"Model", AnimatedProperty::LocalPositionY, {{0, 0}, {1.2f, 0.03f}, {2.4f, 0}}},
                                }));
    // The clip he starts with. buildBlock gives the walker "walk" and "idle" as strings, so a
    // renamed clip has to be changed there too.
    animation->setClip("walk");
    return hero;
}

// ---- the block ----

GameObject* slab(GameObject* parent, const std::string& name, Color color, Vector3 scale, Vector3 position) {
    // Flat ground pieces, placed by their centre: the street is 0.1 thick at y -0.05, so its top
    // lies at 0. They cast no shadow, as there is nothing below them to receive one.
    GameObject* go = addShape(parent, PrimitiveType::Cube, color, scale, position, Quaternion::identity(), name);
    if (auto* r = go->getComponent<MeshRenderer>()) r->shadowCastingMode = ShadowCastingMode::Off;
    return go;
}

// The foot is the point on the ground, and the parts are placed relative to it. Bulb, light pool
// and point light share the x offset of -0.8, the outer end of the arm, and have to move together.
void streetLamp(GameObject* block, const std::string& name, Vector3 foot) {
    GameObject* lamp = GameObject::create(name, block->transform());
    // This sets a world position, while the parts below take local ones. The two agree with the
    // layout numbers in buildBlock because the block itself is left where it was created.
    lamp->transform()->setPosition(foot);
    addShape(lamp, PrimitiveType::Cylinder, kGunMetal, {0.14f, 1.8f, 0.14f}, {0, 1.8f, 0}, Quaternion::identity(), "Pole");
    addShape(lamp, PrimitiveType::Cube, kGunMetal, {0.9f, 0.1f, 0.14f}, {-0.4f, 3.55f, 0}, Quaternion::identity(), "Arm");
    effectShape(lamp, PrimitiveType::Sphere, additive(kLampGlow), {0.4f, 0.3f, 0.4f}, {-0.8f, 3.4f, 0}, "Bulb");
    // A faint disc that paints the glow on the ground. With the foot at 0.25 its centre is at
    // 0.31, just above the curb's top at 0.30, which it overlaps; any lower and the curb would cut
    // into it.
    effectShape(lamp, PrimitiveType::Cylinder, additive(Color(0.3f, 0.22f, 0.12f, 1)), {3.0f, 0.01f, 3.0f},
                {-0.8f, 0.06f, 0}, "LightPool");
    ui::pointLight(lamp->transform(), "Light", {-0.8f, 3.2f, 0}, kLampGlow, 9, 1.4f);
}

// Everything is measured up from the foot: the planter is 0.4 high with its centre at 0.2, so it
// rests on the ground. The second, smaller crown is set off to one side to break the round
// outline.
void tree(GameObject* block, Vector3 foot) {
    GameObject* t = GameObject::create("Tree", block->transform());
    t->transform()->setPosition(foot);
    addShape(t, PrimitiveType::Cube, colorFromHex("#6A655F"), {1.2f, 0.4f, 1.2f}, {0, 0.2f, 0}, Quaternion::identity(),
             "Planter");
    addShape(t, PrimitiveType::Cylinder, colorFromHex("#5A3F33"), {0.2f, 0.8f, 0.2f}, {0, 1.1f, 0},
             Quaternion::identity(), "Trunk");
    addShape(t, PrimitiveType::Sphere, colorFromHex("#4D7C44"), {1.5f, 1.3f, 1.5f}, {0, 2.3f, 0}, Quaternion::identity(),
             "Crown");
    addShape(t, PrimitiveType::Sphere, colorFromHex("#57874C"), {1.0f, 0.9f, 1.0f}, {0.4f, 2.9f, 0.2f},
             Quaternion::identity(), "Crown2");
}

// The centre is the point on the road under the middle of the car, so its y is the road's height.
// The body is long along z, and a yaw of 90 or -90 lays it along the street facing one way or the
// other.
void car(GameObject* block, Vector3 centre, float yaw, Color body) {
    GameObject* c = GameObject::create("Car", block->transform());
    c->transform()->setPosition(centre);
    c->transform()->setRotation(Quaternion::euler(0, yaw, 0));
    addShape(c, PrimitiveType::Cube, body, {1.7f, 0.6f, 3.8f}, {0, 0.55f, 0}, Quaternion::identity(), "Body");
    addShape(c, PrimitiveType::Cube, colorFromHex("#4E7EA2"), {1.5f, 0.5f, 1.9f}, {0, 1.1f, -0.2f},
             Quaternion::identity(), "Cabin");
    // Four wheels from the two signs of x and z. A cylinder stands upright by default, so it is
    // turned 90 degrees about z to put its axle across the car; the centre height of 0.3 is half
    // the 0.6 diameter, which makes it touch the road.
    for (float x : {-0.8f, 0.8f})
        for (float z : {-1.2f, 1.2f})
            addShape(c, PrimitiveType::Cylinder, kBoots, {0.6f, 0.12f, 0.6f}, {x, 0.3f, z}, Quaternion::euler(0, 0, 90),
                     "Wheel");
    // The front face of the body is at z 1.9, half of 3.8. At 1.91 the thin lamp reaches out of it
    // instead of being hidden inside.
    effectShape(c, PrimitiveType::Cube, additive(Color(1, 0.9f, 0.6f, 1)), {0.3f, 0.15f, 0.05f}, {-0.55f, 0.6f, 1.91f},
                "HeadlightL");
    effectShape(c, PrimitiveType::Cube, additive(Color(1, 0.9f, 0.6f, 1)), {0.3f, 0.15f, 0.05f}, {0.55f, 0.6f, 1.91f},
                "HeadlightR");
}

// A tongue of flame: additive cones flickering in height.
GameObject* flame(GameObject* parent, const std::string& name, Vector3 position, float size) {
    // Size scales the two nested shapes, not the parent, whose scale stays at 1. The clip can
    // therefore use the same stretch factors for a flame of any size, and since the parent's
    // origin lies near the bottom, the flame grows mostly upwards.
    GameObject* f = GameObject::create(name, parent->transform());
    f->transform()->setLocalPosition(position);
    effectShape(f, PrimitiveType::Sphere, additive(Color(1, 0.45f, 0.1f, 0.9f)), {size, size * 1.6f, size},
                {0, size * 0.6f, 0}, "Outer");
    effectShape(f, PrimitiveType::Sphere, additive(Color(1, 0.85f, 0.35f, 1)), {size * 0.55f, size, size * 0.55f},
                {0, size * 0.45f, 0}, "Core");
    auto* animation = f->addComponent<Animation>();
    // The period grows with size, so neighbouring flames fall out of step: sizes 0.9, 0.6 and 0.7
    // take 0.54, 0.51 and 0.52 seconds.
    const float t = 0.45f + size * 0.1f;
    animation->addClip(loopClip("flicker", t,
                                {
                                    {"", AnimatedProperty::LocalScaleY, {{0, 1}, {t * 0.3f, 1.25f}, {t * 0.6f, 0.85f}, {t, 1}}},
                                    {"", AnimatedProperty::LocalScaleX, {{0, 1}, {t * 0.5f, 0.9f}, {t, 1}}},
                                }));
    animation->setClip("flicker");
    return f;
}

// A column of smoke puffs rising and thinning out.
GameObject* smoke(GameObject* parent, const std::string& name, Vector3 position, int puffs) {
    // Each further puff is higher, wider and fainter: three puffs have alphas of 0.55, 0.47 and
    // 0.39. The alpha would drop below zero at the eighth puff, so keep the count at seven or
    // fewer.
    GameObject* s = GameObject::create(name, parent->transform());
    s->transform()->setLocalPosition(position);
    for (int i = 0; i < puffs; ++i) {
        const float k = static_cast<float>(i);
        GameObject* puff = effectShape(s, PrimitiveType::Sphere, translucent(Color(0.25f, 0.24f, 0.26f, 0.55f - 0.08f * k)),
                                       Vector3::one() * (1.0f + 0.45f * k), {0.3f * k, 1.2f + 1.3f * k, 0.2f * k},
                                       "Puff" + std::to_string(i));
        auto* animation = puff->addComponent<Animation>();
        // The clip writes an absolute height, not an offset, so this has to repeat the y used for
        // the puff's position above. If they differ, the puff jumps as soon as the clip plays.
        const float y = 1.2f + 1.3f * k;
        // Each puff rises half a unit and sinks back. The loops last 3.0, 3.4 and 3.8 seconds for
        // the first three, so the column does not move as one piece.
        animation->addClip(loopClip("drift", 3.0f + k * 0.4f,
                                    {
                                        {"", AnimatedProperty::LocalPositionY, {{0, y}, {1.6f + 0.2f * k, y + 0.5f}, {3.0f + k * 0.4f, y}}},
                                    }));
        animation->setClip("drift");
    }
    return s;
}

// A ruin of the last night's fighting: the tile's flame and smoke come on through its effects
// handler, as the city map shows burning tiles; the extra fire and the tall smoke come on only
// above the lowest quality.
void burningRuin(GameObject* block, Vector3 centre) {
    GameObject* ruin = GameObject::create("BurningRuin", block->transform());
    ruin->transform()->setPosition(centre);
    addShape(ruin, PrimitiveType::Cube, kStone, {3.2f, 1.4f, 2.6f}, {0, 0.7f, 0}, Quaternion::identity(), "Base");
    addShape(ruin, PrimitiveType::Cube, colorFromHex("#736D66"), {1.2f, 2.6f, 0.5f}, {-1.0f, 2.4f, 0.9f},
             Quaternion::euler(0, 0, 8), "BrokenWall");
    addShape(ruin, PrimitiveType::Cube, colorFromHex("#625D57"), {1.6f, 0.5f, 1.2f}, {1.2f, 1.6f, -0.4f},
             Quaternion::euler(12, 20, -18), "Rubble");
    addShape(ruin, PrimitiveType::Cube, colorFromHex("#1E1F23"), {2.6f, 0.05f, 2.0f}, {0, 1.42f, 0},
             Quaternion::identity(), "Scorch");

    auto* effects = ruin->addComponent<game::Map3DEffectsHandler>();
    // The flames share one group and the smoke another, and the handler's list holds the groups,
    // not single flames. The group names are the same words as the MapEffect values passed to
    // Show, so look at how the handler uses them before renaming either.
    GameObject* fire = GameObject::create("FLAME", ruin->transform());
    flame(fire, "Flame", {0.2f, 1.4f, 0.1f}, 0.9f);
    flame(fire, "Flame2", {-0.7f, 1.4f, -0.3f}, 0.6f);
    ui::pointLight(fire->transform(), "FireLight", {0, 2.4f, 0}, Color(1, 0.55f, 0.2f, 1), 8, 1.6f);
    GameObject* fumes = GameObject::create("SMOKE", ruin->transform());
    smoke(fumes, "Smoke", {0, 1.6f, 0}, 3);
    // Both groups are off before they are listed, so nothing burns until the handler turns it on.
    for (GameObject* effect : {fire, fumes}) {
        effect->setActive(false);
        effects->mapEffects.emplace_back(effect);
    }

    auto* costly = ruin->addComponent<game::AdjustingMenuEffectsToPerformance>();
    // The costly effects are children of the same two groups, so they are visible only when their
    // group is on and they are switched on themselves.
    GameObject* bigFire = flame(fire, "Flame3", {1.1f, 2.0f, -0.3f}, 0.7f);
    // Continues the lower column: its puffs are centred at 2.8, 4.1 and 5.4 above the ruin's foot,
    // and these at 6.1, 7.4 and 8.7.
    GameObject* tallSmoke = smoke(fumes, "TallSmoke", {0.6f, 4.9f, 0.3f}, 3);
    for (GameObject* effect : {bigFire, tallSmoke}) {
        effect->setActive(false);
        costly->EffectsOnlyForHighPerformance.emplace_back(effect);
    }

    // The tile's record, as the city map hands it over when it makes the tile.
    game::CityMapTileEffect burning, smouldering;
    burning.effect = game::MapEffect::FLAME;
    smouldering.effect = game::MapEffect::SMOKE;
    // Comes last, when mapEffects has been filled. The two records are locals, so the pointers
    // hold only until this function returns.
    effects->Show({&burning, &smouldering});
}

// A sign over the street that always faces the camera.
void sign(GameObject* block, const std::string& name, const std::string& sprite, Color tint, Vector3 position,
          float size) {
    GameObject* go = GameObject::create(name, block->transform());
    go->transform()->setPosition(position);
    go->transform()->setLocalScale(Vector3::one() * size);
    auto* renderer = go->addComponent<SpriteRenderer>();
    renderer->setSprite(SpriteAtlas::get(sprite));
    renderer->setColor(tint);
    // No camera is set here. buildBlock finds the signs by name afterwards and hands each its
    // camera.
    go->addComponent<game::Billboarder>();
}

// An empty object of which only the position counts. The index goes into the name alone; the route
// follows the order of the walker's targetList.
GameObject* waypoint(GameObject* block, int index, Vector3 position) {
    GameObject* w = GameObject::create("Waypoint" + std::to_string(index), block->transform());
    w->transform()->setPosition(position);
    return w;
}

// Depth runs along z: street around -8, curb at -1.2, sidewalk to 4.8, then yard and houses, seen
// from the camera at -17. The road's top is at 0 and the sidewalk's at 0.245, which is why cars
// stand at y 0 and lamps, trees and the hero at 0.25.
void buildBlock(GameObject* block, Camera* camera) {
    // The street in front, the sidewalk the hero walks, the houses behind.
    slab(block, "Street", kAsphalt, {60, 0.1f, 14}, {0, -0.05f, -8});
    // Eleven dashes from x -25 to 25. Each is 0.02 thick and centred at 0.01, so it lies on the
    // road instead of sharing its surface, which would flicker.
    for (int i = -5; i <= 5; ++i)
        slab(block, "LaneMark", kPaint, {2.2f, 0.02f, 0.25f}, {static_cast<float>(i) * 5.0f, 0.01f, -8});
    slab(block, "Curb", kCurb, {60, 0.3f, 0.4f}, {0, 0.15f, -1.2f});
    slab(block, "Sidewalk", kSidewalk, {60, 0.25f, 6}, {0, 0.12f, 1.8f});
    slab(block, "Yard", colorFromHex("#456F3D"), {60, 0.1f, 20}, {0, 0.02f, 14});

    const int layer = 0;
    const Color roof = colorFromHex("#6D5955");
    buildApartmentBlock(block->transform(), {-15, 0.25f, 10}, {7, 9, 6}, colorFromHex("#C9A98B"), roof, layer);
    buildApartmentBlock(block->transform(), {-1.5f, 0.25f, 10.5f}, {6, 10, 6}, colorFromHex("#A6B6C8"),
                        colorFromHex("#5C6A6F"), layer);
    buildApartmentBlock(block->transform(), {5.5f, 0.25f, 10}, {6, 7, 6}, colorFromHex("#B4C2A1"),
                        colorFromHex("#795F4F"), layer);
    buildApartmentBlock(block->transform(), {13, 0.25f, 10.5f}, {7, 9, 6}, colorFromHex("#C79B93"),
                        colorFromHex("#5E5A66"), layer);
    // Fills the gap in the row between the houses at x -15 and -1.5.
    burningRuin(block, {-8, 0.25f, 8});

    streetLamp(block, "LampWest", {-5, 0.25f, -0.6f});
    streetLamp(block, "LampEast", {5, 0.25f, -0.6f});
    tree(block, {-11.5f, 0.25f, 4});
    tree(block, {2, 0.25f, 4.5f});
    // The cars stand on either side of the lane marks at z -8 and face opposite ways.
    car(block, {-3, 0, -5.5f}, 90, colorFromHex("#B8401C"));
    car(block, {9, 0, -10.5f}, -90, colorFromHex("#D0C29A"));

    sign(block, "ShopSign", "Coin", Color(1, 0.85f, 0.3f, 1), {5.5f, 9.2f, 7}, 1.5f);
    sign(block, "DangerSign", "Skull", Color(0.95f, 0.35f, 0.25f, 1), {-8, 7.2f, 8}, 1.3f);
    sign(block, "ChestSign", "Chest", Color(1, 1, 1, 1), {-15, 11.2f, 7}, 1.5f);
    // The names have to match the signs made just above. A name that isn't found is skipped, while
    // a found object is expected to have the Billboarder that sign() adds.
    for (const char* name : {"ShopSign", "DangerSign", "ChestSign"})
        if (auto* billboard = block->transform()->find(name))
            billboard->gameObject()->getComponent<game::Billboarder>()->CameraToUse = camera;

    GameObject* hero = buildHero(block->transform());
    // The same point as waypoint 0, so he begins on his route.
    hero->transform()->setPosition({-7, 0.25f, 2.6f});
    // The walker sits on the block and moves the hero from outside, so it does not depend on the
    // hero's own components.
    auto* walker = block->addComponent<game::UI3DAnimationHelper>();
    walker->ObjectToMove = hero;
    walker->speed = 1.7f;
    walker->IdleTime = 2.5f;
    walker->IdleAnim = "idle";
    walker->walkAnim = "walk";
    walker->targetList = {waypoint(block, 0, {-7, 0.25f, 2.6f}), waypoint(block, 1, {-3, 0.25f, 2.2f}),
                          waypoint(block, 2, {1, 0.25f, 2.8f}), waypoint(block, 3, {4.5f, 0.25f, 2.4f})};
}

// The home panel's offer tile: the starter chest filmed in the staging area, turned by a drag; its
// button opens the shop.
void offerTile(Transform* home, GameObject* staging) {
    // The raw image shows the filmed model, the rotator on the same object takes the drags over
    // it, and the handler on the tile loads and films the model. The texts are keys, marked by the
    // true that follows them.
    RectTransform* tile = ui::place("SpecialOfferTile", home, Vector2(1, 0.5f), Vector2(-170, -20), Vector2(290, 330));
    ui::panel(tile, ui::kPanel);
    ui::label(ui::place("Header", tile, Vector2(0.5f, 1), Vector2(0, -26), Vector2(270, 40)), "HOME_SPECIAL_OFFER", 26,
              TextAnchor::MiddleCenter, true, ui::kAccent);
    RectTransform* view = ui::place("OfferImage", tile, Vector2(0.5f, 0.5f), Vector2(0, 14), Vector2(270, 216));
    auto* image = view->gameObject()->addComponent<RawImage>();
    auto* rotator = view->gameObject()->addComponent<game::ObjectInputRotator>();
    rotator->lockY = true;
    ui::label(ui::place("Hint", tile, Vector2(0.5f, 0), Vector2(0, 84), Vector2(270, 24)), "HOME_OFFER_HINT", 17,
              TextAnchor::MiddleCenter, true, ui::kText);
    Button* open = ui::button(ui::place("OpenShopButton", tile, Vector2(0.5f, 0), Vector2(0, 38), Vector2(200, 52)),
                              "HOME_OFFER_OPEN", true, ui::kAccent);
    // The tile knows nothing of the shop panel; this command string is the only link between them.
    open->onClick.addListener([] { game::ConsoleCommandManager::CallConsoleCommand("deeplink menushop"); });

    auto* handler = tile->gameObject()->addComponent<game::RenderedToTextureObjectHandler>();
    handler->RenderedObjectsParent = staging;
    // The same constant places the staging object in buildMainMenuScenery, so the spot is changed
    // in one place.
    handler->RenderedObjectPosition = kStagingArea;
    handler->TargetRawImage = image;
    handler->ObjectPathToLoad = "StarterChest";
    // The load finishes later, when the tile may already be gone. The Ref can be tested for that,
    // where a plain pointer could not.
    Ref<game::ObjectInputRotator> turner(rotator);
    // Without an offer, or without a child named "Model" in it, nothing is wired and the picture
    // simply can't be turned.
    handler->OnOfferObjectAsyncLoadingCompleted = [turner](GameObject* offer) {
        Transform* model = offer ? offer->transform()->find("Model") : nullptr;
        if (!turner || !model) return;
        // Only the "Model" child is turned, so whatever else hangs under the offer's root keeps
        // still.
        turner->setTarget(model->gameObject());
        auto* spin = model->gameObject()->getComponent<Animation>();
        // The model's own spin stops while the player drags and resumes afterwards; otherwise both
        // would turn it at once. A model without an Animation leaves both fields null.
        turner->ComponentToDisableOnDragStart = spin;
        turner->ComponentToEnableOnDragEnd = spin;
    };
}

} // namespace

// The ambient colours are global render settings, not part of the block, so they affect whatever
// else is rendered with them, the offer models included.
void buildMainMenuScenery(Transform* canvas, Transform* home) {
    // Dusk: a low warm sun, a blue-violet sky ambient and a dark ground bounce.
    RenderSettings::setAmbientMode(AmbientMode::Trilight);
    RenderSettings::setAmbientSkyColor(colorFromHex("#5A5F8C"));
    RenderSettings::setAmbientEquatorColor(colorFromHex("#8A6A6A"));
    RenderSettings::setAmbientGroundColor(colorFromHex("#2A2630"));

    GameObject* block = GameObject::create("MenuScenery");
    GameObject* camObject = GameObject::create("MenuSceneryCamera");
    camObject->setTag("MainCamera");
    auto* camera = camObject->addComponent<Camera>();
    camObject->addComponent<AudioListener>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = colorFromHex("#3B3A5E");
    camera->fieldOfView = 38;
    // Position and target share x -1, so the view goes straight across the street. It drops 6.4
    // over a distance of 21, about 17 degrees downwards.
    camObject->transform()->setPosition({-1, 8, -17});
    camObject->transform()->lookAt({-1, 1.6f, 4});
    GameObject* sun = GameObject::create("MenuSun");
    auto* light = sun->addComponent<Light>();
    light->color = colorFromHex("#FFB27A");
    light->intensity = 0.95f;
    light->shadows = LightShadows::Soft;
    // With the sun 28 degrees above the horizon a shadow on flat ground is nearly twice as long as
    // the object is high.
    sun->transform()->setRotation(Quaternion::euler(28, -55, 0));
    buildBlock(block, camera);

    // The camera films into a texture the size of the screen; the canvas shows it first, under
    // every panel, and widens it on very wide screens.
    RectTransform* background = RectTransform::create("SceneryBackground", canvas);
    background->setAsFirstSibling();
    // Anchored to the full height at the middle of the canvas, with a fixed width of 1440. On a
    // canvas 720 high that is 2 to 1, the aspect set on the camera below; if the two differ, the
    // picture is stretched.
    background->setAnchors(Vector2(0.5f, 0), Vector2(0.5f, 1));
    background->setSizeDelta(Vector2(1440, 0));
    auto* image = background->gameObject()->addComponent<RawImage>();
    // The picture fills the background, so it must not take the clicks and drags.
    image->raycastTarget = false;
    background->gameObject()->addComponent<game::BackgroundScaleToScreen>();
    camera->setAspect(2.0f);
    auto* film = camObject->addComponent<game::RuntimeRenderTexture>();
    film->RenderCamera = camera;
    film->outPutImage = image;

    // The staging area the menu's offer previews are filmed in.
    GameObject* staging = GameObject::create("RenderedObjects");
    // The shop's offer views look this object up by its name, "RenderedObjects", so it has to
    // exist under that name when they are built.
    staging->transform()->setPosition(kStagingArea);
    offerTile(home, staging);
}

} // namespace hm::content
