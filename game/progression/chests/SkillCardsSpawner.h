#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/combat/Skill.h"
#include "game/core/RarityIds.h"

namespace hm::game {

// A decorative row of cards, one under each child of its object: the first shows a chosen skill
// without progress, the others the backs of random rarities.
class SkillCardsSpawner : public Behaviour {
    HM_COMPONENT(SkillCardsSpawner)

public:
    std::string CardTemplatePath = "Prefabs/UI/SkillCard";
    Ref<Skill> DisplayedSkill;
    std::vector<RarityIds> Rarities;

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
