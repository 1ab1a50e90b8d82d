#include "content/templates/BuildingTemplates.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "game/mission/AlphaFadeTrigger.h"

namespace hm::content {

namespace {

std::unique_ptr<Object> seeThroughMaterial(const char* name) {
    auto m = std::make_unique<Material>("Transparent/Diffuse");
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
