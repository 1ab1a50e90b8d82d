/*
 * Builds the larger visual effects (orbital strike, thunderbolt, portal, lava pool) in code and
 * registers them as templates, along with two shaders derived from engine ones. Particle systems
 * go through one path: a caller fills an Emitter, addParticles turns it into a child object with a
 * system and a renderer, and the material is a tinted copy of one of two cached ones. The game
 * components on an effect's root receive pointers to those children and run them. Other templates
 * can use the burst particles and the camera vignette directly.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/templates/EffectTemplates.h"
#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/core/WaitAndDestroy.h"
#include "game/mission/LightStateSwitcher.h"
#include "game/presentation/PortalScript.h"
#include "game/presentation/VFX_laserBeamSize.h"
#include "game/presentation/VFX_lavaSplashGenerator.h"
#include "game/presentation/VignetteCameraEffect.h"

namespace hm::content {

namespace {

// Settings for one particle system. Callers fill it by position, so the order of the fields is
// part of the contract: {gold, 0.5f, 14.0f, 0.6f, 60.0f, 0, 4.0f, Cone, true} means lifetime 0.5,
// speed 14, size 0.6, 60 particles a second, no burst, radius 4, a cone, looping. A field inserted
// in the middle would silently shift the values after it.
struct Emitter {
    Color color;
    float lifetime = 0.6f;
    float speed = 2.0f;
    float size = 0.5f;
    float rate = 0.0f;
    int burst = 0;
    float radius = 0.5f;
    ParticleSystemShapeType shape = ParticleSystemShapeType::Sphere;
    bool loop = false;
    float gravity = 0.0f;
    bool additive = true;
};

// A soft round spot, so particles read as sparks and puffs rather than squares.
std::shared_ptr<Texture2D> softSpot() {
    static std::shared_ptr<Texture2D> tex;
    if (tex) return tex;
    constexpr int kSize = 32;
    tex = Texture2D::create(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Maps the pixel's centre to -1..1: column 0 gives -0.96875 and column 31 gives
            // 0.96875, so the spot is symmetric.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            // Capped at 1 so the corners, which lie farther out than the edge, get alpha 0 instead
            // of rising again once squared. Halfway out, d = 0.5 gives alpha 0.25.
            const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            const float a = (1.0f - d) * (1.0f - d);
            tex->setPixel(x, y, Color(1, 1, 1, a));
        }
    tex->apply();
    return tex;
}

std::shared_ptr<Material> particleMaterial(bool additive) {
    static std::shared_ptr<Material> add, blend;
    // A reference to the static slot, so the assignment below fills the cache. The two materials
    // are shared: tint a copy, as addParticles does, or the colour spreads to other effects.
    auto& m = additive ? add : blend;
    if (!m) {
        m = Material::create(additive ? "Particles/Additive" : "Particles/Alpha Blended");
        m->setMainTexture(softSpot());
    }
    return m;
}

// Makes a child object with a particle system set up from the emitter. With `active` false the
// object is switched off before the system is added to it, so the effect waits until something
// switches it on.
ParticleSystem* addParticles(GameObject* parent, const std::string& name, const Emitter& e, bool active = true) {
    GameObject* go = GameObject::create(name, parent->transform());
    go->setActive(active);
    auto* ps = go->addComponent<ParticleSystem>();
    ps->main.loop = e.loop;
    // A one-shot system runs for as long as its particles live; a looping one repeats a cycle of
    // one second.
    ps->main.duration = e.loop ? 1.0f : e.lifetime;
    ps->main.startLifetime = e.lifetime;
    ps->main.startSpeed = e.speed;
    ps->main.startSize = e.size;
    ps->main.startColor = e.color;
    ps->main.gravityModifier = e.gravity;
    // In world space, particles already in the air stay where they are when the emitter moves.
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->emission.rateOverTime = e.rate;
    // The burst fires at time 0. An emitter with rate and burst both 0 emits nothing by itself.
    if (e.burst > 0) ps->emission.bursts.push_back(ParticleBurst(0.0f, static_cast<float>(e.burst)));
    ps->shape.shapeType = e.shape;
    ps->shape.radius = e.radius;
    ps->sizeOverLifetime.enabled = true;
    // Particles shrink evenly from full size to a fifth of it over their life.
    ps->sizeOverLifetime.size = AnimationCurve::linear(0, 1, 1, 0.2f);
    auto* r = go->addComponent<ParticleSystemRenderer>();
    auto material = Material::copy(*particleMaterial(e.additive));
    // "_TintColor" is doubled by the shader: half the colour gives the colour.
    material->setColor("_TintColor", Color(e.color.r * 0.5f, e.color.g * 0.5f, e.color.b * 0.5f, e.color.a * 0.5f));
    r->setSharedMaterial(material);
    return ps;
}

// Makes a new material per call, so recolouring one glowing shape leaves the others alone.
std::shared_ptr<Material> glowMaterial(Color c) {
    auto m = Material::create("Unlit/Color");
    m->setColor(c);
    return m;
}

GameObject* glowShape(GameObject* parent, PrimitiveType type, Color c, Vector3 scale, Vector3 position,
                      const std::string& name) {
    GameObject* go = addShape(parent, type, c, scale, position, Quaternion::identity(), name);
    // Swaps the material addShape gave for an unlit one, which shows its full colour whatever the
    // lighting, and stops a shape meant as light from casting a shadow.
    if (auto* r = go->getComponent<MeshRenderer>()) {
        r->setSharedMaterial(glowMaterial(c));
        r->shadowCastingMode = ShadowCastingMode::Off;
    }
    return go;
}

// The orbital strike: a narrowing column of light, then a shot, a burst, sparks and scorched
// ground. Everything but the beam starts hidden; the skill drives the beam's radius.
GameObject* buildOrbitalEffect() {
    GameObject* root = GameObject::create("OrbitalEffect");
    auto* vfx = root->addComponent<game::VFX_laserBeamSize>();
    const Color gold(1.0f, 0.85f, 0.45f, 1);
    vfx->laserBeamEffect = addParticles(root, "Beam", {gold, 0.5f, 14.0f, 0.6f, 60.0f, 0, 4.0f,
                                                       ParticleSystemShapeType::Cone, true});
    vfx->laserBeamEffect->gameObject()->transform()->setLocalPosition({0, 12, 0});
    // Turning 90 degrees about x points the cone's forward axis straight down, from 12 units up
    // towards the ground.
    vfx->laserBeamEffect->gameObject()->transform()->setLocalEulerAngles({90, 0, 0});
    // Loops and is active from the start, like the beam. The systems below are one-shot and start
    // inactive.
    vfx->spikes = addParticles(root, "Spikes", {Color(1, 0.95f, 0.7f, 1), 0.4f, 1.5f, 0.25f, 30.0f, 0, 3.0f,
                                                ParticleSystemShapeType::Circle, true});
    vfx->shootEffect = addParticles(root, "Shot", {Color(1, 1, 0.85f, 1), 0.35f, 25.0f, 1.2f, 0.0f, 20, 0.3f,
                                                   ParticleSystemShapeType::Cone},
                                    false);
    vfx->shootEffect->gameObject()->transform()->setLocalPosition({0, 14, 0});
    vfx->shootEffect->gameObject()->transform()->setLocalEulerAngles({90, 0, 0});
    vfx->impact = addParticles(root, "Impact", {Color(1, 0.6f, 0.2f, 1), 0.6f, 9.0f, 1.4f, 0.0f, 40, 0.5f}, false);
    vfx->impactSmall = addParticles(root, "ImpactSmall", {Color(1, 0.9f, 0.5f, 1), 0.4f, 14.0f, 0.35f, 0.0f, 60, 0.3f,
                                                          ParticleSystemShapeType::Sphere, false, 1.0f},
                                    false);
    vfx->explosion = addParticles(root, "Explosion", {Color(1, 0.45f, 0.1f, 1), 0.9f, 4.0f, 2.5f, 0.0f, 25, 1.5f},
                                  false);
    // The final false selects alpha blending: additive particles can only brighten what is behind
    // them, so a dark scorch would not show.
    vfx->burnGround = addParticles(root, "BurnGround", {Color(0.15f, 0.1f, 0.08f, 0.8f), 3.0f, 0.1f, 4.5f, 0.0f, 6,
                                                        1.0f, ParticleSystemShapeType::Circle, false, 0.0f, false},
                                   false);
    return root;
}

// A lightning strike: a jagged bright bolt from the sky and a flash of light, gone in half a
// second (back to its pool).
GameObject* buildThunderbolt() {
    GameObject* root = GameObject::create("Thunderbolt");
    const Color bolt(0.75f, 0.9f, 1.0f, 1);
    // Corners of the bolt from the ground up to 16 units; the sideways offsets make it jagged.
    const Vector3 kinks[] = {{0, 0, 0}, {0.6f, 4, 0.3f}, {-0.4f, 8, -0.2f}, {0.5f, 12, 0.4f}, {0, 16, 0}};
    // Five corners make four segments. The 5 is the length of kinks and must change with it.
    for (int i = 0; i + 1 < 5; ++i) {
        const Vector3 a = kinks[i], b = kinks[i + 1];
        // A cube stretched to the segment's length and centred between its ends. The first runs
        // from (0, 0, 0) to (0.6, 4, 0.3): about 4.06 long, centred at (0.3, 2, 0.15). The
        // rotation then tilts its up axis along the segment.
        GameObject* seg = glowShape(root, PrimitiveType::Cube, bolt, {0.18f, (b - a).magnitude(), 0.18f},
                                    (a + b) * 0.5f, "Bolt");
        seg->transform()->setLocalRotation(Quaternion::fromToRotation(Vector3::up(), b - a));
    }
    addParticles(root, "Sparks", {bolt, 0.35f, 6.0f, 0.3f, 0.0f, 24, 0.4f});
    GameObject* flash = GameObject::create("Flash", root->transform());
    flash->transform()->setLocalPosition({0, 3, 0});
    auto* light = flash->addComponent<Light>();
    light->type = LightType::Point;
    light->color = bolt;
    light->intensity = 4.0f;
    light->range = 14.0f;
    // The flash flickers, then the thunder rolls (the explosion sounds stand in for thunder).
    auto* thunder = flash->addComponent<AudioSource>();
    // The source must not sound by itself; it is handed to the flicker component below together
    // with its clips.
    thunder->playOnAwake = false;
    auto* flicker = flash->addComponent<game::LightStateSwitcher>();
    flicker->lightComponent = light;
    flicker->ThunderAudioSourceAndCLips.AudioSourceRef = thunder;
    // A clip that fails to load is left out, so the list may hold fewer than two entries, or none.
    for (const char* clip : {"Audio/Sounds/SOUND_EXPLOSION", "Audio/Sounds/SOUND_ORBITAL_STRIKE_EXPLOSION"})
        if (auto* c = Resources::load<AudioClip>(clip)) flicker->ThunderAudioSourceAndCLips.AudioClipsRef.emplace_back(c);
    flicker->ThunderAudioSourceAndCLips.MinVolumeRange = 0.7f;
    flicker->ThunderAudioSourceAndCLips.MinPitchRange = 0.6f;
    // Pitches below 1 play the explosion clips slower and deeper, which turns them into a rumble.
    flicker->ThunderAudioSourceAndCLips.MaxPitchRange = 0.8f;
    // The bolt itself is gone once the thunder has started.
    auto* end = root->addComponent<game::WaitAndDestroy>();
    end->WaitTime = 0.8f;
    // The effect is registered under a "Pooled/" path and has to survive for its next use, so it
    // is switched off, not destroyed. The flash and its audio source are children of the root and
    // go off with it.
    end->DisableInsteadOfDestroy = true;
    return root;
}

// A spawn portal: a flash, then a swirling ring that stays open.
GameObject* buildPortal() {
    GameObject* root = GameObject::create("Portal");
    auto* portal = root->addComponent<game::PortalScript>();
    const Color violet(0.65f, 0.35f, 1.0f, 1);
    portal->spawnEffect = addParticles(root, "Spawn", {Color(0.85f, 0.7f, 1, 1), 0.6f, 5.0f, 0.5f, 0.0f, 40, 0.5f},
                                       false);
    // The open portal: a swirl of sparks over a glowing disc, all switched on together.
    ParticleSystem* swirl = addParticles(root, "PortalEffect", {violet, 1.2f, 0.6f, 0.7f, 40.0f, 0, 1.4f,
                                                                ParticleSystemShapeType::Circle, true, -0.3f},
                                         false);
    // The disc and rim hang on the swirl's object, which starts inactive; that is why switching on
    // this one object opens the whole portal.
    GameObject* ring = swirl->gameObject();
    glowShape(ring, PrimitiveType::Cylinder, Color(0.35f, 0.15f, 0.6f, 1), {2.6f, 0.02f, 2.6f}, {0, 0.03f, 0},
              "Disc");
    // Wider than the disc but slightly lower, so it shows as a border: (3.0 - 2.6) / 2 = 0.2 units
    // all round.
    glowShape(ring, PrimitiveType::Cylinder, violet, {3.0f, 0.015f, 3.0f}, {0, 0.02f, 0}, "Rim");
    portal->portalEffect = swirl;
    // Rate and burst are both 0, so this system stays empty until something makes it emit,
    // although its object is active.
    portal->ExplosionParticles =
        addParticles(root, "Burst", {Color(0.9f, 0.8f, 1, 1), 0.5f, 7.0f, 0.4f, 0.0f, 0, 0.6f});
    return root;
}

// A pool of lava with splashes that rise now and then.
GameObject* buildLavaPool() {
    GameObject* root = GameObject::create("LavaPool");
    glowShape(root, PrimitiveType::Cylinder, Color(0.95f, 0.35f, 0.08f, 1), {5.0f, 0.04f, 5.0f}, {0, 0.02f, 0},
              "Lava");
    // Lit, unlike the lava, and lying lower; being 5.8 wide against 5.0, it shows as a dark edge
    // 0.4 units broad.
    addShape(root, PrimitiveType::Cylinder, Color(0.2f, 0.15f, 0.13f, 1), {5.8f, 0.03f, 5.8f}, {0, 0.01f, 0},
             Quaternion::identity(), "Crust");
    auto* gen = root->addComponent<game::VFX_lavaSplashGenerator>();
    gen->minDelay = 1;
    gen->maxDelay = 3;
    const Vector3 spots[] = {{1.2f, 0, 0.4f}, {-1.0f, 0, -0.8f}, {0.2f, 0, -1.4f}};
    for (int i = 0; i < 3; ++i) {
        ParticleSystem* splash = addParticles(root, "Splash" + std::to_string(i),
                                              {Color(1, 0.55f, 0.1f, 1), 0.9f, 4.5f, 0.6f, 0.0f, 18, 0.3f,
                                               ParticleSystemShapeType::Cone, false, 1.0f},
                                              false);
        splash->gameObject()->transform()->setLocalPosition(spots[i]);
        // Turned -90 degrees about x, the cone sprays straight up.
        splash->gameObject()->transform()->setLocalEulerAngles({-90, 0, 0});
        auto* off = splash->gameObject()->addComponent<game::WaitAndDestroy>();
        // Longer than the 0.9 s the particles live, so the splash has faded before its object goes
        // off. Being disabled and not destroyed, it stays usable through the generator's list.
        off->WaitTime = 1.2f;
        off->DisableInsteadOfDestroy = true;
        gen->lavaSplashEffect.emplace_back(splash);
    }
    return root;
}

} // namespace

// Registers variants of engine shaders under new names. The description is copied before it is
// changed, so the engine's own shader keeps its settings; if the base shader is not found, the
// variant is quietly left out.
void registerEffectShaders() {
    // The camera vignette: the engine's masked full-screen tint under the name effects ask for.
    if (Shader* mask = Shader::find("Hidden/MaskTint")) {
        ShaderDesc d = mask->desc();
        d.name = "Custom/VignetteShader";
        Shader::registerShader(d);
    }
    // Backdrops fading behind menus: unlit, textured, tinted by "_TintColor".
    if (Shader* tint = Shader::find("Particles/Alpha Blended")) {
        ShaderDesc d = tint->desc();
        d.name = "Custom/BackgroundTint";
        d.cull = CullMode::Back;
        // Without vertex colours the tint comes from the material alone.
        d.vertexColors = false;
        Shader::registerShader(d);
    }
}

// A soft dark edge, clear in the middle, for the camera vignette.
std::shared_ptr<Texture2D> vignetteMask() {
    static std::shared_ptr<Texture2D> tex;
    if (tex) return tex;
    constexpr int kSize = 64;
    tex = Texture2D::create(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            // Dividing by the square root of 2 puts 1 at the corners, so the middle of a side lies
            // at about 0.7.
            const float d = std::sqrt(dx * dx + dy * dy) / 1.41421356f;
            // Clear out to 0.45, then a smooth rise to the corner. The clamp keeps the centre at 0
            // instead of going negative: d = 0.725 gives a = 0.5 and an alpha of 0.5.
            const float a = std::clamp((d - 0.45f) / 0.55f, 0.0f, 1.0f);
            tex->setPixel(x, y, Color(1, 1, 1, a * a * (3 - 2 * a)));
        }
    tex->apply();
    return tex;
}

// Fills an Emitter by name and leaves its lifetime (0.6 s) and sphere shape at their defaults.
// `active` only decides whether the object is on; with play on awake off, the caller has to start
// the returned system.
ParticleSystem* addBurstParticles(GameObject* parent, const std::string& name, const Color& color, int burst, float rate,
                                  bool loop, float size, float speed, float gravity, bool active) {
    Emitter e;
    e.color = color;
    e.burst = burst;
    e.rate = rate;
    e.loop = loop;
    e.size = size;
    e.speed = speed;
    e.gravity = gravity;
    e.radius = 0.15f;
    e.additive = false;
    ParticleSystem* ps = addParticles(parent, name, e, active);
    ps->main.playOnAwake = false;
    return ps;
}

void addCameraVignette(GameObject* camera) {
    if (!camera) return;
    auto* vignette = camera->addComponent<game::VignetteCameraEffect>();
    vignette->maskOfEffect = vignetteMask();
    vignette->maskSize = 1.0f;
    vignette->colorOfTheScreen = Color(0.75f, 0.05f, 0.05f, 1.0f);
    // The component may have no material yet. In that case only its maskOfEffect field carries the
    // mask.
    if (vignette->material) vignette->material->setTexture(game::VignetteCameraEffect::MaskTexId(), vignette->maskOfEffect);
}

void registerEffectTemplates() {
    registerEffectShaders();
    Resources::registerTemplate("Pooled/OrbitalEffect", [] { return buildOrbitalEffect(); });
    Resources::registerTemplate("Pooled/Thunderbolt", [] { return buildThunderbolt(); });
    Resources::registerTemplate("Effects/Portal", [] { return buildPortal(); });
    Resources::registerTemplate("Effects/LavaPool", [] { return buildLavaPool(); });
}

} // namespace hm::content
