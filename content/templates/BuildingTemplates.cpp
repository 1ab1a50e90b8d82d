#include "content/templates/BuildingTemplates.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/mission/AlphaFadeTrigger.h"

namespace hm::content {

namespace {

// Lit and see-through, but writing depth: only a building's nearest faces blend over what stands
// behind it, instead of its roof, ledges and back walls stacking up into a milky block.
Shader* seeThroughShader() {
    static Shader* shader = nullptr;
    if (shader) return shader;
    Shader* base = Shader::find("Transparent/Diffuse");
    if (!base) return nullptr;
    ShaderDesc d = base->desc();
    d.name = "Custom/BuildingSeeThrough";
    d.zWrite = true;
    shader = Shader::registerShader(d);
    return shader;
}

std::unique_ptr<Object> seeThroughMaterial(const char* name) {
    auto m = std::make_unique<Material>(seeThroughShader());
    m->setName(name);
    m->setFloat("_Alpha", 1.0f);
    return m;
}

} // namespace

void registerBuildingMaterials() {
    Resources::registerAsset("GlobalMatAlpha", [] { return seeThroughMaterial("GlobalMatAlpha"); });
    Resources::registerAsset("ColorizableMatAlpha", [] { return seeThroughMaterial("ColorizableMatAlpha"); });
}

void addBuildingFade(GameObject* building, BoxCollider* box, float fadeOverSize) {
    if (!building || !box) return;
    GameObject* fade = GameObject::create("FadeTrigger", building->transform());
    fade->setLayer(2);  // "Ignore Raycast": shots and aim rays pass through the trigger
    auto* trigger = fade->addComponent<BoxCollider>();
    trigger->setIsTrigger(true);
    auto* alpha = fade->addComponent<game::AlphaFadeTrigger>();
    alpha->Renderers = building;
    alpha->ParentCollider = box;
    alpha->overSizeModificator = fadeOverSize;
}

} // namespace hm::content
