#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/combat/Skill.h"
#include "game/menus/previews/ObjectInputRotator.h"

namespace hm::game {

// The models of every skill under one object, one child each, named exactly as the skill asset;
// showing a skill switches its child on (and pops it in) and every other child off.
class Skills3DPreview : public Behaviour {
    HM_COMPONENT(Skills3DPreview)

public:
    Ref<ObjectInputRotator> objectInputRotator;

    // No child of the skill's name: nothing is shown and the child remembered stays.
    void SetSkill(const Skill* skill);
    void SetInputRotator(ObjectInputRotator* rotator) { objectInputRotator = rotator; }
    GameObject* shownChild() const { return _shown.get(); }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    Ref<GameObject> _shown;
    tween::TweenPtr _pop;
};

} // namespace hm::game
