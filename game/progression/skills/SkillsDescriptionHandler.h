#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/combat/Skill.h"

namespace hm::game {

// A skill's name and description, filled only when the skill shown changes.
class SkillsDescriptionHandler : public Behaviour {
    HM_COMPONENT(SkillsDescriptionHandler)

public:
    Ref<Text> HeaderText;
    Ref<Text> DescriptionText;

    void SetSkill(Skill* skill);
    Skill* skill() const { return _skill.get(); }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    Ref<Skill> _skill;
};

} // namespace hm::game
