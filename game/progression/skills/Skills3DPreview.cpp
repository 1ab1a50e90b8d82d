/*
 * Shows the model of one skill by matching child names, then pops it in and hands it to the input
 * rotator. A null skill matches nothing, so every child goes off.
 */
#include "game/progression/skills/Skills3DPreview.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace hm::game {

void Skills3DPreview::SetSkill(const Skill* skill) {
    const std::string name = skill ? skill->name() : std::string();
    GameObject* shown = nullptr;
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->getChild(i)->gameObject();
        const bool match = !name.empty() && child->name() == name;
        child->setActive(match);
        if (match) shown = child;
    }
    if (!shown) return;
    if (_pop) _pop->Kill();
    // Set on each showing, so a model whose earlier pop was killed midway starts from half size
    // again.
    shown->transform()->setLocalScale(Vector3(0.5f, 0.5f, 0.5f));
    _pop = tween::DOScale(shown->transform(), 1.0f, 0.25f)->SetEase(tween::Ease::OutBack)->SetDelay(0.02f);
    _shown = shown;
    if (ObjectInputRotator* rotator = objectInputRotator.get()) rotator->setTarget(shown);
}

} // namespace hm::game
