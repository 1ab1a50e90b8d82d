/*
 * Fills the row once, at awake, from a single card template, and picks each card's look by its
 * slot's position. A missing template is logged and leaves the slots without cards.
 */
#include "game/progression/chests/SkillCardsSpawner.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/progression/chests/SkillCardHandler.h"

namespace hm::game {

void SkillCardsSpawner::awake() {
    const GameObject* cardTemplate = Resources::loadTemplate(CardTemplatePath);
    if (!cardTemplate) {
        Debug::logError("SkillCardsSpawner: no card template at '" + CardTemplatePath + "'");
        return;
    }
    Transform* own = transform();
    const int children = own->childCount();
    // Cards go under the slots, not under this object, so spawning doesn't change the children
    // being walked.
    for (int i = 0; i < children; ++i) {
        Transform* slot = own->getChild(i);
        GameObject* card = instantiate(cardTemplate, slot);
        card->setName("SkillCard");
        auto* view = card->getComponent<SkillCardHandler>();
        if (!view) continue;
        if (i == 0) {
            view->SetSkillNoStats(DisplayedSkill.get());
        } else if (!Rarities.empty()) {
            // The size is an exclusive upper bound: three rarities give an index from 0 to 2.
            view->SetSkillOnlyRarity(Rarities[static_cast<std::size_t>(Random::range(0, static_cast<int>(Rarities.size())))]);
        }
    }
}

} // namespace hm::game
