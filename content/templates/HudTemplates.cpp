/*
 * Paints two small textures in code and builds two particle effects with them: a burst of golden
 * sparks with a glow on the ground, and a single footprint. The painters share one helper that
 * turns a coverage function into the alpha of a white texture, so colour comes only from the
 * materials and the particles. Each texture is made on first use and then kept, while each effect
 * gets its own material. The registration at the end ties the two builders to the resource paths
 * under which they are loaded.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "content/templates/Templates.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/core/WaitAndDestroy.h"

namespace hm::content {

namespace {

// A texture drawn from a coverage function over [-1, 1]², white with that alpha.
template <class F>
std::shared_ptr<Texture2D> drawnTexture(int size, F coverage) {
    auto tex = Texture2D::create(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples at the pixel's centre, so the picture is symmetric: at size 64, x = 0 gives
            // -0.984 and x = 63 gives 0.984, and neither edge is sampled exactly.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            // Only alpha carries the shape. The clamp lets a coverage function overshoot without
            // writing an alpha outside 0 to 1.
            tex->setPixel(x, y, Color(1, 1, 1, std::clamp(coverage(u, v), 0.0f, 1.0f)));
        }
    tex->apply();
    return tex;
}

// Coverage of a soft-edged ellipse. The distance d is 0 at the centre and 1 on the rim; the factor
// 6 keeps the inside solid up to d = 5/6 and fades it linearly over the rest, so d = 0.9 gives
// 0.6. Both radii are divisors and must not be zero.
float blob(float u, float v, float cx, float cy, float rx, float ry) {
    const float dx = (u - cx) / rx, dy = (v - cy) / ry;
    const float d = std::sqrt(dx * dx + dy * dy);
    return std::clamp((1.0f - d) * 6.0f, 0.0f, 1.0f);
}

// A right footprint seen from above, toes toward +v: a sole, a heel and four toes.
std::shared_ptr<Texture2D> footprintTexture() {
    // Painted once and held for the life of the program; later calls share the same texture, so
    // changing it would change it for each user.
    static std::shared_ptr<Texture2D> tex;
    if (tex) return tex;
    tex = drawnTexture(64, [](float u, float v) {
        // The larger coverage wins instead of the sum, so the sole and heel merge without a bright
        // seam where they overlap, between v = -0.37 and v = -0.25.
        float a = std::max(blob(u, v, 0.05f, 0.05f, 0.34f, 0.42f), blob(u, v, -0.02f, -0.55f, 0.26f, 0.3f));
        // Each row is a toe's centre u, centre v and radius. The biggest sits at the left, the
        // inner side of a right foot, and they shrink toward the right.
        const float toes[4][3] = {{-0.22f, 0.62f, 0.14f}, {0.02f, 0.72f, 0.12f}, {0.22f, 0.66f, 0.1f}, {0.36f, 0.52f, 0.08f}};
        for (const auto& t : toes) a = std::max(a, blob(u, v, t[0], t[1], t[2], t[2]));
        return a * 0.9f;
    });
    return tex;
}

std::shared_ptr<Texture2D> spotTexture() {
    static std::shared_ptr<Texture2D> tex;
    if (tex) return tex;
    tex = drawnTexture(32, [](float u, float v) {
        // The cap matters in the corners, where the distance reaches about 1.41: without it the
        // square below would rise again to about 0.17 and leave faint corners.
        const float d = std::min(1.0f, std::sqrt(u * u + v * v));
        // Squaring gives a bright core with a long soft edge: halfway out the alpha is 0.25.
        return (1.0f - d) * (1.0f - d);
    });
    return tex;
}

std::shared_ptr<Material> particleMaterial(const char* shader, const std::shared_ptr<Texture2D>& texture, Color tint) {
    auto m = Material::create(shader);
    m->setMainTexture(texture);
    // "_TintColor" is doubled by the particle shaders: half the colour gives the colour.
    m->setColor("_TintColor", Color(tint.r * 0.5f, tint.g * 0.5f, tint.b * 0.5f, tint.a * 0.5f));
    return m;
}

// The golden ray that rises around the hero when an objective is done: sparks shooting up in a
// narrow column and a glow spreading at his feet; it removes itself when spent.
GameObject* buildObjectiveCompleteRay() {
    GameObject* root = GameObject::create("VFX_ObjectiveComplete_Gold");
    const Color gold(1.0f, 0.82f, 0.3f, 1);

    GameObject* column = GameObject::create("Column", root->transform());
    // A quarter turn about X stands the cone upright, so the sparks rise instead of flying off
    // sideways.
    column->transform()->setLocalEulerAngles({-90, 0, 0});
    auto* rays = column->addComponent<ParticleSystem>();
    rays->main.loop = false;
    rays->main.duration = 0.6f;
    rays->main.startLifetime = MinMaxCurve(0.6f, 1.1f);
    rays->main.startSpeed = MinMaxCurve(5.0f, 9.0f);
    rays->main.startSize = MinMaxCurve(0.25f, 0.55f);
    rays->main.startColor = gold;
    rays->main.simulationSpace = ParticleSystemSimulationSpace::World;
    // Over the 0.6 s of emission this adds about 27 sparks to the 20 released at the start.
    rays->emission.rateOverTime = 45.0f;
    rays->emission.bursts.push_back(ParticleBurst(0.0f, 20.0f));
    rays->shape.shapeType = ParticleSystemShapeType::Cone;
    rays->shape.angle = 4.0f;
    rays->shape.radius = 0.45f;
    rays->sizeOverLifetime.enabled = true;
    rays->sizeOverLifetime.size = AnimationCurve::linear(0, 1, 1, 0.1f);
    auto* raysLook = column->addComponent<ParticleSystemRenderer>();
    raysLook->renderMode = ParticleSystemRenderMode::Stretch;
    raysLook->lengthScale = 3.0f;
    raysLook->setSharedMaterial(particleMaterial("Particles/Additive", spotTexture(), gold));

    GameObject* ground = GameObject::create("Glow", root->transform());
    // Lifted a little so that the flat glow does not share the plane of the ground under it.
    ground->transform()->setLocalPosition({0, 0.1f, 0});
    auto* glow = ground->addComponent<ParticleSystem>();
    glow->main.loop = false;
    glow->main.duration = 0.2f;
    glow->main.startLifetime = 0.9f;
    glow->main.startSpeed = 0.0f;
    glow->main.startSize = 3.5f;
    glow->main.startColor = Color(1.0f, 0.75f, 0.25f, 0.8f);
    glow->main.simulationSpace = ParticleSystemSimulationSpace::Local;
    // No steady emission: the glow is the two still particles of the burst, lying over each other
    // and growing from 1.4 to 3.5 units.
    glow->emission.rateOverTime = 0.0f;
    glow->emission.bursts.push_back(ParticleBurst(0.0f, 2.0f));
    glow->shape.radius = 0.01f;
    glow->sizeOverLifetime.enabled = true;
    glow->sizeOverLifetime.size = AnimationCurve::linear(0, 0.4f, 1, 1.0f);
    auto* glowLook = ground->addComponent<ParticleSystemRenderer>();
    glowLook->renderMode = ParticleSystemRenderMode::HorizontalBillboard;
    glowLook->setSharedMaterial(particleMaterial("Particles/Additive", spotTexture(), Color(1.0f, 0.75f, 0.25f, 1)));

    // Must outlast the slowest spark. One born at the end of emission can live until 0.6 + 1.1 =
    // 1.7 s, so 2.5 s cuts nothing off; longer lifetimes need a longer wait.
    root->addComponent<game::WaitAndDestroy>()->WaitTime = 2.5f;
    return root;
}

// One footprint of the guidance trail: a still print lying on the ground that fades out.
GameObject* buildFootPrint() {
    GameObject* root = GameObject::create("FootPrint");
    auto* print = root->addComponent<ParticleSystem>();
    print->main.loop = false;
    // With this off, a zero rate and no burst added, the print does not show by itself: the code
    // that places it has to emit the particle.
    print->main.playOnAwake = false;
    print->main.duration = 1.0f;
    print->main.startLifetime = 1.4f;
    print->main.startSpeed = 0.0f;
    print->main.startSize = 1.25f;
    print->main.startColor = Color(0.55f, 0.95f, 1.0f, 0.9f);
    print->main.maxParticles = 1;
    // In world space the print stays where it was left, even if the object is moved on afterwards.
    print->main.simulationSpace = ParticleSystemSimulationSpace::World;
    print->emission.rateOverTime = 0.0f;
    print->shape.radius = 0.0f;
    print->colorOverLifetime.enabled = true;
    // Each key is an alpha and a moment of the life from 0 to 1. Out of 1.4 s, the print holds
    // full strength for 0.84 s and fades over the last 0.56 s.
    print->colorOverLifetime.color.setAlphaKeys({GradientAlphaKey{1.0f, 0.0f}, GradientAlphaKey{1.0f, 0.6f}, GradientAlphaKey{0.0f, 1.0f}});
    auto* look = root->addComponent<ParticleSystemRenderer>();
    look->renderMode = ParticleSystemRenderMode::HorizontalBillboard;
    look->setSharedMaterial(particleMaterial("Particles/Alpha Blended", footprintTexture(), Color(0.55f, 0.95f, 1.0f, 1)));
    return root;
}

} // namespace

// The paths are the keys that loading code must use, letter for letter.
void registerHudTemplates() {
    Resources::registerTemplate("Effects/Particles/VFX_ObjectiveComplete_Gold", [] { return buildObjectiveCompleteRay(); });
    Resources::registerTemplate("Effects/Particles/FootPrint", [] { return buildFootPrint(); });
}

} // namespace hm::content
