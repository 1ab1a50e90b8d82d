#include "game/citymap/RandomColorAssigner.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace hm::game {

int RandomColorAssigner::MainTex() {
    static const int id = Shader::propertyToID("_MainTex");
    return id;
}

namespace {

// Whether `part` is switched on all the way up to `root`. While a copy is being created its
// children are not yet active in the scene when the root wakes, so activity is read from the flags.
bool switchedOnUpTo(const GameObject* part, const GameObject* root) {
    for (const GameObject* g = part; g; g = g->parent()) {
        if (!g->activeSelf()) return false;
        if (g == root) return true;
    }
    return false;
}

} // namespace

void RandomColorAssigner::awake() {
    std::vector<Renderer*> renderers;
    for (Renderer* r : gameObject()->getComponentsInChildren<Renderer>(true))
        if (switchedOnUpTo(r->gameObject(), gameObject())) renderers.push_back(r);
    // Drawn even when nothing matches, so the map's sequence does not depend on the art.
    const int row = Random::range(0, kPaletteRows);
    std::shared_ptr<Material> copy;
    for (Renderer* renderer : renderers) {
        std::vector<std::shared_ptr<Material>> materials = renderer->sharedMaterials();
        if (materials.empty() || !materials[0] || materials[0]->name().rfind("Color", 0) != 0) continue;
        if (!copy) {
            copy = Material::copy(*materials[0]);
            copy->setTextureOffset(MainTex(), Vector2(0.0f, static_cast<float>(row) * kRowStep));
        }
        materials[0] = copy;
        renderer->setSharedMaterials(std::move(materials));
    }
    destroy(this);
}

} // namespace hm::game
