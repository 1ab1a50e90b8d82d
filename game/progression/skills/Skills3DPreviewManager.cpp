/*
 * Makes a panel's model preview once from a template, then passes each selected skill on to it and
 * tints the disc by rarity.
 */
#include "game/progression/skills/Skills3DPreviewManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/core/RarityConfig.h"

namespace hm::game {

void Skills3DPreviewManager::awake() {
    GameObject* templ = PreviewTemplate.get();
    if (!templ) return;
    // Without a SkillsParent the copy goes under this object.
    GameObject* copy = instantiate(templ, SkillsParent ? SkillsParent.get() : transform());
    copy->transform()->setLocalPosition(Vector3(0, 0, 0));
    copy->setActive(true);
    _preview = copy->getComponent<Skills3DPreview>();
}

void Skills3DPreviewManager::SetSkill(const Skill* skill) {
    if (Skills3DPreview* p = _preview.get()) p->SetSkill(skill);
    // The rarity is looked up by the skill's upgrade prices; when none is found the disc keeps its
    // last colour.
    const RaritySpecs* rarity = skill ? RarityConfig::getSpecs(skill->UpgradePrices) : nullptr;
    if (Image* disc = CircleSprite.get(); disc && rarity) disc->setColor(rarity->MediumColour);
}

void Skills3DPreviewManager::ActivateSkillChangedEffect() {
    for (auto& p : ParticleSystems)
        if (ParticleSystem* ps = p.get()) ps->emit(25);
}

} // namespace hm::game
