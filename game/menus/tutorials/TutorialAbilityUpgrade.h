#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/menus/tutorials/UpgradeTutorial.h"
#include "game/progression/skills/SkillsPanelHandler.h"

namespace hm::game {

// The first return to the menu: the characters section, the upgrade of the taught character,
// then the campaign map, the second planet and play. A run left after the upgrade resumes at the
// planet.
class TutorialAbilityUpgrade : public UpgradeTutorial {
    HM_COMPONENT(TutorialAbilityUpgrade)

public:
    static constexpr int kPlanet = 2;

    Ref<GameObject> SkillsSectionButton;
    Ref<::hm::game::SkillsPanelHandler> SkillsPanelHandler;
    Ref<GameObject> AbilityUpgradeButton;

    TutorialStep step1_ClickSkills;
    TutorialStep step2_UpgradeToken;
    TutorialStep step3_ClickPlaySection;
    TutorialStep step4_SelectPlanet;
    TutorialStep step5_ClickPlay;

protected:
    void start() override;
};

} // namespace hm::game
